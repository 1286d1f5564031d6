#pragma once
// Which receptor types of the soil vapour and soil to plastic water line pathway must be
// evaluated for which chemical: a cell per chemical 1..7 and soil target-level column
// 4..8 (confined space and sanitary sewer, residential and non-residential, plastic water
// line) and a summary cell per column in chemical row 0. The same pass sets the flags of
// a failed soil gas sampling at the soil source.

#include "evaluation/results.h"
#include "model/project.h"
#include "processing/deriveddata.h"
#include "processing/reporter.h"

namespace strativa::SVReceptTypeEvalReqr {

// Rebuilds ReceptTypeEval and SoilGasFailed. SoilGasFailed is set first, from the
// current soil gas answers, at every run (also under the institutional control), so the
// "/FSG" marks never depend on what was evaluated before. A run-time failure is reported as the error
// number, a blank and its text; the table keeps what was filled and the call returns.
void EvaluateReceptorTypeRequirements(Project& project, const Processing::Reporter& report);

// The steps, in the order the evaluation runs them after creating the table afresh.
void SetTargetLevelStates(Project& project);
void EvaluateVaporReceptorTypes(Project& project);
void EvaluatePWLReceptorType(Project& project);

// SoilGasFailed from the current soil gas answers: 1 for a chemical whose soil gas
// sampling at the soil source was completed and exceeded its levels.
void SetSoilGasFailed(Project& project);

// The soil gas result at the soil source per chemical 0..7, from the answer pairs 1..4 of
// chemicals 1, 2, 3 and 5: 1 passed (sampling completed, levels not exceeded), 2 failed
// (completed, exceeded), 0 otherwise.
VbArray<std::int32_t> SoilSourceSoilGasResults(const SiteData& site);

}  // namespace strativa::SVReceptTypeEvalReqr
