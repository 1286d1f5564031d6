/*
 * Builds the record of one plume Plot. The chemical's data are interpolated on the grid, and the
 * levels are split against the grid's smallest and largest value. Each level inside that span is
 * traced and given a page label vertex, and the extents of the traced lines are recorded. The file
 * also builds the map's sampling points with their captions and the page title.
 */
#include "maps/plume/plumeplot.h"

#include "contour/gridinterp.h"
#include "contour/leveldrawing.h"
#include "maps/common/contourtrace.h"
#include "model/concentrationtext.h"
#include "processing/deriveddata.h"

namespace strativa::PlumeMaps {

using PlumeLevels::PlumeMap;

int LocationEntry(PlumeMap map)
{
    // Soil keeps its sampling locations in entry 3, groundwater its wells in entry 1.
    return map == PlumeMap::Soil ? 3 : 1;
}

void ContourPlume(PlumeMap map, int chem, const MapContourData& data, const InterpolationGrid& grid,
                  const std::vector<float>& sortedLevels, const ExtentsList& extents, MapChemStatus& status,
                  PlumePlot& plot, RandomGenerator& random, const MapContouring::ContourSteps& steps)
{
    // The record starts empty, so nothing of the previous Plot survives a shorter level list or a
    // failure part way through.
    plot = PlumePlot{};
    plot.PlottedChem = static_cast<std::int16_t>(chem);
    plot.Extents = extents;
    MapContouring::InterpolateWithSteps(data, grid, plot.PlumeGrid, steps);
    // ZMin and ZMax come from the interpolated grid, not from the raw data, and they bound which
    // levels are traced.
    Contour::GetGridMinMax(plot.PlumeGrid, plot.ZMin, plot.ZMax);

    // Levels outside ZMin..ZMax go only into NotPlottedList as notes. They get no slot in the
    // arrays sized below.
    const PlumeLevels::LevelSplit split = PlumeLevels::SplitLevels(map, sortedLevels, plot.ZMin, plot.ZMax);
    const int n = static_cast<int>(split.PlottedValues.size());
    plot.NumLevels = static_cast<std::int16_t>(n);
    // These four arrays are sized to the count of levels to trace, and they are numbered 1..n.
    plot.LevelValues.Redim(n);
    plot.LevelLabels.Redim(n);
    plot.ContourLevels.Redim(n);
    plot.PageLabelVertex.Redim(n);
    plot.NotPlottedList = split.SkippedNotes;

    MapContouring::TraceWork work;
    for (int k = 1; k <= n; ++k) {
        // The split's vectors start at 0 while the plot's arrays start at 1, hence k - 1.
        const float value = split.PlottedValues[static_cast<std::size_t>(k - 1)];
        plot.LevelValues[k] = value;
        plot.LevelLabels[k] = split.PlottedTexts[k - 1];
        // The chemical's status is overwritten at each level, so after the loop it holds the last
        // level traced.
        status.TargetLevel = value;
        // Each level's step is announced before its trace begins, for example step 2 of 5.
        if (steps) steps(MapContouring::LevelStep(k, n));
        MapContouring::TraceLevel(plot.PlumeGrid, grid.NumIntervalsX, grid.NumIntervalsY, value, work,
                                  plot.ContourLevels[k]);
        // The label vertex is drawn from the random generator once here. Every later preview and
        // print then reuses it and shows the same page.
        plot.PageLabelVertex[k] = ScreenPlot::LabelVertices(plot.ContourLevels[k], random);
    }
    // The traced lines' extents go to entry 2. The list names this map's location entry and the
    // contour entry.
    MapExtents::RecordPlotExtents(plot.Extents, kContourExtents, plot.ContourLevels, n,
                                  {LocationEntry(map), kContourExtents});
}

std::vector<MapPoint> PlumePoints(const DerivedData& derived, PlumeMap map, int chem)
{
    std::vector<MapPoint> points;
    auto add = [&points](float x, float y, const QString& label, const QString& conc) {
        // The caption joins the label, a colon and the formatted concentration, for example
        // "MW-1:1,200.".
        points.push_back({x, y, label + QStringLiteral(":") + PrtGwData::FormatConcentration(conc)});
    };
    // Every location or well is added, whether or not it has data for the chemical.
    if (map == PlumeMap::Soil) {
        for (int i = 1; i <= derived.NumSoilLocations; ++i) {
            const SoilLocationChemRecord& c = derived.SoilLocations[i].Chem[chem];
            add(c.X, c.Y, c.Label, c.ConcText);
        }
    } else {
        for (int i = 1; i <= derived.NumMWPoints; ++i) {
            const MWPointChemRecord& c = derived.MWPoints[i].Chem[chem];
            add(c.X, c.Y, c.Label, c.ConcText);
        }
    }
    return points;
}

QString PageTitle(PlumeMap map, int chem)
{
    const QString name = PlumeLevels::PlumeChemLabel(chem);
    return map == PlumeMap::Soil
               ? QStringLiteral("19. Soil Contamination Plume Map: ") + name + QStringLiteral("(mg/kg)")
               : QStringLiteral("20. Groundwater Contamination Map: ") + name + QStringLiteral("(ug/L)");
}

}  // namespace strativa::PlumeMaps
