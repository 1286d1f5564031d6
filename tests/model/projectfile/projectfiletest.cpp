#include "projectfiletest.h"

#include "model/projectfile/sectiontable.h"
#include "model/reset.h"

namespace strativa::test {

SiteData ResetSite()
{
    Project p;
    ResetProjectData(p);
    return p.site;
}

QByteArray FileOf(const std::vector<std::string>& lines)
{
    QByteArray out;
    for (const std::string& line : lines)
        out += QByteArray::fromStdString(line) + "\r\n";
    return out;
}

std::vector<std::string> HeaderLines()
{
    return {R"("FILEHEADER","VARN-STRATIVA-VERSION 1.20")", R"("Data File for: C:\Sites\Main Street.sva")"};
}

Loaded Load(const QByteArray& bytes)
{
    Loaded l;
    l.report = ProjectFile::LoadProjectBytes(l.project, kPath, bytes);
    return l;
}

SiteData AsReadBack(SiteData site)
{
    const SiteData reset = ResetSite();
    for (auto* list : {&site.DWWReceptors, &site.NDWWReceptors})
        for (ReceptorRecord& r : *list)
            r.Within1000Ft = r.NotReceptor = 0;
    for (ReceptorRecord& r : site.PWSWReceptors)
        r.NotReceptor = 0;
    for (ReceptorRecord& r : site.PWLReceptorList)
        r.NotWithin = r.Within1000Ft = 0;
    for (MapRangeSettings* m : {&site.SGRangeSettings, &site.GWRIDRangeSettings}) {
        m->WindowSaved = 0;
        m->Window = {};
    }
    const GeneralQuestionOptions options = site.GeneralOptions;
    site.GeneralOptions = reset.GeneralOptions;
    site.GeneralOptions.OptBedrockCategory = options.OptBedrockCategory;
    site.GeneralOptions.OptSoilSourceWell = options.OptSoilSourceWell;
    for (SoilSample& s : site.SoilSamples)
        s.ConcCode[8] = 0, s.ConcText[8].clear(), s.ConcValue[8] = 0;
    for (auto* list : {&site.GWSamples, &site.WSSSamples})
        for (GWSample& s : *list)
            for (int k : {8, 9})
                s.ConcCode[k] = 0, s.ConcText[k].clear(), s.ConcValue[k] = 0;
    return site;
}

std::vector<std::string> Differences(const SiteData& a, const SiteData& b)
{
    std::vector<std::string> names;
#define STRATIVA_COMPARE(member)                               \
    do {                                                       \
        if (!(a.member == b.member)) names.push_back(#member); \
    } while (false)
    STRATIVA_COMPARE(SoilSamples);
    STRATIVA_COMPARE(NumSoilSamples);
    STRATIVA_COMPARE(GWSamples);
    STRATIVA_COMPARE(NumGWSamples);
    STRATIVA_COMPARE(WSSSamples);
    STRATIVA_COMPARE(NumWSSSamples);
    STRATIVA_COMPARE(SoilGasSamples);
    STRATIVA_COMPARE(NumSoilGasSamples);
    STRATIVA_COMPARE(SoilIgnoreLists);
    STRATIVA_COMPARE(GWIgnoreLists);
    STRATIVA_COMPARE(DWWReceptors);
    STRATIVA_COMPARE(NumDWWReceptors);
    STRATIVA_COMPARE(NDWWReceptors);
    STRATIVA_COMPARE(NumNDWWReceptors);
    STRATIVA_COMPARE(PWSWReceptors);
    STRATIVA_COMPARE(NumPWSWReceptors);
    STRATIVA_COMPARE(PWLReceptorList);
    STRATIVA_COMPARE(NumPWLReceptors);
    STRATIVA_COMPARE(PCSRReceptors);
    STRATIVA_COMPARE(PCSNRReceptors);
    STRATIVA_COMPARE(PSSRReceptors);
    STRATIVA_COMPARE(PSSNRReceptors);
    STRATIVA_COMPARE(ACSRReceptors);
    STRATIVA_COMPARE(ACSNRReceptors);
    STRATIVA_COMPARE(ASSRReceptors);
    STRATIVA_COMPARE(ASSNRReceptors);
    STRATIVA_COMPARE(NumPCSRReceptors);
    STRATIVA_COMPARE(NumASSNRReceptors);
    STRATIVA_COMPARE(SWBDUBCWReceptors);
    STRATIVA_COMPARE(SWBDUBWWReceptors);
    STRATIVA_COMPARE(SWBDUBLRReceptors);
    STRATIVA_COMPARE(SWBDUBLWReceptors);
    STRATIVA_COMPARE(SWBDUCReceptors);
    STRATIVA_COMPARE(SWBDUSOLReceptors);
    STRATIVA_COMPARE(SWBGUASWReceptors);
    STRATIVA_COMPARE(SWBGUPLReceptors);
    STRATIVA_COMPARE(NumSWBDUBCWReceptors);
    STRATIVA_COMPARE(NumSWBGUPLReceptors);
    STRATIVA_COMPARE(SiteInfo);
    STRATIVA_COMPARE(NonGranNotMonitoredXY);
    STRATIVA_COMPARE(NonGranNotRiskClassXY);
    STRATIVA_COMPARE(SoilGasMPSumRows);
    STRATIVA_COMPARE(DWWNotPresent1000Ft);
    STRATIVA_COMPARE(NDWWNotPresent1000Ft);
    STRATIVA_COMPARE(PWSWNotPresent1Mile);
    STRATIVA_COMPARE(PWSWNotWithin1000Ft);
    STRATIVA_COMPARE(WWSurveyNotDone);
    STRATIVA_COMPARE(PWSWSurveyNotDone);
    STRATIVA_COMPARE(NoPGWSInstitutionalControl);
    STRATIVA_COMPARE(VESQAnswers);
    STRATIVA_COMPARE(SoilGasSamplingCompleted);
    STRATIVA_COMPARE(SoilGasTargetLevelsNotExceeded);
    STRATIVA_COMPARE(PWLPresentAnswer);
    STRATIVA_COMPARE(PWLDepthToGW);
    STRATIVA_COMPARE(SWBDUAnswers);
    STRATIVA_COMPARE(SWBDUTypesPresent);
    STRATIVA_COMPARE(SWBGUPresent);
    STRATIVA_COMPARE(SWBGUAnswers);
    STRATIVA_COMPARE(SWBGUTypesFailed);
    STRATIVA_COMPARE(AnsTEHDieselRequired);
    STRATIVA_COMPARE(AnsTEHWasteOilRequired);
    STRATIVA_COMPARE(AnsSCRConversion);
    STRATIVA_COMPARE(AnsFreeProduct);
    STRATIVA_COMPARE(AnsGWEncountered);
    STRATIVA_COMPARE(AnsBedrockBeforeGW);
    STRATIVA_COMPARE(BedrockGranular);
    STRATIVA_COMPARE(GWSourceWellAnswer);
    STRATIVA_COMPARE(GeneralOptions);
    STRATIVA_COMPARE(BedrockJustificationText);
    STRATIVA_COMPARE(BedrockDataJustificationText);
    STRATIVA_COMPARE(NonGranMonPlanJustification);
    STRATIVA_COMPARE(SoilGasSamplingMethods);
    STRATIVA_COMPARE(SoilGasSampLocJustification);
    STRATIVA_COMPARE(SWBSheenJustification);
    STRATIVA_COMPARE(SWBLabTestJustification);
    STRATIVA_COMPARE(SoilGasMPJustificationText);
    STRATIVA_COMPARE(PrinterShiftXPortrait);
    STRATIVA_COMPARE(PrinterShiftYPortrait);
    STRATIVA_COMPARE(PrinterShiftXLandscape);
    STRATIVA_COMPARE(PrinterShiftYLandscape);
    STRATIVA_COMPARE(SLRCUserInfo);
    STRATIVA_COMPARE(UserSLCorrectiveActionTier1Flag);
    STRATIVA_COMPARE(IRCConfirmSampling);
    STRATIVA_COMPARE(IRCCorrectiveActions);
    STRATIVA_COMPARE(IRCCurrentRisk);
    STRATIVA_COMPARE(IRCToTier3);
    STRATIVA_COMPARE(VaporRiskUserEntries);
    STRATIVA_COMPARE(GWIGranReclassUserInfo);
    STRATIVA_COMPARE(SVPWLUserInputs);
    STRATIVA_COMPARE(NumSVPWLUserInputs);
    STRATIVA_COMPARE(WSSUserRiskInfo);
    STRATIVA_COMPARE(GWIReceptorWellPairs);
    STRATIVA_COMPARE(SGPrintSettings);
    STRATIVA_COMPARE(SoilPlumePrintSettings);
    STRATIVA_COMPARE(GWPlumePrintSettings);
    STRATIVA_COMPARE(GWRIDPrintParameters);
    STRATIVA_COMPARE(GranMonMapPrintInfo);
    STRATIVA_COMPARE(NonGranMonMapPrintInfo);
    STRATIVA_COMPARE(SVPWLRIDMapCoordinates);
    STRATIVA_COMPARE(SGRIDMapCoordinates);
    STRATIVA_COMPARE(SLCAMMapCoordinates);
    STRATIVA_COMPARE(SVPWLRIDInterpRange);
    STRATIVA_COMPARE(SGRIDInterpRange);
    STRATIVA_COMPARE(SLCAMInterpRange);
    STRATIVA_COMPARE(SGRangeSettings);
    STRATIVA_COMPARE(SoilPlumeRangeSettings);
    STRATIVA_COMPARE(GWPlumeRangeSettings);
    STRATIVA_COMPARE(GWRIDRangeSettings);
    STRATIVA_COMPARE(SoilPlumeDefaultLevelMask);
    STRATIVA_COMPARE(SoilPlumeUserLevelMask);
    STRATIVA_COMPARE(GWPlumeDefaultLevelMask);
    STRATIVA_COMPARE(GWPlumeUserLevelMask);
    STRATIVA_COMPARE(SoilPlumeUserLevels);
    STRATIVA_COMPARE(GWPlumeUserLevels);
    STRATIVA_COMPARE(SGSoilSourcePlotMask);
    STRATIVA_COMPARE(SGGWSourcePlotMask);
    STRATIVA_COMPARE(SGRIDReceptorPlotMask);
    STRATIVA_COMPARE(SGRIDReceptorPrintMask);
#undef STRATIVA_COMPARE
    if (names.empty() && !(a == b))
        names.push_back(
            "(a"
            " m"
            "em"
            "be"
            "r "
            "no"
            "t "
            "li"
            "st"
            "ed"
            " h"
            "er"
            "e"
            ")");
    return names;
}

std::vector<QByteArray> Occurrences(const QByteArray& file)
{
    // A section starts at a line whose first field is a quoted keyword.
    std::vector<qsizetype> starts{0};
    for (qsizetype pos = 0; pos < file.size();) {
        const qsizetype end = file.indexOf("\r\n", pos);
        const qsizetype next = end < 0 ? file.size() : end + 2;
        if (file[pos] == '"') {
            const qsizetype close = file.indexOf('"', pos + 1);
            const QByteArray first = file.mid(pos + 1, close - pos - 1);
            if (ProjectFile::FindSection(std::string_view(first.constData(), first.size()))) starts.push_back(pos);
        }
        pos = next;
    }
    std::vector<QByteArray> parts;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const qsizetype to = i + 1 < starts.size() ? starts[i + 1] : file.size();
        parts.push_back(file.mid(starts[i], to - starts[i]));
    }
    return parts;
}

}  // namespace strativa::test
