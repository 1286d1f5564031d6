// Page 7 on the recording surface with the fixed metrics: a letter page's printable area in
// portrait (11,520 by 15,120 twips), bottom limit 14,120, labels' top 14,620. The frame's
// rule lies at 1,410, the column headings end at 2,091, and a title band or a row band is
// one Times New Roman 9 line (207) plus 20 high: 227.

#include "report/summaries/pathwayevaluationspage.h"

#include "evaluation/evalsites.h"
#include "model/project.h"
#include "platform/printjob.h"
#include "report/pagesupport.h"
#include "support/fixedmetrics.h"
#include "support/golden.h"
#include "support/scripteddialogs.h"

#include <gtest/gtest.h>

namespace strativa {
namespace {

constexpr float kFrameRule = 1410, kHeadingsEnd = 2091, kBand = 227;
const QString kGranularTitle = QStringLiteral("GROUNDWATER INGESTION, GW to PWL, GW to SWB (granular)");
const QString kFootnote1 = QStringLiteral(
    "For Water Supply Wells, (YES) in the Receptor column means you have identified a DWW or NDWW as being within "
    "1,000 feet,");
const QString kFootnote2 = QStringLiteral(
    "   or a PWSW as being within 1 mile. (YES*): PWSW within 1,000 feet. PWSWs*: PWSW within 1,000 feet.");
const QString kFootnote3 = QStringLiteral("Conf.: Confirmation Sampling");

class PathwayEvaluationsPageTest : public ::testing::Test {
protected:
    test::FixedMetrics metrics_;
    test::ScriptedDialogs dialogs_;
    Project project_;

    PathwayEvaluationsPageTest() { project_.site.SiteInfo.LustNumber = QStringLiteral("LUST-42"); }

    std::vector<RecordedPage> Print()
    {
        RecordingJob job(11520, 15120, metrics_);
        std::vector<QString> reported;
        PrtPathwayEvaluations::PrtPathwayEvaluations(job, project_,
                                                     [&](const QString& text) { reported.push_back(text); });
        EXPECT_TRUE(reported.empty());
        EXPECT_TRUE(dialogs_.TakeTexts().isEmpty());
        EXPECT_EQ(job.Jobs().size(), 1u);
        return job.Jobs().empty() ? std::vector<RecordedPage>{} : job.Jobs()[0];
    }

    // Granular bedrock with surface water bodies behind the protected groundwater source:
    // the groundwater ingestion section has bodies + 1 rows, and no other section grows.
    void GranularWaterBodies(int bodies)
    {
        project_.site.GeneralOptions.OptBedrockCategory = 1;
        for (int i = 1; i <= bodies; ++i)
            test::AppendTo(project_.site.NumSWBDUBCWReceptors, project_.site.SWBDUBCWReceptors,
                           test::SurfaceWater(QStringLiteral("SW-%1").arg(i), 100.0f * i, 0, 100.0f * i, 50));
    }
};

float TextY(const RecordedPage& page, const QString& text)
{
    const DrawOp* op = test::FindPageText(page, text);
    EXPECT_NE(op, nullptr) << text.toStdString();
    return op ? op->y1 : -1;
}

TEST_F(PathwayEvaluationsPageTest, EmptySiteFitsOnePageThatMatchesTheGolden)
{
    const std::vector<RecordedPage> pages = Print();
    ASSERT_EQ(pages.size(), 1u);
    const RecordedPage& page = pages[0];
    EXPECT_EQ(page.orientation, Orientation::Portrait);
    EXPECT_TRUE(test::MatchesGolden(QStringLiteral("pathwayevaluationspage"), test::RecordedText(pages)));

    // The frame: the site tag ending 50 before the right edge, title and category line at the
    // left edge, the label centred 500 above the foot of the printable area.
    const DrawOp* tag = test::FindPageText(page, QStringLiteral("SVA,V-1.20, LUST-42"));
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->x1 + 19 * 110, 11200);
    EXPECT_EQ(tag->y1, 700);
    EXPECT_EQ(TextY(page, QStringLiteral("STRATIVA, SUMMARY OF PATHWAY EVALUATIONS")), 930);
    const DrawOp* category = test::FindPageText(
        page, QStringLiteral("Bedrock Category: NON-GRANULAR, Groundwater monitoring well at the soil source: NO"));
    ASSERT_NE(category, nullptr);
    EXPECT_EQ(category->x1, 950);
    EXPECT_EQ(category->y1, 1170);
    EXPECT_TRUE(category->font.bold);
    const DrawOp* label = test::FindPageText(page, QStringLiteral("7"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->x1, 6100 - 55);
    EXPECT_EQ(label->y1, 14620);

    // Column edges as a running sum; "RISK" centred over the six classes.
    // (11,200: the legend's right side.)
    const std::vector<float> edges = {950,  1950, 4350, 5050,  5750,  6450,  7150,
                                      7850, 8550, 9050, 10000, 10700, 11200, 11250};
    EXPECT_EQ(test::VerticalRuleXs(page), edges);
    const DrawOp* risk = test::FindPageText(page, QStringLiteral("RISK"));
    ASSERT_NE(risk, nullptr);
    EXPECT_EQ(risk->x1, 6450 - 180);
    EXPECT_EQ(TextY(page, QStringLiteral("Tier 3")), 1874);

    // Five title bands, each followed by its rows: 1, 6, the no-receptor row, 2 and 5.
    const float section1 = kHeadingsEnd;
    const float section3 = section1 + 2 * kBand + 7 * kBand;
    EXPECT_EQ(TextY(page, QStringLiteral("SOIL LEACHING TO GROUNDWATER INGESTION")), section1 + 10);
    EXPECT_EQ(TextY(page, QStringLiteral("WATER SUPPLY WELLS: CLASSIFICATION AT RECEPTOR")), section3 + 10);
    EXPECT_EQ(TextY(page, QStringLiteral("RECEPTORS")), section3 + kBand + 10);
    const float tableEnd = section3 + 2 * kBand + 3 * kBand + 6 * kBand;
    EXPECT_EQ(TextY(page, kFootnote1), tableEnd + 50);
    EXPECT_EQ(TextY(page, kFootnote3), tableEnd + 50 + 2 * 207);
    EXPECT_EQ(TextY(page, QStringLiteral("Corrective Actions:")), tableEnd + 50 + 3 * 207 + 30);
}

TEST_F(PathwayEvaluationsPageTest, RowsBreakAfterTheRowThatCrossesTheLimitAndASectionGoesOnContinued)
{
    // The section's 50th row ends at 2,772 + 50 x 227 = 14,122, past the limit: it is the
    // first page's last row. With 50 rows the section ends there; with 51 it goes on.
    struct Case {
        int bodies;
        bool continued;
    };
    for (const Case c : {Case{49, false}, Case{50, true}}) {
        SCOPED_TRACE(c.bodies);
        project_ = Project();
        GranularWaterBodies(c.bodies);
        const std::vector<RecordedPage> pages = Print();
        ASSERT_EQ(pages.size(), 2u);
        const QString last = QStringLiteral("SW-%1, SW-%1 creek").arg(49);
        EXPECT_EQ(TextY(pages[0], last), 2772 + 49 * kBand + 10);
        EXPECT_TRUE(test::HasPageLine(pages[0], 950, 14122, 11250, 14122));
        EXPECT_NE(test::FindPageText(pages[1], QStringLiteral("7a")), nullptr);
        EXPECT_NE(test::FindPageText(pages[1], QStringLiteral("Type")), nullptr);
        const DrawOp* continued = test::FindPageText(pages[1], kGranularTitle + QStringLiteral(" (continued)"));
        EXPECT_EQ(continued != nullptr, c.continued);
        // On the new page the headings are followed by the continued title or the next section's own.
        const QString next = c.continued ? kGranularTitle + QStringLiteral(" (continued)")
                                         : QStringLiteral("WATER SUPPLY WELLS: CLASSIFICATION AT RECEPTOR");
        EXPECT_EQ(TextY(pages[1], next), kHeadingsEnd + 10);
        EXPECT_EQ(test::CountPageText(pages[1], kGranularTitle), 0);
    }
}

TEST_F(PathwayEvaluationsPageTest, FootnotesAndLegendMoveToAFramedPageWithoutHeadings)
{
    // Rows left for the second page decide where the table ends there: 4,815 + 227 x rows.
    struct Case {
        int rowsOnSecondPage;
        const char* movedText;  // the first text on the third page
        float movedY;
        bool secondRule;  // the rule 50 below the frame's, no column headings
    };
    const Case cases[] = {
        {41, "For Water Supply Wells", kHeadingsEnd + 50, false},  // the table ends past the limit
        {40, "   or a PWSW", kFrameRule + 150, true},              // the second footnote starts past it
        {39, "Conf.: Confirmation Sampling", kFrameRule + 150, true},
        // The footnotes end at 5,486 + 227 x rows: the legend needs 963.9 more above the limit.
        {38, "Corrective Actions:", kFrameRule + 150 + 30, true},  // 14,112
        {34, "Corrective Actions:", kFrameRule + 150 + 30, true},  // 13,204
        {33, nullptr, 0, false},                                   // 12,977
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rowsOnSecondPage);
        project_ = Project();
        GranularWaterBodies(49 + c.rowsOnSecondPage);
        const std::vector<RecordedPage> pages = Print();
        if (!c.movedText) {
            ASSERT_EQ(pages.size(), 2u);
            EXPECT_NE(test::FindPageText(pages[1], QStringLiteral("Corrective Actions:")), nullptr);
            continue;
        }
        ASSERT_EQ(pages.size(), 3u);
        const RecordedPage& third = pages[2];
        EXPECT_NE(test::FindPageText(third, QStringLiteral("7b")), nullptr);
        EXPECT_NE(test::FindPageText(third, QStringLiteral("STRATIVA, SUMMARY OF PATHWAY EVALUATIONS")), nullptr);
        EXPECT_EQ(test::FindPageText(third, QStringLiteral("Type")) != nullptr, !c.secondRule);
        EXPECT_EQ(test::HasPageLine(third, 950, kFrameRule + 50, 11250, kFrameRule + 50), c.secondRule);
        const DrawOp* first = nullptr;
        for (const DrawOp* op : test::PageTexts(third))
            if (!first && op->text.startsWith(QString::fromLatin1(c.movedText))) first = op;
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->y1, c.movedY);
        EXPECT_NE(test::FindPageText(third, QStringLiteral("Corrective Actions:")), nullptr);
    }
}

TEST_F(PathwayEvaluationsPageTest, LongNamesAreCutToTheirColumnAndLongerTextsRunOn)
{
    GranularWaterBodies(0);
    ReceptorRecord well = test::WellReceptor(QStringLiteral("DW-9"), 10, 10);
    well.Description = QStringLiteral("Kitchen tap of the farmhouse across the road");
    test::AppendTo(project_.site.NumDWWReceptors, project_.site.DWWReceptors, well);
    project_.site.SLRCUserInfo.CorrectiveActions = QStringLiteral("1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11");
    const std::vector<RecordedPage> pages = Print();
    ASSERT_EQ(pages.size(), 1u);
    // 25 characters of 90 twips fit below 2,325; the 26th would not.
    EXPECT_NE(test::FindPageText(pages[0], QStringLiteral("DW-9, Kitchen tap of the ")), nullptr);
    EXPECT_NE(test::FindPageText(pages[0], QStringLiteral("1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11")), nullptr);
}

TEST_F(PathwayEvaluationsPageTest, AFailureBeforeTheTableIsReportedAndPrintsNothing)
{
    project_.site.IRCConfirmSampling.Redim(0);  // no entry for the receptor types
    RecordingJob job(11520, 15120, metrics_);
    PrtPathwayEvaluations::PrtPathwayEvaluations(job, project_, {});
    EXPECT_EQ(dialogs_.TakeTexts(), QStringList{QStringLiteral("Subscript out of range, 9")});
    EXPECT_TRUE(job.Jobs().empty());
}

}  // namespace
}  // namespace strativa
