/*
 * Helpers the contour maps share: interpolating the grid while naming the step to a progress
 * listener, and tracing one level by filling the cell cases and then linking their segments into
 * lines.
 */
#include "maps/common/contourtrace.h"

#include "contour/gridinterp.h"
#include "contour/linking.h"

namespace strativa::MapContouring {

void InterpolateWithSteps(const MapContourData& data, const InterpolationGrid& range, ContourGrid& grid,
                          const ContourSteps& steps)
{
    const QString step = QStringLiteral("Interpolation grid");
    // Without a listener the grid is interpolated with no callback at all.
    if (!steps) {
        Contour::InterpolateGrid(data, range, grid);
        return;
    }
    steps(step);
    Contour::InterpolateGrid(data, range, grid, 0, [&] { steps(step); });
}

QString LevelStep(int k, int n)
{
    return QStringLiteral("Contour level %1 of %2").arg(k).arg(n);
}

void TraceLevel(const ContourGrid& grid, std::int16_t nx, std::int16_t ny, float value, TraceWork& work,
                ContourLevel& level)
{
    // The cases and segments must be filled before linking, which reads both from the shared work
    // arrays.
    ScreenPlot::ContourGridCells(nx, ny, value, grid.X, grid.Y, grid.Z, grid.Zc, work.Cases, work.Segments);
    ScreenPlot::LinkContourSegments(nx, ny, work.Cases, work.Segments, level);
}

}  // namespace strativa::MapContouring
