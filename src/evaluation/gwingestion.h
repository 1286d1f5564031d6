#pragma once
// Groundwater ingestion by receptor type, non-granular bedrock: one class per receptor
// type (protected groundwater source, non-drinking, drinking and public water supply
// wells, plastic water lines, surface water bodies) and chemical, with the overall row 0.
// With a monitoring well at the soil source each well is judged by its latest value,
// without one by its annual series.

#include "evaluation/results.h"
#include "model/project.h"
#include "processing/deriveddata.h"

#include <cstdint>
#include <vector>

namespace strativa::GWIngestion {

// Receptor-type rows.
namespace TypeRow {
inline constexpr int Overall = 0, PGWS = 1, NDWWs = 2, DWWs = 3, PWSWs = 4, PWLs = 5, SWBs = 6;
}

// The whole run: resets the classes, sets the row names and the target levels of rows 5
// and 6, refreshes the bedrock and soil-source answers from the general questions, and
// classifies for non-granular bedrock. The caller has rebuilt the water-supply-well
// sampling points first.
void InitGWIngestionEvaluation(Project& project);

// Picks the variant by GWSourceWellAnswer (1 first rebuilds the annual series).
void SelectGWIngestionEvaluation(Project& project);
void EvaluateGWISourceWell(Project& project);
void EvaluateGWINoSourceWell(Project& project);

// The water-supply-well point of each public water supply well within its survey
// distance: the first point at most 5.1 ft away, in receptor order (a point may appear
// twice). `missing` is 1 when such a well has no point.
struct PWSWMatch {
    std::vector<int> points;
    std::int32_t missing = 0;
};
PWSWMatch MatchPWSWToWSSData(const Project& project);

}  // namespace strativa::GWIngestion
