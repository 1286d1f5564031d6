#pragma once
// Soil gas processing, run by each reader immediately before use, always in this order:
// locations in date order (within 10.1 ft of the seed), the representative value per
// location and chemical from the latest sampling event and its confirmation sample, and
// the floored, fitted point sets with the maxima. Chemicals 1 Benzene and 2 Toluene, in
// µg/m³; soil gas samples have no ignore lists.

#include "model/project.h"
#include "processing/deriveddata.h"
#include "processing/reporter.h"

namespace strativa::SoilGasData {

// NumSoilGasLocations, SoilGasLocationIndex and SoilGasSortedOrder. Handles its own
// failures.
void SoilGasLocationDateSort(Project& project, const Processing::Reporter& report);

// SoilGasLocationValues, with AllConfirmed in element 0. No failure handling of its own.
void GetSoilGasLocationValues(Project& project);

// SoilGasContourData and SoilGasMaxima. Handles its own failures.
void GetSoilGasContourData(Project& project, const Processing::Reporter& report);

}  // namespace strativa::SoilGasData
