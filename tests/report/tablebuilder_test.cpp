// The table builder of the data tables on the recording surface with the fixed metrics
// (a character is 10 twips wide per point, a line 23 twips high per point): heading boxes
// with spanning texts and partial rules, cells placed and struck through one by one, the
// break test at the rounded position plus 100 and the rows grouped by location.

#include "report/tables/tablepage.h"

#include "processing/deriveddata.h"
#include "support/fixedmetrics.h"

#include <gtest/gtest.h>

#include <vector>

namespace strativa {
namespace {

using namespace TablePage;

struct Fixture {
    test::FixedMetrics metrics;
    RecordingJob job{11520, 15120, metrics};
    ReportSection s{job};
    Fixture()
    {
        s.SetUp(Orientation::Portrait, 5120);  // bottom limit 10,000
        s.SetColumnsTwips(1000, {1000, 1000, 1000, 1000});
        s.P().SetFontSize(10);
    }
    const std::vector<DrawOp>& Ops() const { return job.CurrentPage().ops; }
    std::vector<DrawOp> Lines() const
    {
        std::vector<DrawOp> lines;
        for (const DrawOp& op : Ops())
            if (op.kind == DrawOp::Kind::Line) lines.push_back(op);
        return lines;
    }
    const DrawOp* Text(const QString& text) const
    {
        for (const DrawOp& op : Ops())
            if (op.kind == DrawOp::Kind::Text && op.text == text) return &op;
        return nullptr;
    }
};

bool HasLine(const std::vector<DrawOp>& lines, float x1, float y1, float x2, float y2)
{
    for (const DrawOp& op : lines)
        if (op.x1 == x1 && op.y1 == y1 && op.x2 == x2 && op.y2 == y2) return true;
    return false;
}

TEST(TableBuilder, HeadingBoxPlacesTextsAndDrawsSpanningRulesAndVerticalsFromTheirLevels)
{
    Fixture f;
    HeadingBand title;
    title.padBefore = title.padAfter = 25;
    title.lines = {
        {{f.s.Left() + 250, QStringLiteral("Title"), Align::Left}, {f.s.Right(), QStringLiteral("Tag"), Align::Right}}};
    HeadingBand groups;
    groups.padBefore = groups.padAfter = 20;
    groups.lines = {{{f.s.X(2), QStringLiteral("Both")}}};
    groups.ruleFrom = 1;
    groups.ruleTo = 3;
    HeadingBand names;
    names.padBefore = 10;
    names.lineGap = 40;
    names.padAfter = 30;
    names.lines = {{{f.s.C(1), QStringLiteral("A")}, {f.s.C(2), QStringLiteral("B")}},
                   {{f.s.C(3), QStringLiteral("C")}}};

    const float bottom = PrintHeadingBox(f.s, 700, {title, groups, names}, {0, 1, 2, 0});

    // Levels: 700; 700 + 25 + 230 + 25 = 980; 980 + 20 + 230 + 20 = 1250; bottom 1250 + 10 +
    // 230 + 40 + 230 + 30 = 1790.
    EXPECT_EQ(bottom, 1790);
    EXPECT_EQ(f.s.P().CurrentY, 1790);
    ASSERT_NE(f.Text(QStringLiteral("Title")), nullptr);
    EXPECT_EQ(f.Text(QStringLiteral("Title"))->x1, 1250);
    EXPECT_EQ(f.Text(QStringLiteral("Title"))->y1, 725);
    EXPECT_EQ(f.Text(QStringLiteral("Tag"))->x1, 5000 - 300);
    EXPECT_EQ(f.Text(QStringLiteral("Both"))->x1, 3000 - 200);  // centred on edge 2
    EXPECT_EQ(f.Text(QStringLiteral("Both"))->y1, 1000);
    EXPECT_EQ(f.Text(QStringLiteral("A"))->x1, 1500 - 50);
    EXPECT_EQ(f.Text(QStringLiteral("A"))->y1, 1260);
    EXPECT_EQ(f.Text(QStringLiteral("C"))->y1, 1260 + 230 + 40);

    const std::vector<DrawOp> lines = f.Lines();
    ASSERT_EQ(lines.size(), 3u + 5u + 1u);
    EXPECT_TRUE(HasLine(lines, 1000, 700, 5000, 700));
    EXPECT_TRUE(HasLine(lines, 1000, 980, 5000, 980));
    EXPECT_TRUE(HasLine(lines, 2000, 1250, 4000, 1250));  // under the spanning text only
    EXPECT_TRUE(HasLine(lines, 1000, 700, 1000, 1790));
    EXPECT_TRUE(HasLine(lines, 2000, 980, 2000, 1790));
    EXPECT_TRUE(HasLine(lines, 3000, 1250, 3000, 1790));
    EXPECT_TRUE(HasLine(lines, 4000, 700, 4000, 1790));
    EXPECT_TRUE(HasLine(lines, 5000, 700, 5000, 1790));
    EXPECT_TRUE(HasLine(lines, 1000, 1790, 5000, 1790));
}

TEST(TableBuilder, RowPlacesEachCellAndStrikesOnlyTheFlaggedOnes)
{
    Fixture f;
    f.s.P().CurrentY = 2000;
    const float bottom = PrintRow(f.s,
                                  {{1, QStringLiteral("MW-1"), Align::Left},
                                   {2, QStringLiteral("4,800."), Align::Centre, true},
                                   {3, QStringLiteral("<5"), Align::Right},
                                   {4, QStringLiteral("cut me"), Align::Left, true, 400}},
                                  25);

    EXPECT_EQ(bottom, 2000 + 25 + 230 + 25);
    EXPECT_EQ(f.s.P().CurrentY, bottom);
    struct Expected {
        const char* text;
        float x;
        bool struck;
    };
    // Left: edge + 25; centred: centre - width / 2; right: edge - width - 50; the last cell
    // loses characters until it is narrower than 400 twips.
    const Expected cells[] = {
        {"MW-1", 1025, false}, {"4,800.", 2500 - 300, true}, {"<5", 4000 - 200 - 50, false}, {"cut", 4025, true}};
    for (const Expected& e : cells) {
        const DrawOp* op = f.Text(QString::fromLatin1(e.text));
        ASSERT_NE(op, nullptr) << e.text;
        EXPECT_EQ(op->x1, e.x) << e.text;
        EXPECT_EQ(op->y1, 2025) << e.text;
        EXPECT_EQ(op->font.strikethrough, e.struck) << e.text;
    }
    EXPECT_FALSE(f.s.P().Font().strikethrough);
    const std::vector<DrawOp> lines = f.Lines();
    EXPECT_EQ(lines.size(), 2u + 5u);  // the rules across and one at each of the five edges
    EXPECT_TRUE(HasLine(lines, 1000, 2000, 5000, 2000));
    EXPECT_TRUE(HasLine(lines, 1000, 2280, 5000, 2280));
    EXPECT_TRUE(HasLine(lines, 3000, 2000, 3000, 2280));
}

TEST(TableBuilder, BreakTestRoundsThePositionHalfToEvenAndAddsOneHundred)
{
    struct Case {
        float y;
        bool breaks;
    };
    // Bottom limit 10,000: a page breaks when CInt(y) + 100 > 10,000.
    const Case cases[] = {{9899.0f, false}, {9900.0f, false}, {9900.5f, false}, {9900.6f, true},
                          {9901.0f, true},  {9901.5f, true},  {9899.5f, false}};
    for (const Case& c : cases) {
        Fixture f;
        f.s.P().CurrentY = c.y;
        EXPECT_EQ(PastBreak(f.s), c.breaks) << c.y;
    }
}

// Groups of rows 1,000 twips high under a heading that ends at 1,000: rows at 1,000, 2,000,
// ... and the gap of 60 after every group.
struct GroupRun {
    Fixture f;
    std::vector<std::pair<int, float>> rows;  // page and top of every row, in order
    int headings = 0;

    void Run(const std::vector<int>& counts)
    {
        f.s.SetUp(Orientation::Portrait, 15120 - 10000);
        VbArray<LocationSampleList> index(static_cast<int>(counts.size()));
        int sample = 0;
        for (std::size_t g = 0; g < counts.size(); ++g) {
            LocationSampleList& list = index[static_cast<long long>(g) + 1];
            list.Count = static_cast<std::int16_t>(counts[g]);
            list.SampleIndex.Redim(counts[g]);
            for (int j = 1; j <= counts[g]; ++j)
                list.SampleIndex[j] = static_cast<std::int16_t>(++sample);
        }
        auto heading = [&] {
            ++headings;
            f.s.P().CurrentY = 1000;
        };
        heading();
        PrintGroupedRows(
            f.s, index, static_cast<int>(counts.size()),
            [&](int) {
                rows.emplace_back(f.s.n, f.s.P().CurrentY);
                f.s.P().CurrentY += 1000;
            },
            heading);
    }
};

TEST(TableBuilder, GroupedRowsTouchWithinAGroupAndLeaveSixtyTwipsBetweenGroups)
{
    GroupRun run;
    run.Run({2, 1});
    const std::vector<std::pair<int, float>> expected = {{0, 1000}, {0, 2000}, {0, 3060}};
    EXPECT_EQ(run.rows, expected);
}

TEST(TableBuilder, BreakInsideAGroupStartsOnTheHeadingAndAfterAGroupSixtyBelowIt)
{
    // Limit 10,000: the eighth row ends at 9,000, the ninth at 10,000 (+100 > limit).
    GroupRun inside;
    inside.Run({9, 2});
    ASSERT_EQ(inside.rows.size(), 11u);
    EXPECT_EQ(inside.rows[8], std::make_pair(0, 9000.0f));
    EXPECT_EQ(inside.rows[9], std::make_pair(1, 1060.0f));  // the gap after the group's last row
    GroupRun within;
    within.Run({10, 2});
    EXPECT_EQ(within.rows[9], std::make_pair(1, 1000.0f));  // the same group goes on on the heading
    EXPECT_EQ(within.rows[10], std::make_pair(1, 2060.0f));
}

TEST(TableBuilder, TheTablesLastRowMakesNoBreakTest)
{
    GroupRun run;
    run.Run({3, 6});  // the ninth and last row ends at 10,060: past the trigger
    ASSERT_EQ(run.rows.size(), 9u);
    EXPECT_EQ(run.rows.back(), std::make_pair(0, 9060.0f));
    EXPECT_EQ(run.headings, 1);
    EXPECT_EQ(run.f.s.n, 0);
}

}  // namespace
}  // namespace strativa
