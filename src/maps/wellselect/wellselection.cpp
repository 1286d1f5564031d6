/*
 * Turns the receptor table's flags and the derived well data into what the selection window shows:
 * the grid's text, the caption, each label's colour and the box the map is drawn at. RoleFlags
 * maps a selection mode to the T or the G/Sentry flag table, so the toggle and the colour read the
 * same flags. No state is kept here: every call reads or writes only the receptor and data it is
 * given.
 */
#include "maps/wellselect/wellselection.h"

#include "evaluation/classcodes.h"
#include "evaluation/thresholds.h"
#include "model/constants.h"
#include "platform/gridtext.h"
#include "platform/surface.h"
#include "processing/deriveddata.h"

#include <cmath>

namespace strativa::WellSelect {

namespace {

constexpr int kColumnWidth = 1500;  // twips
const QString kCrLf = QStringLiteral("\r\n");

// The flags of the role a selection mode runs, or none.
template <class Receptor>
auto RoleFlags(Receptor& receptor, std::int32_t mode) -> decltype(&receptor.TWellFlags)
{
    // The return type comes from TWellFlags, so a const receptor yields a pointer to a const
    // table; LabelColour reads and ToggleRunningRole writes through the same lookup. Any mode but
    // T or G gives null.
    if (mode == WellRole::T) return &receptor.TWellFlags;
    if (mode == WellRole::G) return &receptor.GWellFlags;
    return nullptr;
}

}  // namespace

QString WellMark(const MWPointChemRecord& k, float targetLevel)
{
    // A zero or negative HasData means no value, so no latest text or marks are added.
    if (k.HasData <= 0) return QStringLiteral("NVS");
    QString text = k.LatestText;
    const bool detected = k.EverAboveND == 1;
    if (detected) text += QStringLiteral("/T");
    // Traced: LatestText "3.2", ever detected, not exceeding gives "3.2/TG"; never detected, not
    // exceeding gives "3.2/G"; detected and exceeding gives "3.2/T".
    if (!ExceedsWithMargin(k.LatestValue, targetLevel, kGWMargin))
        text += detected ? QStringLiteral("G") : QStringLiteral("/G");
    return text;
}

void InitializeGrdMWInfo(GridText& grid, int headingHeight)
{
    // Column 0 holds the well label and columns 1..kChemicals the chemicals, so the last chemical
    // gets no column.
    grid.SetCols(kChemicals + 1);
    grid.SetRowHeight(0, headingHeight);
    for (int c = 0; c <= kChemicals; ++c) {
        grid.SetColWidth(c, kColumnWidth);
        grid.SetColAlignment(c, GridAlign::Center);
        grid.SetFixedAlignment(c, GridAlign::Center);
    }
    // Each heading has three CR LF-joined lines, blank ones first, so "Label" and each chemical's
    // short name share the bottom line.
    grid.SetTextMatrix(0, 0, QStringLiteral(" ") + kCrLf + QStringLiteral("Well") + kCrLf + QStringLiteral("Label"));
    for (int c = 1; c <= kChemicals; ++c)
        grid.SetTextMatrix(0, c,
                           QStringLiteral(" ") + kCrLf + QStringLiteral(" ") + kCrLf + Consts().ChemShortNames[c]);
}

void LoadMWGrid(GridText& grid, const DerivedData& derived, const GWIReceptorRecord& receptor)
{
    const int wells = derived.NumMWPoints;
    // A site with no wells still gets row 1 under the fixed heading row, left empty.
    grid.SetRows(wells > 0 ? wells + 1 : 2);
    for (int w = 1; w <= wells; ++w) {
        // Wells and their chemicals are indexed from 1, so well w fills grid row w.
        const MWPointRecord& well = derived.MWPoints[w];
        grid.SetTextMatrix(w, 0, well.Label);
        for (int c = 1; c <= kChemicals; ++c)
            grid.SetTextMatrix(w, c, WellMark(well.Chem[c], receptor.TargetLevels[c]));
    }
}

QString ReceptorItem(const GWIReceptorRecord& receptor)
{
    return receptor.ShortLabel + QStringLiteral(":") + receptor.Description;
}

QString SelectionCaption(std::int32_t mode, const QString& receptorItem, const QString& chemName)
{
    const QString tail = receptorItem + QStringLiteral(", ") + chemName + QStringLiteral(" ");
    // The tail is built before the mode is checked. Only kNotActive gives the caption with a
    // trailing blank.
    if (mode == kNotActive) return QStringLiteral(" Not Active ");
    if (mode == WellRole::T) return QStringLiteral(" Show/Select T Well(s), ") + tail;
    if (mode == WellRole::G) return QStringLiteral(" Show/Select G or Sentry Well(s), ") + tail;
    return QStringLiteral(" Not Active");
}

std::int32_t ToggleRunningRole(GWIReceptorRecord& receptor, std::int32_t mode, int well, int chem)
{
    auto* flags = RoleFlags(receptor, mode);
    if (!flags) return 0;
    // Any flag value other than 1 becomes 1: 0 becomes 1, 1 becomes 0, and 2 becomes 1.
    std::int32_t& flag = (*flags)(well, chem);
    flag = flag == 1 ? 0 : 1;
    return flag;
}

std::int32_t LabelColour(const GWIReceptorRecord& receptor, std::int32_t mode, int well, int chem)
{
    const auto* flags = RoleFlags(receptor, mode);
    return flags && (*flags)(well, chem) == 1 ? RGB(255, 0, 0) : RGB(0, 0, 0);
}

ExtentsRecord WellBox(const DerivedData& derived)
{
    ExtentsRecord box;
    for (int i = 1; i <= derived.NumMWPoints; ++i)
        MapExtents::TakePoint(box, derived.MWPoints[i].X, derived.MWPoints[i].Y);
    // With no wells TakePoint never marks the box present, so the fixed 0 to 100 box is used
    // instead.
    if (box.Present == 0) return {1, 0, 100, 0, 100};
    // A side under 24.5 ft becomes 25 ft about its centre.
    auto widen = [](float& lo, float& hi) {
        // Example: a single well at X = 10 gives d = 0 and half = 12.5, so the side runs from -2.5
        // to 22.5. A side from 24.5 to 25 wide is left as it is.
        const float d = std::fabs(hi - lo);
        if (d >= 24.5f) return;
        const float half = (25.0f - d) / 2.0f;
        lo = lo - half;
        hi = hi + half;
    };
    widen(box.MinX, box.MaxX);
    widen(box.MinY, box.MaxY);
    return box;
}

LabelCorner CascadeCorner(const LabelCorner& templateCorner, int i)
{
    // Example: a template corner at (100, 50) puts label 3 at (700, 650).
    return {templateCorner.Left + 200.0 * i, templateCorner.Top + 200.0 * i};
}

}  // namespace strativa::WellSelect
