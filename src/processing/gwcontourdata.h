#pragma once
// The end of the groundwater sequence: one point set per groundwater parameter with
// fitted weights, and the well with the largest representative value per chemical.

#include "model/project.h"
#include "processing/deriveddata.h"
#include "processing/reporter.h"

namespace strativa::GWTransSim {

// GWContourData 1..9: the wells whose slot has a counted sample, at the representative
// sample's own position, fitted on the value as entered. Handles its own failures.
void SetGWConData(Project& project, const Processing::Reporter& report);

// GWMaxima 1..7: the first point with the largest value above 0. Handles its own failures.
void SetGWSourceArray(Project& project, const Processing::Reporter& report);

}  // namespace strativa::GWTransSim
