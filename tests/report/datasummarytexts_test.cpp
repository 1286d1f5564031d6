// The texts of the data summary: the general answers grid, the answer lines of the six boxes
// over their codes (each box has its own words), the lists of marked surface water types,
// the maxima and soil gas cells, the aquifer lines and the soil-source table.

#include "report/summaries/datasummarytexts.h"

#include "processing/samplesites.h"

#include <gtest/gtest.h>
#include <functional>

namespace strativa::test {
namespace {

using namespace PrtStrativaDataSummary;

// A fresh SiteData prints "?" for each unanswered question, the default options as words, and an
// empty last cell in the middle row.
TEST(DataSummaryGeneralAnswers, EachAnswerItsWordTheOptionsAsSelectedAndOneEmptyCell)
{
    SiteData fresh;
    const AnswerGrid newProject = GeneralAnswerCells(fresh);
    const AnswerGrid expectedNew = {
        {{"GW Encountered: ?", "Bedrock before GW: ?", "Bedrock Category: Non-Granular"},
         {"GW MW at Soil Source: NO", "SCR Conversion: ?", ""},
         {"Free Product Present: ?", "TEH-diesel required: ?", "TEH-waste oil required: ?"}}};
    EXPECT_EQ(newProject, expectedNew);

    SiteData site;
    site.AnsGWEncountered = 1;
    site.AnsBedrockBeforeGW = 2;
    // The answers map 1 to YES and 2 to NO; 3 here and -1 below both print "?".
    site.AnsSCRConversion = 3;  // off the list
    site.AnsFreeProduct = -1;
    site.AnsTEHDieselRequired = 2;
    site.AnsTEHWasteOilRequired = 1;
    // Category 1 prints Granular, and a soil source well option of 0 prints YES.
    site.GeneralOptions.OptBedrockCategory = 1;
    site.GeneralOptions.OptSoilSourceWell = 0;
    // The copies kept for the project file play no part.
    site.BedrockGranular = 0;
    site.GWSourceWellAnswer = 1;
    const AnswerGrid expected = {
        {{"GW Encountered: YES", "Bedrock before GW: NO", "Bedrock Category: Granular"},
         {"GW MW at Soil Source: YES", "SCR Conversion: ?", ""},
         {"Free Product Present: ?", "TEH-diesel required: NO", "TEH-waste oil required: YES"}}};
    EXPECT_EQ(GeneralAnswerCells(site), expected);
}

// A box test case: its name, an optional setup of the site, the box builder under test and the
// lines it must return.
struct BoxCase {
    const char* what;
    std::function<void(SiteData&)> answers;
    std::function<AnswerBox(const SiteData&)> box;
    std::vector<QString> lines;
};

void ExpectLines(const std::vector<BoxCase>& cases)
{
    // Each case starts from its own default SiteData, and a case with no setup is tested on the
    // defaults.
    for (const BoxCase& c : cases) {
        SiteData site;
        if (c.answers) c.answers(site);
        EXPECT_EQ(c.box(site).lines, c.lines) << c.what;
    }
}

// Both water supply boxes print 0 as YES and 1 as NO, and any other code leaves the question
// without a word.
TEST(DataSummaryAnswerBoxes, WaterSupplyWellsPrintZeroAsYesOneAsNoAndNothingElse)
{
    const QString survey = QStringLiteral("Water supply well survey within 1,000 feet:");
    const QString drinking = QStringLiteral("Drinking Water Wells within 1,000 feet:");
    const QString nonDrinking = QStringLiteral("Non-Drinking Water Wells within 1,000 feet:");
    const QString pwsSurvey = QStringLiteral("Public Water Supply Well survey within 1 mile:");
    const QString mile = QStringLiteral("Public Water Supply Wells within 1 mile:");
    // The 1,000-feet answer is appended to the mile line, so the public water box has one line
    // fewer than its questions.
    const QString feet = QStringLiteral("      Within 1,000 feet:");
    ExpectLines({
        {"new project", {}, WaterSupplyWellsBox, {survey + " NO", drinking + " YES", nonDrinking + " YES"}},
        {"new project", {}, PublicWaterSupplyBox, {pwsSurvey + " NO", mile + " YES" + feet + " NO"}},
        {"all answered, off-list surveys",
         [](SiteData& s) {
             // A survey code of 2 or -1 is off the list, so those lines end at the question.
             s.WWSurveyNotDone = 2;
             s.DWWNotPresent1000Ft = 1;
             s.NDWWNotPresent1000Ft = 0;
             s.PWSWSurveyNotDone = -1;
             s.PWSWNotPresent1Mile = 1;
             s.PWSWNotWithin1000Ft = 0;  // printed as it stands, though it contradicts the mile
         },
         [](const SiteData& s) {
             // Joins both boxes' lines so one expected list covers the two of them.
             AnswerBox both = WaterSupplyWellsBox(s);
             for (const QString& line : PublicWaterSupplyBox(s).lines)
                 both.lines.push_back(line);
             return both;
         },
         {survey, drinking + " NO", nonDrinking + " YES", pwsSurvey, mile + " NO" + feet + " YES"}},
    });
    // The water supply box has three captions, the last one empty; the public water box has two.
    EXPECT_EQ(WaterSupplyWellsBox(SiteData()).captions,
              (std::vector<QString>{QStringLiteral("Water Supply"), QStringLiteral("Wells"), QString()}));
    EXPECT_EQ(PublicWaterSupplyBox(SiteData()).captions,
              (std::vector<QString>{QStringLiteral("Public Water"), QStringLiteral("Supply Wells")}));
}

// VESQAnswers 1 and 2 drive the survey and presence lines, index 4 drives the control line, and
// index 3 is never printed.
TEST(DataSummaryAnswerBoxes, VapoursAndPlasticWaterLinesKeepTheirOwnCodes)
{
    const QString survey = QStringLiteral("Explosive vapor survey within 500 feet:");
    const QString present = QStringLiteral("Explosive vapors present:");
    const QString control = QStringLiteral("Institutional control within 500 feet:");
    const QString line = QStringLiteral("Plastic water line within 200 feet of source(s):");
    // A data depth of -1,000 makes the depth row read "(No Data)", so these cases only vary the
    // plastic water line answer.
    auto pwl = [](const SiteData& s) { return PlasticWaterLinesBox(s, -1000); };
    ExpectLines({
        {"new project", {}, VaporsBox, {survey, present, control}},
        {"answered; the groundwater vapour control is not printed",
         [](SiteData& s) {
             s.VESQAnswers[1] = 1;
             s.VESQAnswers[2] = 2;
             s.VESQAnswers[3] = 1;
             s.VESQAnswers[4] = 0;
         },
         VaporsBox,
         {survey + " YES", present + " NO", control}},
        {"off-list codes",
         [](SiteData& s) { s.VESQAnswers[1] = 0, s.VESQAnswers[2] = 3, s.VESQAnswers[4] = 1; },
         VaporsBox,
         {survey, present, control + " YES"}},
        {"line unanswered", {}, pwl, {"Shallowest depth to groundwater (feet):  (No Data)", line}},
        {"line TRUE",
         [](SiteData& s) { s.PWLPresentAnswer = 0; },
         pwl,
         {"Shallowest depth to groundwater (feet):  (No Data)", line + " YES"}},
        {"line FALSE",
         [](SiteData& s) { s.PWLPresentAnswer = 1; },
         pwl,
         {"Shallowest depth to groundwater (feet):  (No Data)", line + " NO"}},
        {"line UNKNOWN",
         [](SiteData& s) { s.PWLPresentAnswer = 2; },
         pwl,
         {"Shallowest depth to groundwater (feet):  (No Data)", line + " UNKNOWN"}},
        {"line off the list",
         [](SiteData& s) { s.PWLPresentAnswer = 3; },
         pwl,
         {"Shallowest depth to groundwater (feet):  (No Data)", line}},
    });
    EXPECT_EQ(VaporsBox(SiteData()).captions, (std::vector<QString>{QString(), QStringLiteral("Vapors"), QString()}));
}

// The typed depth comes first, then the data depth in parentheses with two decimals and thousands
// separators, or "No Data".
TEST(DataSummaryAnswerBoxes, TheDepthRowJoinsTheTypedDepthAndTheDataDepth)
{
    struct Case {
        const char* typed;
        float depth;
        const char* line;
    };
    const Case cases[] = {
        {"12", 8.5f, "Shallowest depth to groundwater (feet): 12 (8.50)"},
        {"", -1000, "Shallowest depth to groundwater (feet):  (No Data)"},
        {"30", -500.5f, "Shallowest depth to groundwater (feet): 30 (No Data)"},
        {"", -500, "Shallowest depth to groundwater (feet):  (-500.00)"},  // only below -500 is no data
        {"", -499, "Shallowest depth to groundwater (feet):  (-499.00)"},
        {"", 0.125f, "Shallowest depth to groundwater (feet):  (0.13)"},
        // A single shows its 7 significant digits.
        {"", 1234567.5f, "Shallowest depth to groundwater (feet):  (1,234,568.00)"},
    };
    for (const Case& c : cases) {
        SiteData site;
        site.PWLDepthToGW = QString::fromLatin1(c.typed);
        EXPECT_EQ(PlasticWaterLinesBox(site, c.depth).lines[0], QString::fromLatin1(c.line)) << c.depth;
    }
}

// Designated use answers print 1 as YES and 2 as NO; a type marked -1 or 1 joins the list, in a
// fixed order.
TEST(DataSummaryAnswerBoxes, SurfaceWaterBoxesWithTheirListsOfMarkedTypes)
{
    const QString survey = QStringLiteral("Designated Use Survey (500 feet):");
    const QString present = QStringLiteral("Designated use surface water bodies are present:");
    const QString designations = QStringLiteral("Designation(s) present: ");
    const QString within = QStringLiteral("Surface water bodies present within 200 feet:");
    const QString results = QStringLiteral("Visual Inspection Results: ");
    const QString types = QStringLiteral("General use type(s): ");
    ExpectLines({
        {"new project", {}, SWDesignatedUseBox, {survey, present, designations}},
        {"new project",
         {},
         SWGeneralUseBox,
         {within + " UNKNOWN", results + "You need to answer SWB: General use question(s).", types}},
        {"all six designated uses, the bodies said absent",
         [](SiteData& s) {
             // Both present answers are printed as given, even though the types marked here
             // contradict the NO.
             s.SWBDUAnswers[1] = 1;
             s.SWBDUAnswers[2] = 2;
             for (int i = 1; i <= 6; ++i)
                 s.SWBDUTypesPresent[i] = -1;
         },
         SWDesignatedUseBox,
         {survey + " YES", present + " NO", designations + "B(CW), B(WW), B(LR), B(LW), C, SOL"}},
        {"the fifth and sixth, off-list answers",
         [](SiteData& s) {
             // 3 and 0 are off the list, so only the marked fifth and sixth types print.
             s.SWBDUAnswers[1] = 3;
             s.SWBDUAnswers[2] = 0;
             s.SWBDUTypesPresent[5] = s.SWBDUTypesPresent[6] = 1;
         },
         SWDesignatedUseBox,
         {survey, present, designations + "C, SOL"}},
        {"no surface water within 200 feet, a type still marked failed",
         [](SiteData& s) {
             // The failed type is still listed even though no bodies lie within 200 feet.
             s.SWBGUPresent = 2;
             s.SWBGUTypesFailed[2] = -1;
         },
         SWGeneralUseBox,
         {within + " NO", results + "No surface water bodies within 200 feet.", types + "PL"}},
        {"both types failed",
         [](SiteData& s) {
             // Present with all four answers given and two types failed gives the FAILED result
             // and both type codes.
             s.SWBGUPresent = 1;
             s.SWBGUAnswers[1] = 1;
             s.SWBGUAnswers[2] = 1;
             s.SWBGUAnswers[3] = 1;
             s.SWBGUAnswers[4] = 2;
             s.SWBGUTypesFailed[1] = s.SWBGUTypesFailed[2] = -1;
         },
         SWGeneralUseBox,
         {within + " YES", results + "Visual Inspection FAILED.", types + "ASW, PL"}},
        {"answered Unknown",
         [](SiteData& s) { s.SWBGUPresent = 3; },
         SWGeneralUseBox,
         {within + " UNKNOWN", results + "You need to answer SWB: General use question(s).", types}},
        {"presence off the list: no word, the status as the answers stand",
         [](SiteData& s) {
             // A presence code of 4 prints no word, and the result falls to the request to
             // complete the inspection.
             s.SWBGUPresent = 4;
             s.SWBGUTypesFailed[1] = 1;
         },
         SWGeneralUseBox,
         {within, results + "Please complete visual inspection questions.", types + "ASW"}},
    });
    EXPECT_EQ(
        SWDesignatedUseBox(SiteData()).captions,
        (std::vector<QString>{QStringLiteral("Surface Water"), QStringLiteral("Designated"), QStringLiteral("Use")}));
    EXPECT_EQ(
        SWGeneralUseBox(SiteData()).captions,
        (std::vector<QString>{QStringLiteral("Surface Water"), QStringLiteral("General"), QStringLiteral("Use")}));
}

// Copies row r of a 2-D result, columns 0 through UBound(2), for a whole-row comparison.
std::vector<QString> Row(const VbArray2<QString>& cells, int r)
{
    std::vector<QString> row;
    for (int c = 0; c <= cells.UBound(2); ++c)
        row.push_back(cells(r, c));
    return row;
}

// FormatMaximumCells rebuilds both arrays as rows 0 to 6 by columns 0 to 3, so the 9 by 9 array
// and its "old" cell are replaced.
TEST(DataSummaryMaxima, DateLabelAndPrintedValueOrNscForTheFirstSixChemicals)
{
    DerivedData d;
    MaxSampleRecord gw;
    gw.HasData = 1;
    gw.Label = QStringLiteral(" MW-3 ");  // as stored
    gw.SampleDate = Day(2004, 3, 5);
    // "<1234.5" keeps its qualifier and decimals, and only gains a separator: "<1,234.5".
    gw.ConcText = QStringLiteral("<1234.5");
    d.GWMaxima[1] = gw;
    gw.ConcText = QStringLiteral("12000");
    gw.SampleDate = Day(1999, 12, 31);
    d.GWMaxima[6] = gw;
    // Row 7 is beyond the six rows built, so this record never shows.
    d.GWMaxima[7] = gw;  // naphthalene is not listed
    SoilMaxSampleRecord soil;
    soil.HasData = 1;
    soil.Label = QStringLiteral("SB-1");
    soil.SampleDate = Day(2010, 11, 9);
    soil.ConcText = QStringLiteral("N");
    d.SoilMaxima[2] = soil;
    // A HasData of 3 is neither with data nor without, so all four cells stay empty, unlike the
    // NSC cells of an unset record.
    soil.HasData = 3;  // no other value than 0 and 1 is made: the cells stay empty
    d.SoilMaxima[4] = soil;

    VbArray2<QString> gwCells(9, 9), soilCells;
    gwCells(8, 8) = QStringLiteral("old");
    FormatMaximumCells(d, gwCells, soilCells);
    ASSERT_EQ(gwCells.UBound(1), 6);
    ASSERT_EQ(gwCells.UBound(2), 3);
    ASSERT_EQ(soilCells.UBound(1), 6);
    const std::vector<QString> nsc = {"", "NSC", "NSC", "NSC"};
    EXPECT_EQ(Row(gwCells, 0), (std::vector<QString>{"", "", "", ""}));
    EXPECT_EQ(Row(gwCells, 1), (std::vector<QString>{"", "03/05/2004", " MW-3 ", "<1,234.5"}));
    // Chemicals 2 to 5 have no groundwater record, so each gets NSC in columns 1 to 3 and an empty
    // column 0.
    for (int c = 2; c <= 5; ++c)
        EXPECT_EQ(Row(gwCells, c), nsc) << c;
    // "12000" prints as "12,000." with a trailing period, and the label keeps its stored spaces.
    EXPECT_EQ(Row(gwCells, 6), (std::vector<QString>{"", "12/31/1999", " MW-3 ", "12,000."}));
    EXPECT_EQ(Row(soilCells, 1), nsc);
    EXPECT_EQ(Row(soilCells, 2), (std::vector<QString>{"", "11/09/2010", "SB-1", "N"}));
    EXPECT_EQ(Row(soilCells, 4), (std::vector<QString>{"", "", "", ""}));
}

// Soil gas cells are built from the samples themselves, so the derived record set to HasData 0
// below is ignored.
TEST(DataSummaryMaxima, SoilGasCellsAreRebuiltFromTheLocationsLatestValues)
{
    Project p;
    // SG-1's latest event holds the largest representative Benzene, below detection; SG-2's
    // oldest sample, the largest of all, lies long before its confirmation sample and is not
    // its representative value. No Toluene anywhere.
    SetSoilGasSamples(p.site, {GasAt(QStringLiteral("SG-1a"), Day(2020, 1, 2), 0, 0, QStringLiteral("400")),
                               GasAt(QStringLiteral("SG-1b"), Day(2021, 7, 4), 0, 0, QStringLiteral("<1500")),
                               GasAt(QStringLiteral("SG-2a"), Day(2020, 1, 2), 100, 0, QStringLiteral("90000")),
                               GasAt(QStringLiteral("SG-2b"), Day(2021, 6, 1), 100, 0, QStringLiteral("700")),
                               GasAt(QStringLiteral("SG-2c"), Day(2021, 7, 4), 100, 0, QStringLiteral("600"))});
    // HasData 0 would give NSC; row 1 still shows SG-1b's value, which proves the stored record
    // was not used.
    p.derived.SoilGasMaxima[1].HasData = 0;  // stale: the cells do not trust it
    RecordedMessages log;
    VbArray2<QString> cells;
    // The builder also counts the sample locations in the derived data, two positions here.
    FormatSoilGasMaximumCells(p, log.Reporter(), cells);
    EXPECT_TRUE(log.texts.empty());
    ASSERT_EQ(cells.UBound(1), 2);
    ASSERT_EQ(cells.UBound(2), 3);
    // Row 1 is Benzene: SG-1's latest value, <1500, printed as "<1,500.".
    EXPECT_EQ(Row(cells, 1), (std::vector<QString>{"", "07/04/2021", "SG-1b", "<1,500."}));
    EXPECT_EQ(Row(cells, 2), (std::vector<QString>{"", "NSC", "NSC", "NSC"}));
    EXPECT_EQ(p.derived.NumSoilGasLocations, 2);

    Project none;
    // A project without soil gas samples gives NSC in both chemical rows, and the reused array
    // keeps nothing of the earlier result.
    FormatSoilGasMaximumCells(none, log.Reporter(), cells);
    EXPECT_EQ(Row(cells, 1), (std::vector<QString>{"", "NSC", "NSC", "NSC"}));
    EXPECT_EQ(Row(cells, 2), (std::vector<QString>{"", "NSC", "NSC", "NSC"}));
}

// Each line holds the stored text unchanged, or (NO DATA), followed by its unit.
TEST(DataSummaryAquifer, TheStoredTextsOrNoDataEachWithItsUnit)
{
    SiteData site;
    EXPECT_EQ(AquiferLines(site), (std::array<QString, 2>{"Maximum Hydraulic Conductivity (K): (NO DATA) m/d",
                                                          "Minimum Total Dissolved Solids (TDS): (NO DATA) mg/L"}));
    site.GWSamples.Redim(2);
    site.GWSamples[1].HydraulicConductivity.Text = QStringLiteral("2.5E-3");
    // Of 2.5E-3 (0.0025) and 0.0011 the larger is printed, as it was typed; TDS comes from the
    // only sample that has one.
    site.GWSamples[2].HydraulicConductivity.Text = QStringLiteral("0.0011");
    site.GWSamples[2].TDS.Text = QStringLiteral("1200.50");
    EXPECT_EQ(AquiferLines(site), (std::array<QString, 2>{"Maximum Hydraulic Conductivity (K): 2.5E-3 m/d",
                                                          "Minimum Total Dissolved Solids (TDS): 1200.50 mg/L"}));
}

TEST(DataSummarySoilSources, CompletedAndResultWordsOrEmptyCells)
{
    SiteData site;
    // Index 0 of each array is padding, because the site's arrays are indexed from 1 to 4.
    const int completed[] = {0, 1, 2, 0, 7};
    const int result[] = {0, 2, 1, 1, 0};
    for (int k = 1; k <= 4; ++k) {
        site.SoilGasSamplingCompleted[k] = completed[k];
        site.SoilGasTargetLevelsNotExceeded[k] = result[k];
    }
    // Row 0 is the header and rows 1 to 4 name the sources; completed prints 1 as YES and 2 as NO,
    // the result prints 1 as PASS and 2 as FAIL, and any other code leaves the cell empty.
    const VbArray2<QString> cells = SoilSourceCells(site);
    ASSERT_EQ(cells.UBound(1), 4);
    ASSERT_EQ(cells.UBound(2), 2);
    EXPECT_EQ(Row(cells, 0), (std::vector<QString>{"", "Completed", "Result"}));
    EXPECT_EQ(Row(cells, 1), (std::vector<QString>{"B", "YES", "FAIL"}));
    EXPECT_EQ(Row(cells, 2), (std::vector<QString>{"T", "NO", "PASS"}));
    EXPECT_EQ(Row(cells, 3), (std::vector<QString>{"E", "", "PASS"}));
    // A completed code of 7 and a result of 0 both leave their cells empty.
    EXPECT_EQ(Row(cells, 4), (std::vector<QString>{"TEH-D", "", ""}));
}

}  // namespace
}  // namespace strativa::test
