#pragma once
// Tracing the lines of one level on an interpolated grid: the cells the level crosses,
// then their pieces joined into polylines. Every contour map traces through here.

#include "contour/cellcases.h"
#include "contour/contourtypes.h"

#include <cstdint>

namespace strativa::MapContouring {

// The two work arrays of one contouring run, reused from level to level.
struct TraceWork {
    CellCases Cases;
    CellSegments Segments;
};

// The lines of `value` on the grid of nx by ny intervals into `level` (emptied first).
void TraceLevel(const ContourGrid& grid, std::int16_t nx, std::int16_t ny, float value, TraceWork& work,
                ContourLevel& level);

}  // namespace strativa::MapContouring
