#pragma once
// The content of the report's summary of pathway evaluations: every classification engine
// run again on the current site, in a fixed order, and its results with the user's entries
// copied into five sections of texts ready to print, with the two header texts that name
// the bedrock category and the soil-source monitoring-well answer.

#include "model/constants.h"
#include "model/project.h"
#include "processing/reporter.h"
#include "runtime/vbarray.h"

#include <QString>
#include <cstdint>

namespace strativa::PrtPathwayEvaluations {

// One row: the code and the receptor text of the first two columns, the class per
// chemical 1 to 6 (element 0 empty; naphthalene has none) and the four user columns.
struct PathSumRow {
    QString Code;
    QString ReceptorLabel;
    QString ReceptorDescription;
    QString Name;
    VbArray<QString> Classes{NumChemicals - 1};
    QString ConfirmSampling;
    QString CorrectiveActions;
    QString CurrentRisk;
    QString ToTier3;
    bool operator==(const PathSumRow&) const = default;
};

// A section's title and its rows 1 to n (element 0 not used).
struct PathSumSection {
    QString Title;
    VbArray<PathSumRow> Rows;
    bool operator==(const PathSumSection&) const = default;
};

struct PathSummary {
    std::int32_t PathSumSectionCount = 0;
    VbArray<PathSumSection> PathSumSections;  // 1 to PathSumSectionCount
    std::int32_t PathSumGranular = 0;         // 1 with granular bedrock selected
    std::int32_t PathSumSourceWell = 0;       // 1 with "Yes" to a monitoring well at the soil source
    QString PathSumBedrockText;
    QString PathSumSourceWellText;
};

// Runs the water-supply-well preparation and classification, the soil leaching, the
// groundwater ingestion of the selected bedrock category, the soil gas preparation with
// the groundwater vapour classification, and the soil vapour and plastic water line
// classification, in that order, replacing their results in the project as their windows
// do; then builds the summary. Engines with failure handling of their own report through
// `report` and the summary is built from what they left; any other failure propagates.
PathSummary GetPathwayEvaluationData(Project& project, const Processing::Reporter& report);

}  // namespace strativa::PrtPathwayEvaluations
