#pragma once
// The soil chain, run in this order: the sum of BTEX of every soil sample, the grouping
// into sampling locations in date order, one record per location with a representative
// sample per parameter, one fitted point set per parameter for the soil contour maps,
// and the largest value per chemical. Soil parameters are 1..7 the chemicals and 8 the
// sum of BTEX; mg/kg and feet.

#include "model/project.h"
#include "processing/deriveddata.h"
#include "processing/reporter.h"

namespace strativa::GWTransSim {

// Slot 8 of every soil sample: the double-precision sum of the BTEX values that count.
void SetSoilSumBTEX(Project& project);

// NumSoilLocations, SoilLocationIndex and SoilSortIndex (within 5.1 ft of the seed,
// measured in double). Handles its own failures.
void SoilLocationDateSort(Project& project, const Processing::Reporter& report);

// SoilLocations: mean position, joined labels and the representative of parameters 1..8.
void BuildSoilLocationSeries(Project& project);

// SoilContourData: the locations that carry each parameter, with fitted weights.
void SetSoilConData(Project& project, const Processing::Reporter& report);

// SoilMaxima: per chemical the point with the largest value as entered.
void SetSoilSourceArray(Project& project);

}  // namespace strativa::GWTransSim
