#pragma once
// The site: every sample, receptor, answer, text, user entry and map setting of one
// project. It is what the project file saves; the derived data and the evaluation
// results sit beside it in Project.

#include "model/constants.h"
#include "model/overrides.h"
#include "model/receptors.h"
#include "model/samples.h"
#include "runtime/vbarray.h"

#include <QString>
#include <cstdint>

namespace strativa {

// The option groups of the general questions window. The window is only ever hidden, so
// its selections last for the whole run; they live here so that every reader sees them
// the moment the user clicks. -1 = no button selected, else the selected button's index.
struct GeneralQuestionOptions {
    std::int16_t OptBedrockCategory = 0;  // 0 Non-Granular Bedrock, 1 Granular Bedrock
    std::int16_t OptSoilSourceWell = 1;   // 0 Yes, 1 No
    // SSOptGWTehD, Option1, Option6, Option2, Option3, Option4 (0 Yes, 1 No)
    std::int16_t SSOptGWTehD = -1, Option1 = -1, Option6 = -1, Option2 = -1, Option3 = -1, Option4 = -1;
    bool operator==(const GeneralQuestionOptions&) const = default;
};

struct SiteData {
    // Samples
    std::int16_t NumSoilSamples = 0;
    VbArray<SoilSample> SoilSamples;
    std::int16_t NumGWSamples = 0;
    VbArray<GWSample> GWSamples;
    std::int16_t NumWSSSamples = 0;
    VbArray<GWSample> WSSSamples;
    std::int16_t NumSoilGasSamples = 0;
    VbArray<SoilGasSample> SoilGasSamples;
    VbArray<IgnoreList> SoilIgnoreLists{7};  // 1..7 chemicals
    VbArray<IgnoreList> GWIgnoreLists{8};    // 1..7 chemicals, 8 free product

    // Receptors
    std::int16_t NumDWWReceptors = 0;
    VbArray<ReceptorRecord> DWWReceptors;
    std::int16_t NumNDWWReceptors = 0;
    VbArray<ReceptorRecord> NDWWReceptors;
    std::int16_t NumPWSWReceptors = 0;
    VbArray<ReceptorRecord> PWSWReceptors;
    std::int16_t NumPWLReceptors = 0;
    VbArray<ReceptorRecord> PWLReceptorList;

    std::int16_t NumPCSRReceptors = 0;
    VbArray<VESReceptorRecord> PCSRReceptors;
    std::int16_t NumPCSNRReceptors = 0;
    VbArray<VESReceptorRecord> PCSNRReceptors;
    std::int16_t NumPSSRReceptors = 0;
    VbArray<VESReceptorRecord> PSSRReceptors;
    std::int16_t NumPSSNRReceptors = 0;
    VbArray<VESReceptorRecord> PSSNRReceptors;
    std::int16_t NumACSRReceptors = 0;
    VbArray<VESReceptorRecord> ACSRReceptors;
    std::int16_t NumACSNRReceptors = 0;
    VbArray<VESReceptorRecord> ACSNRReceptors;
    std::int16_t NumASSRReceptors = 0;
    VbArray<VESReceptorRecord> ASSRReceptors;
    std::int16_t NumASSNRReceptors = 0;
    VbArray<VESReceptorRecord> ASSNRReceptors;

    std::int16_t NumSWBDUBCWReceptors = 0;
    VbArray<SWBReceptorRecord> SWBDUBCWReceptors;
    std::int16_t NumSWBDUBWWReceptors = 0;
    VbArray<SWBReceptorRecord> SWBDUBWWReceptors;
    std::int16_t NumSWBDUBLRReceptors = 0;
    VbArray<SWBReceptorRecord> SWBDUBLRReceptors;
    std::int16_t NumSWBDUBLWReceptors = 0;
    VbArray<SWBReceptorRecord> SWBDUBLWReceptors;
    std::int16_t NumSWBDUCReceptors = 0;
    VbArray<SWBReceptorRecord> SWBDUCReceptors;
    std::int16_t NumSWBDUSOLReceptors = 0;
    VbArray<SWBReceptorRecord> SWBDUSOLReceptors;
    std::int16_t NumSWBGUASWReceptors = 0;
    VbArray<SWBReceptorRecord> SWBGUASWReceptors;
    std::int16_t NumSWBGUPLReceptors = 0;
    VbArray<SWBReceptorRecord> SWBGUPLReceptors;

    // Site identification
    SiteInfoRecord SiteInfo;

    // Lists without counts: the upper bound is the count.
    VbArray<XYPoint> NonGranNotMonitoredXY;
    VbArray<XYPoint> NonGranNotRiskClassXY;
    VbArray<SoilGasMPRow> SoilGasMPSumRows;

    // Groundwater ingestion answers
    std::int32_t DWWNotPresent1000Ft = 0;
    std::int32_t NDWWNotPresent1000Ft = 0;
    std::int32_t PWSWNotPresent1Mile = 0;
    std::int32_t PWSWNotWithin1000Ft = 1;
    std::int32_t WWSurveyNotDone = 1;
    std::int32_t PWSWSurveyNotDone = 1;
    std::int32_t NoPGWSInstitutionalControl = 1;

    // Vapour, soil gas, plastic water line and surface water answers
    VbArray<std::int32_t> VESQAnswers{4};
    VbArray<std::int32_t> SoilGasSamplingCompleted{4};
    VbArray<std::int32_t> SoilGasTargetLevelsNotExceeded{4};
    std::int32_t PWLPresentAnswer = -1;
    QString PWLDepthToGW;
    std::int32_t NumSWBDUAnswers = 2;
    VbArray<std::int32_t> SWBDUAnswers{2};
    std::int32_t NumSWBDUTypes = 6;
    VbArray<std::int16_t> SWBDUTypesPresent{6};
    std::int32_t SWBGUPresent = 0;
    std::int32_t NumSWBGUAnswers = 5;
    VbArray<std::int32_t> SWBGUAnswers{5};
    std::int32_t NumSWBGUTypes = 2;
    VbArray<std::int16_t> SWBGUTypesFailed{2};

    // General questions
    std::int16_t AnsTEHDieselRequired = 0;
    std::int16_t AnsTEHWasteOilRequired = 0;
    std::int16_t AnsSCRConversion = 0;
    std::int16_t AnsFreeProduct = 0;
    std::int16_t AnsGWEncountered = 0;
    std::int16_t AnsBedrockBeforeGW = 0;
    std::int32_t BedrockGranular = 0;     // copy of the bedrock category option
    std::int32_t GWSourceWellAnswer = 1;  // copy of the soil-source option: 0 Yes, 1 No
    GeneralQuestionOptions GeneralOptions;

    // Justification and free texts
    QString BedrockJustificationText;
    QString BedrockDataJustificationText;
    QString NonGranMonPlanJustification;
    QString SoilGasSamplingMethods;
    QString SoilGasSampLocJustification;
    QString SWBSheenJustification;
    QString SWBLabTestJustification;
    QString SoilGasMPJustificationText;

    // Printer shifts (inches)
    float PrinterShiftXPortrait = 0, PrinterShiftYPortrait = 0;
    float PrinterShiftXLandscape = 0, PrinterShiftYLandscape = 0;

    // User entries of the classification windows
    RiskUserColumns SLRCUserInfo;
    std::int32_t UserSLCorrectiveActionTier1Flag = 1;
    VbArray<std::int32_t> IRCConfirmSampling{NumGWIReceptorTypes};
    VbArray<QString> IRCCorrectiveActions{NumGWIReceptorTypes};
    VbArray<std::int32_t> IRCCurrentRisk{NumGWIReceptorTypes};
    VbArray<std::int32_t> IRCToTier3{NumGWIReceptorTypes};
    VbArray<RiskUserEntry> VaporRiskUserEntries;
    VbArray<RiskUserEntry> GWIGranReclassUserInfo;
    std::int32_t NumSVPWLUserInputs = 0;
    VbArray<SVPWLUserInput> SVPWLUserInputs;
    VbArray<WSSUserInfoRecord> WSSUserRiskInfo;
    VbArray<ReceptorWellPair> GWIReceptorWellPairs;

    // Map settings
    MapPrintParameters SGPrintSettings, SoilPlumePrintSettings, GWPlumePrintSettings, GWRIDPrintParameters,
        GranMonMapPrintInfo, NonGranMonMapPrintInfo;
    MapCoordinates SVPWLRIDMapCoordinates, SGRIDMapCoordinates, SLCAMMapCoordinates;
    InterpolationRange SVPWLRIDInterpRange, SGRIDInterpRange, SLCAMInterpRange;
    MapRangeSettings SGRangeSettings, SoilPlumeRangeSettings, GWPlumeRangeSettings, GWRIDRangeSettings;
    VbArray<std::int32_t> SoilPlumeDefaultLevelMask{7}, SoilPlumeUserLevelMask{7};
    VbArray<std::int32_t> GWPlumeDefaultLevelMask{7}, GWPlumeUserLevelMask{7};
    VbArray2<QString> SoilPlumeUserLevels{7, 7};  // level 0..7 by chemical 0..7
    VbArray2<QString> GWPlumeUserLevels{7, 7};
    std::int32_t SGSoilSourcePlotMask = 0;
    std::int32_t SGGWSourcePlotMask = 0;
    std::int32_t SGRIDReceptorPlotMask = -1;
    std::int32_t SGRIDReceptorPrintMask = -1;

    bool operator==(const SiteData&) const = default;
};

}  // namespace strativa
