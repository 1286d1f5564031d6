#pragma once
// Joining the pieces of one level into polylines: four passes along the border take the
// open lines, a fifth over every cell the closed ones.

#include "contour/cellcases.h"
#include "contour/contourtypes.h"

namespace strativa {

namespace ScreenPlot {

// Empties the level and fills it with the lines of the pieces in cases and segments, which
// it consumes: afterwards slot 0 of every cell is 0. A line of more points than a line's
// 16-bit count holds is stored as consecutive lines, each starting on the last point of the
// one before.
void LinkContourSegments(std::int16_t nx, std::int16_t ny, CellCases& cases, CellSegments& segments,
                         ContourLevel& level);

}  // namespace ScreenPlot

namespace Contour {

// Follows a line from cell (i, j), entered through side, until it leaves the grid.
void FollowContourToBoundary(std::int16_t nx, std::int16_t ny, std::int16_t i, std::int16_t j, std::int16_t side,
                             CellCases& cases, CellSegments& segments, std::int16_t& n, VbArray<float>& X,
                             VbArray<float>& Y);

// Follows a closed line from cell (i, j), entered through side, until it comes back there.
void FollowContourToStart(std::int16_t nx, std::int16_t ny, std::int16_t i, std::int16_t j, std::int16_t side,
                          CellCases& cases, CellSegments& segments, std::int16_t& n, VbArray<float>& X,
                          VbArray<float>& Y);

}  // namespace Contour
}  // namespace strativa
