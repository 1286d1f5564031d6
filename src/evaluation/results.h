#pragma once
// Results of the pathway evaluations, rebuilt each time an evaluation runs. The
// defaults are the bounds that an empty project gives them; the code sets are in
// evaluation/classcodes.h.

#include "model/constants.h"
#include "runtime/vbarray.h"

#include <QString>
#include <cstdint>

namespace strativa {

// The soil target-level columns that the soil vapour and plastic water line pathway uses.
inline constexpr int kCSRColumn = 4;   // confined space, residential
inline constexpr int kCSNRColumn = 5;  // confined space, non-residential
inline constexpr int kSSRColumn = 6;   // sanitary sewer, residential
inline constexpr int kSSNRColumn = 7;  // sanitary sewer, non-residential
inline constexpr int kPWLColumn = 8;   // plastic water line

// One cell of the receptor-type requirement table: a chemical (row 0: the column's
// summary) in one soil target-level column.
struct ReceptTypeEvalRecord {
    float TL = 0;               // mg/kg; not set in the summary row
    std::int16_t TLState = 0;   // 1 not applicable, 2 no soil data, 3 at or below TL, 4 above
    std::int16_t Required = 0;  // 1 the receptor type must be evaluated
    QString Mark;
    std::int16_t FSG = 0;  // 1 with the mark "X (FSG)"
    bool operator==(const ReceptTypeEvalRecord&) const = default;
};

// One chemical row of the requirement table: its cells in columns 4 to 8.
struct ReceptTypeEvalRow {
    VbArray<ReceptTypeEvalRecord> Column{kPWLColumn, kCSRColumn};
    bool operator==(const ReceptTypeEvalRow&) const = default;
};

// One row of the groundwater vapour to enclosed space table; classes per soil gas
// chemical 1 (Benzene) and 2 (Toluene).
struct VaporRiskRow {
    std::int32_t Kind = 0;
    QString KindCode;
    QString Label;
    QString Description;
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    VbArray<std::int32_t> RiskCode{NumSoilGasChems};
    VbArray<QString> RiskText{NumSoilGasChems};
    std::int32_t ConfirmSampling = 0;
    QString CorrectiveActions;
    std::int32_t CurrentRisk = 0;
    std::int32_t ToTier3 = 0;
    bool operator==(const VaporRiskRow&) const = default;
};

// One row of the soil vapour and soil to plastic water line table.
struct SVPWLRiskRow {
    std::int32_t RowKind = 0;
    std::int16_t AtSource = 0;
    std::int16_t ReceptorClass = 0;  // 1 actual, 2 potential
    std::int16_t TLColumn = 0;       // 4 to 8
    QString ReceptorType;
    QString Label;
    QString Description;
    std::int16_t VaporRow = 0;
    QString Key;
    QString CorrectiveActions;
    std::int16_t CurrentRisk = 0;
    std::int16_t ToTier3 = 0;
    std::int16_t SampConfirm = 0;
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    float Radius = 0;
    VbArray<float> TL{NumChemicals};
    VbArray<std::int16_t> Exceed{NumChemicals};
    VbArray<QString> Class{NumChemicals};
    VbArray<std::int16_t> FinalExceed{NumChemicals};
    VbArray<QString> FinalClass{NumChemicals};
    bool operator==(const SVPWLRiskRow&) const = default;
};

// The soil leaching to groundwater ingestion result of one chemical.
struct SLGWIResult {
    std::int32_t Code = 0;
    QString RiskText;
    bool operator==(const SLGWIResult&) const = default;
};

// One receptor of the granular groundwater ingestion table. The flag matrices run
// monitoring well 0..NumMWPoints by chemical 0..NumChemicals.
struct GWIReceptorRecord {
    VbArray2<std::int32_t> TWellFlags;
    VbArray2<std::int32_t> GWellFlags;
    std::int32_t TypeCode = 0;
    QString TypeName;
    QString ShortLabel;
    QString Description;
    QString Key;
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    std::int32_t Geometry = 0;  // -1 the protected groundwater source, 0 point, 1 line
    VbArray<float> TargetLevels{NumChemicals};
    VbArray<std::int32_t> NoTWell{NumChemicals};
    VbArray<std::int32_t> NoGWell{NumChemicals};
    VbArray<std::int32_t> TWellNeverDetected{NumChemicals};
    VbArray<std::int32_t> GWellAboveTarget{NumChemicals};
    VbArray<std::int32_t> TAndGSameWell{NumChemicals};
    bool operator==(const GWIReceptorRecord&) const = default;
};

struct EvaluationResults {
    // Receptor-type requirements (chemical 0..7, each with columns 4..8) and the flags of
    // a failed soil gas sampling at the soil source (chemical 0..7).
    VbArray<ReceptTypeEvalRow> ReceptTypeEval;
    VbArray<SLGWIResult> SLGWIResults{NumChemicals};
    // Groundwater ingestion by receptor type: row 0..6 by chemical 0..7.
    VbArray2<std::int16_t> GWIClassCode{NumGWIReceptorTypes, NumChemicals};
    VbArray2<QString> GWIClassText{NumGWIReceptorTypes, NumChemicals};
    VbArray2<float> GWIReceptorTypeTL{NumGWIReceptorTypes, NumChemicals};
    VbArray<QString> GWIReceptorTypeNames{NumGWIReceptorTypes};
    // The within-1,000-ft result of the public water supply wells, chemical 0..7.
    VbArray<std::int16_t> PWSW1000FtClassCode{NumChemicals};
    VbArray<QString> PWSW1000FtClassText{NumChemicals};
    // Granular groundwater ingestion: the receptor table, the classes by receptor
    // 0..n and chemical 0..7, and the user columns indexed like the table.
    VbArray<GWIReceptorRecord> GWIReceptorTable;
    VbArray2<std::int16_t> GWIRecClassCode;
    VbArray2<QString> GWIRecClassText;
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

// Empties every result list and array, as a new site has them.
void ResetEvaluationResults(EvaluationResults& r);

}  // namespace strativa
