/*
 * Builds the inputs and comparisons shared by the project file tests. It supplies the site that a
 * reset Project holds, CR LF files assembled from lines, and loads of bytes through
 * ProjectFile::LoadProjectBytes under kPath. AsReadBack brings a site to the form it has after a
 * write and a read. DistinctSite gives each numeric field of the filled fixture a value of its
 * own, so a misplaced or rounded field shows, and Differences names the SiteData members that
 * disagree. Occurrences cuts a written file at each known section keyword so tests can reorder,
 * drop or damage sections; no function here keeps state between calls.
 */
#include "projectfiletest.h"

#include "model/projectfile/sectiontable.h"
#include "model/reset.h"
#include "runtime/numbertext.h"
#include "support/sitefixtures.h"

namespace strativa::test {

SiteData ResetSite()
{
    // The site comes from ResetProjectData on a whole Project rather than from a default SiteData,
    // so it holds whatever that reset leaves; only the site is returned.
    Project p;
    ResetProjectData(p);
    return p.site;
}

QByteArray FileOf(const std::vector<std::string>& lines)
{
    // Every line, the last included, is followed by CR LF, so a non-empty result always ends in a
    // line end; no lines give an empty array.
    QByteArray out;
    for (const std::string& line : lines)
        out += QByteArray::fromStdString(line) + "\r\n";
    return out;
}

std::vector<std::string> HeaderLines()
{
    // The second line names the same path as kPath; the raw strings keep the backslashes and the
    // inner quotes literal.
    return {R"("FILEHEADER","VARN-STRATIVA-VERSION 1.20")", R"("Data File for: C:\Sites\Main Street.sva")"};
}

Loaded Load(const QByteArray& bytes)
{
    // The report is returned next to the project, so one load lets a test check both what was read
    // and what was reported.
    Loaded l;
    l.report = ProjectFile::LoadProjectBytes(l.project, kPath, bytes);
    return l;
}

SiteData AsReadBack(SiteData site)
{
    // The reset site is needed only for its general options, which replace most of the given ones
    // below.
    const SiteData reset = ResetSite();
    // Both flags of these two well lists are zeroed, while PWSW wells below lose only NotReceptor:
    // their Within1000Ft comes back through the separate SVAPWSWRECEPTOR1000FT answers that the
    // reader tests load.
    for (auto* list : {&site.DWWReceptors, &site.NDWWReceptors})
        for (ReceptorRecord& r : *list)
            r.Within1000Ft = r.NotReceptor = 0;
    for (ReceptorRecord& r : site.PWSWReceptors)
        r.NotReceptor = 0;
    // Plastic water line receptors lose NotWithin and Within1000Ft.
    for (ReceptorRecord& r : site.PWLReceptorList)
        r.NotWithin = r.Within1000Ft = 0;
    // Only the window part of these two range settings is cleared; the other range fields stay as
    // given.
    for (MapRangeSettings* m : {&site.SGRangeSettings, &site.GWRIDRangeSettings}) {
        m->WindowSaved = 0;
        m->Window = {};
    }
    // The two options are copied out first because the next line overwrites the whole group with
    // the reset values; only the bedrock category and soil source well options survive.
    const GeneralQuestionOptions options = site.GeneralOptions;
    site.GeneralOptions = reset.GeneralOptions;
    site.GeneralOptions.OptBedrockCategory = options.OptBedrockCategory;
    site.GeneralOptions.OptSoilSourceWell = options.OptSoilSourceWell;
    // Slot 8 of each soil sample's concentrations, and slots 8 and 9 of groundwater and WSS
    // samples, are emptied in code, text and value, matching the empty slots that ReadProject
    // leaves before the load recomputes them.
    for (SoilSample& s : site.SoilSamples)
        s.ConcCode[8] = 0, s.ConcText[8].clear(), s.ConcValue[8] = 0;
    for (auto* list : {&site.GWSamples, &site.WSSSamples})
        for (GWSample& s : *list)
            for (int k : {8, 9})
                s.ConcCode[k] = 0, s.ConcText[k].clear(), s.ConcValue[k] = 0;
    return site;
}

namespace {

// Every element of a list from 1 on (element 0 is not part of it).
template <class T, class F>
void Each(VbArray<T>& list, F&& f)
{
    // Runs from 1 to UBound inclusive, so a list whose UBound is 0 never calls f.
    for (int i = 1; i <= list.UBound(); ++i)
        f(list[i]);
}

}  // namespace

SiteData DistinctSite()
{
    SiteData s = FilledSite();
    // k is shared by every lambda below, so values keep counting across fields, records and lists,
    // and the order of the calls fixes which value each field gets.
    int k = 0;
    // 1.25, 2.375, ... 8.125, 9.25: distinct, each with a fraction that a single holds
    // exactly and 7 digits write out in full.
    auto next = [&k] {
        ++k;
        // The fraction is an eighth picked by k % 7: k = 6 gives 6 + 0.125 × 7 = 6.875 and k = 7
        // gives 7 + 0.125 × 1 = 7.125. Eighths are exact in a float, so no value is rounded.
        return static_cast<float>(k) + 0.125f * static_cast<float>(1 + k % 7);
    };
    auto number = [&](ValueTriple& v) {
        if (v.Code == 0) return;  // "N" keeps its marker value
        v.Value = next();
        // Code 2 gets a leading "<" on its text and any other nonzero code gets the bare number as
        // SingleText writes it, so Text and Value always agree.
        v.Text = (v.Code == 2 ? QStringLiteral("<") : QString()) + SingleText(v.Value);
    };
    auto concentrations = [&](auto& sample) {
        // Only slots with a nonzero code get a new value, counted from 1; uncoded slots keep what
        // the filled site gave them.
        for (int c = 1; c <= sample.ConcValue.UBound(); ++c)
            if (sample.ConcCode[c] != 0) {
                sample.ConcValue[c] = next();
                sample.ConcText[c] =
                    (sample.ConcCode[c] == 2 ? QStringLiteral("<") : QString()) + SingleText(sample.ConcValue[c]);
            }
    };
    Each(s.SoilSamples, [&](SoilSample& x) {
        for (ValueTriple* v : {&x.X, &x.Y, &x.SoilSampleElevation, &x.StaticWaterElevation, &x.GroundSurfaceElevation,
                               &x.Reserved1, &x.Reserved2, &x.TPH})
            number(*v);
        concentrations(x);
        // The key is rebuilt after the values change because BuildSampleKey is given the whole
        // record, and the ignore lists below copy these new keys.
        x.SampleKey = BuildSampleKey(x);
    });
    for (auto* list : {&s.GWSamples, &s.WSSSamples})
        Each(*list, [&](GWSample& x) {
            for (ValueTriple* v : {&x.X, &x.Y, &x.StaticWaterElevation, &x.GroundSurfaceElevation,
                                   &x.TopOfScreenElevation, &x.TopOfCasingElevation, &x.HydraulicConductivity, &x.TDS})
                number(*v);
            concentrations(x);
            x.SampleKey = BuildSampleKey(x);
        });
    int quarter = 0;
    Each(s.SoilGasSamples, [&](SoilGasSample& x) {
        // quarter is incremented before the multiplication, so the first sample moves by a quarter
        // day and the second by a half.
        x.SampleDate += 0.25 * ++quarter;  // 06:00:00, 12:00:00
        for (ValueTriple* v : {&x.X, &x.Y, &x.SampleElevation, &x.StaticWaterElevation, &x.GroundSurfaceElevation,
                               &x.TopOfScreenElevation, &x.TopOfCasingElevation})
            number(*v);
        concentrations(x);
        x.SampleKey = BuildSampleKey(x);
    });
    // Slot i of each of the seven soil ignore lists takes the key of soil sample i, keeping the
    // lists in step with the rebuilt keys; each Count must not exceed the number of soil samples.
    for (int c = 1; c <= 7; ++c)
        for (int i = 1; i <= s.SoilIgnoreLists[c].Count; ++i)
            s.SoilIgnoreLists[c].SampleKeys[i] = s.SoilSamples[i].SampleKey;
    // The same for the eight groundwater ignore lists, using the groundwater samples' keys.
    for (int c = 1; c <= 8; ++c)
        for (int i = 1; i <= s.GWIgnoreLists[c].Count; ++i)
            s.GWIgnoreLists[c].SampleKeys[i] = s.GWSamples[i].SampleKey;

    for (auto* list : {&s.DWWReceptors, &s.NDWWReceptors, &s.PWSWReceptors})
        Each(*list, [&](ReceptorRecord& r) {
            r.X1 = r.X2 = next();  // a well is a point
            r.Y1 = r.Y2 = next();
            // Each well key is rebuilt from the new coordinates, like the sample keys.
            r.Key = BuildWellKey(r);
        });
    Each(s.PWLReceptorList, [&](ReceptorRecord& r) {
        for (float* f : {&r.X1, &r.Y1, &r.X2, &r.Y2})
            *f = next();
        // Line receptors get four separate end coordinates, so a swapped end point changes the key
        // and the read-back.
        r.Key = BuildLineKey(r);
    });
    for (auto* list : {&s.PCSRReceptors, &s.PCSNRReceptors, &s.PSSRReceptors, &s.PSSNRReceptors, &s.ACSRReceptors,
                       &s.ACSNRReceptors, &s.ASSRReceptors, &s.ASSNRReceptors})
        Each(*list, [&](VESReceptorRecord& r) {
            // Depth and volume fields are numbered as well as the coordinates before the receptor
            // key is rebuilt.
            for (float* f : {&r.DepthToGW, &r.DepthToFoundation, &r.VolumeToArea, &r.X1, &r.Y1, &r.X2, &r.Y2})
                *f = next();
            r.Key = BuildReceptorKey(r);
        });
    for (auto* list : {&s.SWBDUBCWReceptors, &s.SWBDUBWWReceptors, &s.SWBDUBLRReceptors, &s.SWBDUBLWReceptors,
                       &s.SWBDUCReceptors, &s.SWBDUSOLReceptors, &s.SWBGUASWReceptors, &s.SWBGUPLReceptors})
        Each(*list, [&](SWBReceptorRecord& r) {
            for (float* f : {&r.X1, &r.Y1, &r.X2, &r.Y2})
                *f = next();
            r.Key = BuildReceptorKey(r);
        });
    for (auto* list : {&s.NonGranNotMonitoredXY, &s.NonGranNotRiskClassXY})
        Each(*list, [&](XYPoint& p) {
            p.X = next();
            p.Y = next();
        });
    for (float* f :
         {&s.PrinterShiftXPortrait, &s.PrinterShiftYPortrait, &s.PrinterShiftXLandscape, &s.PrinterShiftYLandscape})
        *f = 100.f - next();                              // negative ones too
    Each(s.VaporRiskUserEntries, [&](RiskUserEntry& e) {  // the granular ones carry no coordinates
        for (float* f : {&e.X1, &e.Y1, &e.X2, &e.Y2})
            *f = next();
    });
    // Only the well coordinates of each pair are renumbered; its key and other fields stay as the
    // filled site set them.
    Each(s.GWIReceptorWellPairs, [&](ReceptorWellPair& pair) {
        pair.WellX = next();
        pair.WellY = next();
    });
    return s;
}

std::vector<std::string> Differences(const SiteData& a, const SiteData& b)
{
    std::vector<std::string> names;
// Each listed member is compared with its own operator==, and its name is spelled by the macro's
// stringizing, so the names come out in the order listed below.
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
    STRATIVA_COMPARE(NumPCSNRReceptors);
    STRATIVA_COMPARE(NumPSSRReceptors);
    STRATIVA_COMPARE(NumPSSNRReceptors);
    STRATIVA_COMPARE(NumACSRReceptors);
    STRATIVA_COMPARE(NumACSNRReceptors);
    STRATIVA_COMPARE(NumASSRReceptors);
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
    STRATIVA_COMPARE(NumSWBDUBWWReceptors);
    STRATIVA_COMPARE(NumSWBDUBLRReceptors);
    STRATIVA_COMPARE(NumSWBDUBLWReceptors);
    STRATIVA_COMPARE(NumSWBDUCReceptors);
    STRATIVA_COMPARE(NumSWBDUSOLReceptors);
    STRATIVA_COMPARE(NumSWBGUASWReceptors);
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
    STRATIVA_COMPARE(NumSWBDUAnswers);
    STRATIVA_COMPARE(SWBDUAnswers);
    STRATIVA_COMPARE(NumSWBDUTypes);
    STRATIVA_COMPARE(SWBDUTypesPresent);
    STRATIVA_COMPARE(SWBGUPresent);
    STRATIVA_COMPARE(NumSWBGUAnswers);
    STRATIVA_COMPARE(SWBGUAnswers);
    STRATIVA_COMPARE(NumSWBGUTypes);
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
    // When no listed member differs but the whole sites do, one entry is still added, so unequal
    // sites never give an empty result; the entry is built from adjacent string literals joined by
    // the compiler.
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
    // Walks the file one CR LF line at a time; a last line without CR LF runs to the end of the
    // file. starts holds 0 from the outset, so element 0 is the header, everything before the
    // first keyword line.
    for (qsizetype pos = 0; pos < file.size();) {
        const qsizetype end = file.indexOf("\r\n", pos);
        const qsizetype next = end < 0 ? file.size() : end + 2;
        // Only a line that begins with a quote is examined, and only the text up to the next quote
        // is looked up with FindSection.
        if (file[pos] == '"') {
            const qsizetype close = file.indexOf('"', pos + 1);
            const QByteArray first = file.mid(pos + 1, close - pos - 1);
            if (ProjectFile::FindSection(std::string_view(first.constData(), first.size()))) starts.push_back(pos);
        }
        pos = next;
    }
    std::vector<QByteArray> parts;
    // Each part runs from its start to the next start, so joining the parts gives the file back
    // byte for byte; an empty file gives one empty part.
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const qsizetype to = i + 1 < starts.size() ? starts[i + 1] : file.size();
        parts.push_back(file.mid(starts[i], to - starts[i]));
    }
    return parts;
}

}  // namespace strativa::test
