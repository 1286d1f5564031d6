#pragma once
// The data side of the soil and groundwater plume map windows beyond their copy of the data
// sets: the refusals, the measures shown in the data-range frame, the default interpolation
// grid and the reading of the typed range, and the soil gas map's copy of its two data sets.
// The windows hand over the texts of their boxes and take texts back; nothing here shows a
// message itself.

#include "contour/contourtypes.h"
#include "contour/gridrange.h"
#include "maps/common/mapdatasets.h"
#include "maps/plume/plumelevels.h"
#include "runtime/vbarray.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace strativa {

struct DerivedData;
struct MapRangeSettings;

namespace PlumeMaps {

// The data sets a plume map contours: the soil sets with their contour values, or the
// groundwater sets with their concentrations.
MapDataSets GetPlumeContourData(const DerivedData& derived, PlumeLevels::PlumeMap map);

// The soil gas map's copies of its two data sets (1 Benzene, 2 Toluene), classified and
// measured as every map's; a feasible chemical's status holds its target level. Locations
// is the box of every soil gas location.
MapDataSets GetSoilGasContourData(const DerivedData& derived, const VbArray<float>& targetLevels);

// The refusal at opening when no chemical is feasible.
QString NoFeasibleChemicalMessage(PlumeLevels::PlumeMap map);

// The refusal of a Plot: the window has no feasible chemical or chemical chem is not feasible.
std::optional<QString> PlotRefusal(const MapDataSets& sets, int chem);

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
