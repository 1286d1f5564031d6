/*
 * Fills a ReceptorPlumes record from a chain of outcome rules and picks label vertices for its
 * lines. TracePlumes empties the record, then gives each chemical to Decide with a lambda that
 * interpolates that chemical into the shared PlumeGrid. A stopped chemical goes into both
 * not-plotted lists; a passing one takes the next plume index and is traced from PlumeGrid.
 * Tracing reads PlumeGrid as the chain's grid rules left it. LabelVertex turns NumPoints / divisor
 * into a vertex number within 1..NumPoints.
 */
#include "maps/receptorid/receptorplumes.h"

#include "contour/gridinterp.h"
#include "maps/common/contourtrace.h"
#include "runtime/rounding.h"

#include <algorithm>

namespace strativa {

namespace ReceptorPlumeTrace {

void TracePlumes(std::span<const ReceptorOutcomes::Rule> chain, const std::vector<ChemInput>& chems,
                 const VbArray<MapContourData>& data, const InterpolationGrid& grid, ReceptorPlumes& plot,
                 RandomGenerator& random)
{
    // Everything is cleared first, so a Plot replaces the previous one rather than adding to it;
    // an empty chemical list leaves an empty plot.
    plot.NumPlumes = 0;
    plot.PlumeChems.Redim(0);
    plot.PlumeLabels.Redim(0);
    plot.PlumeLevels.Redim(0);
    plot.PageLabelVertex.Redim(0);
    plot.NotPlottedChems.clear();
    plot.NotPlottedList.clear();

    MapContouring::TraceWork work;
    for (int c = 1; c <= static_cast<int>(chems.size()); ++c) {
        const ChemInput& chem = chems[static_cast<std::size_t>(c - 1)];
        ReceptorOutcomes::ChemFacts facts = chem.Facts;
        // The lambda overwrites PlumeGrid, so after the loop the grid holds the last chemical
        // interpolated, which may be one the chain then stopped.
        const auto interpolate = [&](ReceptorOutcomes::ChemFacts& f) {
            Contour::InterpolateGrid(data[c], grid, plot.PlumeGrid);
            Contour::GetGridMinMax(plot.PlumeGrid, f.ZMin, f.ZMax);
        };
        if (const std::optional<QString> reason = ReceptorOutcomes::Decide(chain, facts, interpolate)) {
            plot.NotPlottedChems.push_back(static_cast<std::int16_t>(c));
            plot.NotPlottedList.append(chem.Code + *reason);
            continue;
        }
        // The arrays grow by one at a time with RedimPreserve, so earlier plumes keep their values
        // and all four arrays stay the same length.
        const int k = ++plot.NumPlumes;
        plot.PlumeChems.RedimPreserve(k);
        plot.PlumeLabels.RedimPreserve(k);
        plot.PlumeLevels.RedimPreserve(k);
        plot.PageLabelVertex.RedimPreserve(k);
        plot.PlumeChems[k] = static_cast<std::int16_t>(c);
        plot.PlumeLabels[k] = chem.PlumeLabel;
        MapContouring::TraceLevel(plot.PlumeGrid, grid.NumIntervalsX, grid.NumIntervalsY, facts.TargetLevel, work,
                                  plot.PlumeLevels[k]);
        const ContourLevel& level = plot.PlumeLevels[k];
        VbArray<std::int16_t>& vertices = plot.PageLabelVertex[k];
        vertices.Redim(level.NumLines);
        // Lines without points keep their default vertex; every other line gets a random vertex
        // from RandomIndex.
        for (int n = 1; n <= level.NumLines; ++n)
            if (level.Lines[n].NumPoints >= 1)
                vertices[n] = static_cast<std::int16_t>(RandomIndex(level.Lines[n].NumPoints, random));
    }
}

}  // namespace ReceptorPlumeTrace

namespace LabelVertex {

std::int16_t Divided(int numPoints, int divisor)
{
    // Halves round to even. For example, 5 / 2 = 2.5 gives 2, 10 / 3 gives 3, and 0 points give 0,
    // clamped up to 1.
    const double k = RoundHalfEven(static_cast<double>(numPoints) / divisor);
    return static_cast<std::int16_t>(std::clamp(k, 1.0, static_cast<double>(std::max(numPoints, 1))));
}

VbArray<std::int16_t> Divided(const ContourLevel& level, int divisor)
{
    VbArray<std::int16_t> vertices(level.NumLines);
    for (int n = 1; n <= level.NumLines; ++n)
        vertices[n] = Divided(level.Lines[n].NumPoints, divisor);
    return vertices;
}

}  // namespace LabelVertex
}  // namespace strativa
