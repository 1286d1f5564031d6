#pragma once
// The zones of the groundwater receptor-identification map and the box that frames it. A
// zone is a circle of 200 ft around a groundwater data point whose value is strictly above
// the receptor type's level, or, in non-granular bedrock and for surface water types only,
// around the soil source of a chemical whose largest soil value passes the soil-leaching
// default. The map's boxes (RangeBoxes) hold the monitoring wells, the traced contours, the
// type's receptors and the two kinds of zones; box 0 unites those that hold data.
//
// Worked example: one well at (500, 300) above the level, no receptor, no contour and no
// soil zone. Its own box is 475..525 by 275..325 (a box narrower than 1 ft is widened to
// 50 ft about its minimum), its zone's box 300..700 by 100..500, so box 0 is the latter.

#include "maps/common/mapextents.h"
#include "maps/receptorid/gwswbridtypes.h"
#include "runtime/vbarray.h"

#include <cstdint>

namespace strativa {

struct ContourDataSet;
struct DerivedData;
struct SoilMaxSampleRecord;

// A box of RangeBoxes; its Present is the box's HasData.
using PlotRangeBox = ExtentsRecord;

// Positions 1..n of data points in one chemical's groundwater data set, ascending.
struct WellIndexList {
    VbArray<std::int16_t> PointIndex;
    bool operator==(const WellIndexList&) const = default;
};

namespace GWtoPWLSWB {

// The boxes of RangeBoxes.
enum : int { kFullRange = 0, kWellsBox = 1, kContourBox = 2, kReceptorBox = 3, kWellZoneBox = 4, kSoilZoneBox = 5 };

inline constexpr float kZoneRadius = 200.0f;

// Box 1: every monitoring well, a side narrower than 1 ft widened to 50 ft about its minimum.
PlotRangeBox WellsBox(const DerivedData& derived);

// Per chemical 1..6, the points of its groundwater data set whose value is strictly above
// the type's level (no margin; a level of 0 or less gives none); zoneBox (box 4) becomes the
// box of their zones.
VbArray<WellIndexList> GetWellLocExceedances(const ReceptorTypeEntry& type, const VbArray<ContourDataSet>& gw,
                                             PlotRangeBox& zoneBox);

// Per chemical 1..6, 1 when its soil source gets a zone: never for plastic water lines nor
// in granular bedrock; otherwise when the chemical has soil data, a soil-leaching default
// and a level for the type above 0, and its largest soil value is strictly above the
// default plus 0.001 taken as single. zoneBox (box 5) becomes the box of their zones.
VbArray<std::int32_t> GetSoilLocExceedances(int type, bool granular, const ReceptorTypeEntry& entry,
                                            const VbArray<SoilMaxSampleRecord>& soilMaxima,
                                            const VbArray<double>& slTargetLevels, PlotRangeBox& zoneBox);

}  // namespace GWtoPWLSWB
}  // namespace strativa
