// Item 4 on the recording surface with the fixed metrics: a letter page's printable area in
// portrait (11,520 by 15,120 twips). Arial 10 is 230 twips a line and 100 a character, so
// every band of a table and every row of an answer box is 290 high. Pages 4a, 4b, ... break
// their lines below 13,680 and carry their labels at (5,760, 14,400); their title line
// ends at 853.7, the first heading band runs from 953.7 to 1,283.7 and its first text line
// starts at 1,323.7.

#include "report/summaries/datasummarypage.h"

#include "model/project.h"
#include "platform/printjob.h"
#include "processing/samplesites.h"
#include "report/common/reportsection.h"
#include "report/pagesupport.h"
#include "support/fixedmetrics.h"
#include "support/golden.h"
#include "support/scripteddialogs.h"

#include <gtest/gtest.h>

namespace strativa {
namespace {

// Height of one table band or answer-box row; the layout test builds every block's edges from
// multiples of it plus the gaps between blocks.
constexpr float kBand = 290;
// The recording job's page size in twips; the site line is right-aligned against the 11,520 width,
// 1,000 in from it on the item page.
constexpr float kPageWidth = 11520, kPageHeight = 15120;
// The heading band runs 330 from kFirstHeading, its text is drawn 50 below the band's top, and the
// first text line starts 40 below the band; each further line adds kLine.
constexpr float kFirstHeading = 953.7f, kFirstLine = 1323.7f, kLine = 230;
// The two leading spaces are part of the printed heading, and lookups must use them because texts
// are matched as printed.
const QString kSheenHeading = QStringLiteral("  Justification: Sheen or Residue Not Associated with UST Site");
const QString kLabHeading = QStringLiteral("  Justification: Laboratory Testing Interpretation");
// Title of every continuation page; the tests expect its top at 623.7 on each 4a or 4b page.
const QString kVisualTitle = QStringLiteral("Surface Water Visual Inspection");

// Paragraphs "<prefix> 1" to "<prefix> n", one printed line each.
QString Lines(const QString& prefix, int n)
{
    // With prefix "Sheen" and n = 3 this gives "Sheen 1\r\nSheen 2\r\nSheen 3"; n of 0 gives an
    // empty string, and the CRLF joins make each number its own printed line.
    QStringList lines;
    for (int i = 1; i <= n; ++i)
        lines << prefix + QStringLiteral(" %1").arg(i);
    return lines.join(QStringLiteral("\r\n"));
}

// Each test gets fresh fixed metrics, so text widths and heights are predictable, plus scripted
// dialogs, a message recorder and an empty project.
class DataSummaryPageTest : public ::testing::Test {
protected:
    test::FixedMetrics metrics_;
    test::ScriptedDialogs dialogs_;
    test::RecordedMessages messages_;
    Project project_;

    SiteData& site() { return project_.site; }

    // Sets the LUST number, prints the summary into a page-sized recording job, and checks that
    // nothing was reported, that exactly one job was made and that it was closed.
    std::vector<RecordedPage> Print(const QString& lust = QStringLiteral("LUST-42"))
    {
        site().SiteInfo.LustNumber = lust;
        RecordingJob job(kPageWidth, kPageHeight, metrics_);
        PrtStrativaDataSummary::PrintDataSummary(job, project_, messages_.Reporter());
        EXPECT_TRUE(messages_.texts.empty());
        EXPECT_EQ(job.Jobs().size(), 1u);
        EXPECT_FALSE(job.JobOpen());
        // A missing job gives an empty page list rather than indexing Jobs()[0], so the caller's
        // size assertion fails instead.
        return job.Jobs().empty() ? std::vector<RecordedPage>{} : job.Jobs()[0];
    }

    // Returns the top of the named text; when the text is missing the failure names it, and -1
    // makes any following EXPECT_NEAR fail as well.
    static float Top(const RecordedPage& page, const QString& text)
    {
        const DrawOp* op = test::FindPageText(page, text);
        EXPECT_NE(op, nullptr) << text.toStdString();
        return op ? op->y1 : -1;
    }
};

// A site with data or answers for every block prints two portrait pages, because both
// justifications are non-empty, and their text must equal the stored golden.
TEST_F(DataSummaryPageTest, AnsweredSiteMatchesTheGolden)
{
    test::SetGWSamples(site(),
                       {test::WaterAt(QStringLiteral("MW-1"), test::Day(2019, 6, 3), 0, 0, {"1250", "<5", "N", "40"}),
                        test::WaterAt(QStringLiteral("MW-2"), test::Day(2019, 6, 4), 90, 0, {"8", "12.5"})});
    // Surface 101.5 and static level 93 differ by 8.5, the data depth the plastic water line row
    // prints beside the typed 12.
    site().GWSamples[1].GroundSurfaceElevation = {1, QStringLiteral("101.5"), 101.5f};
    site().GWSamples[1].StaticWaterElevation = {1, QStringLiteral("93"), 93};
    test::SetSoilSamples(site(),
                         {test::SoilAt(QStringLiteral("SB-1"), test::Day(2019, 5, 1), 0, 0, {"3.2", "N", "0.5"})});
    test::SetSoilGasSamples(site(), {test::GasAt(QStringLiteral("SG-1"), test::Day(2019, 7, 1), 0, 0,
                                                 QStringLiteral("2400"), QStringLiteral("<50"))});
    // The groundwater maximum for chemical 1 repeats MW-1's first value, 1250 on 2019-06-03.
    project_.derived.GWMaxima[1] = {
        1, 1, 0, 0, QStringLiteral("1250"), 1250, QStringLiteral("MW-1"), test::Day(2019, 6, 3)};
    project_.derived.SoilMaxima[1] = {
        1, 1, 0, 0, QStringLiteral("3.2"), 3.2f, QStringLiteral("SB-1"), test::Day(2019, 5, 1), QString()};
    site().AnsGWEncountered = 1;
    site().GeneralOptions.OptBedrockCategory = 1;
    site().WWSurveyNotDone = 0;
    site().VESQAnswers[1] = 1;
    site().PWLPresentAnswer = 2;
    site().PWLDepthToGW = QStringLiteral("12");
    site().SWBDUTypesPresent[5] = 1;
    site().SWBGUPresent = 2;
    site().SoilGasSamplingCompleted[1] = 1;
    site().SoilGasTargetLevelsNotExceeded[1] = 2;
    site().SWBSheenJustification = QStringLiteral("The sheen is biological,\r\n\r\n\tas the sample shows.");
    site().SWBLabTestJustification = QStringLiteral("No petroleum found.");
    const std::vector<RecordedPage> pages = Print();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].orientation, Orientation::Portrait);
    EXPECT_EQ(pages[1].orientation, Orientation::Portrait);
    EXPECT_TRUE(test::MatchesGolden(QStringLiteral("datasummarypage"), test::RecordedText(pages)));
    // The shallowest depth in the data, 8.5 ft, beside the one typed.
    EXPECT_NE(test::FindPageText(pages[0], QStringLiteral("Shallowest depth to groundwater (feet): 12 (8.50)")),
              nullptr);
    // The soil gas value 2400 comes out with a thousands separator and a trailing period.
    EXPECT_NE(test::FindPageText(pages[0], QStringLiteral("2,400.")), nullptr);
}

TEST_F(DataSummaryPageTest, EachBlockStartsAtTheBottomTheOneAboveHandedBackPlusItsGap)
{
    const RecordedPage page = Print()[0];
    ASSERT_EQ(test::PageTexts(page).empty(), false);
    // A ruled table's sides run from under its title band, an answer box's from its top.
    struct Block {
        const char* what;
        float left, right, top, bottom, sideTop = 0;
    };
    // Title at 500, its line 230; the grid 3 rows; the maxima 8 bands; the soil gas column 4
    // bands, 100, then the aquifer's 2 rows; the boxes of 3, 2, 3, 2, 3 and 3 rows.
    const float grid = 730 + 100, maxima = grid + 3 * kBand + 75, gas = maxima + 8 * kBand + 75;
    // aquifer = 4,170 + 1,160 + 100 = 5,430 and boxes = 5,430 + 580 + 100 = 6,110; the answer
    // boxes then follow 100 apart.
    const float aquifer = gas + 4 * kBand + 100, boxes = aquifer + 2 * kBand + 100;
    const Block blocks[] = {
        {"general answers", 800, 11020, grid, grid + 3 * kBand},
        {"groundwater maxima", 800, 6000, maxima, maxima + 8 * kBand, maxima + kBand},
        {"soil maxima", 6050, 11250, maxima, maxima + 8 * kBand, maxima + kBand},
        {"soil gas maxima", 800, 6500, gas, gas + 4 * kBand, gas + kBand},
        {"aquifer", 800, 6500, aquifer, aquifer + 2 * kBand},
        {"soil sources", 6550, 10550, gas, gas + 6 * kBand, gas + kBand},
        {"water supply wells", 2800, 10520, boxes, boxes + 3 * kBand},
        {"public water supply", 2800, 10520, boxes + 3 * kBand + 100, boxes + 5 * kBand + 100},
        {"vapours", 2800, 10520, boxes + 5 * kBand + 200, boxes + 8 * kBand + 200},
        {"plastic water lines", 2800, 10520, boxes + 8 * kBand + 300, boxes + 10 * kBand + 300},
        {"designated use", 2800, 10520, boxes + 10 * kBand + 400, boxes + 13 * kBand + 400},
        {"general use", 2800, 10520, boxes + 13 * kBand + 500, boxes + 16 * kBand + 500},
    };
    // Every block needs its top rule, its bottom rule and its right side at exactly these
    // coordinates.
    for (const Block& b : blocks) {
        EXPECT_TRUE(test::HasPageLine(page, b.left, b.top, b.right, b.top)) << b.what << " top";
        EXPECT_TRUE(test::HasPageLine(page, b.left, b.bottom, b.right, b.bottom)) << b.what << " bottom";
        // Tables with a title band start their right side one band lower, at maxima + kBand for
        // example.
        const float sideTop = b.sideTop > 0 ? b.sideTop : b.top;
        EXPECT_TRUE(test::HasPageLine(page, b.right, sideTop, b.right, b.bottom)) << b.what << " right side";
    }
    // An answer box's label column is framed whole, the answers ruled under every row.
    EXPECT_TRUE(test::HasPageLine(page, 800, boxes, 800, boxes + 3 * kBand));
    EXPECT_TRUE(test::HasPageLine(page, 800, boxes + 3 * kBand, 2800, boxes + 3 * kBand));
    // No rule crosses the label column between rows, while the answer column to its right is ruled
    // under each row.
    EXPECT_FALSE(test::HasPageLine(page, 800, boxes + kBand, 2800, boxes + kBand));
    EXPECT_TRUE(test::HasPageLine(page, 2800, boxes + kBand, 10520, boxes + kBand));
    // The last line on the page is the general use box's bottom rule.
    EXPECT_EQ(test::RuleYs(page, 1).back(), boxes + 16 * kBand + 500);
}

// The title line is checked once with a LUST number and once with an empty one, which leaves the
// site line ending in ", ".
TEST_F(DataSummaryPageTest, TitleSiteLineAndTheItemNumber)
{
    struct Case {
        const char* lust;
        const char* siteLine;
    };
    const Case cases[] = {{"LUST-42", "SVA,V-1.20, LUST-42"}, {"", "SVA,V-1.20, "}};
    for (const Case& c : cases) {
        const std::vector<RecordedPage> pages = Print(QString::fromLatin1(c.lust));
        ASSERT_EQ(pages.size(), 1u);
        const DrawOp* title = test::FindPageText(pages[0], QStringLiteral("STRATIVA DATA SUMMARY"));
        ASSERT_NE(title, nullptr);
        // 21 characters of Arial 11 bold, centred 1000 left of the page's centre.
        EXPECT_EQ(title->x1, 5760 - 21 * 121 / 2.0f - 1000);
        EXPECT_EQ(title->y1, 500);
        EXPECT_TRUE(title->font.bold);
        EXPECT_EQ(title->font.size, 11);
        const QString siteLine = QString::fromLatin1(c.siteLine);
        const DrawOp* site = nullptr;
        // Scans every op for an exact text match and keeps the last match found.
        for (const DrawOp& op : pages[0].ops)
            if (op.kind == DrawOp::Kind::Text && op.text == siteLine) site = &op;
        ASSERT_NE(site, nullptr) << c.lust;
        // Right-aligned: "SVA,V-1.20, LUST-42" is 19 characters, so x1 = 11,520 - 1,900 - 1,000 =
        // 8,620.
        EXPECT_EQ(site->x1, 11520 - 100.0f * siteLine.size() - 1000);
        EXPECT_EQ(site->y1, 500);
        EXPECT_FALSE(site->font.bold);
        const DrawOp* label = test::FindPageText(pages[0], QStringLiteral("4"));
        ASSERT_NE(label, nullptr);
        // The single-character label is centred on 5,760 (100 wide, so 5,710) and sits at 14,120,
        // higher than the 14,400 used on 4a and later pages.
        EXPECT_EQ(label->x1, 5710);
        EXPECT_EQ(label->y1, 14120);
        EXPECT_EQ(label->font.size, 10);
    }
}

// A 16-character label and a 70-character conductivity text show that table cells are clipped,
// while the aquifer lines are printed at full length.
TEST_F(DataSummaryPageTest, TableCellsAreCutToTheirColumnAndCentredWhileTheAquiferLinesRunOn)
{
    project_.derived.GWMaxima[2] = {
        1, 1, 0, 0, QStringLiteral("5"), 5, QStringLiteral("MW-1234567890123"), test::Day(2001, 2, 3)};
    test::SetGWSamples(site(), {test::WaterAt(QStringLiteral("MW-1"), test::Day(2001, 2, 3), 0, 0, {"5"})});
    site().GWSamples[1].HydraulicConductivity.Text = QString(70, QLatin1Char('9'));
    const RecordedPage page = Print()[0];
    // 1,300 - 25 twips hold 12 characters, centred on 3,650.
    const DrawOp* label = test::FindPageText(page, QStringLiteral("MW-123456789"));
    ASSERT_NE(label, nullptr);
    // "MW-123456789" is 12 characters, 1,200 wide, so its left edge is 3,650 - 600.
    EXPECT_EQ(label->x1, 3650 - 600);
    const DrawOp* date = test::FindPageText(page, QStringLiteral("02/03/2001"));
    ASSERT_NE(date, nullptr);
    // The 10-character date is 1,000 wide and centred on 2,400.
    EXPECT_EQ(date->x1, 2400 - 500);
    const QString k =
        QStringLiteral("Maximum Hydraulic Conductivity (K): ") + QString(70, QLatin1Char('9')) + QStringLiteral(" m/d");
    const DrawOp* aquifer = test::FindPageText(page, k);
    ASSERT_NE(aquifer, nullptr);
    // The aquifer line is not cut to any column, so its 70 nines are still in the drawn text.
    EXPECT_EQ(aquifer->x1, 850);
    EXPECT_EQ(test::FindPageText(page, QStringLiteral("Minimum Total Dissolved Solids (TDS): (NO DATA) mg/L"))->x1,
              850);
}

// All four pairs of empty and space-only justifications print only the item page, with no 4a.
TEST_F(DataSummaryPageTest, BlankJustificationsPrintNoFurtherPage)
{
    const char* blanks[] = {"", "   "};
    for (const char* sheen : blanks)
        for (const char* lab : blanks) {
            site().SWBSheenJustification = QString::fromLatin1(sheen);
            site().SWBLabTestJustification = QString::fromLatin1(lab);
            EXPECT_EQ(Print().size(), 1u) << '"' << sheen << "\" \"" << lab << '"';
        }
}

// Unlike the space-only case, a text holding line breaks and a tab still opens page 4a, but no
// heading or line is drawn on it.
TEST_F(DataSummaryPageTest, ATextOfLineBreaksAndTabsOnlyGivesPage4aWithItsTitleAlone)
{
    site().SWBSheenJustification = QStringLiteral("\r\n\t \r\n");
    const std::vector<RecordedPage> pages = Print();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_NEAR(Top(pages[1], kVisualTitle), 623.7f, 0.01);
    const DrawOp* label = test::FindPageText(pages[1], QStringLiteral("4a"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->x1, 5760);
    EXPECT_EQ(label->y1, 14400);
    EXPECT_EQ(test::PageTexts(pages[1]).size(), 3u);  // the title, the site line and the label
}

TEST_F(DataSummaryPageTest, OnlyTheLaboratoryTextStartsRightUnderTheTitle)
{
    // The leading spaces survive into the printed line, and no sheen heading is drawn because that
    // text is empty.
    site().SWBLabTestJustification = QStringLiteral("  Indented first line");
    const std::vector<RecordedPage> pages = Print();
    ASSERT_EQ(pages.size(), 2u);
    const RecordedPage& page = pages[1];
    EXPECT_EQ(test::FindPageText(page, kSheenHeading), nullptr);
    const DrawOp* heading = test::FindPageText(page, kLabHeading);
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->x1, 1000);
    EXPECT_NEAR(heading->y1, kFirstHeading + 50, 0.01);
    EXPECT_TRUE(heading->font.bold);
    EXPECT_NEAR(Top(page, QStringLiteral("  Indented first line")), kFirstLine, 0.01);
    // The text line is inset 50 from the frame's left side at 1,000.
    EXPECT_EQ(test::FindPageText(page, QStringLiteral("  Indented first line"))->x1, 1050);
    const DrawOp* site = test::FindPageText(page, QStringLiteral("SVA,V-1.20, LUST-42"));
    ASSERT_NE(site, nullptr);
    // On 4a the site line's right edge is 10,520, the frame's right side, so with 19 characters x1
    // = 8,620.
    EXPECT_EQ(site->x1, 10520 - 1900);
    // The heading band closed on four sides; the frame below it has no top line of its own.
    const float bandBottom = kFirstHeading + 330;
    EXPECT_TRUE(test::HasPageLine(page, 1000, kFirstHeading, 10520, kFirstHeading));
    EXPECT_TRUE(test::HasPageLine(page, 1000, bandBottom, 10520, bandBottom));
    const float frameBottom = kFirstLine + kLine + 40;
    EXPECT_TRUE(test::HasPageLine(page, 1000, bandBottom, 1000, frameBottom));
    EXPECT_TRUE(test::HasPageLine(page, 10520, bandBottom, 10520, frameBottom));
    EXPECT_TRUE(test::HasPageLine(page, 1000, frameBottom, 10520, frameBottom));
    // Exactly three horizontal rules: the band's top, its bottom, which doubles as the frame's
    // top, and the frame's bottom.
    const std::vector<float> rules = test::RuleYs(page, 1);
    ASSERT_EQ(rules.size(), 3u);
    const float expected[] = {kFirstHeading, bandBottom, frameBottom};
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(rules[i], expected[i], 0.01) << i;
    EXPECT_NE(test::FindPageText(page, QStringLiteral("4a")), nullptr);
}

TEST_F(DataSummaryPageTest, ALongTextContinuesUnderItsRepeatedHeadingAndItsLastLineNeverBreaks)
{
    // 54 lines end past the limit (1,323.7 + 54 x 230 = 13,743.7): a 55th goes over.
    struct Case {
        int lines;
        std::size_t pages;
    };
    // With 54 lines, Sheen 54 starts at 13,513.7, above the 13,680 limit, so it prints even though
    // it ends past the limit; Sheen 55 would start at 13,743.7 and moves to 4b.
    const Case cases[] = {{54, 2}, {55, 3}};
    for (const Case& c : cases) {
        site().SWBSheenJustification = Lines(QStringLiteral("Sheen"), c.lines);
        // Clearing the laboratory text keeps a second block from adding pages.
        site().SWBLabTestJustification.clear();
        const std::vector<RecordedPage> pages = Print();
        ASSERT_EQ(pages.size(), c.pages) << c.lines;
        EXPECT_NEAR(Top(pages[1], QStringLiteral("Sheen 54")), kFirstLine + 53 * kLine, 0.01);
        EXPECT_NE(test::FindPageText(pages[1], QStringLiteral("4a")), nullptr);
        if (c.pages == 2) continue;
        const RecordedPage& next = pages[2];
        // The continuation page repeats the title and the sheen heading at the same heights as on
        // 4a.
        EXPECT_NEAR(Top(next, kVisualTitle), 623.7f, 0.01);
        EXPECT_NEAR(Top(next, kSheenHeading), kFirstHeading + 50, 0.01);
        EXPECT_NEAR(Top(next, QStringLiteral("Sheen 55")), kFirstLine, 0.01);
        EXPECT_NE(test::FindPageText(next, QStringLiteral("4b")), nullptr);
        EXPECT_EQ(test::FindPageText(next, QStringLiteral("4a")), nullptr);
        // The frame on 4a closed 40 below its last line.
        const float closed = kFirstLine + 54 * kLine + 40;
        EXPECT_TRUE(test::HasPageLine(pages[1], 1000, closed, 10520, closed));
    }
}

TEST_F(DataSummaryPageTest, TheLaboratoryTextNeeds1500TwipsBelowTheFirstBlock)
{
    // After k lines the first block ends at 1,323.7 + 230k + 40, and 100 more lie before the
    // second: 46 lines leave it at 12,043.7, where 1,500 twips still fit; 47 do not.
    struct Case {
        int sheenLines;
        std::size_t labPage;
        float labHeadingTop;
    };
    // With 46 lines the laboratory heading band opens at 12,043.7, and 12,043.7 + 1,500 = 13,543.7
    // fits under 13,680; with 47 it would open at 12,273.7, reach 13,773.7, and moves to the next
    // page's first heading position.
    const Case cases[] = {{46, 1, kFirstLine + 46 * kLine + 140}, {47, 2, kFirstHeading}};
    for (const Case& c : cases) {
        site().SWBSheenJustification = Lines(QStringLiteral("Sheen"), c.sheenLines);
        site().SWBLabTestJustification = QStringLiteral("Lab 1");
        const std::vector<RecordedPage> pages = Print();
        ASSERT_EQ(pages.size(), c.labPage + 1) << c.sheenLines;
        const RecordedPage& lab = pages[c.labPage];
        // The heading text is 50 below its band's top, and the first line is 330 + 40 = 370 below
        // it.
        EXPECT_NEAR(Top(lab, kLabHeading), c.labHeadingTop + 50, 0.01) << c.sheenLines;
        EXPECT_NEAR(Top(lab, QStringLiteral("Lab 1")), c.labHeadingTop + 370, 0.01) << c.sheenLines;
        // Each page carries the visual inspection title exactly once, including the one the
        // laboratory block moved to.
        EXPECT_EQ(test::CountPageText(lab, kVisualTitle), 1);
        // The label must be the one ReportSection::PageLabel gives for the laboratory page's
        // index.
        EXPECT_NE(test::FindPageText(lab, ReportSection::PageLabel(QStringLiteral("4"), static_cast<int>(c.labPage))),
                  nullptr);
        // The first continuation page is labelled 4a whichever page holds the laboratory text.
        EXPECT_NE(test::FindPageText(pages[1], QStringLiteral("4a")), nullptr);
    }
}

TEST_F(DataSummaryPageTest, AFailureEndsTheSectionWithOneMessageAndKeepsWhatWasDrawn)
{
    // A designated use the surface water table does not know.
    site().NumSWBDUTypes = 7;
    site().SWBDUTypesPresent.Redim(7);
    site().SWBDUTypesPresent[7] = 1;
    site().SWBLabTestJustification = QStringLiteral("Never printed.");
    site().SiteInfo.LustNumber = QStringLiteral("LUST-42");
    // Print() is not used because it expects no reported messages; the failure here is shown
    // through the scripted dialogs.
    RecordingJob job(kPageWidth, kPageHeight, metrics_);
    PrtStrativaDataSummary::PrintDataSummary(job, project_, messages_.Reporter());
    const auto shown = dialogs_.TakeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, QStringLiteral("Subscript out of range, 9"));
    ASSERT_EQ(job.Jobs().size(), 1u);
    const std::vector<RecordedPage>& pages = job.Jobs()[0];
    // The section ends after the failure: no 4a page is made even though the laboratory text is
    // set.
    ASSERT_EQ(pages.size(), 1u);
    // Blocks drawn before the failing box stay on the page, and the designated and general use
    // boxes are missing.
    EXPECT_NE(test::FindPageText(pages[0], QStringLiteral("Plastic Water")), nullptr);
    EXPECT_EQ(test::FindPageText(pages[0], QStringLiteral("Designated")), nullptr);
    EXPECT_EQ(test::FindPageText(pages[0], QStringLiteral("General")), nullptr);
}

}  // namespace
}  // namespace strativa
