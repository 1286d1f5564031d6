#pragma once
// A map window's own copy of the contour data sets it draws from: each chemical's points
// with the value the window contours, the chemical's feasibility (too few points or enough)
// and its measures, the summary of all feasible chemicals and the box of the locations the
// map shows. Every contour map window builds this once when it opens.

#include "contour/contourtypes.h"
#include "maps/common/mapextents.h"
#include "model/constants.h"
#include "runtime/vbarray.h"

#include <QString>
#include <cstdint>

namespace strativa {

struct DerivedData;

namespace MapData {
inline constexpr std::int16_t kNoPoint = 0, kTooFewPoints = 1, kFeasible = 2;
}

// The feasibility and measures of one chemical, or in element 0 of all feasible chemicals
// together (Status, extents and MinDistance only).
struct MapChemStatus {
    std::int16_t Status = MapData::kNoPoint;
    std::int16_t NumPoints = 0;
    QString StatusText;
    float MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;  // feasible only
    float MinDistance = 0;                         // feasible only; at most 1,000 ft
    float MaxValue = 0, MaxValueX = 0, MaxValueY = 0;
    float TargetLevel = 0;  // the level being traced, set by the contouring
};

struct MapDataSets {
    VbArray<MapContourData> ContourData{NumChemicals};  // 1..chemicals
    VbArray<MapChemStatus> ChemStatus{NumChemicals};    // 0 summary, 1..chemicals
    ExtentsRecord Locations;                            // every location of the samples' kind
    std::int16_t AnyFeasible = 0;
};

namespace MapData {

// Whose data sets a map copies, and where its locations are: the soil sets (chemicals 1..7)
// and the soil sampling locations, the groundwater sets (1..7) and the monitoring wells, or
// the soil gas sets (1 Benzene, 2 Toluene) and the soil gas locations.
enum class MapSamples { Soil, Groundwater, SoilGas };

// Which value of a data set the copy's ConcValue takes, by the data set's field: the soil
// sets' ContourValue (a value below detection at half), the groundwater and soil gas sets'
// ConcValue, or FitValue (the value as entered that the weights were fitted to; the soil
// gas sets keep none). A field the samples' data sets do not have is refused with error 5.
enum class CopiedValue { ContourValue, ConcValue, FitValue };

// How a map measures the squared distance between two points for the smallest spacing: in
// single precision throughout, or in double (differences, squares and sum) rounded to single.
enum class SpacingArithmetic { Single, Double };

// Copies every chemical's data set with the value asked for, classifies each chemical by its
// count (0 none, 1 or 2 too few, 3 or more feasible), measures the feasible ones, sums them
// up in element 0 and takes the box of every location.
MapDataSets GetGlobalContourData(const DerivedData& derived, MapSamples samples, CopiedValue value,
                                 SpacingArithmetic spacing = SpacingArithmetic::Single);

}  // namespace MapData
}  // namespace strativa
