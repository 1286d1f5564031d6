#pragma once
// The boxes a map window keeps of its data: the extent of the sampling locations, of the
// traced lines and the full view that joins them. A box widens only by strict comparisons
// from its empty start, so map coordinates are expected to lie within +-1,000,000 ft.

#include "contour/contourtypes.h"
#include "runtime/vbarray.h"

#include <array>
#include <cstdint>
#include <initializer_list>

namespace strativa {

inline constexpr float kExtentsStartMin = 1000000.0f;
inline constexpr float kExtentsStartMax = -1000000.0f;

// One box of a map window; default-constructed it is the empty start of an accumulation.
struct ExtentsRecord {
    std::int16_t Present = 0;  // 1 once a point was taken in
    float MinX = kExtentsStartMin, MaxX = kExtentsStartMax;
    float MinY = kExtentsStartMin, MaxY = kExtentsStartMax;
    bool operator==(const ExtentsRecord&) const = default;
};

// The six boxes of a contour map window. Entry 0 is the full view; which of the others a
// window fills is its own affair (the plume windows: the locations and the traced lines).
using ExtentsList = std::array<ExtentsRecord, 6>;
inline constexpr int kFullExtents = 0;

namespace MapExtents {

// Takes one point in: Present becomes 1 and each side moves out when the point lies beyond it.
void TakePoint(ExtentsRecord& box, float x, float y);

// The box of a receptor: its point, or both ends of its line (Geometry 1); empty for a
// receptor without a place (Geometry below 0).
template <class Receptor>
ExtentsRecord ReceptorExtent(const Receptor& receptor)
{
    ExtentsRecord box;
    if (receptor.Geometry < 0) return box;
    TakePoint(box, receptor.X1, receptor.Y1);
    if (receptor.Geometry == 1) TakePoint(box, receptor.X2, receptor.Y2);
    return box;
}

// Every vertex of every line of levels 1..count.
void TakeLevels(ExtentsRecord& box, const VbArray<ContourLevel>& levels, int count);

// How a full view widens a side that is too narrow to show: the plume maps widen a side
// narrower than 1 ft to 50 ft about its minimum (MinX - 25 .. MinX + 25), the monitoring
// maps to 24 ft about it (MinX - 12 .. MinX + 12); the soil gas map makes a side narrower
// than 50 ft exactly 50 ft, centred on it.
enum class NarrowSides { AboutMinimum, AboutMinimum24Feet, CentredTo50Feet };

// The full view: the union of the given entries that are present. With none present the
// view is 0..50 ft on both axes (Present stays 0); otherwise narrow sides are widened by
// the rule, each axis on its own.
ExtentsRecord FullView(const ExtentsList& list, std::initializer_list<int> entries,
                       NarrowSides rule = NarrowSides::AboutMinimum);

// The rules of the receptor-identification maps. Widen: a box that holds a point grows by d
// on every side. WidenNarrowSides: a side of a box that holds a point and is narrower than
// 1 ft becomes 50 ft about its minimum (MinX - 25 .. MinX + 25), each axis on its own.
void Widen(ExtentsRecord& box, float d);
void WidenNarrowSides(ExtentsRecord& box);

// Entry 0 of the list becomes the union of the given entries that hold a point (strict
// comparisons from the empty start; its Present is left as it was). An axis on which the
// union has no width (nothing taken in, or a single coordinate) becomes 0 to 10 ft.
void TakeUnitedView(ExtentsList& list, std::initializer_list<int> entries);

// The box of the traced lines and the full view after a Plot: entry `contourEntry` is
// rebuilt from the vertices of levels 1..count (present only once a vertex was taken),
// entry 0 becomes the full view of `viewEntries`, and a contour box without a vertex takes
// the full view's coordinates, keeping Present 0, so the page is centred on the data.
void RecordPlotExtents(ExtentsList& list, int contourEntry, const VbArray<ContourLevel>& levels, int count,
                       std::initializer_list<int> viewEntries);

}  // namespace MapExtents
}  // namespace strativa
