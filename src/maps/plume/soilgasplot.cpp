/*
 * Runs one Plot of the soil gas map: checks the chemical's data, interpolates a grid and traces
 * the single contour at its target level into a SoilGasPlot, or records why none was drawn. The
 * checks run in order, and the first one that fails sets the status text and clears the level and
 * the page label vertices. The contour extents are reset at the start, so a refused Plot leaves
 * them empty.
 */
#include "maps/plume/soilgasplot.h"

#include "contour/fit.h"
#include "contour/gridinterp.h"
#include "contour/leveldrawing.h"
#include "maps/common/contourtrace.h"
#include "maps/common/mapranges.h"
#include "model/concentrationtext.h"
#include "model/constants.h"
#include "processing/weightfit.h"
#include "runtime/errors.h"
#include "runtime/numbertext.h"

namespace strativa::SoilGasMap {

QString LevelText(float level)
{
    return PrtGwData::FormatConcentration(SingleText(level));
}

QString PageTitle(const QString& chemName)
{
    return QStringLiteral("Soil Gas Contours: ") + chemName + QStringLiteral("(ug/m3)");
}

void ContourSoilGas(int chem, const MapDataSets& sets, ScreenPlot::RangeTexts& texts, InterpolationGrid& grid,
                    SoilGasPlot& plot, ExtentsRecord& contourExtents, RandomGenerator& random,
                    const MapContouring::ContourSteps& steps)
{
    const MapChemStatus& status = sets.ChemStatus[chem];
    const float level = status.TargetLevel;
    // PlottedChem and LevelText are set before any check, so even a refused Plot reports which
    // chemical and level it tried.
    plot.PlottedChem = static_cast<std::int16_t>(chem);
    plot.LevelText = LevelText(level);
    contourExtents = ExtentsRecord{};
    auto refuse = [&plot](const QString& text) {
        plot.PlotStatusText = text;
        plot.ContourDrawn = 0;
        plot.Level = ContourLevel{};
        plot.PageLabelVertex = VbArray<std::int16_t>{};
    };
    if (status.Status != MapData::kFeasible) return refuse(QStringLiteral("< 3 data points for chemical"));
    // No measured value reaches the level, so no contour line could cross it.
    if (status.MaxValue < level) return refuse(QStringLiteral("maximum measured value < target level"));
    // A set past the fitting bound has no weights to interpolate with.
    const MapContourData& data = sets.ContourData[chem];
    if (data.Count > Contour::kMaxFitPoints)
        return refuse(Processing::TooManyPointsLine(Consts().ChemNames[chem], data.Count));
    // A faulty range box throws instead of refusing, which leaves ContourDrawn, the status text
    // and the level as the previous Plot left them.
    if (const auto fault = MapRanges::GetUserInterPolationRange(texts, grid)) throw RuntimeError(5, *fault);

    MapContouring::InterpolateWithSteps(data, grid, plot.SurfaceGrid, steps);
    float zmin = 0, zmax = 0;
    Contour::GetGridMinMax(plot.SurfaceGrid, zmin, zmax);
    // The level must lie within the grid's interpolated range; for example, a level of 600,000
    // against grid values from 10 to 500,000 is refused as greater than the maximum interpolated
    // value.
    if (level < zmin) return refuse(plot.LevelText + QStringLiteral(" (ug/m3) less than minimum interpolated value."));
    if (level > zmax)
        return refuse(plot.LevelText + QStringLiteral(" (ug/m3) greater than maximum interpolated value."));

    plot.ContourDrawn = 1;
    plot.PlotStatusText.clear();
    MapContouring::TraceWork work;
    // There is only the one level, reported as step 1 of 1.
    if (steps) steps(MapContouring::LevelStep(1, 1));
    MapContouring::TraceLevel(plot.SurfaceGrid, grid.NumIntervalsX, grid.NumIntervalsY, level, work, plot.Level);
    plot.PageLabelVertex = ScreenPlot::LabelVertices(plot.Level, random);
    // TakeLevels reads a 1-based array, so the single level is wrapped into element 1.
    VbArray<ContourLevel> levels(1);
    levels[1] = plot.Level;
    MapExtents::TakeLevels(contourExtents, levels, 1);
}

}  // namespace strativa::SoilGasMap
