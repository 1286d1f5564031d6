#pragma once
// Services computed afresh on each request from the current site: which monitoring wells
// stand at a water-well receptor, the shallowest depth to groundwater, and which wells
// the non-granular monitoring plan left out. A well is an element of MWPoints at its mean
// position. Every flag array is re-created 0..NumMWPoints (element 0 is 0).

#include "model/project.h"
#include "processing/deriveddata.h"

#include <cstdint>

namespace strativa::GWTransSim {

// flags(w) = 1 when well w lies within 6 ft of a receptor of the list.
void FlagWellsAtPWSWReceptors(const Project& project, VbArray<std::int32_t>& flags);
void FlagWellsAtDWWReceptors(const Project& project, VbArray<std::int32_t>& flags);
void FlagWellsAtNDWWReceptors(const Project& project, VbArray<std::int32_t>& flags);
// flags(w) = 1 when well w lies within 6 ft of a receptor of any of the three lists.
void FlagReceptorWells(const Project& project, VbArray<std::int32_t>& flags);

// Ground surface less static water elevation over every groundwater sample with both
// typed as numbers, the smallest; never below -499; -1000 when no sample has both.
float MinimumDepthToGroundwater(const Project& project);

}  // namespace strativa::GWTransSim

namespace strativa::GridTools {

// flags(w) = 0 for the wells excluded from annual monitoring (NonGranNotMonitoredXY),
// else 1: each listed point, in order, clears the nearest well less than 5.19 ft from it
// that no earlier point cleared (of wells equally near, the lowest-numbered).
void MaskNotMonitorLocations(const Project& project, VbArray<std::int32_t>& flags);
// The same for the wells excluded from the risk classification (NonGranNotRiskClassXY).
void MaskNotRiskClassMonitorLocations(const Project& project, VbArray<std::int32_t>& flags);

}  // namespace strativa::GridTools
