#pragma once
// The check of a map window's print frame before it prints, previews or exports.

#include "contour/boxfault.h"

#include <QString>
#include <array>
#include <optional>

namespace strativa {

struct SiteData;

// The print frame as typed: the print scale, the placement option and the boxes Text4(0..5)
// (map X and Y, page left and bottom, horizontal and vertical printer shift).
struct PrintFrameTexts {
    QString PrintScale;
    bool Centred = true;  // "Center Contour Plot on Page"; else "Select a Map Coordinate"
    std::array<QString, 6> Placement;
};

namespace RcptIDTools {

// The box numbers of a print frame's fault: the print scale, else the index of Text4.
inline constexpr int kPrintScaleBox = -1;
inline constexpr int kHorizontalShiftBox = 4;
inline constexpr int kVerticalShiftBox = 5;

// The bounds that keep every position on the page and in a drawing file a finite single:
// the page transform takes 1440 / scale twips to the foot, a drawing file places its title
// block and sizes its texts at multiples of the scale, and a page position is the paper
// position plus the printer shift, each times 1440 twips.
inline constexpr float kMinPrintScale = 0.000001f;  // feet per inch
inline constexpr float kMaxPrintScale = 1.0e9f;     // feet per inch
inline constexpr float kMaxPaperPosition = 1.0e6f;  // inches, either way, for the paper and shift boxes

// The first fault, or nothing when the frame is valid; then, when the map point is placed
// by hand, the two shifts are stored as the site's pair of the printer's orientation.
std::optional<BoxFault> PrintFrameFault(const PrintFrameTexts& frame, bool portrait, SiteData& site);

// The check of the two printer shift boxes alone, whatever the placement and the print
// scale, as printer setup makes it: each box checked as the frame's check checks it and, once
// it passes, stored into the site's pair of the printer's orientation, so a shift stored
// before a refused box stays.
std::optional<BoxFault> PrinterShiftFault(const PrintFrameTexts& frame, bool portrait, SiteData& site);

// The frame's check as a message; a number beyond a single raises the overflow (error 6) with the
// box and its limit.
std::optional<QString> ValidatePrintScale(const PrintFrameTexts& frame, bool portrait, SiteData& site);

}  // namespace RcptIDTools
}  // namespace strativa
