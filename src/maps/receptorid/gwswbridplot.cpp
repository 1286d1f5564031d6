/*
 * Builds one Plot of the groundwater receptor-identification map. GetExceedances fills the well
 * and soil-source zones, ContourPlume traces the groundwater at the type's levels in granular
 * bedrock, and GetFullSizeRange sets the receptor box and the overall view. The shared GWSWBPlot
 * record carries the zones, plumes and range boxes from one step to the next. OutcomeChain and
 * PlotInput give the tracer its stopping rules and one input per chemical.
 */
#include "maps/receptorid/gwswbridplot.h"

#include "maps/common/mapranges.h"
#include "model/overrides.h"
#include "processing/deriveddata.h"
#include "runtime/numbertext.h"

#include <array>

namespace strativa::GWtoPWLSWB {

namespace {

// A level equal to the largest data value is not traced; one equal to the smallest or the
// largest interpolated value is.
constexpr std::array<ReceptorOutcomes::Rule, 5> kChain{{
    {false, [](const ReceptorOutcomes::ChemFacts& f) { return f.TargetLevel < 0; }, ": N/A"},
    {false, [](const ReceptorOutcomes::ChemFacts& f) { return f.Status < 2; }, ": <3 data"},
    {false, [](const ReceptorOutcomes::ChemFacts& f) { return f.TargetLevel >= f.MaxValue; }, ": TL>= Maximum"},
    {true, [](const ReceptorOutcomes::ChemFacts& f) { return f.TargetLevel < f.ZMin; }, ": TL<Interp. Min."},
    {true, [](const ReceptorOutcomes::ChemFacts& f) { return f.TargetLevel > f.ZMax; }, ": TL>Interp. Max."},
}};

}  // namespace

std::span<const ReceptorOutcomes::Rule> OutcomeChain()
{
    return kChain;
}

// For example, code "B" with level 290 gives the plume label "B,290", formed as the code, a comma
// and SingleText of the level.
ReceptorPlumeTrace::ChemInput PlotInput(int chem, const ReceptorTypeEntry& type, std::int16_t status,
                                        const MaxSampleRecord& maximum)
{
    ReceptorPlumeTrace::ChemInput input;
    input.Facts.TargetLevel = type.TargetLevel[chem];
    input.Facts.Status = status;
    input.Facts.HasData = maximum.HasData;
    input.Facts.MaxValue = maximum.MaxValue;
    input.Code = Consts().ChemShortNames[chem];
    input.PlumeLabel = input.Code + QStringLiteral(",") + SingleText(input.Facts.TargetLevel);
    return input;
}

void GetExceedances(GWSWBPlot& plot, const ReceptorTypeEntry& type, const DerivedData& derived,
                    const VbArray<double>& slTargetLevels)
{
    // The zone searches also fill boxes 4 and 5 with the extents they find.
    plot.ExceedingWells = GetWellLocExceedances(type, derived.GWContourData, plot.RangeBoxes[kWellZoneBox]);
    plot.SoilSourceZones = GetSoilLocExceedances(plot.Type, plot.Granular, type, derived.SoilMaxima, slTargetLevels,
                                                 plot.RangeBoxes[kSoilZoneBox]);
    // Box 2 is left empty here, so a non-granular Plot keeps no contour extent from an earlier
    // trace.
    plot.RangeBoxes[kContourBox].Present = 0;
}

std::optional<QString> ContourPlume(GWSWBPlot& plot, const ReceptorTypeEntry& type, MapDataSets& sets,
                                    const DerivedData& derived, ScreenPlot::RangeTexts& texts, InterpolationGrid& grid,
                                    MapRangeSettings& saved, RandomGenerator& random)
{
    // The type's levels are copied into the statuses before the range check.
    for (int c = 1; c <= kMapChems; ++c)
        sets.ChemStatus[c].TargetLevel = type.TargetLevel[c];
    // If the range texts fault, the texts are not saved and nothing is traced.
    if (auto fault = MapRanges::GetUserInterPolationRange(texts, grid)) return fault;
    MapRanges::StoreRangeTexts(texts, saved);

    std::vector<ReceptorPlumeTrace::ChemInput> chems;
    // One input is made per chemical 1..kMapChems, in that order, each with its status and
    // groundwater maximum.
    for (int c = 1; c <= kMapChems; ++c)
        chems.push_back(PlotInput(c, type, sets.ChemStatus[c].Status, derived.GWMaxima[c]));
    ReceptorPlumeTrace::TracePlumes(OutcomeChain(), chems, sets.ContourData, grid, plot.Plumes, random);

    ExtentsRecord& box = plot.RangeBoxes[kContourBox];
    // Reset before the levels are taken, so the box holds only this trace's contours.
    box = ExtentsRecord{};
    MapExtents::TakeLevels(box, plot.Plumes.PlumeLevels, plot.Plumes.NumPlumes);
    // Widened by the zone radius so the circles drawn along the edge contours fall inside the box.
    MapExtents::Widen(box, kZoneRadius);
    return std::nullopt;
}

void GetFullSizeRange(ExtentsList& boxes, const ReceptorTypeEntry& type)
{
    ExtentsRecord& receptors = boxes[kReceptorBox];
    // Rebuilt from scratch each time, with each receptor contributing both of its ends.
    receptors = ExtentsRecord{};
    for (int i = 1; i <= type.Receptors.UBound(); ++i) {
        const MapReceptor& r = type.Receptors[i];
        MapExtents::TakePoint(receptors, r.X1, r.Y1);
        MapExtents::TakePoint(receptors, r.X2, r.Y2);
    }
    MapExtents::WidenNarrowSides(receptors);
    // The overall view is formed from the wells, contour, receptor and both zone boxes.
    MapExtents::TakeUnitedView(boxes, {kWellsBox, kContourBox, kReceptorBox, kWellZoneBox, kSoilZoneBox});
}

}  // namespace strativa::GWtoPWLSWB
