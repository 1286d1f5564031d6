// Pages 22 (non-granular monitoring plan) and 23 (water-supply-well monitoring plan) on
// the recording surface with the fixed metrics: a letter page's printable area in portrait
// (11,520 by 15,120 twips), so the bottom limit is 14,120 and the labels' top 14,370.
// Times New Roman 11 is 253 twips a line and 110 a character (121 bold); Arial 10 is 230
// a line and 100 a character, Arial 11 253.

#include "plans/nongranplanpage.h"
#include "plans/wssplanpage.h"

#include "evaluation/results.h"
#include "processing/deriveddata.h"
#include "support/fixedmetrics.h"
#include "support/golden.h"
#include "support/scripteddialogs.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace strativa {
namespace {

// The printable area of the page, in twips.
constexpr float kWidth = 11520, kHeight = 15120;
// The bottom limit of 14,120 (1,000 above the printable area's bottom edge) plus 250: 14,370.
constexpr float kLabelTop = 15120 - 1000 + 250;

std::vector<const DrawOp*> TextOps(const RecordedPage& page)
{
    std::vector<const DrawOp*> texts;
    // Empty texts are skipped, so spacer draws never count as lines. The pointers point into
    // page.ops and stay valid only while that page lives.
    for (const DrawOp& op : page.ops)
        if (op.kind == DrawOp::Kind::Text && !op.text.isEmpty()) texts.push_back(&op);
    return texts;
}

const DrawOp* FindText(const RecordedPage& page, const QString& text)
{
    // Returns the first match in page order, or null when none exists; later draws of the same
    // text are ignored.
    for (const DrawOp* op : TextOps(page))
        if (op->text == text) return op;
    return nullptr;
}

bool HasLine(const RecordedPage& page, float x1, float y1, float x2, float y2)
{
    for (const DrawOp& op : page.ops)
        if (op.kind == DrawOp::Kind::Line && op.x1 == x1 && op.y1 == y1 && op.x2 == x2 && op.y2 == y2) return true;
    return false;
}

// The texts whose left edge is x and whose top lies from top to below bottom, in page order.
std::vector<QString> TextsAt(const RecordedPage& page, float x, float top = 0, float bottom = 1e9f)
{
    std::vector<QString> texts;
    for (const DrawOp* op : TextOps(page))
        if (op->x1 == x && op->y1 >= top && op->y1 < bottom) texts.push_back(op->text);
    return texts;
}

// The block's heading, used to locate the block on each page.
const QString kBlockHeading =
    QStringLiteral("Justification for Wells Not Monitored, or Not Used for Risk Classification");

// The lines of page 22's text block: left-aligned under the block heading.
std::vector<QString> BlockLines(const RecordedPage& page)
{
    const DrawOp* heading = FindText(page, kBlockHeading);
    // The search starts one twip below the heading's top, so only lines drawn lower than the
    // heading count; returns an empty list when the page has no block heading.
    return heading ? TextsAt(page, 1050, heading->y1 + 1) : std::vector<QString>{};
}

int WellRows(const RecordedPage& page)
{
    int rows = 0;
    // Counts every text at x 1,050 that starts with "MW-", so it assumes the default prefix and no
    // justification line starting with "MW-"; the tests that call it leave the justification
    // empty.
    for (const QString& text : TextsAt(page, 1050))
        rows += text.startsWith(QStringLiteral("MW-")) ? 1 : 0;
    return rows;
}

void SetWells(Project& p, int count, const QString& prefix = QStringLiteral("MW-"))
{
    p.derived.NumMWPoints = static_cast<std::int16_t>(count);
    p.derived.MWPoints.Redim(count);
    // Well i sits at X = 100 i, Y = 50.5, so MW-2 is at (200, 50.5) and MW-3 at (300, 50.5).
    for (int i = 1; i <= count; ++i) {
        p.derived.MWPoints[i].Label = prefix + QString::number(i);
        p.derived.MWPoints[i].X = 100.0f * static_cast<float>(i);
        p.derived.MWPoints[i].Y = 50.5f;
    }
}

VbArray<XYPoint> Points(const std::vector<XYPoint>& points)
{
    // Same 1-based layout as the window test's helper: {a, b} fills indexes 1 and 2.
    VbArray<XYPoint> list(static_cast<int>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i)
        list[static_cast<int>(i) + 1] = points[i];
    return list;
}

class PlanPagesTest : public ::testing::Test {
protected:
    std::vector<RecordedPage> PrintNonGranular()
    {
        // Each print call is expected to produce exactly one job; an empty result is returned when
        // there is none, so the callers' size assertions fail cleanly instead of indexing into
        // nothing.
        RecordingJob job(kWidth, kHeight, metrics_);
        PrtNonGranGWMonPlan::PrtNonGranGWMonPlan(job, project_);
        EXPECT_TRUE(dialogs_.TakeMessages().empty());
        EXPECT_EQ(job.Jobs().size(), 1u);
        return job.Jobs().empty() ? std::vector<RecordedPage>{} : job.Jobs()[0];
    }

    std::vector<RecordedPage> PrintWaterSupply()
    {
        RecordingJob job(kWidth, kHeight, metrics_);
        std::vector<QString> messages;
        // Messages passed to the callback are collected here and must stay empty, together with
        // any dialog messages.
        PrtWSSGWMonitoringPlan::PrintWSSMonitoringPlan(job, project_,
                                                       [&messages](const QString& m) { messages.push_back(m); });
        EXPECT_TRUE(messages.empty());
        EXPECT_TRUE(dialogs_.TakeMessages().empty());
        EXPECT_EQ(job.Jobs().size(), 1u);
        return job.Jobs().empty() ? std::vector<RecordedPage>{} : job.Jobs()[0];
    }

    // metrics_ supplies the fixed font measurements described above, and dialogs_ captures message
    // boxes so the tests can take and check them.
    test::FixedMetrics metrics_;
    test::ScriptedDialogs dialogs_;
    Project project_;
};

// --- Page 22 ---------------------------------------------------------------------------------

TEST_F(PlanPagesTest, NonGranularPageShowsTheMarksOfTheStoredLocationsAndTheJustification)
{
    project_.site.SiteInfo.LustNumber = QStringLiteral("LUST-42");
    SetWells(project_, 3);
    // A label of 30 characters is 3,300 twips: cut to the 26 (2,860) that stay below 2,900.
    project_.derived.MWPoints[3].Label = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123");
    // MW-2 not monitored; the risk-classification point lies 5.19 ft off MW-3, so it shows YES.
    project_.site.NonGranNotMonitoredXY = Points({{201, 50.5f}});
    // The not-monitored point at X 201 is 1 ft off MW-2 (X 200) and still marks it NO, while this
    // point, 5.19 ft off MW-3 (X 300), marks nothing.
    project_.site.NonGranNotRiskClassXY = Points({{305.19f, 50.5f}});
    // Two CRLF pairs inside the text and two at its end.
    project_.site.NonGranMonPlanJustification = QStringLiteral("MW-2 is ''dry''.\r\n\r\nIts screen is silted.\r\n\r\n");
    const std::vector<RecordedPage> pages = PrintNonGranular();
    ASSERT_EQ(pages.size(), 1u);
    const RecordedPage& page = pages[0];
    EXPECT_EQ(page.orientation, Orientation::Portrait);

    // Site tag ending 1,000 twips from the right edge, then the title, both bold.
    const DrawOp* tag = FindText(page, QStringLiteral("SVA,V-1.20, LUST-42"));
    ASSERT_NE(tag, nullptr);
    // The tag has 19 bold characters at 121 twips each, 2,299 in all, so 11,520 - 2,299 - 1,000 =
    // 8,221, which puts its right edge at 10,520.
    EXPECT_EQ(tag->x1, 11520 - 19 * 121 - 1000);
    EXPECT_EQ(tag->y1, 600);
    const DrawOp* title = FindText(
        page, QStringLiteral("Non-Granular Bedrock, Groundwater Monitoring Plan and Risk Classification Plan   "));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->x1, 1000);
    // One Times line (253 twips) below the tag: 600 + 253.
    EXPECT_EQ(title->y1, 853);
    EXPECT_TRUE(title->font.bold);
    // The label centred between the margins 1,000 and 10,520.
    const DrawOp* label = FindText(page, QStringLiteral("22"));
    ASSERT_NE(label, nullptr);
    // "22" is 220 twips wide, so it starts at 5,650 to be centred on 5,760, the midpoint of 1,000
    // and 10,520.
    EXPECT_EQ(label->x1, 5760 - 110);
    EXPECT_EQ(label->y1, kLabelTop);
    EXPECT_FALSE(label->font.bold);

    // Column headings boxed from 1,186 to 1,782; rows of 313 twips below.
    EXPECT_TRUE(HasLine(page, 1000, 1186, 11000, 1186));
    EXPECT_TRUE(HasLine(page, 1000, 1782, 11000, 1782));
    // The first column's heading has two lines, both at x 1,100 inside the heading box.
    EXPECT_EQ(TextsAt(page, 1100, 1186, 1782), (std::vector<QString>{"Well", "Label"}));
    EXPECT_EQ(TextsAt(page, 1050, 1782, 1782 + 3 * 313),
              (std::vector<QString>{"MW-1", "MW-2", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"}));
    const DrawOp* mw2 = FindText(page, QStringLiteral("MW-2"));
    ASSERT_NE(mw2, nullptr);
    // Row 2 starts at 1,782 + 313 = 2,095, and its text sits 30 below that, at 2,125.
    EXPECT_EQ(mw2->y1, 1782 + 313 + 30);
    std::vector<QString> marks;
    for (const DrawOp* op : TextOps(page))
        if (op->text == "YES" || op->text == "NO") marks.push_back(op->text);
    // Two marks per row in page order, Monitor before Risk: MW-1 YES YES, MW-2 NO YES, MW-3 YES
    // YES.
    EXPECT_EQ(marks, (std::vector<QString>{"YES", "YES", "NO", "YES", "YES", "YES"}));

    // The block: its heading 100 below the table, then the rules paragraph, one empty line,
    // the justification with its empty line kept and its trailing ones dropped.
    const DrawOp* heading = FindText(page, kBlockHeading);
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->x1, 1100);
    // Three rows end at 1,782 + 939 = 2,721; the heading box starts 100 lower and its text 30
    // below that: 2,851.
    EXPECT_EQ(heading->y1, 1782 + 3 * 313 + 100 + 30);
    const std::vector<QString> block = BlockLines(page);
    ASSERT_GE(block.size(), 5u);
    // The first lines of the block belong to the rules paragraph; the last four are the blank
    // separator, then the justification with its inner empty line drawn as a single space.
    EXPECT_EQ(std::vector<QString>(block.end() - 4, block.end()),
              (std::vector<QString>{" ", "MW-2 is ''dry''.", " ", "Its screen is silted."}));

    // Compares the full recorded text of the page against the stored golden file.
    EXPECT_TRUE(test::MatchesGolden(QStringLiteral("nongranplan"), test::RecordedText(pages)));
}

TEST_F(PlanPagesTest, NonGranularTableAndBlockBreakThePageByTheirOwnRules)
{
    // Rows end at 1,782 + 313 k. The block starts under the table when its heading and three
    // lines (100 + 759 twips) fit above 14,120, else on a new page whose heading begins at
    // 800; the rules paragraph (four lines) started under 36 rows runs over to a page whose
    // heading begins at 600. The last row never breaks the page, however low it ends.
    struct Case {
        // The number of wells given to SetWells.
        int wells;
        // The number of pages expected in the job.
        int pages;
        // How many well rows page 22 holds.
        int rowsOnFirstPage;
        // Whether the block heading is drawn on page 22.
        bool blockOnFirstPage;
        float secondPageTop;     // the top of the site tag on page 22a
        bool tableOnSecondPage;  // column headings and rows repeated there
    };
    // Traced: 30 rows end at 11,172 and the whole block fits; 36 end at 13,050, and 13,050 + 859 =
    // 13,909 fits, so the heading stays on page 22 while the rules overflow; 37 end at 13,363, and
    // 13,363 + 859 = 14,222 does not fit, so the block moves to a new page; 40 rows end at 14,302,
    // below the limit, and still stay on page 22.
    const Case cases[] = {
        {30, 1, 30, true, 0, false},    {36, 2, 36, true, 600, false}, {37, 2, 37, false, 800, false},
        {40, 2, 40, false, 800, false}, {41, 2, 40, false, 600, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wells);
        // The project is reset for each case so wells from an earlier case do not carry over.
        project_ = Project();
        SetWells(project_, c.wells);
        const std::vector<RecordedPage> pages = PrintNonGranular();
        // Asserted before pages[1] is read below.
        ASSERT_EQ(static_cast<int>(pages.size()), c.pages);
        EXPECT_EQ(WellRows(pages[0]), c.rowsOnFirstPage);
        EXPECT_NE(FindText(pages[0], QStringLiteral("22")), nullptr);
        EXPECT_EQ(FindText(pages[0], kBlockHeading) != nullptr, c.blockOnFirstPage);
        if (c.pages == 1) continue;
        const RecordedPage& second = pages[1];
        EXPECT_NE(FindText(second, QStringLiteral("22a")), nullptr);
        // FindText compares whole texts, so the "22a" label does not match "22"; the continuation
        // page carries only its own label.
        EXPECT_EQ(FindText(second, QStringLiteral("22")), nullptr);
        const DrawOp* tag = FindText(second, QStringLiteral("SVA,V-1.20, "));
        ASSERT_NE(tag, nullptr);
        EXPECT_EQ(tag->y1, c.secondPageTop);
        EXPECT_NE(FindText(second, kBlockHeading), nullptr);
        EXPECT_EQ(FindText(second, QStringLiteral("Well")) != nullptr, c.tableOnSecondPage);
        // The rows split between the pages add up to the number of wells.
        EXPECT_EQ(WellRows(second), c.wells - c.rowsOnFirstPage);
        if (c.tableOnSecondPage) {
            const DrawOp* row = FindText(second, QStringLiteral("MW-41"));
            ASSERT_NE(row, nullptr);
            // Under the repeated headings the first row sits where page 22's first row does: 1,782
            // + 30.
            EXPECT_EQ(row->y1, 1782 + 30);
        }
    }
}

TEST_F(PlanPagesTest, NonGranularBlockOverflowsIntoANewFrameUnderTheRepeatedHeadings)
{
    // No well: the boxed column headings and no row, then a justification of 60 lines.
    QString text;
    // Sixty numbered lines, each ending in CRLF.
    for (int i = 1; i <= 60; ++i)
        text += QStringLiteral("Line %1\r\n").arg(i);
    project_.site.NonGranMonPlanJustification = text;
    const std::vector<RecordedPage> pages = PrintNonGranular();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(TextsAt(pages[0], 1100, 1186, 1782), (std::vector<QString>{"Well", "Label"}));
    EXPECT_EQ(WellRows(pages[0]), 0);
    // Without wells the printed table has no NONE row, unlike the window's grid.
    EXPECT_EQ(FindText(pages[0], QStringLiteral("NONE")), nullptr);

    // Page 1: the block heading at 1,882; lines from 2,235 on until one ends below 14,120.
    const std::vector<QString> page1 = BlockLines(pages[0]);
    ASSERT_FALSE(page1.empty());
    // The frame's top rule is at 2,195, and the first line sits 40 below it.
    EXPECT_EQ(FindText(pages[0], page1.front())->y1, 2235);
    const DrawOp* last = FindText(pages[0], page1.back());
    ASSERT_NE(last, nullptr);
    // The last line on the page starts at or above 14,120 but ends below it: a line is still drawn
    // as long as its top is within the limit.
    EXPECT_GT(last->y1 + 253, 14120);
    EXPECT_LE(last->y1, 14120);
    // The frame closed 40 twips below the last line, between the margins.
    const float bottom = last->y1 + 253 + 40;
    EXPECT_TRUE(HasLine(pages[0], 1000, bottom, 10520, bottom));
    EXPECT_TRUE(HasLine(pages[0], 1000, 2195, 1000, bottom));
    EXPECT_TRUE(HasLine(pages[0], 10520, 2195, 10520, bottom));

    // Page 2: page heading at 600, block heading 100 under it, the next line in a new frame.
    const RecordedPage& second = pages[1];
    EXPECT_NE(FindText(second, QStringLiteral("22a")), nullptr);
    const DrawOp* tag = FindText(second, QStringLiteral("SVA,V-1.20, "));
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->y1, 600);
    const DrawOp* heading = FindText(second, kBlockHeading);
    ASSERT_NE(heading, nullptr);
    // On the continuation page the block heading's text starts at 1,266.
    EXPECT_EQ(heading->y1, 1136 + 100 + 30);
    const std::vector<QString> page2 = BlockLines(second);
    ASSERT_FALSE(page2.empty());
    // mid(5) drops "Line " (5 characters), leaving the line's number.
    const int lastOnPage1 = page1.back().mid(5).toInt();
    EXPECT_EQ(page2.front(), QStringLiteral("Line %1").arg(lastOnPage1 + 1));
    // 1,236 + 30 + 253 + 30 = 1,549 is the new frame's top rule, which the last check below uses;
    // the first line sits 40 below it, at 1,589.
    EXPECT_EQ(FindText(second, page2.front())->y1, 1236 + 30 + 253 + 30 + 40);
    EXPECT_EQ(page2.back(), QStringLiteral("Line 60"));
    EXPECT_TRUE(HasLine(second, 1000, 1549, 1000, FindText(second, page2.back())->y1 + 253 + 40));
}

TEST_F(PlanPagesTest, NonGranularBlockWithoutJustificationHoldsOnlyTheRules)
{
    // One well and an empty justification.
    SetWells(project_, 1);
    const std::vector<RecordedPage> pages = PrintNonGranular();
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<QString> block = BlockLines(pages[0]);
    ASSERT_FALSE(block.empty());
    EXPECT_TRUE(block.front().startsWith(QStringLiteral("All groundwater monitoring wells must be sampled annually.")));
    // With no justification the rules paragraph ends the block, with no blank separator line after
    // it.
    for (const QString& line : block)
        EXPECT_NE(line.trimmed(), QString()) << "no blank line after the rules";
    EXPECT_TRUE(block.back().endsWith(QStringLiteral("not used for risk classification.")));
}

// --- Page 23 ---------------------------------------------------------------------------------

ReceptorRecord Well(const QString& label, const QString& description, float x, float y, std::int16_t notWithin = 0,
                    std::int16_t within1000 = 0)
{
    // Each receptor is a single point: both ends of its segment are the same coordinates.
    ReceptorRecord r;
    r.ShortLabel = label;
    r.Description = description;
    r.NotWithin = notWithin;
    r.Within1000Ft = within1000;
    r.X1 = r.X2 = x;
    r.Y1 = r.Y2 = y;
    return r;
}

void SetWellReceptors(SiteData& s, const std::vector<ReceptorRecord>& dww, const std::vector<ReceptorRecord>& ndww,
                      const std::vector<ReceptorRecord>& pwsw)
{
    // Sets each list's count and resizes its array to match, then fills it from index 1.
    auto set = [](VbArray<ReceptorRecord>& list, std::int16_t& count, const std::vector<ReceptorRecord>& wells) {
        count = static_cast<std::int16_t>(wells.size());
        list.Redim(count);
        for (std::size_t i = 0; i < wells.size(); ++i)
            list[static_cast<int>(i) + 1] = wells[i];
    };
    set(s.DWWReceptors, s.NumDWWReceptors, dww);
    set(s.NDWWReceptors, s.NumNDWWReceptors, ndww);
    set(s.PWSWReceptors, s.NumPWSWReceptors, pwsw);
}

TEST_F(PlanPagesTest, WaterSupplyPageShowsOneRowPerReceptorAndTheFootnote)
{
    SiteData& s = project_.site;
    s.SiteInfo.LustNumber = QStringLiteral("LUST-42");
    // A label of 20 characters (2,000 twips) is cut to 18 (1,800 < 1,850); the description to 23.
    SetWellReceptors(s,
                     {Well("DW-1", "Farm well", 620, 380, 1), Well("ABCDEFGHIJKLMNOPQRST", "House well", 700.5f, 10)},
                     {Well("IW-1", "Irrigation well at the Riverside Nursery", 540, -120)},
                     {Well("PWS-1", "City well 3", 1450, -300, 0, 1)});
    // Two user entries matched to receptors by type key and coordinate text: one for DW-1 with no
    // Monitor text, and one for PWS-1 whose Monitor is NO.
    s.WSSUserRiskInfo.Redim(2);
    s.WSSUserRiskInfo[1].TypeKey = QStringLiteral("DWW");
    s.WSSUserRiskInfo[1].X = QStringLiteral("620");
    s.WSSUserRiskInfo[1].Y = QStringLiteral("380");
    s.WSSUserRiskInfo[2].TypeKey = QStringLiteral("PWSW");
    s.WSSUserRiskInfo[2].X = QStringLiteral("1450");
    s.WSSUserRiskInfo[2].Y = QStringLiteral("-300");
    s.WSSUserRiskInfo[2].Monitor = QStringLiteral("NO");
    const std::vector<RecordedPage> pages = PrintWaterSupply();
    ASSERT_EQ(pages.size(), 1u);
    const RecordedPage& page = pages[0];

    const DrawOp* title =
        FindText(page, QStringLiteral("Water Supply Wells, Water Monitoring Plan    SVA,V-1.20, LUST-42"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->x1, 900);
    EXPECT_EQ(title->y1, 800);
    EXPECT_TRUE(title->font.bold);
    // Font size 11, bold.
    EXPECT_EQ(title->font.size, 11);
    // Heading box 1,103 to 1,613; the label centred on the table's middle, 5,750.
    EXPECT_TRUE(HasLine(page, 800, 1103, 10700, 1103));
    EXPECT_TRUE(HasLine(page, 800, 1613, 10700, 1613));
    EXPECT_TRUE(HasLine(page, 10700, 1103, 10700, 1613));
    const DrawOp* label = FindText(page, QStringLiteral("23"));
    ASSERT_NE(label, nullptr);
    // "23" is 200 twips wide in Arial 10, so it starts at 5,650 to be centred on 5,750, the
    // midpoint of 800 and 10,700.
    EXPECT_EQ(label->x1, 5750 - 100);
    EXPECT_EQ(label->y1, kLabelTop);

    // Rows of 290 twips from 1,713; the text 30 below each top rule.
    EXPECT_EQ(TextsAt(page, 900, 1713, 1713 + 4 * 290), (std::vector<QString>{"DWW", "DWW", "NDWW", "PWSW"}));
    EXPECT_EQ(TextsAt(page, 1900, 1713), (std::vector<QString>{"DW-1", "ABCDEFGHIJKLMNOPQR", "IW-1", "PWS-1"}));
    // The 40-character description is cut to its first 23 characters, keeping the trailing space.
    const DrawOp* description = FindText(page, QStringLiteral("Irrigation well at the "));
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->x1, 3900);
    EXPECT_EQ(description->y1, 1713 + 2 * 290 + 30);
    std::vector<QString> active, monitor;
    for (const DrawOp* op : TextOps(page)) {
        if (op->y1 < 1713 || op->y1 > 1713 + 4 * 290) continue;
        // Marks are centred, so a mark belongs to a column when its left edge plus half its
        // measured width lands exactly on that column's centre: 6,800 for the active mark and
        // 10,200 for Monitor.
        if (op->x1 + 0.5f * metrics_.TextWidthTwips(op->font, op->text) == 6800) active.push_back(op->text);
        if (op->x1 + 0.5f * metrics_.TextWidthTwips(op->font, op->text) == 10200) monitor.push_back(op->text);
    }
    // DW-1, flagged NotWithin, prints NO; PWS-1, flagged within 1,000 ft, prints YES*.
    EXPECT_EQ(active, (std::vector<QString>{"NO", "YES", "YES", "YES*"}));
    // DW-1's entry has no Monitor text and prints YES; PWS-1's entry says NO; the wells with no
    // entry print NO.
    EXPECT_EQ(monitor, (std::vector<QString>{"YES", "NO", "NO", "NO"}));
    // The closing rule lies at the bottom of row 4: 1,713 + 1,160 = 2,873.
    EXPECT_TRUE(HasLine(page, 800, 1713 + 4 * 290, 10700, 1713 + 4 * 290));

    // The footnote right under the table.
    const DrawOp* footnote = FindText(page, QStringLiteral("YES*: PWSW within 1,000 feet."));
    ASSERT_NE(footnote, nullptr);
    EXPECT_EQ(footnote->x1, 900);
    EXPECT_EQ(footnote->y1, 1713 + 4 * 290);

    EXPECT_TRUE(test::MatchesGolden(QStringLiteral("wssplan"), test::RecordedText(pages)));
}

TEST_F(PlanPagesTest, WaterSupplyTableContinuesUnderTheContinuedTitleButNotAfterItsLastRow)
{
    // Row k ends at 1,713 + 290 k: the 43rd is the first below 14,120.
    for (int receptors : {43, 44}) {
        SCOPED_TRACE(receptors);
        std::vector<ReceptorRecord> wells;
        for (int i = 1; i <= receptors; ++i)
            wells.push_back(Well(QStringLiteral("DW-%1").arg(i), QStringLiteral("Well %1").arg(i), 10.0f * i, 0));
        SetWellReceptors(project_.site, wells, {}, {});
        const std::vector<RecordedPage> pages = PrintWaterSupply();
        // Row 43 ends at 1,713 + 12,470 = 14,183, below the limit, yet as the last row it stays on
        // page 23; with 44 receptors, row 44 moves to a new page.
        ASSERT_EQ(pages.size(), receptors == 43 ? 1u : 2u);
        EXPECT_EQ(TextsAt(pages[0], 1900, 1713).size(), 43u);
        const RecordedPage& last = pages.back();
        const DrawOp* footnote = FindText(last, QStringLiteral("YES*: PWSW within 1,000 feet."));
        ASSERT_NE(footnote, nullptr);
        if (receptors == 43) {
            EXPECT_EQ(footnote->y1, 1713 + 43 * 290);
            continue;
        }
        const DrawOp* title =
            FindText(last, QStringLiteral("Water Supply Wells, Water Monitoring Plan (continued)    SVA,V-1.20, "));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->y1, 800);
        EXPECT_NE(FindText(last, QStringLiteral("23a")), nullptr);
        // The continuation page carries only its own label, "23a".
        EXPECT_EQ(FindText(last, QStringLiteral("23")), nullptr);
        const DrawOp* row = FindText(last, QStringLiteral("DW-44"));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->y1, 1713 + 30);
        EXPECT_TRUE(HasLine(last, 800, 1713, 10700, 1713));
        // The footnote follows the single row on the continuation page: 1,713 + 290.
        EXPECT_EQ(footnote->y1, 1713 + 290);
    }
}

TEST_F(PlanPagesTest, WaterSupplyPageOfASiteWhoseReceptorsWereDeletedSaysThereAreNone)
{
    // A first print with receptors, then a reprint after they are removed, shows that nothing from
    // the earlier print carries over.
    SetWellReceptors(project_.site, {Well("DW-1", "Farm well", 620, 380)}, {}, {Well("PWS-1", "City", 1450, 0)});
    ASSERT_NE(FindText(PrintWaterSupply().at(0), QStringLiteral("DW-1")), nullptr);

    SetWellReceptors(project_.site, {}, {}, {});
    const std::vector<RecordedPage> pages = PrintWaterSupply();
    ASSERT_EQ(pages.size(), 1u);
    const RecordedPage& page = pages[0];
    const DrawOp* none = FindText(page, QStringLiteral("NO WATER SUPPLY WELL RECEPTORS"));
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->x1, 900);
    // 100 below the heading box's bottom rule at 1,613.
    EXPECT_EQ(none->y1, 1613 + 100);
    EXPECT_NE(FindText(page, QStringLiteral("23")), nullptr);
    EXPECT_NE(FindText(page, QStringLiteral("Monitor")), nullptr);
    EXPECT_EQ(FindText(page, QStringLiteral("DW-1")), nullptr);
    EXPECT_EQ(FindText(page, QStringLiteral("PWS-1")), nullptr);
    EXPECT_EQ(FindText(page, QStringLiteral("YES*: PWSW within 1,000 feet.")), nullptr);
}

TEST_F(PlanPagesTest, AFaultEndsEachSectionWithOneMessageInItsOwnForm)
{
    // Counts that promise more elements than the lists hold.
    project_.derived.NumMWPoints = 3;
    // The arrays hold one element while the counts claim more, so reading the second element
    // fails.
    project_.derived.MWPoints.Redim(1);
    project_.site.NumDWWReceptors = 2;
    project_.site.DWWReceptors.Redim(1);
    RecordingJob job(kWidth, kHeight, metrics_);
    PrtNonGranGWMonPlan::PrtNonGranGWMonPlan(job, project_);
    // The non-granular page reports the fault as one bare message, and the water-supply page
    // reports it with the prefix "Error during printing, "; after both the job is no longer open.
    EXPECT_EQ(dialogs_.TakeTexts(), QStringList{QStringLiteral("Subscript out of range, 9")});
    PrtWSSGWMonitoringPlan::PrintWSSMonitoringPlan(job, project_, [](const QString&) {});
    EXPECT_EQ(dialogs_.TakeTexts(), QStringList{QStringLiteral("Error during printing, Subscript out of range, 9")});
    EXPECT_FALSE(job.JobOpen());
}

}  // namespace
}  // namespace strativa
