// Page 24 on the recording surface with the fixed metrics: a letter page's printable area
// in landscape (15,120 by 11,520 twips), bottom limit 10,720, labels' top 10,970. Arial 11
// is 253 twips a line; Arial 9 is 207 a line and 90 a character, so the heading box runs
// from 1,083 to 1,824, the first row starts at 1,854 and a row is 267 high.

#include "report/tables/receptorlistpage.h"

#include "model/sitedata.h"
#include "platform/printjob.h"
#include "report/pagesupport.h"
#include "support/fixedmetrics.h"
#include "support/golden.h"
#include "support/mapsite.h"
#include "support/scripteddialogs.h"

#include <gtest/gtest.h>

namespace strativa {
namespace {

// The heading box ends at 1,824 and the first row starts 30 below it.
constexpr float kHeadingBottom = 1824;
constexpr float kFirstRow = 1854;
constexpr float kRowHeight = 267;
const QString kLegend = QStringLiteral("YES*: PWSW within 1,000 feet.");

class ReceptorListPageTest : public ::testing::Test {
protected:
    test::FixedMetrics metrics_;
    test::ScriptedDialogs dialogs_;
    SiteData site_;

    // Fills a one-based list of count wells labelled DW-1, DW-2 and so on, and sets the receptor
    // count to match.
    void Wells(int count, const QString& description = QStringLiteral("Private well"))
    {
        site_.NumDWWReceptors = static_cast<std::int16_t>(count);
        site_.DWWReceptors.Redim(count);
        for (int i = 1; i <= count; ++i) {
            site_.DWWReceptors[i].ShortLabel = QStringLiteral("DW-%1").arg(i);
            site_.DWWReceptors[i].Description = description;
        }
    }

    // Returns the pages of the single recorded job, or none if no job was recorded.
    std::vector<RecordedPage> Print()
    {
        site_.SiteInfo.LustNumber = QStringLiteral("LUST-42");
        RecordingJob job(11520, 15120, metrics_);
        PrtReceptors::PrintReceptorList(job, site_);
        EXPECT_TRUE(dialogs_.TakeTexts().isEmpty());
        EXPECT_EQ(job.Jobs().size(), 1u);
        return job.Jobs().empty() ? std::vector<RecordedPage>{} : job.Jobs()[0];
    }
};

TEST_F(ReceptorListPageTest, EveryKindOfTheMapSiteMatchesTheGolden)
{
    site_ = test::MapSite();
    const std::vector<RecordedPage> pages = Print();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].orientation, Orientation::Landscape);
    EXPECT_TRUE(test::MatchesGolden(QStringLiteral("receptorlistpage"), test::RecordedText(pages)));
    // These are the x positions of all vertical rules on the map site's page, from the table's
    // left edge at 800 to its right edge at 14,700.
    const std::vector<float> edges = {800, 1700, 3400, 7200, 8000, 9000, 10000, 11000, 12000, 12900, 13800, 14700};
    EXPECT_EQ(test::VerticalRuleXs(pages[0]), edges);
}

TEST_F(ReceptorListPageTest, NoReceptorsPrintTheirNoteUnderTheHeadingAndNoLegend)
{
    const std::vector<RecordedPage> pages = Print();
    ASSERT_EQ(pages.size(), 1u);
    const DrawOp* note = test::FindPageText(pages[0], QStringLiteral("NO RECEPTORS ENTERED"));
    ASSERT_NE(note, nullptr);
    // With no receptors, the note sits 50 in from the table edge, right on the heading box's
    // bottom.
    EXPECT_EQ(note->x1, 850);
    EXPECT_EQ(note->y1, kHeadingBottom);
    EXPECT_EQ(test::FindPageText(pages[0], kLegend), nullptr);
    const DrawOp* label = test::FindPageText(pages[0], QStringLiteral("24"));
    ASSERT_NE(label, nullptr);
    // The label "24" is centred on 7,750; half of its two 90-twip characters is 90.
    EXPECT_EQ(label->x1, 7750 - 90);
    EXPECT_EQ(label->y1, 10970);
}

TEST_F(ReceptorListPageTest, BreaksOnlyBetweenRowsAndTheLegendFollowsTheLastRowWhereverItEnds)
{
    struct Case {
        int rows;
        std::size_t pages;
        float legendTop;
    };
    // The 34th row ends at 10,932, past the limit: a break when a row follows, none when it is
    // the last, and the legend stays under it.
    const Case cases[] = {
        {1, 1, kFirstRow + kRowHeight}, {34, 1, kFirstRow + 34 * kRowHeight}, {35, 2, kFirstRow + kRowHeight}};
    for (const Case& c : cases) {
        Wells(c.rows);
        const std::vector<RecordedPage> pages = Print();
        ASSERT_EQ(pages.size(), c.pages) << c.rows;
        const DrawOp* legend = test::FindPageText(pages.back(), kLegend);
        ASSERT_NE(legend, nullptr) << c.rows;
        EXPECT_EQ(legend->x1, 1100);
        EXPECT_EQ(legend->y1, c.legendTop);
        if (c.pages == 2) {
            EXPECT_NE(test::FindPageText(pages[1], QStringLiteral("LIST OF RECEPTORS ENTERED (CONTINUED)")), nullptr);
            EXPECT_NE(test::FindPageText(pages[1], QStringLiteral("24a")), nullptr);
            // On a continuation page, a row's text starts 30 below the row top, and the title
            // moves to "(CONTINUED)" with label "24a".
            EXPECT_EQ(test::FindPageText(pages[1], QStringLiteral("DW-35"))->y1, kFirstRow + 30);
            EXPECT_EQ(test::FindPageText(pages[0], QStringLiteral("LIST OF RECEPTORS ENTERED"))->y1, 800);
        }
    }
}

TEST_F(ReceptorListPageTest, CellsAreCutToTheirColumnWithoutEllipsis)
{
    Wells(3);
    site_.DWWReceptors[1].Description = QString(50, QLatin1Char('D'));
    site_.DWWReceptors[2].Description = QStringLiteral("   ");
    site_.DWWReceptors[3].Description = QStringLiteral("  Spring box");
    site_.DWWReceptors[3].ShortLabel = QStringLiteral("DW-3 at the Hansen farm");
    const RecordedPage page = Print()[0];
    // 3,700 twips hold 41 characters of 90 (3,690); the label's 1,600 hold 17.
    EXPECT_NE(test::FindPageText(page, QString(41, QLatin1Char('D'))), nullptr);
    EXPECT_NE(test::FindPageText(page, QStringLiteral("  Spring box")), nullptr);
    EXPECT_NE(test::FindPageText(page, QStringLiteral("DW-3 at the Hanse")), nullptr);
    // Each of the three rows prints one "YES".
    EXPECT_EQ(test::CountPageText(page, QStringLiteral("YES")), 3);
}

TEST_F(ReceptorListPageTest, AFailureShowsDescriptionThenNumber)
{
    Wells(1);
    // A count one higher than the list makes the printer read a missing receptor, which raises
    // error 9. The error is shown as its description followed by its number.
    site_.NumDWWReceptors = 2;  // a count past the list
    RecordingJob job(11520, 15120, metrics_);
    PrtReceptors::PrintReceptorList(job, site_);
    EXPECT_EQ(dialogs_.TakeTexts(), QStringList{QStringLiteral("Subscript out of range, 9")});
}

}  // namespace
}  // namespace strativa
