#pragma once
// Soil leaching to groundwater ingestion: per chemical, whether the largest soil
// concentration on the site exceeds the chemical's soil leaching default.

#include "evaluation/results.h"
#include "model/project.h"
#include "processing/deriveddata.h"

namespace strativa::SoilLeachToGWIngest {

// Fills SLGWIResults 1..7 from the soil maxima: "N/A" where the default is not above 0,
// "NSC" without a soil value, "H" when the maximum is greater than the default taken as
// single (no margin), else "N".
void EvaluateSoilLeaching(Project& project);

}  // namespace strativa::SoilLeachToGWIngest
