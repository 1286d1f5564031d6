#pragma once
// One Plot of the groundwater receptor-identification map: for the receptor type chosen,
// the zones around the groundwater data above the type's levels and around the soil
// sources, in granular bedrock the groundwater traced at the type's levels (or the reason a
// chemical has no contour), and the map's boxes. Full Screen, Zoom, the page and the DXF
// file draw from this record until the next Plot.
//
// A chemical is stopped by the first of these that holds, in this order, and listed with
// its code and the text: its level below 0 (": N/A"); fewer than 3 data points (": <3
// data"); a level at or above its largest groundwater value (": TL>= Maximum"); after the
// interpolation, a level below the smallest (": TL<Interp. Min.") or above the largest
// (": TL>Interp. Max.") interpolated value. A level equal to either is traced.

#include "contour/contourtypes.h"
#include "contour/gridrange.h"
#include "maps/common/mapdatasets.h"
#include "maps/receptorid/gwswbridzones.h"
#include "maps/receptorid/receptorplumes.h"

#include <cstdint>
#include <optional>
#include <span>

namespace strativa {

struct DerivedData;
struct MaxSampleRecord;
struct MapRangeSettings;

struct GWSWBPlot {
    std::int16_t Type = 1;  // the receptor type plotted, 1..9
    bool Granular = false;
    VbArray<WellIndexList> ExceedingWells{GWtoPWLSWB::kMapChems};  // 1..6
    VbArray<std::int32_t> SoilSourceZones{GWtoPWLSWB::kMapChems};  // 1..6
    ReceptorPlumes Plumes;                                         // granular bedrock only
    ExtentsList RangeBoxes{};
};

namespace GWtoPWLSWB {

// The reasons a chemical is not traced, in the order they are tried.
std::span<const ReceptorOutcomes::Rule> OutcomeChain();

// What a Plot takes of chemical chem for the type: its level, its feasibility and its
// largest groundwater value; its contour would be labelled "B,290".
ReceptorPlumeTrace::ChemInput PlotInput(int chem, const ReceptorTypeEntry& type, std::int16_t status,
                                        const MaxSampleRecord& maximum);

// The zones of the type chosen: the wells above its levels (box 4), the soil sources
// (box 5), and box 2 emptied of its data.
void GetExceedances(GWSWBPlot& plot, const ReceptorTypeEntry& type, const DerivedData& derived,
                    const VbArray<double>& slTargetLevels);

// Granular bedrock: the range boxes read into the grid (the spacings rewritten with those
// used and the six texts saved into `saved`), the levels of the type set into the
// statuses, every chemical traced or listed, and box 2 the contours' box widened by 200 ft.
// A fault of the range boxes is returned and nothing is changed.
std::optional<QString> ContourPlume(GWSWBPlot& plot, const ReceptorTypeEntry& type, MapDataSets& sets,
                                    const DerivedData& derived, ScreenPlot::RangeTexts& texts, InterpolationGrid& grid,
                                    MapRangeSettings& saved, RandomGenerator& random = ProgramRandom());

// Box 3 the receptors of the type (both ends of each, a side under 1 ft made 50 ft) and
// box 0 the union of boxes 1 to 5 that hold data, an axis without width 0 to 10 ft.
void GetFullSizeRange(ExtentsList& boxes, const ReceptorTypeEntry& type);

}  // namespace GWtoPWLSWB
}  // namespace strativa
