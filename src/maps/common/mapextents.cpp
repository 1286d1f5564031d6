/*
 * Grows and combines the boxes a map window keeps. Points go in through TakePoint, UnionOf joins
 * the boxes of chosen list entries, and a full view is then widened wherever a side is too narrow.
 * Each box starts from the empty ExtentsRecord, whose minimum lies above its maximum, so the first
 * point sets all four sides. Present records whether anything was taken. RecordPlotExtents chains
 * these steps after a plot: it rebuilds the contour box, then the full view, then gives the
 * contour box a fallback.
 */
#include "maps/common/mapextents.h"

#include <cmath>

namespace strativa::MapExtents {

void TakePoint(ExtentsRecord& box, float x, float y)
{
    // From the empty start, a first point (5, 7) gives MinX = MaxX = 5 and MinY = MaxY = 7.
    box.Present = 1;
    if (x < box.MinX) box.MinX = x;
    if (x > box.MaxX) box.MaxX = x;
    if (y < box.MinY) box.MinY = y;
    if (y > box.MaxY) box.MaxY = y;
}

void TakeLevels(ExtentsRecord& box, const VbArray<ContourLevel>& levels, int count)
{
    for (int i = 1; i <= count; ++i) {
        const ContourLevel& level = levels[i];
        for (int l = 1; l <= level.NumLines; ++l) {
            const ContourLine& line = level.Lines[l];
            for (int k = 1; k <= line.NumPoints; ++k)
                TakePoint(box, line.X[k], line.Y[k]);
        }
    }
}

namespace {

void TakeBox(ExtentsRecord& into, const ExtentsRecord& from)
{
    into.Present = 1;
    if (from.MinX < into.MinX) into.MinX = from.MinX;
    if (from.MaxX > into.MaxX) into.MaxX = from.MaxX;
    if (from.MinY < into.MinY) into.MinY = from.MinY;
    if (from.MaxY > into.MaxY) into.MaxY = from.MaxY;
}

// The entries that hold a point taken together; Present 1 once one was taken.
ExtentsRecord UnionOf(const ExtentsList& list, std::initializer_list<int> entries)
{
    ExtentsRecord view;
    for (int e : entries) {
        const ExtentsRecord& box = list.at(static_cast<std::size_t>(e));
        // Entries without a point are skipped, so their start values never enter the union.
        if (box.Present == 1) TakeBox(view, box);
    }
    return view;
}

void WidenAboutMinimum(float& min, float& max)
{
    // For example, MinX 100 and MaxX 100.5 become 75..125.
    if (std::fabs(max - min) < 1.0f) {
        max = min + 25.0f;
        min = min - 25.0f;
    }
}

void WidenNarrowSide(float& min, float& max, NarrowSides rule)
{
    if (rule == NarrowSides::AboutMinimum) {
        WidenAboutMinimum(min, max);
    } else if (std::fabs(max - min) < 50.0f) {
        // For example, 10..30 has centre 20 and becomes -5..45.
        const float centre = (max + min) / 2;
        max = centre + 25.0f;
        min = centre - 25.0f;
    }
}

}  // namespace

ExtentsRecord FullView(const ExtentsList& list, std::initializer_list<int> entries, NarrowSides rule)
{
    ExtentsRecord view = UnionOf(list, entries);
    // Nothing was present, so the sides still hold the start values; they are replaced by a fixed
    // view.
    if (view.Present == 0) {
        view.MinX = 0;
        view.MaxX = 50;
        view.MinY = 0;
        view.MaxY = 50;
        return view;
    }
    WidenNarrowSide(view.MinX, view.MaxX, rule);
    WidenNarrowSide(view.MinY, view.MaxY, rule);
    return view;
}

void Widen(ExtentsRecord& box, float d)
{
    if (box.Present != 1) return;
    box.MinX -= d;
    box.MaxX += d;
    box.MinY -= d;
    box.MaxY += d;
}

void WidenNarrowSides(ExtentsRecord& box)
{
    if (box.Present != 1) return;
    WidenAboutMinimum(box.MinX, box.MaxX);
    WidenAboutMinimum(box.MinY, box.MaxY);
}

void TakeUnitedView(ExtentsList& list, std::initializer_list<int> entries)
{
    ExtentsRecord view = UnionOf(list, entries);
    // An empty union still has MinX 1,000,000 above MaxX -1,000,000, so it falls here, as does a
    // single coordinate where MinX equals MaxX.
    if (view.MinX >= view.MaxX) {
        view.MinX = 0;
        view.MaxX = 10;
    }
    if (view.MinY >= view.MaxY) {
        view.MinY = 0;
        view.MaxY = 10;
    }
    // The union's own Present is discarded, so the flag of entry 0 survives the assignment.
    view.Present = list[kFullExtents].Present;
    list[kFullExtents] = view;
}

void RecordPlotExtents(ExtentsList& list, int contourEntry, const VbArray<ContourLevel>& levels, int count,
                       std::initializer_list<int> viewEntries)
{
    ExtentsRecord& contours = list.at(static_cast<std::size_t>(contourEntry));
    // Reset first, so that vertices from an earlier plot cannot widen the new box.
    contours = ExtentsRecord{};
    TakeLevels(contours, levels, count);
    // Computed after the rebuild, so a contour entry listed in viewEntries contributes its new
    // lines.
    list[kFullExtents] = FullView(list, viewEntries);
    // Only the coordinates are copied; Present stays 0, so a later union still skips this entry.
    if (contours.Present == 0) {
        const ExtentsRecord& view = list[kFullExtents];
        contours.MinX = view.MinX;
        contours.MaxX = view.MaxX;
        contours.MinY = view.MinY;
        contours.MaxY = view.MaxY;
    }
}

}  // namespace strativa::MapExtents
