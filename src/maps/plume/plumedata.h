#pragma once
// The data side of the soil and groundwater plume map windows beyond their copy of the data
// sets: the refusals and the soil gas map's copy of its two data sets. The data-range panel
// is read and filled by maps/common/mapranges. Nothing here shows a message itself.

#include "contour/contourtypes.h"
#include "maps/common/mapdatasets.h"
#include "maps/plume/plumelevels.h"
#include "runtime/vbarray.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace strativa {

struct DerivedData;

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

}  // namespace PlumeMaps
}  // namespace strativa
