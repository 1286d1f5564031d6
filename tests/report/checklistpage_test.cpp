// The report checklist on the recording surface with the fixed metrics, portrait. Arial 10
// is 100 twips a character and 230 a line; Arial 9 is 90 a character and 207 a line, so the
// maps table's map column is 3,510 + 300 wide, each chemical column 540 + 300, and a dash
// (narrower than 790) is eight hyphens.

#include "report/summaries/checklistpage.h"

#include "model/sitedata.h"
#include "platform/printjob.h"
#include "report/pagesupport.h"
#include "support/fixedmetrics.h"
#include "support/golden.h"
#include "support/scripteddialogs.h"

#include <gtest/gtest.h>

namespace strativa {
namespace {

const QString kBox = QStringLiteral("[   ]");
const QString kDash = QStringLiteral("--------");

class ChecklistPageTest : public ::testing::Test {
protected:
    test::FixedMetrics metrics_;
    test::ScriptedDialogs dialogs_;
    SiteData site_;

    std::vector<RecordedPage> Print(float width = 11520, float height = 15120)
    {
        RecordingJob job(width, height, metrics_);
        PrtBedRockCheckList::PrintBedrockChecklist(job, site_);
        EXPECT_TRUE(dialogs_.TakeTexts().isEmpty());
        EXPECT_EQ(job.Jobs().size(), 1u);
        return job.Jobs().empty() ? std::vector<RecordedPage>{} : job.Jobs()[0];
    }
};

TEST_F(ChecklistPageTest, AnySiteGetsTheSameTwoPagesMatchingTheGolden)
{
    site_.SiteInfo.LustNumber = QStringLiteral("LUST-42");
    const std::vector<RecordedPage> pages = Print();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[1].orientation, Orientation::Portrait);
    EXPECT_TRUE(test::MatchesGolden(QStringLiteral("checklistpage"), test::RecordedText(pages)));

    // The site line ends at the right margin; an empty LUST number leaves the tag and ", ".
    const DrawOp* tag = test::FindPageText(pages[0], QStringLiteral("SVA,V-1.20, LUST-42"));
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->x1, 10720 - 1900);
    site_.SiteInfo.LustNumber.clear();
    EXPECT_EQ(test::FindPageText(Print()[1], QStringLiteral("SVA,V-1.20, "))->x1, 10720 - 1200);
}

TEST_F(ChecklistPageTest, ThePageBreaksAfterTheFlowDirectionMapHoweverShortThePage)
{
    for (float height : {15120.0f, 3000.0f}) {
        const std::vector<RecordedPage> pages = Print(11520, height);
        ASSERT_EQ(pages.size(), 2u) << height;
        const std::vector<const DrawOp*> first = test::PageTexts(pages[0]);
        const std::vector<const DrawOp*> second = test::PageTexts(pages[1]);
        EXPECT_EQ(first.back()->text, QStringLiteral(" Groundwater Flow Direction Map"));
        EXPECT_EQ(test::CountPageText(pages[0], kBox), 30);
        EXPECT_EQ(test::CountPageText(pages[1], kBox), 22);
        // The second title stands where the first does, "(Continued)" 50 twips after it.
        const DrawOp* title = test::FindPageText(pages[1], QStringLiteral("TIER 2 REPORT: BEDROCK CHECKLIST"));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->x1, test::FindPageText(pages[0], title->text)->x1);
        EXPECT_EQ(test::FindPageText(pages[1], QStringLiteral("(Continued)"))->x1, title->x1 + 32 * 154 + 50);
        EXPECT_EQ(test::FindPageText(pages[1], QStringLiteral(" 22."))->y1,
                  test::FindPageText(pages[0], QStringLiteral(" Report Cover Sheet. Signed by certified groundwater "
                                                              "professional and responsible party"))
                      ->y1);
    }
}

TEST_F(ChecklistPageTest, TheLeaderFillsTheRoomBeforeThePageAndThePageEndsAtTheMargin)
{
    // Line 2, " Tier 2 Report - Bedrock Checklist" behind its box and mark, ends at 5,200; the
    // leader starts at 5,250 and must end 50 before the page "2", whose left edge is the
    // width less 900: the room is the width less 6,200.
    struct Case {
        float room;
        int stops;
    };
    const Case cases[] = {{-1, 0}, {0, 0}, {1, 1}, {199, 1}, {200, 2}, {5320, 53}};
    for (const Case& c : cases) {
        const float width = 6200 + c.room;
        const RecordedPage page = Print(width)[0];
        const DrawOp* text = test::FindPageText(page, QStringLiteral(" Tier 2 Report - Bedrock Checklist"));
        ASSERT_NE(text, nullptr);
        const DrawOp* leader = nullptr;
        const DrawOp* pageRef = nullptr;
        for (const DrawOp* op : test::PageTexts(page))
            if (op->y1 == text->y1 && op->text.startsWith(QLatin1Char('.')))
                leader = op;
            else if (op->y1 == text->y1 && op->text == QStringLiteral("2"))
                pageRef = op;
        EXPECT_EQ(leader ? leader->text : QString(), QString(c.stops, QLatin1Char('.'))) << c.room;
        if (leader) {
            EXPECT_NEAR(leader->x1, 5250, 0.01);  // scale units to twips in single precision
        }
        ASSERT_NE(pageRef, nullptr);
        EXPECT_NEAR(pageRef->x1, width - 900, 0.01) << c.room;
    }
}

TEST_F(ChecklistPageTest, TheMapsTableStandsBetweenItsHeadingsWithTheDashesCentred)
{
    const RecordedPage page = Print()[0];
    const std::vector<float> edges = {800, 4610, 5450, 6290, 7130, 7970, 8810, 9650};
    EXPECT_EQ(test::VerticalRuleXs(page), edges);
    // Soil gas dashes E to TEH-WO; leaching, vapour and plastic water line dash X and TEH-WO.
    int dashes = 0;
    for (const DrawOp* op : test::PageTexts(page)) {
        if (op->text != kDash) continue;
        ++dashes;
        const float centre = op->x1 + 360;
        EXPECT_TRUE(centre == 6710 || centre == 7550 || centre == 8390 || centre == 9230) << centre;
    }
    EXPECT_EQ(dashes, 10);

    // 50 below the attachments heading's line, nine rows of 287, "Other Maps:" 200 below.
    const float heading = test::FindPageText(page, QStringLiteral("Bedrock Pathway Assessment Attachments:"))->y1;
    const float top = heading + 230 + 50;
    const float bottom = top + 9 * 287;
    EXPECT_TRUE(test::HasPageLine(page, 800, top, 9650, top));
    EXPECT_TRUE(test::HasPageLine(page, 800, bottom, 9650, bottom));
    EXPECT_EQ(test::FindPageText(page, QStringLiteral("[  ] 1. GW Ingestion - Actual Map"))->x1, 850);
    EXPECT_EQ(test::FindPageText(page, QStringLiteral("[  ] 1. GW Ingestion - Actual Map"))->y1, top + 40 + 287);
    EXPECT_EQ(test::FindPageText(page, QStringLiteral("Other Maps:"))->y1, bottom + 200);
}

}  // namespace
}  // namespace strativa
