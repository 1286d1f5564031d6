// The granular monitoring plan's printed page on the recording surface with fixed metrics
// (a 9-point line is 207 twips, so a boxed row is 267 twips high and a page of Letter
// paper less 0.25-inch margins has its bottom limit at 14120 and its label at 14370): the
// page heading on every page, the tables one after another, the page breaks, "NONE" for a
// table without wells and texts cut to their columns.

#include "plans/prtgrangwmonplan.h"

#include "evaluation/classcodes.h"
#include "evaluation/evalsites.h"
#include "platform/printerdevice.h"
#include "support/fixedmetrics.h"
#include "support/golden.h"
#include "support/scripteddialogs.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

namespace strativa {
namespace {

constexpr int kBenzene = 1;
constexpr float kLabelTop = 14370;  // the bottom limit 14120 plus 250

// A granular site whose Benzene plan lists `wells` E wells of the protected groundwater
// source, MW-1 to MW-n, each with its PGWS row. With a drinking water well label, MW-1 is
// also that well's T well, so MW-1 has three rows.
Project PlanProject(int wells, const QString& drinkingWell = QString())
{
    Project p;
    p.site.SiteInfo.LustNumber = QStringLiteral("LUST-7");
    for (int i = 1; i <= wells; ++i) {
        const int w = test::AddWell(p, 100.0f * static_cast<float>(i), 0);
        MWPointRecord& well = p.derived.MWPoints[w];
        test::SetSeries(well, kBenzene, {500});
        well.Chem[kBenzene].LatestText = QStringLiteral("500");
        well.Chem[kBenzene].Label = well.Label;
    }
    test::SetGWMax(p, kBenzene, 500);
    if (!drinkingWell.isEmpty()) {
        test::AppendTo(p.site.NumDWWReceptors, p.site.DWWReceptors, test::WellReceptor(drinkingWell, 0, 1000));
        p.site.GWIReceptorWellPairs.Redim(1);
        p.site.GWIReceptorWellPairs[1] = {p.site.DWWReceptors[1].Key, ReceptorType::DWW, WellRole::T, kBenzene, 100, 0};
    }
    return p;
}

class GranPlanPageTest : public ::testing::Test {
protected:
    const std::vector<RecordedPage>& Print(Project& p, std::initializer_list<int> columns)
    {
        VbArray<std::int32_t> selection(6);
        for (int c : columns)
            selection[c] = 1;
        PrtGranGWMonPlan::PrintGranGWMonPlan(job_, p, selection);
        EXPECT_EQ(job_.Jobs().size(), 1u);
        return job_.Jobs().at(0);
    }

    // The texts printed at x, in drawing order, the empty ones left out.
    static std::vector<std::string> TextsAt(const RecordedPage& page, float x)
    {
        std::vector<std::string> out;
        for (const DrawOp& op : page.ops)
            if (op.kind == DrawOp::Kind::Text && op.x1 == x && !op.text.isEmpty()) out.push_back(op.text.toStdString());
        return out;
    }

    static std::string Label(const RecordedPage& page)
    {
        std::string label;
        for (const DrawOp& op : page.ops)
            if (op.kind == DrawOp::Kind::Text && op.y1 == kLabelTop) label += op.text.toStdString();
        return label;
    }

    // The lowest horizontal rule across the table.
    static float LowestRule(const RecordedPage& page)
    {
        float lowest = 0;
        for (const DrawOp& op : page.ops)
            if (op.kind == DrawOp::Kind::Line && op.y1 == op.y2 && op.x1 == 1000 && op.x2 == 11500)
                lowest = std::max(lowest, op.y1);
        return lowest;
    }

    test::ScriptedDialogs dialogs_;
    test::FixedMetrics metrics_;
    RecordingJob job_{11520, 15120, metrics_};
};

TEST_F(GranPlanPageTest, ThreeTablesOnOnePageMatchTheGoldenPage)
{
    // The drinking water well's text is wider than its column and is cut to 38 characters of
    // 90 twips, below the column's 3600 less 150.
    Project p = PlanProject(2, QStringLiteral("DW-1 beside the old creamery on Route 9"));
    const auto& pages = Print(p, {0, 1, 2});
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].orientation, Orientation::Portrait);
    EXPECT_EQ(TextsAt(pages[0], 1000),
              (std::vector<std::string>{"Granular Bedrock, Groundwater Monitoring Plan   SVA,V-1.20, LUST-7", "SUMMARY",
                                        "BENZENE", "TOLUENE"}));
    EXPECT_EQ(TextsAt(pages[0], 4500),  // receptor texts of column 2
              (std::vector<std::string>{
                  "Receptor", "Type/Short/Description", "PGWS/PGWS/PGWS", "DWW/DW-1 beside the old creamery on Ro",
                  "PGWS/PGWS/PGWS", "Receptor", "Type/Short/Description", "PGWS/PGWS/PGWS",
                  "DWW/DW-1 beside the old creamery on Ro", "PGWS/PGWS/PGWS", "Receptor", "Type/Short/Description"}));
    EXPECT_TRUE(test::MatchesGolden(QStringLiteral("granplanpage"), test::RecordedText(pages)));
}

TEST_F(GranPlanPageTest, NothingCheckedPrintsThePageHeadingAlone)
{
    Project p = PlanProject(2);
    const auto& pages = Print(p, {});
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_EQ(pages[0].ops.size(), 3u);  // title, rule, label
    EXPECT_EQ(Label(pages[0]), "22");
    EXPECT_EQ(pages[0].ops[1].kind, DrawOp::Kind::Line);
    EXPECT_FALSE(job_.JobOpen());
}

// Where the tables break: the page label of every page, the texts of the label column (the
// column headings, each well, NONE) and the table names.
struct BreakCase {
    const char* name;
    int wells;
    bool drinkingWell;
    std::initializer_list<int> columns;
    std::vector<std::string> labels;
    std::vector<std::vector<std::string>> names;  // per page
    std::vector<std::size_t> firstColumnTexts;    // per page: how many texts in the label column
};

TEST_F(GranPlanPageTest, BreaksRepeatTheHeadingsAndLabelTheContinuations)
{
    const BreakCase cases[] = {
        // 46 rows: the last one ends at 14189, past the limit, and stays: no page for nothing.
        {"last row past the limit", 23, false, {kBenzene}, {"22"}, {{"BENZENE"}}, {2 + 23}},
        // 47 rows: row 46 ends past the limit and row 47 moves on under repeated headings.
        {"row before the last past the limit",
         23,
         true,
         {kBenzene},
         {"22", "22a"},
         {{"BENZENE"}, {"BENZENE"}},
         {2 + 23, 2}},
        // 80 rows: 46, then 34 under the repeated headings.
        {"a long table", 40, false, {kBenzene}, {"22", "22a"}, {{"BENZENE"}, {"BENZENE"}}, {2 + 23, 2 + 17}},
        // The Summary's 40 rows end at 12587: the Benzene headings fit under them, and three
        // Benzene rows follow before the break.
        {"second table starts under the first",
         20,
         false,
         {0, kBenzene},
         {"22", "22a"},
         {{"SUMMARY", "BENZENE"}, {"BENZENE"}},
         {2 + 20 + 2 + 2, 2 + 18}},
        // 42 rows end at 13121, and 13121 + 5 x 207 + 100 passes the limit: a new page.
        {"second table's headings do not fit",
         21,
         false,
         {0, kBenzene},
         {"22", "22a"},
         {{"SUMMARY"}, {"BENZENE"}},
         {2 + 21, 2 + 21}},
        {"a table without wells", 0, false, {kBenzene}, {"22"}, {{"BENZENE"}}, {3}},
    };
    for (const BreakCase& c : cases) {
        RecordingJob job(11520, 15120, metrics_);
        Project p = PlanProject(c.wells, c.drinkingWell ? QStringLiteral("DW-1") : QString());
        VbArray<std::int32_t> selection(6);
        for (int col : c.columns)
            selection[col] = 1;
        PrtGranGWMonPlan::PrintGranGWMonPlan(job, p, selection);
        ASSERT_EQ(job.Jobs().size(), 1u) << c.name;
        const auto& pages = job.Jobs()[0];
        ASSERT_EQ(pages.size(), c.labels.size()) << c.name;
        for (std::size_t i = 0; i < pages.size(); ++i) {
            EXPECT_EQ(Label(pages[i]), c.labels[i]) << c.name << " page " << i + 1;
            std::vector<std::string> names = TextsAt(pages[i], 1000);
            EXPECT_EQ(names.front(), "Granular Bedrock, Groundwater Monitoring Plan   SVA,V-1.20, LUST-7") << c.name;
            names.erase(names.begin());
            EXPECT_EQ(names, c.names[i]) << c.name << " page " << i + 1;
            EXPECT_EQ(TextsAt(pages[i], 1100).size(), c.firstColumnTexts[i]) << c.name << " page " << i + 1;
        }
    }
}

TEST_F(GranPlanPageTest, TheRowsThatBreakAndTheRowsThatStay)
{
    // 47 rows: row 46 ends at 14189 and is finished on page 1; row 47, the E row of MW-23,
    // opens page 2 right under the repeated headings (the box of a row starts at 1907).
    Project p = PlanProject(23, QStringLiteral("DW-1"));
    const auto& pages = Print(p, {kBenzene});
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(LowestRule(pages[0]), 14189.0f);
    EXPECT_EQ(TextsAt(pages[1], 1100), (std::vector<std::string>{"MW", "Label"}));
    EXPECT_EQ(TextsAt(pages[1], 8900), (std::vector<std::string>{"Well", "Type", "E"}));
    EXPECT_EQ(LowestRule(pages[1]), 1907.0f + 267.0f);
}

TEST_F(GranPlanPageTest, AFailureIsReportedDescriptionFirstAndTheJobKeepsItsPages)
{
    Project p = PlanProject(2);
    VbArray<std::int32_t> selection(2);  // columns 3 to 6 missing
    selection[kBenzene] = 1;
    PrtGranGWMonPlan::PrintGranGWMonPlan(job_, p, selection);
    EXPECT_EQ(dialogs_.TakeTexts(), QStringList{QStringLiteral("Subscript out of range, 9")});
    ASSERT_EQ(job_.Jobs().size(), 1u);
    EXPECT_EQ(TextsAt(job_.Jobs()[0][0], 1000).back(), "BENZENE");
}

// With the printer's own fonts every cell text ends left of its column's right rule, and
// every text of the boxes, headings included, keeps 50 twips or more from both its rules.
TEST_F(GranPlanPageTest, RealFontsKeepEveryTextInsideItsColumn)
{
    RecordingJob job(11520, 15120, PrinterDevice::Instance().Metrics());
    Project p = PlanProject(30, QStringLiteral("DW-1 beside the old creamery on Route 9 north of the river"));
    VbArray<std::int32_t> selection(6);
    selection[0] = selection[kBenzene] = 1;
    PrtGranGWMonPlan::PrintGranGWMonPlan(job, p, selection);
    ASSERT_EQ(job.Jobs().size(), 1u);
    const float edges[] = {1000, 3200, 4400, 8000, 8800, 9500, 10500, 11500};
    const FontMetricsSource& metrics = PrinterDevice::Instance().Metrics();
    int cells = 0;
    std::vector<std::string> headings;
    for (const RecordedPage& page : job.Jobs()[0]) {
        EXPECT_EQ(Label(page).substr(0, 2), "22");
        for (const DrawOp& op : page.ops) {
            if (op.kind != DrawOp::Kind::Text || op.font.size != 9) continue;
            const float right = op.x1 + metrics.TextWidthTwips(op.font, op.text);
            for (int i = 0; i < 7; ++i) {
                if (op.x1 <= edges[i] || op.x1 >= edges[i + 1]) continue;
                if (op.x1 == edges[i] + 100) {
                    ++cells;
                    EXPECT_LT(right, edges[i + 1]) << op.text.toStdString();
                } else {
                    headings.push_back(op.text.toStdString());
                }
                EXPECT_GE(op.x1, edges[i] + 50) << op.text.toStdString();
                EXPECT_LE(right, edges[i + 1] - 50) << op.text.toStdString();
            }
        }
    }
    EXPECT_GT(cells, 100);
    // The two columns whose headings are too wide to start where the cells' texts start; both
    // lines of a column start together.
    EXPECT_EQ(std::set<std::string>(headings.begin(), headings.end()),
              (std::set<std::string>{"Chemical", "Risk", "Target", "Level(ug/L)"}));
    EXPECT_GE(job.Jobs()[0].size(), 2u);
}

}  // namespace
}  // namespace strativa
