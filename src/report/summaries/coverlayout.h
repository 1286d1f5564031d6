#pragma once
// The cover page as data, in centimetres inside a frame of 18.4 by 26 cm centred on the
// printable area: its 78 texts with their fonts and placing rules, its 22 boxes, its 22
// straight lines, the check boxes each coded answer marks with an "X", and the order in
// which all of it is drawn (two places depend on it: the recommendation line is placed
// from where the last side of a check box ends, and the comma after the UST registration
// number from where its underline ends).

#include "model/receptors.h"
#include "platform/textmetrics.h"

#include <QString>
#include <optional>
#include <vector>

namespace strativa::PrtCoverPage {

inline constexpr double kFrameWidth = 18.4;
inline constexpr double kFrameHeight = 26;

// The points every position is measured from.
struct CoverAnchors {
    float L = 0;   // the frame's left edge
    float T = 0;   // the frame's top edge
    float Y4 = 0;  // the top of the statement's fourth line
    float Y5 = 0;  // the top of its fifth line
};

// The frame's corner on a printable area of the given size.
CoverAnchors FrameAnchors(float scaleWidth, float scaleHeight);

enum class XRule {
    FromLeft,     // L + dx
    FrameCentre,  // centred between L and L + 18.4
    RightTo,      // ends at L + dx
    Current,      // where the previous print or line left the current x
    None,         // no x set
};

enum class YRule {
    Centre,        // centred on T + dy
    Bottom,        // sits on T + dy
    Top,           // top at T + dy
    Keep,          // no y set: the next line, or the same line after a print that stays
    BelowCurrent,  // centred on the current y + dy
    AtY4,          // top at Y4
    AtY5,          // top at Y5
};

// Which statement line's top an item keeps.
enum class Keeps { Nothing, Y4, Y5 };

struct CoverItem {
    int number = 0;
    QString text;
    float size = 10;
    bool bold = false;
    bool italic = false;
    XRule x = XRule::FromLeft;
    double dx = 0;
    YRule y = YRule::Keep;
    double dy = 0;
    bool stays = false;  // printed without ending the line
    Keeps keeps = Keeps::Nothing;
};

// Items 1 to 78 in their order, the fields of the site identification and the program's
// title filled in as they stand.
std::vector<CoverItem> CoverItems(const SiteInfoRecord& info, const QString& programTitle);

// Where an item goes: its x and its top, each unset where the item keeps the current one.
// w is the item's width and h its line height in its font.
struct Placement {
    std::optional<float> x, top;
};
Placement PlaceItem(const CoverItem& item, const CoverAnchors& a, float currentY, float w, float h);

// A point of a box or line: an anchor plus an offset in centimetres.
enum class Base {
    L,
    T,
    Y4,
    Y5,
    CheckY,  // 0.15 right of the agency box's "Y": L + 13.7 + its width
    CheckN,  // 0.15 right of its "N": L + 15.5 + its width
};
struct Coord {
    Base base = Base::L;
    double offset = 0;
};
// The value of a point; the letters of the agency's check boxes are measured in the
// printer's current font.
float Resolve(const Coord& c, const CoverAnchors& a, const TextMetrics& printer);

// A box (corners (x1, y1) and (x2, y2)) or a straight line (from (x1, y1) to (x2, y2)).
struct CoverShape {
    int number = 0;
    Coord x1, y1, x2, y2;
};
// B1 to B22 and N1 to N22, element k - 1 the k-th.
const std::vector<CoverShape>& CoverBoxes();
const std::vector<CoverShape>& CoverLines();

// The check boxes marked for the coded answers, in the order the marks are drawn: the
// revised-report answer, the classification, then Tier 3 and corrective action.
std::vector<int> CoverMarks(const SiteInfoRecord& info);

// One step of the drawing: an item, a box, a line, a new line width, or the marks.
struct CoverStep {
    enum class Kind { Item, Box, Line, Width, Marks };
    Kind kind;
    int number = 0;  // the item, box or line number, or the width
};
const std::vector<CoverStep>& CoverDrawOrder();

}  // namespace strativa::PrtCoverPage
