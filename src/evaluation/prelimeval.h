#pragma once
// The preliminary pathway evaluation: which of thirteen pathways and receptor types need
// further work before any risk classification. Rows 1 to 9 are the pathways (name,
// status, comment); rows 10 to 13 the soil vapour receptor types (generate receptor ID,
// failed soil gas, one soil mark per chemical 1 to 6).

#include "evaluation/results.h"
#include "model/project.h"
#include "processing/deriveddata.h"
#include "processing/reporter.h"

#include <QString>
#include <cstdint>

namespace strativa {

struct PathwayEvalRow {
    VbArray<QString> ChemTexts;  // rows 10 to 13: chemicals 1..6
    std::int32_t PathwayId = 0;
    std::int32_t Status = 0;  // 1 further action required, 0 screened out
    QString Comment;
    QString PathwayName;
    QString GenerateReceptorID;  // rows 10 to 13: "YES", "NO" or "NO SOIL DATA"
    QString FailedSoilGas;       // rows 10 to 13: "YES" or "NO"
    bool operator==(const PathwayEvalRow&) const = default;
};

namespace PrelimEval {

// Rebuilds rows 1..13. With soil gas samples it has the soil gas data recomputed first.
// A run-time failure is reported as "PrelimEval.PreliminaryEvaluation, ", the error text,
// ", " and the number; the rows appended so far stay.
void PreliminaryEvaluation(Project& project, VbArray<PathwayEvalRow>& rows, const Processing::Reporter& report);

}  // namespace PrelimEval

}  // namespace strativa
