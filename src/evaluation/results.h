#pragma once
// Results of the pathway evaluations, rebuilt each time an evaluation runs. The
// records are filled in by the evaluation engines; here they are declared with the
// bounds that an empty project gives them.

#include "runtime/vbarray.h"
#include "shell/constants.h"

#include <QString>
#include <cstdint>

namespace strativa {

struct ReceptTypeEvalRecord {
    bool operator==(const ReceptTypeEvalRecord&) const = default;
};
struct VaporRiskRow {
    bool operator==(const VaporRiskRow&) const = default;
};
struct SVPWLRiskRow {
    bool operator==(const SVPWLRiskRow&) const = default;
};
struct SLGWIResult {
    bool operator==(const SLGWIResult&) const = default;
};
struct GWIReceptorRecord {
    bool operator==(const GWIReceptorRecord&) const = default;
};

struct EvaluationResults {
    VbArray<ReceptTypeEvalRecord> ReceptTypeEval;
    VbArray<SLGWIResult> SLGWIResults{NumChemicals};
    VbArray2<std::int16_t> GWIClassCode{NumGWIReceptorTypes, NumChemicals};
    VbArray2<QString> GWIClassText{NumGWIReceptorTypes, NumChemicals};
    VbArray2<float> GWIReceptorTypeTL{NumGWIReceptorTypes, NumChemicals};
    VbArray<QString> GWIReceptorTypeNames{NumGWIReceptorTypes};
    VbArray<GWIReceptorRecord> GWIReceptorTable;
    // Per-receptor user columns of the granular table, indexed like GWIReceptorTable.
    VbArray<std::int32_t> ReCConfirmSampling;
    VbArray<QString> ReCCorrectiveActions;
    VbArray<std::int32_t> ReCCurrentRisk;
    VbArray<std::int32_t> ReCToTier3;
    VbArray<VaporRiskRow> VaporRiskRows;
    std::int32_t NumSVPWLRows = 0;
    VbArray<SVPWLRiskRow> SVPWLRows;
    VbArray<std::int32_t> SoilGasFailed{NumChemicals};

    bool operator==(const EvaluationResults&) const = default;
};

}  // namespace strativa
