#pragma once
// Per-well sample series: one record per monitoring well (or water-supply-well sampling
// point) with its mean position and labels and, per parameter slot, the representative
// sample of the contour maps, the latest counted sample, the series of counted samples
// (most recent first) and the two trend flags.

#include "model/project.h"
#include "processing/deriveddata.h"
#include "processing/reporter.h"

namespace strativa::GWTransSim {

// MWPoints from GWSamples, GWIgnoreLists and GWLocationIndex; slots 1..9. The location
// sort and SetGWFPSumBTEX must be current. Handles its own failures.
void GWMWData(Project& project, const Processing::Reporter& report);

}  // namespace strativa::GWTransSim

namespace strativa::WSSGWData {

// WSSPoints from WSSSamples and WSSLocationIndex; slots 1..7, no ignore marks. Handles
// its own failures.
void GWMWData(Project& project, const Processing::Reporter& report);

}  // namespace strativa::WSSGWData
