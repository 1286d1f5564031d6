#pragma once
// The data side of the soil and groundwater plume map windows: each window's own copy of
// the seven contour data sets with the feasibility of each chemical, the measures shown in
// its data-range frame, the default interpolation grid and the reading of the typed range.
// The windows hand over the texts of their boxes and take texts back; nothing here shows a
// message itself.

#include "contour/contourtypes.h"
#include "contour/gridrange.h"
#include "maps/common/mapextents.h"
#include "model/constants.h"
#include "runtime/vbarray.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace strativa {

struct DerivedData;
struct MapRangeSettings;

namespace PlumeMaps {

enum class PlumeKind { Soil, Groundwater };

// A map window's copy of one chemical's data set. The engine's fields (Count, X, Y, Weight,
// Range) come first, so the copy goes to the interpolation as it is; point arrays run 0..Count.
struct MapContourData : strativa::MapContourData {
    std::int16_t Status = 0;  // as in MapChemStatus
    VbArray<QString> Label, ConcText;
    VbArray<float> ConcValue;  // the data set's contour value (soil: mg/kg, groundwater: ug/L)
};

inline constexpr std::int16_t kNoPoint = 0, kTooFewPoints = 1, kFeasible = 2;

// The feasibility and measures of one chemical, or in element 0 of all feasible chemicals
// together (Status, extents and MinDistance only).
struct MapChemStatus {
    std::int16_t Status = kNoPoint;
    std::int16_t NumPoints = 0;
    QString StatusText;
    float MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;  // feasible only
    float MinDistance = 0;                         // feasible only; at most 1,000 ft
    float MaxValue = 0, MaxValueX = 0, MaxValueY = 0;
    float TargetLevel = 0;  // the level being traced, set by the contouring
};

struct PlumeDataSets {
    VbArray<MapContourData> ContourData{NumChemicals};  // 1..7
    VbArray<MapChemStatus> ChemStatus{NumChemicals};    // 0 summary, 1..7
    ExtentsRecord Locations;                            // every soil sampling location, or every monitoring well
    std::int16_t AnyFeasible = 0;
};

// Copies the seven data sets of the kind's derived data, classifies each chemical by its
// count (0 none, 1 or 2 too few, 3 or more feasible) and measures the feasible ones.
PlumeDataSets GetGlobalContourData(const DerivedData& derived, PlumeKind kind);

// The soil gas map's copies of its two data sets (1 Benzene, 2 Toluene), classified and
// measured as above; a feasible chemical's status holds its target level. Locations is the
// box of every soil gas location.
PlumeDataSets GetSoilGasContourData(const DerivedData& derived, const VbArray<float>& targetLevels);

// The refusal at opening when no chemical is feasible.
QString NoFeasibleChemicalMessage(PlumeKind kind);

// The refusal of a Plot: the window has no feasible chemical or chemical chem is not feasible.
std::optional<QString> PlotRefusal(const PlumeDataSets& sets, int chem);

// The default grid and plot window: the box of all feasible points without margin and half
// the smallest distance as spacing on both axes, adjusted to whole intervals. A spacing that
// would pass the grid limits is raised to the smallest one that keeps within them.
void DefaultInterpolationRange(const MapChemStatus& summary, InterpolationGrid& grid, MapViewExtents& window);

// The grid to contour on when the window opens: the saved range when one is saved, converts
// and keeps within the range checks and grid limits, else the default grid; adjusted either
// way. fromSaved (when given) tells which.
InterpolationGrid RestoredGrid(const MapRangeSettings& saved, const InterpolationGrid& defaultGrid,
                               bool* fromSaved = nullptr);

// The six range boxes for a grid.
ScreenPlot::RangeTexts ShowDataRangesInit(const InterpolationGrid& grid);

// The read-only data-range texts of one chemical.
struct DataRangeTexts {
    QString MinX, MaxX, MinY, MaxY, MinDistance;
    QString MaxValue;  // both maximum labels
    QString Status;    // the status line
};
DataRangeTexts ShowDataRanges(const MapChemStatus& status);

// Reads the typed range into grid at a Plot: on the first fault of the boxes its message is
// returned and grid is left alone; otherwise grid takes the six values, adjusted, and the
// spacing texts are rewritten with the spacings actually used.
std::optional<QString> GetUserInterPolationRange(ScreenPlot::RangeTexts& texts, InterpolationGrid& grid);

}  // namespace PlumeMaps
}  // namespace strativa
