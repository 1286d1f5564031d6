// Page 5 on the recording surface with the fixed metrics: a letter page's printable area in
// portrait (11,520 by 15,120 twips), bottom limit 14,120. Arial 10 is 100 twips a character
// and 230 a line, Arial 12 276 a line: the title block ends at 1,306, the table's double
// rule lies at 2,366 and a row is 290 high, so row i ends at 2,366 + 290 i.

#include "report/summaries/sitehydropage.h"

#include "model/sitedata.h"
#include "platform/printjob.h"
#include "report/pagesupport.h"
#include "support/fixedmetrics.h"
#include "support/golden.h"
#include "support/scripteddialogs.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace strativa {
namespace {

constexpr float kTitleEnd = 1306;
constexpr float kDoubleRule = 2366;
constexpr float kRowHeight = 290;
const QString kContinuedCaption = QStringLiteral("Site Hydrogeology (Continued)");
const QString kDataHeading = QStringLiteral("  Strativa Data Justification Section  ");
const QString kHydroHeading = QStringLiteral("  Site Hydrogeology / Bedrock Type Justification Section ");
const QString kNoData = QStringLiteral("NO K or TDS DATA IN GROUNDWATER DATA");

class SiteHydroPageTest : public ::testing::Test {
protected:
    test::FixedMetrics metrics_;
    test::ScriptedDialogs dialogs_;
    SiteData site_;

    // count monitoring wells MW-1, MW-2, ... with K and TDS.
    void Wells(int count)
    {
        site_.NumGWSamples = static_cast<std::int16_t>(count);
        site_.GWSamples.Redim(count);
        for (int i = 1; i <= count; ++i) {
            GWSample& s = site_.GWSamples[i];
            s.Label = QStringLiteral("MW-%1").arg(i);
            s.DateText = QStringLiteral("05/14/2020");
            s.X.Text = QStringLiteral("1012.5");
            s.Y.Text = QStringLiteral("988");
            s.HydraulicConductivity.Text = QStringLiteral("0.5");
            s.TDS.Text = QStringLiteral("450");
            s.StaticWaterElevation.Text = QStringLiteral("97.25");
        }
    }

    std::vector<RecordedPage> Print()
    {
        site_.SiteInfo.LustNumber = QStringLiteral("LUST-42");
        RecordingJob job(11520, 15120, metrics_);
        PrtSiteHydroBedrockType::PrintSiteHydroBedrockType(job, site_);
        EXPECT_TRUE(dialogs_.TakeTexts().isEmpty());
        EXPECT_EQ(job.Jobs().size(), 1u);
        return job.Jobs().empty() ? std::vector<RecordedPage>{} : job.Jobs()[0];
    }

    // The page that holds a text, or -1.
    static int PageOf(const std::vector<RecordedPage>& pages, const QString& text)
    {
        for (std::size_t p = 0; p < pages.size(); ++p)
            if (test::FindPageText(pages[p], text)) return static_cast<int>(p);
        return -1;
    }
};

TEST_F(SiteHydroPageTest, WellsOfBothKindsAndBothSectionsMatchTheGolden)
{
    Wells(2);
    site_.GWSamples[2].HydraulicConductivity.Text = QStringLiteral("n/a");  // listed for its TDS
    site_.GWSamples[2].Label = QStringLiteral("MW-2 at the north fence line");
    site_.WSSSamples.Redim(1);
    site_.NumWSSSamples = 1;
    site_.WSSSamples[1].Label = QStringLiteral("WSW-1");
    site_.WSSSamples[1].HydraulicConductivity.Text = QStringLiteral("12");
    site_.BedrockJustificationText =
        QStringLiteral("Granular: K above 1 m/day.\r\n\r\n\tPumping test at MW-1.\r\n\r\n");
    const std::vector<RecordedPage> pages = Print();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].orientation, Orientation::Portrait);
    EXPECT_TRUE(test::MatchesGolden(QStringLiteral("sitehydropage"), test::RecordedText(pages)));

    // The water supply well after the monitoring wells; the long label cut below 2,000 twips
    // and its column 2,350 wide; the tab as ten blanks after the empty line.
    const DrawOp* wsw = test::FindPageText(pages[0], QStringLiteral("WSW-1"));
    ASSERT_NE(wsw, nullptr);
    EXPECT_EQ(wsw->y1, kDoubleRule + 2 * kRowHeight + 30);
    EXPECT_NE(test::FindPageText(pages[0], QStringLiteral("MW-2 at the north f")), nullptr);
    EXPECT_EQ(test::VerticalRuleXs(pages[0]).at(1), 3150);
    EXPECT_NE(test::FindPageText(pages[0], QString(10, QLatin1Char(' ')) + QStringLiteral("Pumping test at MW-1.")),
              nullptr);
    const DrawOp* label = test::FindPageText(pages[0], QStringLiteral("5"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->x1, 5610);
    EXPECT_EQ(label->y1, 15120 - 460);
}

TEST_F(SiteHydroPageTest, ALongTableContinuesUnderItsHeadingAndItsLastRowBreaksNothing)
{
    struct Case {
        int wells;
        bool tableContinues;
    };
    // Row 41 ends at 14,256, past the limit: a break when a row follows; as the last row it
    // keeps its page, and the sections go on under the next page's title alone.
    const Case cases[] = {{41, false}, {42, true}};
    for (const Case& c : cases) {
        Wells(c.wells);
        const std::vector<RecordedPage> pages = Print();
        ASSERT_EQ(pages.size(), 2u) << c.wells;
        EXPECT_EQ(test::FindPageText(pages[0], QStringLiteral("MW-41"))->y1, kDoubleRule + 40 * kRowHeight + 30);
        EXPECT_NE(test::FindPageText(pages[1], QStringLiteral("5a")), nullptr);
        EXPECT_EQ(test::FindPageText(pages[1], kContinuedCaption) != nullptr, c.tableContinues) << c.wells;
        EXPECT_EQ(test::CountPageText(pages[1], QStringLiteral("Well/BH")), c.tableContinues ? 1 : 0);
        if (c.tableContinues) {
            EXPECT_EQ(test::FindPageText(pages[1], kContinuedCaption)->y1, kTitleEnd);
            EXPECT_EQ(test::FindPageText(pages[1], QStringLiteral("MW-42"))->y1, kDoubleRule + 30);
        } else {
            EXPECT_EQ(test::FindPageText(pages[1], kDataHeading)->y1, kTitleEnd + 50);
        }
    }
}

TEST_F(SiteHydroPageTest, ASectionStartsOnANewPageWhenSevenLinesNoLongerFit)
{
    struct Case {
        int wells;
        int headingPage;
        float headingTop;
    };
    // After 34 rows the gap leaves 12,456, and seven lines (1,610) still fit above 14,120;
    // after 35 they do not, and the section starts under the next page's title.
    const Case cases[] = {{34, 0, kDoubleRule + 34 * kRowHeight + 230 + 50}, {35, 1, kTitleEnd + 50}};
    for (const Case& c : cases) {
        Wells(c.wells);
        const std::vector<RecordedPage> pages = Print();
        const int page = PageOf(pages, kDataHeading);
        EXPECT_EQ(page, c.headingPage) << c.wells;
        ASSERT_GE(page, 0);
        EXPECT_EQ(test::FindPageText(pages[static_cast<std::size_t>(page)], kDataHeading)->y1, c.headingTop);
        EXPECT_EQ(test::FindPageText(pages[static_cast<std::size_t>(page)], kDataHeading)->x1, 800);
    }
}

TEST_F(SiteHydroPageTest, WithoutKOrTdsTheNoteFollowsTheHeadingAndBothSectionsStillPrint)
{
    site_.BedrockDataJustificationText = QStringLiteral("No diesel was stored.");
    site_.BedrockJustificationText = QStringLiteral("Fractured shale.");
    const std::vector<RecordedPage> pages = Print();
    ASSERT_EQ(pages.size(), 1u);
    const DrawOp* note = test::FindPageText(pages[0], kNoData);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->x1, 800);
    EXPECT_EQ(note->y1, kDoubleRule + 50);
    // Below the note's line and the gap.
    EXPECT_EQ(test::FindPageText(pages[0], kDataHeading)->y1, kDoubleRule + 50 + 230 + 230 + 50);
    EXPECT_NE(test::FindPageText(pages[0], QStringLiteral("No diesel was stored.")), nullptr);
    EXPECT_NE(test::FindPageText(pages[0], kHydroHeading), nullptr);
    EXPECT_NE(test::FindPageText(pages[0], QStringLiteral("Fractured shale.")), nullptr);
}

TEST_F(SiteHydroPageTest, ALongTextContinuesUnderTheTitleAndTheContinuedHeadingInAClosedFrame)
{
    Wells(1);
    QStringList paragraphs;
    for (int i = 1; i <= 80; ++i)
        paragraphs << QStringLiteral("Observation %1.").arg(i);
    site_.BedrockJustificationText = paragraphs.join(QStringLiteral("\r\n"));
    const std::vector<RecordedPage> pages = Print();
    ASSERT_EQ(pages.size(), 2u);
    const QString continued = QStringLiteral("  Site Hydrogeology / Bedrock Type Justification Section (continued)  ");
    EXPECT_EQ(PageOf(pages, kHydroHeading), 0);
    const DrawOp* heading = test::FindPageText(pages[1], continued);
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->y1, kTitleEnd + 50);
    EXPECT_NE(test::FindPageText(pages[1], QStringLiteral("Site Hydrogeology / Bedrock Type Justification")), nullptr);
    EXPECT_EQ(PageOf(pages, QStringLiteral("Observation 80.")), 1);
    // The frame is closed on both pages: its sides at 800 and 10,720.
    for (const RecordedPage& page : pages) {
        const std::vector<float> xs = test::VerticalRuleXs(page);
        EXPECT_TRUE(std::count(xs.begin(), xs.end(), 800.0f) && std::count(xs.begin(), xs.end(), 10720.0f));
    }
    // The first line on the new page under the continued heading's box.
    const DrawOp* first = nullptr;
    for (const DrawOp* op : test::PageTexts(pages[1]))
        if (!first && op->text.startsWith(QStringLiteral("Observation"))) first = op;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->y1, kTitleEnd + 50 + 230 + 50 + 40);
    EXPECT_EQ(first->x1, 850);
}

}  // namespace
}  // namespace strativa
