// Page 6 on the recording surface with the fixed metrics: a letter page's printable area in
// landscape (15,120 by 11,520 twips). Arial 9 is 207 twips a line and 90 a character, so a
// heading block is 761 high and a body row 277; the title line (Arial 10) ends at 1,230.

#include "report/summaries/prelimevalpage.h"

#include "evaluation/evalsites.h"
#include "evaluation/prelimeval.h"
#include "model/project.h"
#include "platform/printjob.h"
#include "processing/pipeline.h"
#include "processing/samplesites.h"
#include "report/pagesupport.h"
#include "support/fixedmetrics.h"
#include "support/golden.h"
#include "support/scripteddialogs.h"

#include <gtest/gtest.h>
#include <algorithm>

namespace strativa {
namespace {

// The pathways heading block starts 100 below the title's 1,230 end and is 761 high (1,330 to
// 2,091). The first body row starts 50 lower, at 2,141.
constexpr float kHeadingTop = 1330, kHeadingBottom = 2091, kFirstRow = 2141, kRow = 277;
// The nine pathway rows end at 2,141 + 9 × 277 = 4,634, and the soil vapour caption sits 200 below
// that.
constexpr float kVapourCaption = kFirstRow + 9 * kRow + 200;  // 4,834
// The caption's 207-twip line plus a 35 gap puts the vapour heading at 4,834 + 242 = 5,076.
constexpr float kVapourHeadingTop = kVapourCaption + 207 + 35;
// The vapour heading block ends at 5,837 and its first row starts 50 lower, at 5,887.
constexpr float kVapourFirstRow = kVapourHeadingTop + 761 + 50;
// The four vapour rows end at 5,887 + 1,108 = 6,995, and the legend starts 100 below, at 7,095.
constexpr float kLegend = kVapourFirstRow + 4 * kRow + 100;

class PrelimEvalPageTest : public ::testing::Test {
protected:
    test::FixedMetrics metrics_;
    test::ScriptedDialogs dialogs_;
    test::RecordedMessages messages_;
    Project project_;

    // Prints page 6 for project_ and checks that nothing was reported or shown and that exactly
    // one job of one page was recorded. The LUST number set here is what the site text
    // "SVA,V-1.20, LUST-42" carries.
    RecordedPage Print()
    {
        project_.site.SiteInfo.LustNumber = QStringLiteral("LUST-42");
        RecordingJob job(11520, 15120, metrics_);
        PrtPrelimEval::PrintPrelimEval(job, project_, messages_.Reporter());
        EXPECT_TRUE(messages_.texts.empty());
        EXPECT_TRUE(dialogs_.TakeTexts().isEmpty());
        EXPECT_EQ(job.Jobs().size(), 1u);
        EXPECT_EQ(job.Jobs().empty() ? 0u : job.Jobs()[0].size(), 1u);
        // Returns an empty page when nothing was recorded, so the failed expectations above are
        // reported instead of indexing an empty job.
        return job.Jobs().empty() || job.Jobs()[0].empty() ? RecordedPage{} : job.Jobs()[0][0];
    }

    // The evaluation the page prints, run once more on the same project.
    VbArray<PathwayEvalRow> Rows()
    {
        VbArray<PathwayEvalRow> rows;
        // Lets tests compare the printed cells with the rows the evaluation produces for the same
        // project.
        PrelimEval::PreliminaryEvaluation(project_, rows, messages_.Reporter());
        return rows;
    }

    // The texts of a band starting at top: the texts whose top lies within it, by x.
    static std::vector<const DrawOp*> TextsBetween(const RecordedPage& page, float top, float bottom)
    {
        std::vector<const DrawOp*> texts;
        for (const DrawOp* op : test::PageTexts(page))
            if (op->y1 > top && op->y1 < bottom) texts.push_back(op);
        return texts;
    }
};

TEST_F(PrelimEvalPageTest, NewProjectMatchesTheGoldenOnOneLandscapePage)
{
    const RecordedPage page = Print();
    EXPECT_EQ(page.orientation, Orientation::Landscape);
    EXPECT_TRUE(test::MatchesGolden(QStringLiteral("prelimevalpage"), test::RecordedText({page})));
}

TEST_F(PrelimEvalPageTest, TitleTablesCaptionLegendAndLabelFollowEachOther)
{
    const RecordedPage page = Print();
    const DrawOp* title = test::FindPageText(page, QStringLiteral("PRELIMINARY PATHWAY EVALUATION REQUIREMENTS"));
    ASSERT_NE(title, nullptr);
    // The title is drawn at 1,000 by 1,000 in bold Arial 10, and its 207... no: Arial 10 line ends
    // at 1,230, which is where the heading offsets begin.
    EXPECT_EQ(title->x1, 1000);
    EXPECT_EQ(title->y1, 1000);
    EXPECT_TRUE(title->font.bold);
    EXPECT_EQ(title->font.size, 10);
    const DrawOp* site = test::FindPageText(page, QStringLiteral("SVA,V-1.20, LUST-42"));
    ASSERT_NE(site, nullptr);
    // The site text is right-aligned in a 1,900-wide slot that ends 1,000 in from the right edge:
    // 15,120 − 1,900 − 1,000 = 12,220.
    EXPECT_EQ(site->x1, 15120 - 1900 - 1000);
    EXPECT_EQ(site->y1, 1000);
    EXPECT_FALSE(site->font.bold);

    // The heading blocks and the rows, each row starting on the rule under the one before,
    // every rule across from 800 to the table's right edge.
    auto ruleEnd = [&](float y) {
        for (const DrawOp& op : page.ops)
            if (op.kind == DrawOp::Kind::Line && op.x1 == 800 && op.y1 == y && op.y2 == y) return op.x2;
        return -1.0f;
    };
    const float pathwaysRight = ruleEnd(kHeadingTop), vapourRight = ruleEnd(kVapourHeadingTop);
    ASSERT_GT(pathwaysRight, 800);
    ASSERT_GT(vapourRight, 800);
    // These are the heading block's bottom rule, the first two row tops and the rule under the
    // ninth row, all as long as the heading's top rule.
    for (float y : {kHeadingBottom, kFirstRow, kFirstRow + kRow, kFirstRow + 9 * kRow})
        EXPECT_EQ(ruleEnd(y), pathwaysRight) << y;
    for (float y : {kVapourHeadingTop + 761, kVapourFirstRow, kVapourFirstRow + 4 * kRow})
        EXPECT_EQ(ruleEnd(y), vapourRight) << y;
    // 50 twips without any rule between a heading block and its first row.
    for (const DrawOp& op : page.ops) {
        // A vertical line crossing 2,116, the middle of the 50-twip gap under the pathways
        // heading, would break the gap.
        if (op.kind == DrawOp::Kind::Line && op.x1 == op.x2) {
            EXPECT_FALSE(op.y1 < kHeadingBottom + 25 && op.y2 > kHeadingBottom + 25) << op.x1;
        }
    }

    const DrawOp* caption = test::FindPageText(page, QStringLiteral("Soil Vapor Pathway"));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->x1, 800);
    EXPECT_EQ(caption->y1, kVapourCaption);
    const char* legend[] = {
        "Pass: Soil maximum concentration <= target level. Fail: Soil maximum > target level. "
        "NSC: No soil data for the chemical. N/A: Chemical not applicable.",
        "PSG: Passed soil gas at soil source. FSG: Failed soil gas at soil source. ",
        "*: distance from the soil sources, or suspected source of petroleum release."};
    for (int i = 0; i < 3; ++i) {
        const DrawOp* line = nullptr;
        for (const DrawOp& op : page.ops)
            if (op.kind == DrawOp::Kind::Text && op.text == QString::fromLatin1(legend[i])) line = &op;
        ASSERT_NE(line, nullptr) << i;
        EXPECT_EQ(line->x1, 800);
        // The three legend lines are 207 apart: 7,095, 7,302 and 7,509.
        EXPECT_EQ(line->y1, kLegend + 207 * i);
        EXPECT_EQ(line->font.size, 9);
    }
    const DrawOp* label = test::FindPageText(page, QStringLiteral("6"));
    ASSERT_NE(label, nullptr);
    // The page label is centred on 7,560, half of 15,120; half of one 90-twip character is 45.
    EXPECT_EQ(label->x1, 7560 - 45);
    EXPECT_EQ(label->y1, 10320);
}

TEST_F(PrelimEvalPageTest, EveryRowWithYesOrNoAndEveryColumnAsWideAsItsTexts)
{
    // Groundwater and soil data, so that the soil vapour rows carry their marks.
    test::SetSoilSamples(project_.site,
                         {test::SoilAt(QStringLiteral("SB-1"), test::Day(2019, 5, 1), 0, 0, {"900", "N", "0.5", "3"})});
    test::SetGWSamples(project_.site,
                       {test::WaterAt(QStringLiteral("MW-1"), test::Day(2019, 6, 3), 0, 0, {"1250", "<5", "N", "40"})});
    ASSERT_TRUE(Processing::RecomputeAfterLoad(project_).empty());
    const VbArray<PathwayEvalRow> rows = Rows();
    const RecordedPage page = Print();
    // Table row r shows evaluation row r + 1. Its name sits 50 in from the rule and 35 below the
    // row top, and "YES" appears only for Status 1.
    for (int r = 0; r < 9; ++r) {
        const float top = kFirstRow + r * kRow;
        const std::vector<const DrawOp*> cells = TextsBetween(page, top, top + kRow);
        ASSERT_GE(cells.size(), 2u) << r;
        EXPECT_EQ(cells[0]->text, rows[r + 1].PathwayName);
        EXPECT_EQ(cells[0]->x1, 850);
        EXPECT_EQ(cells[1]->text, rows[r + 1].Status == 1 ? QStringLiteral("YES") : QStringLiteral("NO")) << r;
        EXPECT_EQ(cells[0]->y1, top + 35);
    }
    // Vapour table row r shows evaluation row r + 10 in nine cells, where cells 3 to 8 carry
    // chemical texts 1 to 6.
    for (int r = 0; r < 4; ++r) {
        const float top = kVapourFirstRow + r * kRow;
        const std::vector<const DrawOp*> cells = TextsBetween(page, top, top + kRow);
        ASSERT_EQ(cells.size(), 9u) << r;
        EXPECT_EQ(cells[0]->text, rows[r + 10].PathwayName);
        for (int c = 1; c <= 6; ++c)
            EXPECT_EQ(cells[2 + static_cast<std::size_t>(c)]->text, rows[r + 10].ChemTexts[c]) << r << ' ' << c;
    }

    // Each column 300 twips wider than its widest text, the texts 50 in from its left rule.
    auto edgesFromTexts = [&](float top, float bottom, int columns) {
        std::vector<float> edges = {800};
        for (int j = 0; j < columns; ++j) {
            std::size_t widest = 0;
            for (const DrawOp* op : TextsBetween(page, top, bottom))
                if (op->x1 == edges.back() + 50) widest = std::max(widest, static_cast<std::size_t>(op->text.size()));
            edges.push_back(edges.back() + 90.0f * static_cast<float>(widest) + 300);
        }
        return edges;
    };
    const std::vector<float> pathways = edgesFromTexts(kHeadingTop, kFirstRow + 9 * kRow, 3);
    const std::vector<float> vapour = edgesFromTexts(kVapourHeadingTop, kVapourFirstRow + 4 * kRow, 9);
    const std::vector<float> rules = test::VerticalRuleXs(page);
    // Each derived edge, including each table's right edge, must coincide with a vertical rule on
    // the page.
    for (const std::vector<float>* edges : {&pathways, &vapour})
        for (float x : *edges)
            EXPECT_NE(std::find(rules.begin(), rules.end(), x), rules.end()) << x;
    // The right-hand rule of each table must span its first body row.
    EXPECT_TRUE(test::HasPageLine(page, pathways[3], kFirstRow, pathways[3], kFirstRow + kRow));
    EXPECT_TRUE(test::HasPageLine(page, vapour[9], kVapourFirstRow, vapour[9], kVapourFirstRow + kRow));
}

TEST_F(PrelimEvalPageTest, AnEvaluationCutShortEndsThePageWithOneMessageBeforeAnythingIsDrawn)
{
    // The visual inspection answers 3 to 5 missing: the evaluation stops after row 6 with its
    // own message, and the pathways table then lacks rows 7 to 9.
    test::SetSoilMax(project_, 2, 0.1f);
    test::SetGWMax(project_, 1, 1);
    project_.site.SWBGUPresent = 1;
    project_.site.SWBGUAnswers.Redim(2);
    project_.site.SWBGUAnswers[1] = 1;
    project_.site.SWBGUAnswers[2] = 1;
    RecordingJob job(11520, 15120, metrics_);
    PrtPrelimEval::PrintPrelimEval(job, project_, messages_.Reporter());
    // The error is reported once, prefixed with the evaluation's procedure name and carrying
    // number 9.
    EXPECT_EQ(messages_.texts,
              std::vector<QString>{QStringLiteral("PrelimEval.PreliminaryEvaluation, Subscript out of range, 9")});
    const auto shown = dialogs_.TakeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, QStringLiteral("Subscript out of range, 9"));
    EXPECT_EQ(shown[0].title, QString::fromLatin1(kDefaultTitle));
    // No job is left open, and any page that was started is blank.
    EXPECT_FALSE(job.JobOpen());
    for (const std::vector<RecordedPage>& pages : job.Jobs())
        for (const RecordedPage& page : pages)
            EXPECT_TRUE(page.ops.empty());
}

}  // namespace
}  // namespace strativa
