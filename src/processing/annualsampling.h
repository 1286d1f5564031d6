#pragma once
// Annual sampling series of the monitoring wells, on demand of the groundwater ingestion
// evaluation: per well and chemical the most recent counted sample and every counted
// sample at most 823 days older, and the flag of a series that holds a sample 273 to 458
// days and another at least 638 days before the most recent one.

#include "model/project.h"
#include "processing/deriveddata.h"

namespace strativa::AnnualSampling {

// The annual fields of MWPoints slots 1..7; GWTransSim::GWMWData must be current. No
// failure handling of its own.
void SetAnnualSamplingSeries(Project& project);

}  // namespace strativa::AnnualSampling
