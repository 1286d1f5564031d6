#pragma once
// Tracing the lines of one level on an interpolated grid: the cells the level crosses,
// then their pieces joined into polylines. Every contour map traces through here.

#include "contour/cellcases.h"
#include "contour/contourtypes.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace strativa::MapContouring {

// What a Plot tells a progress box: the name of each step as it begins.
using ContourSteps = std::function<void(const QString& step)>;

// The data set interpolated on the grid; `steps`, when given, hears "Interpolation grid" at
// the start and again at every part of a long grid.
void InterpolateWithSteps(const MapContourData& data, const InterpolationGrid& range, ContourGrid& grid,
                          const ContourSteps& steps);

// The step of tracing level k of n: "Contour level 2 of 6".
QString LevelStep(int k, int n);

// The two work arrays of one contouring run, reused from level to level.
struct TraceWork {
    CellCases Cases;
    CellSegments Segments;
};

// The lines of `value` on the grid of nx by ny intervals into `level` (emptied first).
void TraceLevel(const ContourGrid& grid, std::int16_t nx, std::int16_t ny, float value, TraceWork& work,
                ContourLevel& level);

}  // namespace strativa::MapContouring
