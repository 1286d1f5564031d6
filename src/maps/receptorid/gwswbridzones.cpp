/*
 * Builds the boxes that frame the receptor map: one around the monitoring wells, and one around
 * the 200-ft zones of each kind. Well zones come from groundwater points above the selected type's
 * levels. Soil zones come from soil sources above the soil-leaching default. Each zone call resets
 * its box before taking points, so a new type never inherits an old box.
 */
#include "maps/receptorid/gwswbridzones.h"

#include "processing/deriveddata.h"

namespace strativa::GWtoPWLSWB {

namespace {

// The zone around (x, y) widens the box by its radius on every side of the centre.
void TakeZone(PlotRangeBox& box, float x, float y)
{
    // Both corners of the square around the point go into the box. For example, a point at (1000,
    // 50) adds 800..1200 by -150..250.
    MapExtents::TakePoint(box, x - kZoneRadius, y - kZoneRadius);
    MapExtents::TakePoint(box, x + kZoneRadius, y + kZoneRadius);
}

}  // namespace

PlotRangeBox WellsBox(const DerivedData& derived)
{
    PlotRangeBox box;
    for (int w = 1; w <= derived.NumMWPoints; ++w)
        MapExtents::TakePoint(box, derived.MWPoints[w].X, derived.MWPoints[w].Y);
    MapExtents::WidenNarrowSides(box);
    return box;
}

VbArray<WellIndexList> GetWellLocExceedances(const ReceptorTypeEntry& type, const VbArray<ContourDataSet>& gw,
                                             PlotRangeBox& zoneBox)
{
    VbArray<WellIndexList> wells(kMapChems);
    // The box is reset even if no chemical ends up with a point above its level.
    zoneBox = PlotRangeBox{};
    for (int c = 1; c <= kMapChems; ++c) {
        const float level = type.TargetLevel[c];
        // A level of 0 or less means the chemical does not apply to the type. Its list stays
        // empty.
        if (level <= 0) continue;
        const ContourDataSet& set = gw[c];
        VbArray<std::int16_t>& list = wells[c].PointIndex;
        for (int i = 1; i <= set.Count; ++i) {
            // The test is written as "not greater than", so a value equal to the level is skipped,
            // and so is a NaN.
            if (!(set.ConcValue[i] > level)) continue;
            // The list grows by one entry per match, which keeps positions in ascending data-set
            // order.
            list.RedimPreserve(list.UBound() + 1);
            list[list.UBound()] = static_cast<std::int16_t>(i);
            TakeZone(zoneBox, set.X[i], set.Y[i]);
        }
    }
    return wells;
}

VbArray<std::int32_t> GetSoilLocExceedances(int type, bool granular, const ReceptorTypeEntry& entry,
                                            const VbArray<SoilMaxSampleRecord>& soilMaxima,
                                            const VbArray<double>& slTargetLevels, PlotRangeBox& zoneBox)
{
    VbArray<std::int32_t> zones(kMapChems);
    zoneBox = PlotRangeBox{};
    // Plastic water lines and granular bedrock get all-zero results and an empty box.
    if (type == kPlasticWaterLine || granular) return zones;
    for (int c = 1; c <= kMapChems; ++c) {
        const SoilMaxSampleRecord& source = soilMaxima[c];
        const double leaching = slTargetLevels[c];
        if (source.HasData != 1 || !(leaching > 0) || !(entry.TargetLevel[c] > 0)) continue;
        // The threshold is the default plus 0.001, converted to single precision. For example, a
        // default of 10 needs a largest soil value above 10.001 as a float.
        if (!(source.MaxValue > static_cast<float>(leaching + 0.001))) continue;
        zones[c] = 1;
        TakeZone(zoneBox, source.X, source.Y);
    }
    return zones;
}

}  // namespace strativa::GWtoPWLSWB
