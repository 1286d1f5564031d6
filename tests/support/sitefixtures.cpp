/*
 * Builds site fixtures for the tests. FilledSite gives a small site with a broad set of fields
 * holding nondefault values, and its texts carry non-Latin-1 characters and a CRLF. FillDerived
 * sizes a project's derived arrays and sets a few result cells. LargeSite gives thousands of
 * samples and hundreds of receptors. Every list goes through the Fill helpers, which set a count
 * and write elements 1 through n, and each record's key is built last, from the finished record.
 */
#include "support/sitefixtures.h"

#include "model/reset.h"
#include "runtime/dates.h"

namespace strativa::test {

namespace {

ValueTriple Number(float v, const QString& text)
{
    // Gives code 1 with both the typed text and its value. The text may differ from the number's
    // own form, for example 1000 typed as "1,000".
    return {1, text, v};
}

template <class T, class Count>
void Fill(Count& count, VbArray<T>& list, int n, const auto& make)
{
    // The count is written as its own type before the list is resized, and make(i) receives the
    // 1-based index. An n of 0 writes no elements.
    count = static_cast<Count>(n);
    list.Redim(n);
    for (int i = 1; i <= n; ++i)
        list[i] = make(i);
}

template <class T>
void Fill(VbArray<T>& list, int n, const auto& make)
{
    // Same as the helper above, for lists whose length is not kept in a separate count.
    list.Redim(n);
    for (int i = 1; i <= n; ++i)
        list[i] = make(i);
}

QString Text(const char* base, int i)
{
    // Adds accented, micro, superscript, euro and curly-quote characters and a CRLF, so saving and
    // printing meet non-Latin-1 text and a line break. The number i keeps each text distinct.
    return QString::fromLatin1(base) +
           QStringLiteral(" %1, \u00e9t\u00e9 \u00b5g/m\u00b3 \u20ac\u2019s\r\nline two").arg(i);
}

ReceptorRecord Well(int i)
{
    ReceptorRecord r;
    r.ShortLabel = QStringLiteral("W%1").arg(i);
    r.Description = Text("well", i);
    // Odd i sets NotWithin and even i sets Within1000Ft, so exactly one of the two is 1.
    r.NotWithin = static_cast<std::int16_t>(i % 2);
    r.Within1000Ft = static_cast<std::int16_t>((i + 1) % 2);
    r.NotReceptor = 0;
    // Both ends are the same point: W1 sits at (100.5, -20.25) and W2 at (201, -40.5).
    r.X1 = r.X2 = 100.5f * i;
    r.Y1 = r.Y2 = -20.25f * i;
    r.Key = BuildWellKey(r);
    return r;
}

VESReceptorRecord Vapour(int i)
{
    VESReceptorRecord r;
    r.ShortLabel = QStringLiteral("V%1").arg(i);
    r.Description = Text("vapour", i);
    // Every corner scales with i, so V2 spans (2, 4) to (6, 8) and the receptors differ in every
    // coordinate.
    r.DepthToGW = 3.5f + i;
    r.DepthToFoundation = 9.84f;
    r.VolumeToArea = 6.56f;
    r.X1 = 1.f * i;
    r.Y1 = 2.f * i;
    r.X2 = 3.f * i;
    r.Y2 = 4.f * i;
    r.Key = BuildReceptorKey(r);
    return r;
}

SWBReceptorRecord Surface(int i)
{
    SWBReceptorRecord r;
    r.ShortLabel = QStringLiteral("S%1").arg(i);
    r.Description = Text("stream", i);
    // Odd i marks the water body as no receptor, so each two-record list holds one of each kind.
    r.NotReceptor = static_cast<std::int16_t>(i % 2);
    r.X1 = 10.f * i;
    r.Y1 = 20.f * i;
    r.X2 = 30.f * i;
    r.Y2 = 40.f * i;
    r.Key = BuildReceptorKey(r);
    return r;
}

MapPrintParameters Print(int i)
{
    // Only the first field varies with i, so each settings block filled from this maker stays
    // distinct.
    return {QString::number(100 * i), QStringLiteral("1,000.5"), QStringLiteral("2000"),
            QStringLiteral("1.5"),    QStringLiteral("2.5"),     1};
}

MapCoordinates Coordinates(int i)
{
    return {QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("1"), QStringLiteral("2"),
            QString::number(50 * i)};
}

InterpolationRange Range(int i)
{
    // The third field is left empty to cover a blank entry.
    return {QString::number(i),    QStringLiteral("500"), QString(),
            QStringLiteral("400"), QStringLiteral("10"),  QStringLiteral("10.5")};
}

MapRangeSettings RangeSettings(int i)
{
    MapRangeSettings r;
    r.RangeSaved = 1;
    // MinX varies with i, while MinY is left empty.
    r.MinX = QString::number(-i);
    r.MaxX = QStringLiteral("900");
    r.MinY = QString();
    r.MaxY = QStringLiteral("800");
    r.XSpacing = QStringLiteral("25");
    r.YSpacing = QStringLiteral("25");
    r.WindowSaved = 1;
    r.Window = {1.5f * i, 2.5f, 3.5f, 4.5f};
    return r;
}

// Values of the large site, as typed with two decimals.
ValueTriple Measured(double v)
{
    // The value passes through float first, so the text shows the stored float to two places:
    // 1013.75 gives "1013.75".
    const float f = static_cast<float>(v);
    return {1, QString::number(f, 'f', 2), f};
}

template <class Sample>
void LargeCommonFields(Sample& s, int i)
{
    s.RecordNumber = static_cast<std::int16_t>(i);
    s.DateCode = 1;
    // Dates count days from the base date and wrap after 3000 days. Positions repeat with periods
    // of 97 and 89, so i = 100 gives X 1040.75 and Y 2124.50.
    const QDate date = QDate(1995, 1, 1).addDays(i % 3000);
    s.SampleDate = DateToSerial(date);
    s.DateText = FormatDateMDY(date);
    s.X = Measured(1000.25 + i % 97 * 13.5);
    s.Y = Measured(2000.75 + i % 89 * 11.25);
    s.StaticWaterElevation = Measured(980.5 + i % 7);
    s.GroundSurfaceElevation = Measured(1000.0 + i % 5);
}

template <class Sample>
void LargeConcentrations(Sample& s, int i, int chemicals)
{
    for (int c = 1; c <= chemicals; ++c) {
        // kind cycles through four cases per chemical. Kind 0 gives code 0, text N and -999. Kind
        // 1 gives code 2 and a text starting with '<'. Kinds 2 and 3 give code 1 and the bare
        // number. For i = 2 and c = 3, kind is 1 and the value is (14 + 39) / 8 = 6.625, so the
        // text is "<6.625".
        const int kind = (i + c) % 4;
        s.ConcCode[c] = static_cast<std::int16_t>(kind == 0 ? 0 : kind == 1 ? 2 : 1);
        s.ConcValue[c] = kind == 0 ? -999.f : static_cast<float>((i * 7 + c * 13) % 5000) / 8.f;
        s.ConcText[c] = kind == 0   ? QStringLiteral("N")
                        : kind == 1 ? QStringLiteral("<") + QString::number(s.ConcValue[c])
                                    : QString::number(s.ConcValue[c]);
    }
}

}  // namespace

SiteData FilledSite()
{
    SiteData s;
    // Three soil samples. Chemical c gets code c % 3, so chemicals 1, 4 and 7 read 1.25, chemicals
    // 2 and 5 read <0.5, and chemicals 3 and 6 are N at -999.
    Fill(s.NumSoilSamples, s.SoilSamples, 3, [](int i) {
        SoilSample x;
        x.RecordNumber = static_cast<std::int16_t>(i);
        x.Label = QStringLiteral("bh-%1").arg(i);
        x.DateCode = 1;
        x.SampleDate = DateToSerial(QDate(2001, 5, i));
        x.DateText = FormatDateMDY(QDate(2001, 5, i));
        x.X = Number(100.f + i, QString::number(100 + i));
        x.Y = Number(200.5f, QStringLiteral("200.5"));
        x.SoilSampleElevation = Number(1000.f, QStringLiteral("1,000"));
        // Code 0 with text N is used for unmeasured fields. It is paired with -1 here and with
        // -999 two lines below.
        x.StaticWaterElevation = {0, QStringLiteral("N"), -1};
        x.GroundSurfaceElevation = Number(1010.f, QStringLiteral("1,010"));
        x.Reserved1 = x.Reserved2 = {0, QStringLiteral("N"), -999};
        x.UseDefaultsCode = 1;
        x.UseDefaultsText = QStringLiteral("Y");
        for (int c = 1; c <= 7; ++c) {
            x.ConcCode[c] = static_cast<std::int16_t>(c % 3);
            x.ConcText[c] = c % 3 == 0   ? QStringLiteral("N")
                            : c % 3 == 2 ? QStringLiteral("<0.5")
                                         : QStringLiteral("1.25");
            x.ConcValue[c] = c % 3 == 0 ? -999.f : c % 3 == 2 ? 0.5f : 1.25f;
        }
        x.TPH = Number(12.f, QStringLiteral("12"));
        x.SampleKey = BuildSampleKey(x);
        return x;
    });
    // One maker serves both the groundwater and the water supply samples, so both lists hold MW
    // labels. Concentration c of sample i is c*10 + i, for example 32 for chemical 3 of MW-2.
    auto water = [](int i) {
        GWSample x;
        x.RecordNumber = static_cast<std::int16_t>(i);
        x.Label = QStringLiteral("MW-%1").arg(i);
        x.DateCode = 1;
        // The month 1 + i stays valid because at most four samples are made.
        x.SampleDate = DateToSerial(QDate(2002, 1 + i, 3));
        x.DateText = FormatDateMDY(QDate(2002, 1 + i, 3));
        x.X = Number(10.f * i, QString::number(10 * i));
        x.Y = Number(5.f, QStringLiteral("5"));
        x.StaticWaterElevation = Number(990.f, QStringLiteral("990"));
        x.GroundSurfaceElevation = Number(1000.f, QStringLiteral("1,000"));
        x.TopOfScreenElevation = Number(985.f, QStringLiteral("985"));
        x.TopOfCasingElevation = Number(1001.f, QStringLiteral("1,001"));
        x.HydraulicConductivity = Number(0.5f, QStringLiteral("0.5"));
        x.TDS = Number(350.f, QStringLiteral("350"));
        x.FreeProductCode = 5;
        x.FreeProductText = QStringLiteral("N");
        x.UseFPDefaultsCode = 2;
        x.UseFPDefaultsText = QStringLiteral("N");
        for (int c = 1; c <= 7; ++c) {
            x.ConcCode[c] = 1;
            x.ConcText[c] = QString::number(c * 10 + i);
            x.ConcValue[c] = static_cast<float>(c * 10 + i);
        }
        x.SampleKey = BuildSampleKey(x);
        return x;
    };
    Fill(s.NumGWSamples, s.GWSamples, 4, water);
    Fill(s.NumWSSSamples, s.WSSSamples, 2, water);
    Fill(s.NumSoilGasSamples, s.SoilGasSamples, 2, [](int i) {
        SoilGasSample x;
        x.RecordNumber = static_cast<std::int16_t>(i);
        x.ReceptorsEvaluated = Text("receptors", i);
        x.SampleID = QStringLiteral("sg-%1").arg(i);
        x.DateCode = 1;
        x.SampleDate = DateToSerial(QDate(2003, 7, 14));
        x.DateText = QStringLiteral("07/14/2003");
        x.X = Number(1.f * i, QString::number(i));
        x.Y = Number(2.f * i, QString::number(2 * i));
        x.SampleElevation = Number(995.f, QStringLiteral("995"));
        x.StaticWaterElevation = Number(990.f, QStringLiteral("990"));
        x.GroundSurfaceElevation = Number(1000.f, QStringLiteral("1,000"));
        x.TopOfScreenElevation = {0, QStringLiteral("N"), -1};
        x.TopOfCasingElevation = {0, QStringLiteral("N"), -1};
        x.ConcCode[1] = 1;
        x.ConcText[1] = QStringLiteral("650,000");
        x.ConcValue[1] = 650000.f;
        x.ConcCode[2] = 2;
        x.ConcText[2] = QStringLiteral("<100");
        x.ConcValue[2] = 100.f;
        x.SampleKey = BuildSampleKey(x);
        return x;
    });
    // The ignore lists copy keys of the soil samples already filled above, so they must come after
    // them. List c holds c % 3 keys: lists 3 and 6 are empty, and lists 2 and 5 hold two keys
    // each.
    for (int c = 1; c <= 7; ++c)
        Fill(s.SoilIgnoreLists[c].Count, s.SoilIgnoreLists[c].SampleKeys, c % 3,
             [&](int i) { return s.SoilSamples[i].SampleKey; });
    // Eight groundwater lists take two keys for odd c and one for even c, drawn from MW-1 and
    // MW-2.
    for (int c = 1; c <= 8; ++c)
        Fill(s.GWIgnoreLists[c].Count, s.GWIgnoreLists[c].SampleKeys, 1 + c % 2,
             [&](int i) { return s.GWSamples[i].SampleKey; });

    Fill(s.NumDWWReceptors, s.DWWReceptors, 2, Well);
    Fill(s.NumNDWWReceptors, s.NDWWReceptors, 3, Well);
    Fill(s.NumPWSWReceptors, s.PWSWReceptors, 2, Well);
    // Each line is a well stretched into a horizontal segment 50 long, with NotReceptor
    // alternating. Its key is rebuilt as a line key after those changes, replacing the well key.
    Fill(s.NumPWLReceptors, s.PWLReceptorList, 2, [](int i) {
        ReceptorRecord r = Well(i);
        r.X2 = r.X1 + 50;
        r.NotReceptor = static_cast<std::int16_t>(i % 2);
        r.Key = BuildLineKey(r);
        return r;
    });
    // Eight vapour receptor lists here, and eight surface water lists below, each get two records
    // from the same maker, so entries in different lists share labels.
    for (auto [count, list] : {std::pair{&s.NumPCSRReceptors, &s.PCSRReceptors},
                               {&s.NumPCSNRReceptors, &s.PCSNRReceptors},
                               {&s.NumPSSRReceptors, &s.PSSRReceptors},
                               {&s.NumPSSNRReceptors, &s.PSSNRReceptors},
                               {&s.NumACSRReceptors, &s.ACSRReceptors},
                               {&s.NumACSNRReceptors, &s.ACSNRReceptors},
                               {&s.NumASSRReceptors, &s.ASSRReceptors},
                               {&s.NumASSNRReceptors, &s.ASSNRReceptors}})
        Fill(*count, *list, 2, Vapour);
    for (auto [count, list] : {std::pair{&s.NumSWBDUBCWReceptors, &s.SWBDUBCWReceptors},
                               {&s.NumSWBDUBWWReceptors, &s.SWBDUBWWReceptors},
                               {&s.NumSWBDUBLRReceptors, &s.SWBDUBLRReceptors},
                               {&s.NumSWBDUBLWReceptors, &s.SWBDUBLWReceptors},
                               {&s.NumSWBDUCReceptors, &s.SWBDUCReceptors},
                               {&s.NumSWBDUSOLReceptors, &s.SWBDUSOLReceptors},
                               {&s.NumSWBGUASWReceptors, &s.SWBGUASWReceptors},
                               {&s.NumSWBGUPLReceptors, &s.SWBGUPLReceptors}})
        Fill(*count, *list, 2, Surface);

    SiteInfoRecord& info = s.SiteInfo;
    int n = 0;
    // Twenty-one site info fields get texts numbered 1 to 21 in this order, so LustNumber holds
    // the text numbered 1.
    for (QString* f :
         {&info.LustNumber,    &info.USTRegNumber, &info.SiteName,      &info.SiteAddress, &info.SiteCity,
          &info.RPName,        &info.RPAddress,    &info.RPCity,        &info.RPState,     &info.RPZip,
          &info.RPPhone,       &info.GWPName,      &info.GWPCertNumber, &info.GWPCompany,  &info.GWPAddress,
          &info.GWPCity,       &info.GWPState,     &info.GWPZip,        &info.GWPPhone,    &info.RPSentDate,
          &info.AgencySentDate})
        *f = Text("site", ++n);
    info.RiskClass = 1;
    info.RecommendTier3 = 1;
    info.RecommendCorrAction = 1;
    info.RevisedSCR = 0;

    Fill(s.NonGranNotMonitoredXY, 2, [](int i) { return XYPoint{1.5f * i, 2.5f}; });
    Fill(s.NonGranNotRiskClassXY, 3, [](int i) { return XYPoint{3.5f, 4.5f * i}; });
    Fill(s.SoilGasMPSumRows, 2, [](int i) {
        return SoilGasMPRow{Text("receptor", i), QStringLiteral("Quarterly"), Text("at", i)};
    });

    s.DWWNotPresent1000Ft = 1;
    s.NDWWNotPresent1000Ft = 1;
    s.PWSWNotPresent1Mile = 1;
    s.PWSWNotWithin1000Ft = 0;
    s.WWSurveyNotDone = 0;
    s.PWSWSurveyNotDone = 0;
    s.NoPGWSInstitutionalControl = 0;
    for (int i = 1; i <= 4; ++i) {
        // These answers alternate between 2 and 1 with i, and SoilGasSamplingCompleted runs
        // opposite to the other two.
        s.VESQAnswers[i] = 1 + i % 2;
        s.SoilGasSamplingCompleted[i] = 1 + (i + 1) % 2;
        s.SoilGasTargetLevelsNotExceeded[i] = 1 + i % 2;
    }
    s.PWLPresentAnswer = 2;
    s.PWLDepthToGW = QStringLiteral("12.5");
    s.SWBDUAnswers[1] = 1;
    s.SWBDUAnswers[2] = 2;
    for (int i = 1; i <= 6; ++i)
        s.SWBDUTypesPresent[i] = i % 2 ? -1 : 0;
    s.SWBGUPresent = 3;
    for (int i = 1; i <= 5; ++i)
        s.SWBGUAnswers[i] = 1 + i % 2;
    s.SWBGUTypesFailed[1] = -1;
    s.SWBGUTypesFailed[2] = 0;

    s.AnsTEHDieselRequired = 1;
    s.AnsTEHWasteOilRequired = 2;
    s.AnsSCRConversion = 1;
    s.AnsFreeProduct = 2;
    s.AnsGWEncountered = 1;
    s.AnsBedrockBeforeGW = 2;
    s.BedrockGranular = 1;
    s.GWSourceWellAnswer = 0;
    s.GeneralOptions = {1, 0, 0, 1, 0, 1, 0, 1};

    int t = 0;
    for (QString* f : {&s.BedrockJustificationText, &s.BedrockDataJustificationText, &s.NonGranMonPlanJustification,
                       &s.SoilGasSamplingMethods, &s.SoilGasSampLocJustification, &s.SWBSheenJustification,
                       &s.SWBLabTestJustification, &s.SoilGasMPJustificationText})
        *f = Text("justification", ++t);

    s.PrinterShiftXPortrait = 0.125f;
    s.PrinterShiftYPortrait = -0.25f;
    s.PrinterShiftXLandscape = 0.5f;
    s.PrinterShiftYLandscape = -0.75f;

    s.SLRCUserInfo = {1, Text("done", 1), 2, 1};
    s.UserSLCorrectiveActionTier1Flag = 0;
    // Each receptor type gets values that cycle with i. Confirm sampling alternates 1 and 0,
    // current risk cycles through 1, 2, 3 and 0, and the Tier 3 flag runs opposite to confirm
    // sampling.
    for (int i = 1; i <= NumGWIReceptorTypes; ++i) {
        s.IRCConfirmSampling[i] = i % 2;
        s.IRCCorrectiveActions[i] = Text("type", i);
        s.IRCCurrentRisk[i] = i % 4;
        s.IRCToTier3[i] = (i + 1) % 2;
    }
    Fill(s.VaporRiskUserEntries, 2, [](int i) {
        return RiskUserEntry{i, QStringLiteral("V%1").arg(i), 1.f * i, 2.f, 3.f, 4.f, 1, Text("vapour", i), 3, 1};
    });
    Fill(s.GWIGranReclassUserInfo, 3, [](int i) {
        return RiskUserEntry{i, QStringLiteral("ZZZZ4656PGWS4738"), 0, 0, 0, 0, 1, Text("gran", i), 2, 0};
    });
    Fill(s.NumSVPWLUserInputs, s.SVPWLUserInputs, 2,
         [](int i) { return SVPWLUserInput{QStringLiteral("SVPWLPCSRatSource"), i, Text("svpwl", i), 3, 1, 1}; });
    Fill(s.WSSUserRiskInfo, 2, [](int i) {
        return WSSUserInfoRecord{QStringLiteral("DWW"), QString::number(100 * i), QStringLiteral("50"),
                                 QStringLiteral("YES"), Text("wss", i),           QStringLiteral("L"),
                                 QStringLiteral("NO"),  QStringLiteral("YES")};
    });
    Fill(s.GWIReceptorWellPairs, 3,
         [](int i) { return ReceptorWellPair{QStringLiteral("W1100.5-20.25"), 3, 1 + i % 2, i, 10.f * i, 5.f}; });

    int p = 0;
    // Each counter numbers its group of settings from 1 in list order, so every setting differs
    // from its neighbours.
    for (MapPrintParameters* m : {&s.SGPrintSettings, &s.SoilPlumePrintSettings, &s.GWPlumePrintSettings,
                                  &s.GWRIDPrintParameters, &s.GranMonMapPrintInfo, &s.NonGranMonMapPrintInfo})
        *m = Print(++p);
    int c = 0;
    for (MapCoordinates* m : {&s.SVPWLRIDMapCoordinates, &s.SGRIDMapCoordinates, &s.SLCAMMapCoordinates})
        *m = Coordinates(++c);
    int r = 0;
    for (InterpolationRange* m : {&s.SVPWLRIDInterpRange, &s.SGRIDInterpRange, &s.SLCAMInterpRange})
        *m = Range(++r);
    int g = 0;
    for (MapRangeSettings* m :
         {&s.SGRangeSettings, &s.SoilPlumeRangeSettings, &s.GWPlumeRangeSettings, &s.GWRIDRangeSettings})
        *m = RangeSettings(++g);
    // Each chemical gets distinct default and user masks and eight user levels, numbered 0 to 7.
    // Level 2 of chemical 3 reads "23" for soil and "5.5" for groundwater.
    for (int chem = 1; chem <= 7; ++chem) {
        s.SoilPlumeDefaultLevelMask[chem] = chem;
        s.SoilPlumeUserLevelMask[chem] = 255 - chem;
        s.GWPlumeDefaultLevelMask[chem] = 63 - chem;
        s.GWPlumeUserLevelMask[chem] = chem * 3;
        for (int level = 0; level <= 7; ++level) {
            s.SoilPlumeUserLevels(level, chem) = QString::number(level * 10 + chem);
            s.GWPlumeUserLevels(level, chem) = QStringLiteral("%1.5").arg(level + chem);
        }
    }
    s.SGSoilSourcePlotMask = 5;
    s.SGGWSourcePlotMask = 10;
    s.SGRIDReceptorPlotMask = 3;
    s.SGRIDReceptorPrintMask = 17;
    return s;
}

void FillDerived(Project& project)
{
    // The sizes match FilledSite's counts: 3 soil samples at 2 locations, 4 groundwater samples
    // with 3 monitoring well points, 2 water supply samples at 1 point, and 2 soil gas samples.
    // Apart from that, the entries are left as constructed.
    DerivedData& d = project.derived;
    d.SoilSortIndex.Redim(3);
    d.NumSoilLocations = 2;
    d.SoilLocationIndex.Redim(3);
    d.SoilLocations.Redim(2);
    d.SoilContourData.Redim(2);
    d.SoilMaxima.Redim(2);
    d.NumMWPoints = 3;
    d.NumWSSPoints = 1;
    d.GWLocationIndex.Redim(4);
    d.GWSortIndex.Redim(4);
    d.MWPoints.Redim(3);
    d.GWContourData.Redim(3);
    d.GWMaxima.Redim(3);
    d.WSSLocationIndex.Redim(2);
    d.WSSSortIndex.Redim(2);
    d.WSSPoints.Redim(1);
    d.SoilGasSortedOrder.Redim(2);
    d.NumSoilGasLocations = 2;
    d.SoilGasLocationIndex.Redim(2);
    d.SoilGasLocationValues.Redim(2);
    d.SoilGasContourData.Redim(5);

    // Only a few result cells get values. The other arrays are sized and left as constructed.
    EvaluationResults& r = project.results;
    r.ReceptTypeEval.Redim(4);
    r.SLGWIResults.Redim(2);
    r.GWIClassCode(1, 1) = 3;
    r.GWIClassText(1, 1) = QStringLiteral("H");
    r.GWIReceptorTypeTL(1, 1) = 5;
    r.GWIReceptorTypeNames[1] = QStringLiteral("PGWS");
    r.GWIReceptorTable.Redim(3);
    r.VaporRiskRows.Redim(2);
    r.NumSVPWLRows = 2;
    r.SVPWLRows.Redim(2);
    r.SoilGasFailed[3] = 1;
}

SiteData LargeSite()
{
    // The site starts from ResetProjectData applied to a whole project, and only the site is
    // returned.
    Project p;
    ResetProjectData(p);
    SiteData& s = p.site;
    // Ten thousand soil samples share 400 labels, so each BH label recurs 25 times. Groundwater
    // spreads over 300 labels and soil gas over 100.
    Fill(s.NumSoilSamples, s.SoilSamples, 10000, [](int i) {
        SoilSample x;
        LargeCommonFields(x, i);
        x.Label = QStringLiteral("BH-%1").arg(i % 400);
        x.SoilSampleElevation = Measured(995.5 - i % 11);
        x.Reserved1 = x.Reserved2 = {0, QStringLiteral("N"), -999};
        x.UseDefaultsCode = 1;
        x.UseDefaultsText = QStringLiteral("Y");
        x.TPH = Measured(i % 300 * 1.5);
        // Soil and groundwater samples fill NumChemicals concentrations, while soil gas samples
        // fill NumSoilGasChems.
        LargeConcentrations(x, i, NumChemicals);
        x.SampleKey = BuildSampleKey(x);
        return x;
    });
    Fill(s.NumGWSamples, s.GWSamples, 10000, [](int i) {
        GWSample x;
        LargeCommonFields(x, i);
        x.Label = QStringLiteral("MW-%1").arg(i % 300);
        x.TopOfScreenElevation = Measured(975.0 + i % 3);
        x.TopOfCasingElevation = Measured(1001.0 + i % 3);
        x.HydraulicConductivity = Measured(0.5 + i % 10 * 0.1);
        x.TDS = Measured(350 + i % 50);
        x.FreeProductCode = 5;
        x.FreeProductText = QStringLiteral("N");
        x.UseFPDefaultsCode = 2;
        x.UseFPDefaultsText = QStringLiteral("N");
        LargeConcentrations(x, i, NumChemicals);
        x.SampleKey = BuildSampleKey(x);
        return x;
    });
    Fill(s.NumSoilGasSamples, s.SoilGasSamples, 2000, [](int i) {
        SoilGasSample x;
        LargeCommonFields(x, i);
        x.SampleID = QStringLiteral("SG-%1").arg(i % 100);
        x.ReceptorsEvaluated = QStringLiteral("Basement of the building at 12 Main Street, north wall");
        x.SampleElevation = Measured(990.0 + i % 4);
        x.TopOfScreenElevation = Measured(985.0);
        x.TopOfCasingElevation = {0, QStringLiteral("N"), -1};
        LargeConcentrations(x, i, NumSoilGasChems);
        x.SampleKey = BuildSampleKey(x);
        return x;
    });
    auto vapour = [](int i) {
        VESReceptorRecord r;
        r.ShortLabel = QStringLiteral("B%1").arg(i);
        r.Description = QStringLiteral("Residential basement, %1 Elm Street").arg(i);
        r.X1 = 100.5f * i;
        r.Y1 = 50.25f * i;
        r.X2 = r.X1 + 40;
        r.Y2 = r.Y1 + 30;
        r.DepthToGW = 12.5f;
        r.DepthToFoundation = 9.84f;
        r.VolumeToArea = 6.56f;
        r.Key = BuildReceptorKey(r);
        return r;
    };
    auto well = [](int i) {
        ReceptorRecord r;
        r.ShortLabel = QStringLiteral("W%1").arg(i);
        r.Description = QStringLiteral("Private well, %1 Oak Road").arg(i);
        r.X1 = r.X2 = 75.5f * i;
        r.Y1 = r.Y2 = -20.25f * i;
        r.Key = BuildWellKey(r);
        return r;
    };
    // Hundreds of receptors go into four lists: each vapour record is a 40 by 30 rectangle and
    // each well is a point, both stepped by i.
    Fill(s.NumPCSRReceptors, s.PCSRReceptors, 400, vapour);
    Fill(s.NumACSNRReceptors, s.ACSNRReceptors, 200, vapour);
    Fill(s.NumDWWReceptors, s.DWWReceptors, 300, well);
    Fill(s.NumPWLReceptors, s.PWLReceptorList, 100, well);
    return s;
}

}  // namespace strativa::test
