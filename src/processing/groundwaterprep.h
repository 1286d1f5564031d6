#pragma once
// Preparation of the water samples for the per-well series: the free-product and
// sum-of-BTEX slots of every groundwater sample, and the grouping of groundwater and
// water-supply-well samples into wells in date order.

#include "model/project.h"
#include "processing/deriveddata.h"
#include "processing/reporter.h"

namespace strativa::GWTransSim {

// Slot 8 (free product: 2 without, 102 with) and slot 9 (the single-precision sum of the
// BTEX values that count) of every groundwater sample. Handles its own failures.
void SetGWFPSumBTEX(Project& project, const Processing::Reporter& report);

// NumMWPoints, GWLocationIndex and GWSortIndex (within 5.1 ft of the seed, measured in
// single). Handles its own failures.
void GWLocationDateSort(Project& project, const Processing::Reporter& report);

}  // namespace strativa::GWTransSim

namespace strativa::WSSGWData {

// NumWSSPoints, WSSLocationIndex and WSSSortIndex, as the groundwater sort.
void WSSLocationDateSort(Project& project, const Processing::Reporter& report);

}  // namespace strativa::WSSGWData
