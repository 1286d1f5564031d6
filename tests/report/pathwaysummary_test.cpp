// The summary of pathway evaluations built from small sites: the engines of the bedrock
// category selected, the rows and names of each section, the user columns as printed and
// the failed-soil-gas marks.

#include "report/summaries/pathwaysummary.h"

#include "evaluation/classcodes.h"
#include "evaluation/evalsites.h"
#include "evaluation/gwireceptors.h"
#include "evaluation/gwvapour.h"
#include "evaluation/results.h"
#include "evaluation/svpwl.h"
#include "processing/samplesites.h"

#include <gtest/gtest.h>

namespace strativa {
namespace {

using PrtPathwayEvaluations::GetPathwayEvaluationData;
using PrtPathwayEvaluations::PathSummary;
using PrtPathwayEvaluations::PathSumRow;
using test::AppendTo;

// Runs the summary builder with a recording reporter and expects nothing reported; gtest evaluates
// the streamed message only when the expectation fails, so front() is reached only when texts
// holds at least one entry.
PathSummary Summary(Project& p)
{
    test::RecordedMessages messages;
    PathSummary sum = GetPathwayEvaluationData(p, messages.Reporter());
    EXPECT_TRUE(messages.texts.empty()) << messages.texts.front().toStdString();
    return sum;
}

// Sections and rows are indexed from 1 by every caller here, with section 1 the soil leaching
// section and section 5 the soil vapour one; no bounds are checked.
const PathSumRow& RowAt(const PathSummary& sum, int section, int row)
{
    return sum.PathSumSections[section].Rows[row];
}

// Lists each row as "Code|Name" from index 1 to UBound, so slot 0 never appears; for the empty
// site section 1 yields just "SL|Soil Leaching".
QStringList Codes(const PathSummary& sum, int section)
{
    QStringList codes;
    const auto& rows = sum.PathSumSections[section].Rows;
    for (int i = 1; i <= rows.UBound(); ++i)
        codes << rows[i].Code + QStringLiteral("|") + rows[i].Name;
    return codes;
}

// The option stores the source-well answer inverted: a test flag of 1 (YES) becomes option 0, and
// any other flag becomes option 1.
void SelectBedrock(Project& p, int granular, int sourceWellYes)
{
    p.site.GeneralOptions.OptBedrockCategory = static_cast<std::int16_t>(granular);
    p.site.GeneralOptions.OptSoilSourceWell = static_cast<std::int16_t>(sourceWellYes == 1 ? 0 : 1);
}

TEST(PathwaySummary, BedrockCategorySelectsTheGroundwaterIngestionRowsAndTheHeaderTexts)
{
    struct Case {
        int granular, sourceWell;
        const char* bedrock;
        const char* sourceWellText;
        const char* title;
        QStringList rows;
    };
    // Without granular bedrock the section has one fixed row per receptor type, code and name
    // equal, whatever receptors the site holds.
    const QStringList types = {"PGWS|PGWS", "NDWWs|NDWWs", "DWWs|DWWs", "PWSWs|PWSWs", "PWLs|PWLs", "SWBs|SWBs"};
    const Case cases[] = {
        {0, 1, "Bedrock Category: NON-GRANULAR", "Groundwater monitoring well at the soil source: YES",
         "GROUNDWATER INGESTION, GW to PWL, GW to SWB (Non-granular)", types},
        {0, 0, "Bedrock Category: NON-GRANULAR", "Groundwater monitoring well at the soil source: NO",
         "GROUNDWATER INGESTION, GW to PWL, GW to SWB (Non-granular)", types},
        // Granular: one row per receptor behind the protected groundwater source, whatever the answer.
        {1,
         1,
         "Bedrock Category: GRANULAR",
         "Groundwater monitoring well at the soil source: N/A",
         "GROUNDWATER INGESTION, GW to PWL, GW to SWB (granular)",
         {"PGWS|PGWS, PGWS", "DWW|DW-1, DW-1 well", "PWL|Line-1, Line-1 line"}},
        {1,
         0,
         "Bedrock Category: GRANULAR",
         "Groundwater monitoring well at the soil source: N/A",
         "GROUNDWATER INGESTION, GW to PWL, GW to SWB (granular)",
         {"PGWS|PGWS, PGWS", "DWW|DW-1, DW-1 well", "PWL|Line-1, Line-1 line"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "granular " << c.granular << ", source well " << c.sourceWell);
        Project p;
        // One drinking water well and one plastic water line are added so the granular cases have
        // receptors of their own to list after the PGWS row.
        AppendTo(p.site.NumDWWReceptors, p.site.DWWReceptors, test::WellReceptor("DW-1", 100, 100));
        AppendTo(p.site.NumPWLReceptors, p.site.PWLReceptorList, test::LineReceptor("Line-1", 0, 50, 90, 50));
        SelectBedrock(p, c.granular, c.sourceWell);
        const PathSummary sum = Summary(p);
        // The summary echoes the chosen category and answer back as numbers before its texts.
        EXPECT_EQ(sum.PathSumGranular, c.granular);
        EXPECT_EQ(sum.PathSumSourceWell, c.sourceWell);
        EXPECT_EQ(sum.PathSumBedrockText, QString::fromLatin1(c.bedrock));
        EXPECT_EQ(sum.PathSumSourceWellText, QString::fromLatin1(c.sourceWellText));
        EXPECT_EQ(sum.PathSumSections[2].Title, QString::fromLatin1(c.title));
        EXPECT_EQ(Codes(sum, 2), c.rows);
        // The classes of the windows: by type with the soil-source variant, by receptor otherwise.
        const PathSumRow& first = RowAt(sum, 2, 1);
        // Chemicals 1 to 6 of the first row come from the granular receptor table when granular,
        // from the per-type table otherwise.
        for (int chem = 1; chem <= 6; ++chem)
            EXPECT_EQ(first.Classes[chem],
                      c.granular == 1 ? p.results.GWIRecClassText(1, chem) : p.results.GWIClassText(1, chem));
        // Building the summary writes the answer back to the site: 1 whenever granular, else 0 for
        // YES and 1 for NO, the same inversion SelectBedrock applies.
        EXPECT_EQ(p.site.GWSourceWellAnswer, c.granular == 1 ? 1 : (c.sourceWell == 1 ? 0 : 1));
    }
}

TEST(PathwaySummary, EmptySiteHasItsFixedRowsAndTheNoReceptorRow)
{
    Project p;
    const PathSummary sum = Summary(p);
    // UBound 5 with five sections means slot 0 of PathSumSections is left unused.
    ASSERT_EQ(sum.PathSumSectionCount, 5);
    ASSERT_EQ(sum.PathSumSections.UBound(), 5);
    const char* titles[] = {"SOIL LEACHING TO GROUNDWATER INGESTION",
                            "GROUNDWATER INGESTION, GW to PWL, GW to SWB (Non-granular)",
                            "WATER SUPPLY WELLS: CLASSIFICATION AT RECEPTOR", "GROUNDWATER VAPOR (SOIL GAS)",
                            "SOIL VAPOR, SOIL TO PLASTIC WATER LINE"};
    for (int s = 1; s <= 5; ++s)
        EXPECT_EQ(sum.PathSumSections[s].Title, QString::fromLatin1(titles[s - 1]));

    // No soil data: no source concentration, but xylenes and waste oil have no leaching level.
    const PathSumRow& sl = RowAt(sum, 1, 1);
    EXPECT_EQ(Codes(sum, 1), QStringList{"SL|Soil Leaching"});
    // Slot 0 of Classes is blank; the remaining six columns are one per chemical.
    const QStringList leaching = {"", "NSC", "NSC", "NSC", "N/A", "NSC", "N/A"};
    ASSERT_EQ(sl.Classes.UBound(), 6);
    for (int chem = 0; chem <= 6; ++chem)
        EXPECT_EQ(sl.Classes[chem], leaching[chem]) << chem;

    EXPECT_EQ(Codes(sum, 3), QStringList{"NO|RECEPTORS"});
    // Comparing against a row built with only Code and Name proves every other field of the
    // no-receptor row keeps its default.
    PathSumRow none;
    none.Code = QStringLiteral("NO");
    none.Name = QStringLiteral("RECEPTORS");
    EXPECT_EQ(RowAt(sum, 3, 1), none);

    EXPECT_EQ(Codes(sum, 4), (QStringList{"PVR|PVR, Potential Vapor Receptor", "AVRs|AVRs, Actual Vapor Receptors"}));
    // Four of the five soil vapour rows share the name "Source, SV"; only their codes tell them
    // apart.
    EXPECT_EQ(Codes(sum, 5), (QStringList{"PCSR|Source, SV", "PCSNR|Source, SV", "PSSR|Source, SV", "PSSNR|Source, SV",
                                          "PPWL|Source, Soil to PWL"}));
    // The vapour section has Benzene and Toluene only.
    for (int chem = 3; chem <= 6; ++chem)
        EXPECT_TRUE(RowAt(sum, 4, 1).Classes[chem].isEmpty()) << chem;
    // Benzene, column 1, is filled even though the site has no data.
    EXPECT_FALSE(RowAt(sum, 4, 1).Classes[1].isEmpty());
}

TEST(PathwaySummary, WaterSupplyWellNamesCarryTheirSurveyAnswer)
{
    Project p;
    SiteData& s = p.site;
    AppendTo(s.NumPWSWReceptors, s.PWSWReceptors, test::WellReceptor("PW-1", 0, 0));
    // Within1000Ft alone gives the star with YES: "(YES*) PW-1".
    s.PWSWReceptors[1].Within1000Ft = 1;
    AppendTo(s.NumPWSWReceptors, s.PWSWReceptors, test::WellReceptor("PW-2", 500, 0));
    // NotWithin turns the answer to NO while Within1000Ft still adds the star, giving "(NO*)
    // PW-2".
    s.PWSWReceptors[2].NotWithin = 1;
    s.PWSWReceptors[2].Within1000Ft = 1;
    AppendTo(s.NumDWWReceptors, s.DWWReceptors, test::WellReceptor("DW-1", 100, 0));
    AppendTo(s.NumNDWWReceptors, s.NDWWReceptors, test::WellReceptor("ND-1", 200, 0));
    // The non-drinking water well has only NotWithin set, so it prints "(NO)" without a star,
    // while DW-1 with neither flag prints "(YES)".
    s.NDWWReceptors[1].NotWithin = 1;
    // Samples at the drinking water well only.
    test::SetWSSSamples(s, {test::WaterAt("DW-1", test::Day(2020, 1, 5), 100, 0, {"12", "<1", "N", "3"})});

    const PathSummary sum = Summary(p);
    // Rows run by type, drinking, then non-drinking, then public supply wells, each type in the
    // order its receptors were appended.
    EXPECT_EQ(Codes(sum, 3), (QStringList{"DWW|(YES) DW-1", "NDWW|(NO) ND-1", "PWSW|(YES*) PW-1", "PWSW|(NO*) PW-2"}));
    const PathSumRow& dww = RowAt(sum, 3, 1);
    EXPECT_EQ(dww.ReceptorLabel, QStringLiteral("DW-1"));
    EXPECT_EQ(dww.ReceptorDescription, QStringLiteral("DW-1 well"));
    EXPECT_EQ(dww.Classes[1], QStringLiteral("H"));  // 12 over the drinking water level of benzene
    EXPECT_EQ(dww.Classes[2], QStringLiteral("N"));
    // ND-1 has no samples, so its benzene class is "NoData" rather than a level.
    EXPECT_EQ(RowAt(sum, 3, 2).Classes[1], QStringLiteral("NoData"));
    // With no user entries the confirm and tier columns read NO and the risk is blank.
    EXPECT_EQ(dww.ConfirmSampling, QStringLiteral("NO"));
    EXPECT_EQ(dww.ToTier3, QStringLiteral("NO"));
    EXPECT_TRUE(dww.CurrentRisk.isEmpty());
}

TEST(PathwaySummary, UserColumnsAreShownAsTheWindowsShowThemAndTrimmedWhereTheSectionTrims)
{
    Project p;
    SiteData& s = p.site;
    // Fields are confirm 1, actions, risk 3, tier 1; the first case shows risk 3 printed as "H"
    // and the actions trimmed.
    s.SLRCUserInfo = {1, QStringLiteral("  dug out  "), 3, 1};
    s.IRCConfirmSampling[2] = 1;
    s.IRCCorrectiveActions[2] = QStringLiteral(" 1, 2 ");
    s.IRCCurrentRisk[2] = 7;  // no such risk: blank
    s.IRCToTier3[2] = 2;      // anything but 1: NO
    AppendTo(s.NumDWWReceptors, s.DWWReceptors, test::WellReceptor("DW-1", 100, 100));
    // Keyed by the well's Key, this entry feeds DW-1's row, which is row 2 of the granular section
    // after the PGWS row; risk 2 prints as "L".
    RiskUserEntry granular;
    granular.Kind = ReceptorType::DWW;
    granular.Label = s.DWWReceptors[1].Key;
    granular.ConfirmSampling = 1;
    granular.CorrectiveActions = QStringLiteral(" plugged ");
    granular.CurrentRisk = 2;
    s.GWIGranReclassUserInfo.Redim(1);
    s.GWIGranReclassUserInfo[1] = granular;
    // The water supply well record already holds printed strings, and the third case expects them
    // unchanged, leading and trailing blanks included.
    WSSUserInfoRecord wss{
        QStringLiteral("DWW"),       QStringLiteral("100"), QStringLiteral("100"), QStringLiteral("YES"),
        QStringLiteral(" sampled "), QStringLiteral("L"),   QStringLiteral("NO"),  QString()};
    s.WSSUserRiskInfo.Redim(1);
    s.WSSUserRiskInfo[1] = wss;
    RiskUserEntry vapour;
    vapour.Kind = GWVaporRiskClass::Kind::PVR;
    vapour.Label = QStringLiteral("PVR");
    vapour.CorrectiveActions = QStringLiteral("  9  ");
    // Risk 1 prints as "N", so the codes traced here are 1 N, 2 L, 3 H, and 7 prints blank.
    vapour.CurrentRisk = 1;
    vapour.ToTier3 = 1;
    s.VaporRiskUserEntries.Redim(1);
    s.VaporRiskUserEntries[1] = vapour;
    // This input targets the plastic water line row at the source, row 5 of section 5; risk 3
    // gives "H" and its actions are trimmed.
    SVPWLUserInput svpwl{
        QStringLiteral("SVPWLPWLatSource"), SVPWL::RowKind::SourcePWL, QStringLiteral(" 7, 8 "), 3, 1, 1};
    s.NumSVPWLUserInputs = 1;
    s.SVPWLUserInputs.Redim(1);
    s.SVPWLUserInputs[1] = svpwl;

    struct Case {
        int granular, section, row;
        const char *confirm, *actions, *risk, *tier3;
    };
    const Case cases[] = {
        {0, 1, 1, "YES", "dug out", "H", "YES"},
        {0, 2, 2, "YES", "1, 2", "", "NO"},  // non-drinking water wells, the second type
        {0, 2, 1, "NO", "", "", "NO"},
        {1, 2, 2, "YES", " plugged ", "L", "NO"},  // as stored
        {0, 3, 1, "YES", " sampled ", "L", "NO"},  // as the table holds it
        {0, 4, 1, "YES", "9", "N", "YES"},         // confirm follows the soil gas confirmation of every row
        {0, 5, 5, "YES", "7, 8", "H", "YES"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "granular " << c.granular << ", section " << c.section << ", row " << c.row);
        // Each case works on a copy, so the bedrock choice and the answer the builder writes back
        // never carry into the next case.
        Project run = p;
        SelectBedrock(run, c.granular, 0);
        const PathSummary sum = Summary(run);
        const PathSumRow& r = RowAt(sum, c.section, c.row);
        EXPECT_EQ(r.ConfirmSampling, QString::fromLatin1(c.confirm));
        EXPECT_EQ(r.CorrectiveActions, QString::fromLatin1(c.actions));
        EXPECT_EQ(r.CurrentRisk, QString::fromLatin1(c.risk));
        EXPECT_EQ(r.ToTier3, QString::fromLatin1(c.tier3));
    }
}

TEST(PathwaySummary, FailedSoilGasAtTheSourceMarksTheSoilVapourRowsOfThatChemical)
{
    Project p;
    SiteData& s = p.site;
    AppendTo(s.NumACSRReceptors, s.ACSRReceptors, test::VapourReceptor("House", 10, 10, 30, 10));
    AppendTo(s.NumPWLReceptors, s.PWLReceptorList, test::LineReceptor("Line-1", 0, 20, 90, 20));
    // Setting benzene and toluene to 5000 makes the engine give real classes, so the marks have
    // classes to attach to.
    test::SetSoilMax(p, 1, 5000);  // benzene far over every soil level
    test::SetSoilMax(p, 2, 5000);
    // Completed sampling together with a not-exceeded answer of 2 records benzene's soil gas at
    // the source as failed.
    s.SoilGasSamplingCompleted[1] = 1;  // benzene at the soil source: sampled and failed
    s.SoilGasTargetLevelsNotExceeded[1] = 2;

    const PathSummary sum = Summary(p);
    const auto& rows = sum.PathSumSections[5].Rows;
    // Section 5 holds one row per soil vapour engine row, in the same order, so engine row i pairs
    // with summary row i.
    ASSERT_EQ(rows.UBound(), p.results.NumSVPWLRows);
    int marked = 0;
    for (int i = 1; i <= rows.UBound(); ++i) {
        const SVPWLRiskRow& engine = p.results.SVPWLRows[i];
        SCOPED_TRACE(engine.ReceptorType.toStdString());
        for (int chem = 1; chem <= 6; ++chem) {
            const QString& cls = engine.FinalClass[chem];
            QString expected = cls;
            // Only benzene in vapour rows is marked, and N/A is left alone; "N(PE)" becomes "N
            // /FSG" with the parentheses dropped, while any other class gets "/FSG" appended, so
            // "L" becomes "L/FSG".
            if (chem == 1 && engine.VaporRow == 1 && cls != QStringLiteral("N/A"))
                expected = cls == QStringLiteral("N(PE)") ? QStringLiteral("N /FSG") : cls + QStringLiteral("/FSG");
            EXPECT_EQ(rows[i].Classes[chem], expected) << chem;
            marked += rows[i].Classes[chem].endsWith(QStringLiteral("/FSG")) ? 1 : 0;
        }
    }
    EXPECT_GE(marked, 5);  // the four vapour rows at the source and the house
    EXPECT_EQ(RowAt(sum, 5, 1).Classes[1], QStringLiteral("L/FSG"));            // "L" and the mark, no blank
    // Row 5 is the plastic water line row, not a vapour row, so its benzene class stays unmarked.
    EXPECT_FALSE(RowAt(sum, 5, 5).Classes[1].contains(QStringLiteral("FSG")));  // plastic water line at the source
}

}  // namespace
}  // namespace strativa
