#pragma once
// The interpolation of a fitted data set on a map's grid, node by node and at every cell
// centre, and the range of the values.

#include "contour/contourtypes.h"

#include <functional>

namespace strativa::Contour {

// The largest grid accepted, in nodes (NumNodesX x NumNodesY).
inline constexpr long long kMaxGridNodes = 4'000'000;

// Re-dimensions and fills X, Y, Z and Zc of the grid. Each value is the data set's sum in
// point order, the exponential taken in double, the sum kept in single; the work is shared
// among threads (0 = one per processor), with the same result for any number of them.
// A grid above kMaxGridNodes raises error 7; a range of 0 with points to divide raises
// error 11, or error 6 when the first distance is 0 too. `pace`, when given, is called on the
// calling thread between parts of a long grid (about a thirty-second of it each), so that a
// progress box can be kept on the screen while the work goes on.
void InterpolateGrid(const MapContourData& data, const InterpolationGrid& range, ContourGrid& grid, int threads = 0,
                     const std::function<void()>& pace = {});

// The value at one point, evaluated one term at a time (the reference of the grid).
float InterpolateAt(const MapContourData& data, float x, float y);

// The smallest and largest of the node and cell-centre values (row and column 0 left out),
// starting from the first node value. An empty grid reports 1.0E6 and -1.0E6.
void GetGridMinMax(const ContourGrid& grid, float& zmin, float& zmax);

}  // namespace strativa::Contour
