#pragma once
// The interpolation range of a map window: the check of its six boxes and the grid
// spacings turned into whole numbers of intervals.

#include "contour/contourtypes.h"

#include <QString>
#include <optional>

namespace strativa::ScreenPlot {

// The number of intervals n = extent / spacing rounded half to even, the spacing then
// extent / n. A range of half a foot or less (all points on one line) is first widened by
// 25 ft on each side, so that it always has an interval.
void AdjustGridSpacing(float& min, float& max, float& spacing, std::int16_t& n);

// The grid set-up from a range and spacings: both axes adjusted, the node counts one more
// than the interval counts.
void SetGridRange(InterpolationGrid& grid, float minX, float maxX, float minY, float maxY, float dx, float dy);

// The texts of the range boxes Text2(0), (1), (2), (3), (5) and (7).
struct RangeTexts {
    QString MinX, MaxX, MinY, MaxY, DX, DY;
};

// The message of the first faulty box, or nothing when all pass. Besides the boxes
// themselves, the grid limits of GridLimitFault are checked.
std::optional<QString> InterpolationRangeFault(const RangeTexts& texts);

// The largest number of intervals along one axis: the interval and node counts are 16-bit,
// and there is one node more than intervals.
inline constexpr long long kMaxGridIntervals = 32766;

// The grid that AdjustGridSpacing would make of a range and spacings, against the limits:
// at most kMaxGridIntervals intervals along each axis and Contour::kMaxGridNodes nodes in
// all. The message of the first limit passed, or nothing.
std::optional<QString> GridLimitFault(float minX, float maxX, float minY, float maxY, float dx, float dy);

}  // namespace strativa::ScreenPlot
