#include "model/reset.h"

#include "model/bedrockcategory.h"

namespace strativa {

namespace {

void EmptyIgnoreLists(VbArray<IgnoreList>& lists, int upper, int first)
{
    lists.Redim(upper);
    for (int i = first; i <= upper; ++i) {
        lists[i].Count = 0;
        lists[i].SampleKeys.Redim(0);
    }
}

void ClearPrintSettings(MapPrintParameters& p)
{
    p = MapPrintParameters{};
}

void ClearCoordinates(MapCoordinates& c)
{
    c = MapCoordinates{};
}

void SetEmptyTexts(InterpolationRange& r)
{
    const QString empty;
    r.MinX = r.MaxX = r.MinY = r.MaxY = r.XSpacing = r.YSpacing = empty;
}

}  // namespace

void ResetSiteData(SiteData& s)
{
    // 1. Soil gas monitoring plan
    Empty(s.SoilGasMPSumRows);
    s.SoilGasMPJustificationText.clear();
    // 2. Surface water, general use
    s.NumSWBGUAnswers = 5;
    s.SWBGUAnswers.Redim(s.NumSWBGUAnswers);
    s.SWBGUPresent = 0;
    s.NumSWBGUTypes = 2;
    s.SWBGUTypesFailed.Redim(s.NumSWBGUTypes);
    s.SWBSheenJustification.clear();
    s.SWBLabTestJustification.clear();
    // 3.
    Empty(s.WSSUserRiskInfo);
    // 4. Surface water, designated use
    s.NumSWBDUAnswers = 2;
    s.SWBDUAnswers.Redim(s.NumSWBDUAnswers);
    s.NumSWBDUTypes = 6;
    s.SWBDUTypesPresent.Redim(s.NumSWBDUTypes);
    // 5.
    Empty(s.NonGranNotMonitoredXY);
    Empty(s.NonGranNotRiskClassXY);
    // 6. Plastic water line answers
    s.PWLPresentAnswer = -1;
    s.PWLDepthToGW.clear();
    // 7. Justification texts
    s.BedrockJustificationText.clear();
    s.BedrockDataJustificationText.clear();
    s.NonGranMonPlanJustification.clear();
    // 8. No file: see ResetProjectData.
    // 9. PathwayEvalFlag is a constant that nothing changes (Consts().PathwayEvalFlag).
    // 10. The receptor-type evaluation: see ResetEvaluationResults.
    // 11.
    s.VESQAnswers.Redim(4);
    // 12. Site identification
    s.SiteInfo = SiteInfoRecord{};
    s.SiteInfo.RiskClass = -1;
    s.SiteInfo.RevisedSCR = -1;
    // 13.-14. Category and soil-source well, then the option groups from them.
    s.BedrockGranular = 0;
    BedrockCategorySoilSourceWell::SetBedrockCategory(s);
    s.GWSourceWellAnswer = 1;
    BedrockCategorySoilSourceWell::SetSoilSourceWell(s);
    // 15. Soil samples and their derived data
    Empty(s.NumSoilSamples, s.SoilSamples);
    EmptyIgnoreLists(s.SoilIgnoreLists, 7, 0);
    // 16. Water samples and their derived data
    Empty(s.NumGWSamples, s.GWSamples);
    Empty(s.NumWSSSamples, s.WSSSamples);
    EmptyIgnoreLists(s.GWIgnoreLists, 8, 1);
    // 17. Water well receptors
    Empty(s.NumDWWReceptors, s.DWWReceptors);
    Empty(s.NumNDWWReceptors, s.NDWWReceptors);
    Empty(s.NumPWSWReceptors, s.PWSWReceptors);
    // 18. Groundwater ingestion answers
    s.DWWNotPresent1000Ft = 0;
    s.NDWWNotPresent1000Ft = 0;
    s.PWSWNotPresent1Mile = 0;
    s.PWSWNotWithin1000Ft = 1;
    s.WWSurveyNotDone = 1;
    s.PWSWSurveyNotDone = 1;
    s.NoPGWSInstitutionalControl = 1;
    s.UserSLCorrectiveActionTier1Flag = 1;
    // 19. Receptor-type arrays of the groundwater ingestion evaluation and their user columns
    s.IRCConfirmSampling.Redim(NumGWIReceptorTypes);
    s.IRCCorrectiveActions.Redim(NumGWIReceptorTypes);
    s.IRCCurrentRisk.Redim(NumGWIReceptorTypes);
    s.IRCToTier3.Redim(NumGWIReceptorTypes);
    // 20.
    Empty(s.GWIGranReclassUserInfo);
    // 21. Printer shifts
    s.PrinterShiftXPortrait = 0;
    s.PrinterShiftYPortrait = 0;
    s.PrinterShiftXLandscape = 0;
    s.PrinterShiftYLandscape = 0;
    // 22. Ranges that their map windows restore every time: the empty text.
    SetEmptyTexts(s.SVPWLRIDInterpRange);
    SetEmptyTexts(s.SLCAMInterpRange);
    SetEmptyTexts(s.SGRIDInterpRange);
    // 23. Vapour, plastic water line and surface water receptors
    Empty(s.NumPCSRReceptors, s.PCSRReceptors);
    Empty(s.NumPCSNRReceptors, s.PCSNRReceptors);
    Empty(s.NumPSSRReceptors, s.PSSRReceptors);
    Empty(s.NumPSSNRReceptors, s.PSSNRReceptors);
    Empty(s.NumACSRReceptors, s.ACSRReceptors);
    Empty(s.NumACSNRReceptors, s.ACSNRReceptors);
    Empty(s.NumASSRReceptors, s.ASSRReceptors);
    Empty(s.NumASSNRReceptors, s.ASSNRReceptors);
    Empty(s.NumPWLReceptors, s.PWLReceptorList);
    Empty(s.NumSWBDUBCWReceptors, s.SWBDUBCWReceptors);
    Empty(s.NumSWBDUBWWReceptors, s.SWBDUBWWReceptors);
    Empty(s.NumSWBDUBLRReceptors, s.SWBDUBLRReceptors);
    Empty(s.NumSWBDUBLWReceptors, s.SWBDUBLWReceptors);
    Empty(s.NumSWBDUCReceptors, s.SWBDUCReceptors);
    Empty(s.NumSWBDUSOLReceptors, s.SWBDUSOLReceptors);
    Empty(s.NumSWBGUASWReceptors, s.SWBGUASWReceptors);
    Empty(s.NumSWBGUPLReceptors, s.SWBGUPLReceptors);
    // 24.
    Empty(s.VaporRiskUserEntries);
    // 25. Map coordinates
    ClearCoordinates(s.SLCAMMapCoordinates);
    ClearCoordinates(s.SVPWLRIDMapCoordinates);
    ClearCoordinates(s.SGRIDMapCoordinates);
    // 26. No saved receptor selection: the map keeps its boxes as designed.
    s.SGRIDReceptorPlotMask = -1;
    s.SGRIDReceptorPrintMask = -1;
    // 27. Soil gas samples and their derived data
    Empty(s.NumSoilGasSamples, s.SoilGasSamples);
    // 28.
    s.SGSoilSourcePlotMask = 0;
    s.SGGWSourcePlotMask = 0;
    // 29.
    s.SoilGasSamplingMethods.clear();
    s.SoilGasSampLocJustification.clear();
    // 30.
    Empty(s.GWIReceptorWellPairs);
    // The classes and user columns of the previous site's receptors go with its table.
    // 31.
    s.SoilGasSamplingCompleted.Redim(4);
    s.SoilGasTargetLevelsNotExceeded.Redim(4);
    // 32.
    Empty(s.NumSVPWLUserInputs, s.SVPWLUserInputs);
    // 34.-36. Contour maps. The saved ranges and views are cleared with their flags, so no
    // value of the previous site is kept or saved with the new one.
    s.SGRangeSettings = MapRangeSettings{};
    ClearPrintSettings(s.SGPrintSettings);
    s.SoilPlumeDefaultLevelMask.Redim(7);
    s.SoilPlumeUserLevelMask.Redim(7);
    ClearPrintSettings(s.SoilPlumePrintSettings);
    s.SoilPlumeUserLevels.Redim(7, 7);
    s.SoilPlumeRangeSettings = MapRangeSettings{};
    s.GWPlumeDefaultLevelMask.Redim(7);
    s.GWPlumeUserLevelMask.Redim(7);
    ClearPrintSettings(s.GWPlumePrintSettings);
    s.GWPlumeRangeSettings = MapRangeSettings{};
    s.GWPlumeUserLevels.Redim(7, 7);
    // 37.
    s.SLRCUserInfo = RiskUserColumns{};
    // 38.
    ClearPrintSettings(s.GWRIDPrintParameters);
    ClearPrintSettings(s.GranMonMapPrintInfo);
    ClearPrintSettings(s.NonGranMonMapPrintInfo);
    s.GWRIDRangeSettings = MapRangeSettings{};
    // 39. General questions answers
    s.AnsTEHDieselRequired = 0;
    s.AnsTEHWasteOilRequired = 0;
    s.AnsSCRConversion = 0;
    s.AnsFreeProduct = 0;
    s.AnsGWEncountered = 0;
    s.AnsBedrockBeforeGW = 0;
    // 40. Their option groups show no selection.
    GeneralQuestionOptions& o = s.GeneralOptions;
    o.SSOptGWTehD = o.Option1 = o.Option6 = o.Option2 = o.Option3 = o.Option4 = -1;
}

}  // namespace strativa
