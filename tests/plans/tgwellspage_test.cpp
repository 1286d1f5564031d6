// The monitoring-well print run on the recording surface with fixed metrics (a line is 23
// twips per point: 253 at 11 points, 230 at 10; a character 10 twips per point): the page
// header, the receptor heading and the three tables at their heights, the size that drops
// from 11 to 10 at the first table head, the blocks chemical by chemical, a block taller
// than a page breaking between its rows, and a run with nothing marked.

#include "plans/tgwellspage.h"

#include "processing/wellflags.h"
#include "receptorwellsite.h"
#include "support/fixedmetrics.h"
#include "support/guifixture.h"

#include <QStringList>

namespace strativa::test {
namespace {

constexpr float kWidth = 11520, kHeight = 15120;  // US Letter less 0.25 in margins
constexpr float kLimit = kHeight - 700;
constexpr float kH11 = 253, kH10 = 230;
constexpr float kHeaderBottom = 700 + 2 * kH11 + 30;  // the first page's header
constexpr int kReceptors = 2, kChemColumns = 6;

class TGWellsPageTest : public ProgramTest {
protected:
    // The site with n T wells of the drinking water well, the water-well flags, and marks
    // with every cell "NO".
    void Site(int dwwTWells)
    {
        site().SiteInfo.LustNumber = QStringLiteral("LUST-9");
        ReceptorWellSite(CurrentProject(), dwwTWells);
        GWTransSim::FlagReceptorWells(CurrentProject(), flags_);
        marks_.SetRows(kReceptors + 1);
        marks_.SetCols(kChemColumns + 1);
        for (int r = 1; r <= kReceptors; ++r)
            for (int c = 1; c <= kChemColumns; ++c)
                marks_.SetTextMatrix(r, c, QStringLiteral("NO"));
    }
    void Mark(int receptor, int chem) { marks_.SetTextMatrix(receptor, chem, QStringLiteral("YES")); }

    const std::vector<RecordedPage>& Print()
    {
        TGWellsPage::SendToPrinter(job_, CurrentProject(), marks_, flags_);
        EXPECT_TRUE(dialogs_.TakeMessages().empty());
        EXPECT_EQ(job_.Jobs().size(), 1u);
        static const std::vector<RecordedPage> none;
        return job_.Jobs().empty() ? none : job_.Jobs().front();
    }

    // The texts drawn on a page, blanks left out, in drawing order.
    static std::vector<const DrawOp*> Texts(const RecordedPage& page)
    {
        std::vector<const DrawOp*> texts;
        for (const DrawOp& op : page.ops)
            if (op.kind == DrawOp::Kind::Text && !op.text.trimmed().isEmpty()) texts.push_back(&op);
        return texts;
    }
    static QStringList Strings(const std::vector<const DrawOp*>& ops)
    {
        QStringList texts;
        for (const DrawOp* op : ops)
            texts << op->text;
        return texts;
    }
    // The first text drawn that reads `text`.
    static const DrawOp& Text(const RecordedPage& page, const QString& text)
    {
        for (const DrawOp* op : Texts(page))
            if (op->text == text) return *op;
        ADD_FAILURE() << "no text " << text.toStdString();
        static const DrawOp none;
        return none;
    }
    static bool HasRule(const RecordedPage& page, float x1, float x2, float y)
    {
        for (const DrawOp& op : page.ops)
            if (op.kind == DrawOp::Kind::Line && op.y1 == y && op.y2 == y && std::min(op.x1, op.x2) == x1 &&
                std::max(op.x1, op.x2) == x2)
                return true;
        return false;
    }
    static float Lowest(const RecordedPage& page)
    {
        float lowest = 0;
        for (const DrawOp& op : page.ops)
            if (op.kind == DrawOp::Kind::Line) lowest = std::max({lowest, op.y1, op.y2});
        return lowest;
    }

    FixedMetrics metrics_;
    RecordingJob job_{kWidth, kHeight, metrics_};
    GridText marks_;
    VbArray<std::int32_t> flags_;
};

TEST_F(TGWellsPageTest, HeaderHeadingAndTablesOfTheSourceAtTheirHeights)
{
    Site(1);
    Mark(kTablesSource, kTablesBenzene);
    const std::vector<RecordedPage>& pages = Print();
    ASSERT_EQ(pages.size(), 1u);
    const RecordedPage& page = pages[0];

    // The page header at 11 points: the version line ends 1000 twips before the printable
    // width, the title under it at the first column edge.
    const DrawOp& version = Text(page, QStringLiteral("SVA,V-1.20, LUST-9"));
    EXPECT_EQ(version.x1 + 18 * 110, kWidth - 1000);
    EXPECT_EQ(version.y1, 700);
    EXPECT_EQ(version.font.size, 11);
    EXPECT_EQ(version.font.name, QStringLiteral("Times New Roman"));
    const DrawOp& title =
        Text(page, QStringLiteral("GRANULAR BEDROCK, GW INGESTION, GW TO PWL, GW TO SWB, MONITORING WELLS"));
    EXPECT_EQ(title.x1, 1000);
    EXPECT_EQ(title.y1, 700 + kH11 + 10);

    // The receptor heading, still at 11 points, boxed from 1000 to 8500, the marker left of it.
    const float heading = kHeaderBottom;
    EXPECT_TRUE(HasRule(page, 1000, 8500, heading));
    EXPECT_TRUE(HasRule(page, 1000, 8500, heading + kH11 + 20));
    const DrawOp& marker = Text(page, QStringLiteral(">>"));
    EXPECT_EQ(marker.x1, 1000 - 2 * 110 - 50);
    EXPECT_EQ(marker.y1, heading + 10);
    const DrawOp& receptor = Text(page, QStringLiteral("PGWS / PGWS / PGWS"));
    EXPECT_EQ(receptor.x1, 1050);
    EXPECT_EQ(receptor.font.size, 11);
    EXPECT_EQ(Text(page, QStringLiteral("Benzene")).x1, 5550);
    EXPECT_EQ(Text(page, QStringLiteral("Risk: L")).x1, 7050);

    // T wells: the title box and the two-line head are 3H + 50 high at 10 points, the row H + 20.
    const float tTop = heading + kH11 + 20 + 50;
    const DrawOp& tTitle = Text(page, QStringLiteral("T Wells"));
    EXPECT_EQ(tTitle.y1, tTop + 10);
    EXPECT_EQ(tTitle.x1, 1050);
    EXPECT_EQ(tTitle.font.size, 10);
    EXPECT_EQ(Text(page, QStringLiteral("T Well Target Level (ug/L): 290")).x1, 2550);
    EXPECT_TRUE(HasRule(page, 1000, 8500, tTop + kH10 + 20));
    const DrawOp& tRow = Text(page, QStringLiteral("MW-1"));
    EXPECT_EQ(tRow.y1, tTop + 3 * kH10 + 50 + 10);
    EXPECT_EQ(tRow.x1, 1750 - 4 * 100 / 2);  // centred on its column
    const float tBottom = tTop + 3 * kH10 + 50 + kH10 + 20;
    EXPECT_TRUE(HasRule(page, 1000, 8500, tBottom));

    // G/Sentry wells: four columns to 7000, the head 3H + 40.
    const float gTop = tBottom + 50;
    EXPECT_EQ(Text(page, QStringLiteral("G/Sentry Wells")).y1, gTop + 10);
    EXPECT_EQ(Text(page, QStringLiteral("G/Sentry Well Target Level (ug/L):  290")).x1, 2550);
    EXPECT_TRUE(HasRule(page, 1000, 7000, gTop + 3 * kH10 + 40));
    EXPECT_EQ(Text(page, QStringLiteral("MW-2")).y1, gTop + 3 * kH10 + 40 + 10);
    EXPECT_EQ(Text(page, QStringLiteral("Steady &")).font.size, 10);

    // E wells: the title box to 7000, the head and the rows two columns to 4000.
    const float eTop = gTop + 3 * kH10 + 40 + kH10 + 20 + 50;
    EXPECT_EQ(Text(page, QStringLiteral("E Wells")).y1, eTop + 10);
    EXPECT_EQ(Text(page, QStringLiteral("E Well Target Level (ug/L):  290")).x1, 2550);
    EXPECT_TRUE(HasRule(page, 1000, 7000, eTop + kH10 + 20));
    EXPECT_TRUE(HasRule(page, 1000, 4000, eTop + 3 * kH10 + 40));
    EXPECT_EQ(Text(page, QStringLiteral("MW-3")).y1, eTop + 3 * kH10 + 40 + 10);
    EXPECT_TRUE(HasRule(page, 1000, 4000, eTop + 3 * kH10 + 40 + kH10 + 20));
    EXPECT_EQ(Lowest(page), eTop + 3 * kH10 + 40 + kH10 + 20);
}

TEST_F(TGWellsPageTest, BlocksComeChemicalByChemicalAndPrintAtTenPointsAfterTheFirstHead)
{
    Site(1);
    Mark(kTablesSource, kTablesToluene);
    Mark(kTablesDrinkingWell, kTablesBenzene);
    Mark(kTablesSource, kTablesBenzene);
    const std::vector<RecordedPage>& pages = Print();
    ASSERT_EQ(pages.size(), 1u);
    std::vector<std::pair<QString, float>> headings;
    for (const DrawOp* op : Texts(pages[0]))
        if (op->x1 == 1050 && op->text.contains(QStringLiteral(" / "))) headings.push_back({op->text, op->font.size});
    const std::vector<std::pair<QString, float>> expected = {
        {QStringLiteral("PGWS / PGWS / PGWS"), 11},
        {QStringLiteral("DWW / DW-1 / DW-1 well"), 10},
        {QStringLiteral("PGWS / PGWS / PGWS"), 10},
    };
    EXPECT_EQ(headings, expected);
    // Under the drinking water well: no E table, its G/Sentry head reads the span test, and
    // the T table's title shows "N/A".
    const QStringList texts = Strings(Texts(pages[0]));
    EXPECT_EQ(texts.count(QStringLiteral("E Wells")), 2);
    EXPECT_TRUE(texts.contains(QStringLiteral("6 months <=TL")));
    EXPECT_TRUE(texts.contains(QStringLiteral("T Well Target Level (ug/L): N/A")));
    EXPECT_EQ(texts.indexOf(QStringLiteral("Toluene")), texts.lastIndexOf(QStringLiteral("Toluene")));
    EXPECT_GT(texts.indexOf(QStringLiteral("Toluene")), texts.lastIndexOf(QStringLiteral("Benzene")));
}

TEST_F(TGWellsPageTest, ABlockTallerThanAPageStartsOnANewPageAndBreaksBetweenRows)
{
    constexpr int kDWWWells = 70;
    Site(kDWWWells);
    Mark(kTablesSource, kTablesBenzene);
    Mark(kTablesDrinkingWell, kTablesBenzene);
    const std::vector<RecordedPage>& pages = Print();
    ASSERT_EQ(pages.size(), 3u);

    // Page 1 holds the source's block; the drinking water well's block, estimated past the
    // page, begins page 2 under the page header, now at 10 points.
    EXPECT_EQ(Strings(Texts(pages[0])).count(QStringLiteral("DWW / DW-1 / DW-1 well")), 0);
    const std::vector<const DrawOp*> second = Texts(pages[1]);
    ASSERT_GE(second.size(), 3u);
    EXPECT_EQ(second[0]->text, QStringLiteral("SVA,V-1.20, LUST-9"));
    EXPECT_EQ(second[0]->font.size, 10);
    EXPECT_EQ(second[2]->text, QStringLiteral(">>"));
    EXPECT_EQ(second[2]->y1, 700 + 2 * kH10 + 30 + 10);

    // Page 3 begins with the page header, then the T table's title and head again, then
    // the rows left over; no rule on any page passes the limit, and every well prints once.
    const QStringList third = Strings(Texts(pages[2]));
    ASSERT_GE(third.size(), 14);
    EXPECT_EQ(third.mid(2, 12),
              (QStringList{"T Wells", "T Well Target Level (ug/L): N/A", "Well", "Most Recent", "3 Samples", "Steady &",
                           "Ever Above", "Label", "Sample (ug/L)", "@ 6 months", "Declining", "Non-Detect"}));
    QStringList labels;
    for (const RecordedPage& page : pages) {
        EXPECT_LE(Lowest(page), kLimit);
        for (const DrawOp* op : Texts(page))
            if (op->text.startsWith(QStringLiteral("MW-")) && op->x1 < 2500) labels << op->text;
    }
    QStringList expected = {"MW-1", "MW-2", "MW-3"};  // the source's T, G/Sentry and E rows
    for (int w = 4; w <= 3 + kDWWWells; ++w)
        expected << QStringLiteral("MW-%1").arg(w);
    expected << QStringLiteral("MW-2");  // the drinking water well's G/Sentry row, on page 3
    EXPECT_EQ(labels, expected);
    EXPECT_TRUE(third.contains(QStringLiteral("G/Sentry Wells")));
}

TEST_F(TGWellsPageTest, NothingMarkedPrintsOnePageWithItsHeaderAlone)
{
    Site(1);
    const std::vector<RecordedPage>& pages = Print();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(
        Strings(Texts(pages[0])),
        (QStringList{"SVA,V-1.20, LUST-9", "GRANULAR BEDROCK, GW INGESTION, GW TO PWL, GW TO SWB, MONITORING WELLS"}));
}

TEST_F(TGWellsPageTest, AFailureIsReportedAndEndsTheJobWithTheBlocksPrintedSoFar)
{
    Site(1);
    // A marked row past the receptor table: its block fails after the source's block.
    marks_.SetRows(kReceptors + 2);
    Mark(kTablesSource, kTablesBenzene);
    Mark(kReceptors + 1, kTablesBenzene);
    TGWellsPage::SendToPrinter(job_, CurrentProject(), marks_, flags_);
    EXPECT_EQ(ProgramTest::Texts(), QStringList{QStringLiteral("Subscript out of range, 9")});
    EXPECT_FALSE(job_.JobOpen());
    ASSERT_EQ(job_.Jobs().size(), 1u);
    ASSERT_EQ(job_.Jobs()[0].size(), 1u);
    const QStringList texts = Strings(Texts(job_.Jobs()[0][0]));
    EXPECT_TRUE(texts.contains(QStringLiteral("PGWS / PGWS / PGWS")));
    EXPECT_TRUE(texts.contains(QStringLiteral("E Wells")));
}

}  // namespace
}  // namespace strativa::test
