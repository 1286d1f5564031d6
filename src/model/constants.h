#pragma once
// The program's constant tables: version texts, counts, chemical names, the regulatory
// target levels, default receptor dimensions and the legend texts. Filled once at
// start-up, never changed, never saved.

#include "runtime/vbarray.h"

#include <QString>
#include <cstdint>

namespace strativa {

struct ModelConstantsRecord {
    float ResDepthToFoundation = 0;
    float ResVolumeToArea = 0;
    float NonResDepthToFoundation = 0;
    float NonResVolumeToArea = 0;
};

struct ConstantTables {
    QString VersionTag;
    QString ProgramTitle;
    std::int32_t PathwayEvalFlag = 0;
    std::int32_t NumChemicals = 0;
    std::int32_t NumSoilGasChems = 0;
    std::int32_t NumGWIReceptorTypes = 0;
    VbArray<float> SoilGasTargetLevels;   // 1..2, µg/m³
    VbArray<float> SoilGasContourFloors;  // 1..2, µg/m³
    VbArray<QString> ChemNames;           // 0..7, element 0 empty
    VbArray<QString> ChemShortNames;
    VbArray<double> SLTargetLevels;    // 1..7, mg/kg
    VbArray2<float> GWTargetLevels;    // chemical 1..7 by column 1..4 (column 3 unused), µg/L
    VbArray2<float> SoilTargetLevels;  // chemical 1..7 by receptor column 4..8, mg/kg
    VbArray2<float> SWBTargetLevels;   // chemical 1..7 by surface water class 1..8, µg/L
    ModelConstantsRecord ModelConstants;
    VbArray<QString> CorrectiveActionTexts;  // 0..13
    VbArray<QString> SLLegend;               // 0..11
};

// Fills the tables; called once at start-up before any window is loaded.
void InitializeConstants();

// The tables (filled on first use if start-up has not done it yet).
const ConstantTables& Consts();

// The fixed counts that size the data model.
inline constexpr int NumChemicals = 7;
inline constexpr int NumSoilGasChems = 2;
inline constexpr int NumGWIReceptorTypes = 6;

}  // namespace strativa
