#include "maps/common/contourtrace.h"

#include "contour/linking.h"

namespace strativa::MapContouring {

void TraceLevel(const ContourGrid& grid, std::int16_t nx, std::int16_t ny, float value, TraceWork& work,
                ContourLevel& level)
{
    ScreenPlot::ContourGridCells(nx, ny, value, grid.X, grid.Y, grid.Z, grid.Zc, work.Cases, work.Segments);
    ScreenPlot::LinkContourSegments(nx, ny, work.Cases, work.Segments, level);
}

}  // namespace strativa::MapContouring
