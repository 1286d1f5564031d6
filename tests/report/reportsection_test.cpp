#include "report/common/reportsection.h"

#include "support/fixedmetrics.h"

#include <gtest/gtest.h>
#include <QSet>
#include <QStringList>

namespace strativa {
namespace {

TEST(ReportSection, ColumnEdgesAreSinglesBuiltFromCentimetres)
{
    test::FixedMetrics metrics;
    RecordingJob job(11520, 15120, metrics);
    ReportSection s(job);
    s.SetColumns(0.5, {1.3, 2.1, 0.7});
    ASSERT_EQ(s.Columns(), 3);
    // Each edge: the previous single plus the width times 567 in double, then rounded to single.
    const float x0 = static_cast<float>(0.5 * 567);
    const float x1 = static_cast<float>(double(x0) + 1.3 * 567);
    const float x2 = static_cast<float>(double(x1) + 2.1 * 567);
    const float x3 = static_cast<float>(double(x2) + 0.7 * 567);
    EXPECT_EQ(s.X(0), x0);
    EXPECT_EQ(s.X(3), x3);
    EXPECT_EQ(s.Left(), x0);
    EXPECT_EQ(s.Right(), x3);
    EXPECT_EQ(s.C(2), (x1 + x2) / 2);
    EXPECT_EQ(s.X(1), 1020.6f) << "283.5 + 737.1";
}

TEST(ReportSection, PageLabelsCarryTheContinuationLetter)
{
    struct Case {
        int n;
        const char* label;
    };
    // Up to "~" the character of code 96 + n; past it, where the codes run into DEL and the
    // control characters, the continuation's number after a hyphen.
    const Case cases[] = {{0, "10"},   {1, "10a"},    {2, "10b"},    {26, "10z"},    {27, "10{"},
                          {30, "10~"}, {31, "10-31"}, {32, "10-32"}, {300, "10-300"}};
    for (const Case& c : cases)
        EXPECT_EQ(ReportSection::PageLabel(QStringLiteral("10"), c.n), QLatin1String(c.label));
}

TEST(ReportSection, PageLabelsOfALongSectionAreUniqueAndPrintable)
{
    // Page 10 of a large site runs to hundreds of pages.
    QSet<QString> seen;
    for (int n = 0; n <= 300; ++n) {
        const QString label = ReportSection::PageLabel(QStringLiteral("10"), n);
        EXPECT_TRUE(label.startsWith(QStringLiteral("10"))) << n;
        for (const QChar c : label)
            EXPECT_TRUE(c.unicode() > 0x20 && c.unicode() < 0x7F) << n << ": code " << int(c.unicode());
        EXPECT_TRUE(!seen.contains(label)) << label.toStdString();
        seen.insert(label);
    }
}

TEST(ReportSection, SetUpGivesTheScaleAndTheBottomLimitOfTheOrientation)
{
    using Scale = ReportSection::Scale;
    constexpr float cm = 567;
    struct Case {
        const char* name;
        Scale scale;
        Orientation orientation;
        float margin;
        int mode;
        float width, height, limit;
    };
    // One section set up case after case, as a report run sets up one printer section by
    // section: each set-up takes its own scale, whatever the one before left.
    const Case cases[] = {
        {"twips, landscape", Scale::Twips, Orientation::Landscape, 1000, 1, 15120, 11520, 10520},
        {"twips, portrait", Scale::Twips, Orientation::Portrait, 1440, 1, 11520, 15120, 13680},
        {"centimetres, portrait", Scale::Centimetres, Orientation::Portrait, 1, 7, 11520 / cm, 15120 / cm,
         15120 / cm - 1},
        {"centimetres, landscape, no margin", Scale::Centimetres, Orientation::Landscape, 0, 7, 15120 / cm, 11520 / cm,
         11520 / cm},
        {"twips again after centimetres", Scale::Twips, Orientation::Portrait, 1000, 1, 11520, 15120, 14120},
    };
    test::FixedMetrics metrics;
    RecordingJob job(11520, 15120, metrics);
    ReportSection s(job);
    for (const Case& c : cases) {
        s.SetUp(c.orientation, c.margin, c.scale);
        EXPECT_EQ(s.P().ScaleMode(), c.mode) << c.name;
        EXPECT_EQ(s.P().ScaleWidth(), c.width) << c.name;
        EXPECT_EQ(s.P().ScaleHeight(), c.height) << c.name;
        EXPECT_EQ(s.BottomLimit(), c.limit) << c.name;
    }
}

TEST(ReportSection, TheBreakRuleIsStrict)
{
    test::FixedMetrics metrics;
    RecordingJob job(11520, 15120, metrics);
    ReportSection s(job);
    s.SetUp(Orientation::Landscape, 1000);
    EXPECT_FALSE(s.PastBottom(10520));
    EXPECT_TRUE(s.PastBottom(10520.5f));
}

TEST(ReportSection, PlacesTextAndBoxesRows)
{
    test::FixedMetrics metrics;
    RecordingJob job(11520, 15120, metrics);
    ReportSection s(job);
    s.SetUp(Orientation::Portrait, 1000);
    s.P().SetFontSize(10);  // 100 twips a character
    s.SetColumns(1, {2, 2});
    s.P().CurrentY = 500;
    s.PrintCentred(1, QStringLiteral("abcd"));  // centre 1134, width 400
    s.PrintInCell(s.X(1), QStringLiteral("x"));
    s.PrintRightAligned(s.Right(), QStringLiteral("yz"), 50, true);
    s.BoxRow(475, 755);
    s.PrintLabelCentred(QStringLiteral("10a"), 1000, s.BottomLimit() + 250);
    const auto& ops = job.CurrentPage().ops;
    ASSERT_EQ(ops.size(), 3u + 2u + 3u + 1u);
    EXPECT_EQ(ops[0].x1, 1134 - 200);
    EXPECT_EQ(ops[1].x1, s.X(1) + 25);
    EXPECT_EQ(ops[2].x1, s.Right() - 200 - 50);
    EXPECT_EQ(s.P().CurrentX, 0) << "the label ends its line";
    EXPECT_EQ(ops[3].y1, 475);
    EXPECT_EQ(ops[3].x2, s.Right());
    EXPECT_EQ(ops[5].x1, s.X(0));
    EXPECT_EQ(ops[5].y2, 755);
    EXPECT_EQ(ops[8].text, QStringLiteral("10a"));
    EXPECT_EQ(ops[8].x1, 850);
    EXPECT_EQ(ops[8].y1, 15120 - 1000 + 250);
}

}  // namespace
}  // namespace strativa

namespace strativa {
namespace {

TEST(ReportSection, BoxedTextWrapsToTheTableAndContinuesOnANewPage)
{
    test::FixedMetrics metrics;  // 100 twips a character at 10 points, lines of 230
    RecordingJob job(11520, 15120, metrics);
    ReportSection s(job);
    s.SetUp(Orientation::Portrait, 14000);  // a bottom limit of 1120: room for a few lines only
    s.P().SetFontSize(10);
    s.SetColumns(0, {1000.0 / 567.0 + 100.0 / 567.0});  // a table 1,100 twips wide: wrap width 1,000
    int headings = 0, labels = 0;
    auto heading = [&] {
        ++headings;
        s.P().CurrentX = 0;
        s.P().CurrentY = 100;
        s.P().Print(QStringLiteral("H"), true);
    };
    // Ten words of four letters: "aaaa " is 500 twips, so two words a line, five lines.
    s.PrintBoxedText(QStringLiteral("aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj"), heading, [&] { ++labels; });
    job.EndDoc();

    ASSERT_EQ(job.Jobs().size(), 1u);
    const auto& pages = job.Jobs()[0];
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(headings, 2);
    EXPECT_EQ(labels, 1);
    EXPECT_EQ(s.n, 1);
    std::vector<QString> texts[2];
    for (int p = 0; p < 2; ++p)
        for (const DrawOp& op : pages[p].ops)
            if (op.kind == DrawOp::Kind::Text && op.text != QStringLiteral("H")) {
                texts[p].push_back(op.text);
                EXPECT_EQ(op.x1, 50) << "lines start 50 twips in from the left edge";
            }
    // The frame's top is below the heading (330); lines start 40 below it; each line is 230.
    // After the fourth line CurrentY is 370 + 4 * 230 = 1290 > 1120: the page breaks there.
    ASSERT_EQ(texts[0].size(), 4u);
    EXPECT_EQ(texts[0][0], QStringLiteral("aaaa bbbb "));
    ASSERT_EQ(texts[1].size(), 1u);
    EXPECT_EQ(texts[1][0], QStringLiteral("iiii jjjj"));
    // Each page's frame: two verticals and the bottom rule, closed 40 below the last line.
    const auto& ops0 = pages[0].ops;
    const DrawOp& bottom = ops0.back();
    EXPECT_EQ(bottom.kind, DrawOp::Kind::Line);
    EXPECT_EQ(bottom.y1, 1290 + 40);
    EXPECT_EQ(bottom.x2, s.Right());
    EXPECT_EQ(ops0[ops0.size() - 3].y1, 330) << "the left vertical starts at the frame's top";
}

TEST(ReportSection, BoxedTextIsWrappedInTheFontItsHeadingLeaves)
{
    test::FixedMetrics metrics;  // 100 twips a character at 10 points, 50 at 5
    RecordingJob job(11520, 15120, metrics);
    ReportSection s(job);
    s.SetUp(Orientation::Portrait, 1000);
    s.P().SetFontSize(10);
    s.SetColumns(0, {1000.0 / 567.0 + 100.0 / 567.0});  // wrap width 1,000 twips
    auto heading = [&] {
        s.P().CurrentX = 0;
        s.P().Print(QStringLiteral("H"), true);
        s.P().SetFontSize(5);  // the text is printed in the heading's font
    };
    s.PrintBoxedText(QStringLiteral("aaaa bbbb cccc dddd"), heading, {});
    job.EndDoc();
    std::vector<QString> lines;
    for (const DrawOp& op : job.Jobs().at(0).at(0).ops)
        if (op.kind == DrawOp::Kind::Text && op.text != QStringLiteral("H")) lines.push_back(op.text);
    // At 5 points "aaaa " is 250 twips: all four words fit the 1,000 twips of one line.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], QStringLiteral("aaaa bbbb cccc dddd"));
}

}  // namespace
}  // namespace strativa

namespace strativa {
namespace {

TEST(ReportSection, RowLoopBreaksBeforeARowThatWouldEndPastTheBottomLimit)
{
    // Rows start at 1,000 below every heading; the bottom limit is 5,000. The log shows
    // each heading and page-end label with the page label of the moment, and each row.
    struct Case {
        const char* name;
        std::vector<float> heights;
        const char* log;
    };
    const Case cases[] = {
        {"no rows", {}, "H10"},
        {"fits", {1000, 1000, 1000}, "H10 R1 R2 R3"},
        {"ends exactly at the limit", {1000, 1000, 1000, 1000}, "H10 R1 R2 R3 R4"},
        {"breaks once", {1000, 1000, 1000, 1000, 1}, "H10 R1 R2 R3 R4 L10 H10a R5"},
        {"uneven heights", {3000, 500, 1500}, "H10 R1 R2 L10 H10a R3"},
        {"breaks twice", {3000, 3000, 3000}, "H10 R1 L10 H10a R2 L10a H10b R3"},
        {"rows taller than a page", {9000, 9000}, "H10 R1 L10 H10a R2"},
    };
    for (const Case& c : cases) {
        test::FixedMetrics metrics;
        RecordingJob job(11520, 15120, metrics);
        ReportSection s(job);
        s.SetUp(Orientation::Portrait, 15120 - 5000);
        QStringList log;
        s.RowLoop(
            static_cast<int>(c.heights.size()), [&](int i) { return c.heights.at(static_cast<std::size_t>(i - 1)); },
            [&] {
                log << QStringLiteral("H") + s.PageLabel(QStringLiteral("10"));
                s.P().Print(QStringLiteral("heading"));
                s.P().CurrentY = 1000;
            },
            [&](int i) {
                log << QStringLiteral("R%1").arg(i);
                s.P().CurrentY += c.heights.at(static_cast<std::size_t>(i - 1));
            },
            [&] { log << QStringLiteral("L") + s.PageLabel(QStringLiteral("10")); });
        job.EndDoc();
        EXPECT_EQ(log.join(QLatin1Char(' ')), QLatin1String(c.log)) << c.name;
        ASSERT_EQ(job.Jobs().size(), 1u) << c.name;
        EXPECT_EQ(job.Jobs()[0].size(), static_cast<std::size_t>(s.n) + 1) << c.name << ": one page per heading";
    }
}

}  // namespace
}  // namespace strativa
