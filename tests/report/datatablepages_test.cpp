// Pages 10 (groundwater), 11 (water supply wells) and 12 (soil) on the recording surface
// with the fixed metrics: a letter page's printable area in landscape (15,120 by 11,520
// twips), so the bottom limit is 10,520 and the labels' top 10,770. Times New Roman 11 bold
// is 253 twips a line, 8 point 184: the frame ends at 850 + 253 + 2 x 184 = 1,471 and a row
// is 234 high, so the break test (rounded y + 100 > 10,520) first trips after the 39th row
// of a page.

#include "report/tables/gwdatapage.h"
#include "report/tables/soildatapage.h"
#include "report/tables/wssdatapage.h"

#include "model/project.h"
#include "platform/printjob.h"
#include "processing/groundwaterprep.h"
#include "processing/samplesites.h"
#include "processing/soilchain.h"
#include "report/pagesupport.h"
#include "support/fixedmetrics.h"
#include "support/golden.h"
#include "support/scripteddialogs.h"

#include <gtest/gtest.h>

namespace strativa {
namespace {

using test::Day;

// A page's first row starts here when it begins or continues its well right under the frame; a new
// point that starts a page after a break starts 60 below instead.
constexpr float kFrameBottom = 1471;
// Rows of one well follow each other at exactly this step with no gap. The n-th row of a well that
// starts a page therefore has its top at kFrameBottom + (n − 1) × kRowHeight; the third is at
// 1,471 + 468 = 1,939.
constexpr float kRowHeight = 234;

// Each test gets a fresh fixture, so no project, dialog script or reported message carries over
// between tests. Within a test, the helpers and every Print call share project_.
class DataTablePagesTest : public ::testing::Test {
protected:
    // The same metrics object goes to every RecordingJob, so each line height and text width a
    // page measures comes from the fixed values the header's figures rest on.
    test::FixedMetrics metrics_;
    test::ScriptedDialogs dialogs_;
    // Its reporter goes to the sorting passes and to the water page; Print requires it to have
    // collected no text.
    test::RecordedMessages messages_;
    Project project_;

    // Samples at one well or boring: `count` of them, a day apart, the first one's benzene
    // ignored; `wells` wells 100 ft apart.
    void Groundwater(int wells, int count)
    {
        std::vector<GWSample> samples;
        for (int w = 0; w < wells; ++w)
            for (int i = 0; i < count; ++i) {
                // Dates run backwards within a well: with count 3, i = 0, 1, 2 give Jan 4, 3 and
                // 2, so the first entered sample is the latest. The three concentrations print as
                // 1,234.5, <2. and N. The last argument is G only for the first entered sample and
                // N for the others.
                samples.push_back(test::WaterAt(QStringLiteral("MW-%1").arg(w + 1), Day(2019, 1, 1) + count - i,
                                                100.0f * w, 0,
                                                {QStringLiteral("1234.5"), QStringLiteral("<2"), QStringLiteral("N")},
                                                i == 0 ? QStringLiteral("G") : QStringLiteral("N")));
                samples.back().ConcText[4] = QStringLiteral(" oily ");  // not a number: printed trimmed
            }
        test::SetGWSamples(project_.site, samples);
        // Both ignore lists name the same sample, the one entered first. Its 1,234.5 and its G are
        // therefore the only struck cells on the page.
        test::Ignore(project_.site.GWIgnoreLists, 1, project_.site.GWSamples[1].SampleKey);
        test::Ignore(project_.site.GWIgnoreLists, 8, project_.site.GWSamples[1].SampleKey);
        // Runs after the samples and ignore lists are in place. The page prints each well in the
        // date order the sort leaves, earliest first, as the date test checks.
        GWTransSim::GWLocationDateSort(project_, messages_.Reporter());
    }

    // Borings SB-1, SB-2… lie 100 ft apart and are dated backwards one day apart, like the
    // groundwater helper. Each sample has 0.5, <0.05 and 998.25. Ignore list 2 marks the first
    // entered sample, so only its <0.05 is struck.
    void Soil(int borings, int count)
    {
        std::vector<SoilSample> samples;
        for (int b = 0; b < borings; ++b)
            for (int i = 0; i < count; ++i)
                samples.push_back(test::SoilAt(QStringLiteral("SB-%1").arg(b + 1), Day(2018, 10, 8) + count - i,
                                               100.0f * b, 0, {QStringLiteral("0.5"), QStringLiteral("<0.05")},
                                               QStringLiteral("998.25")));
        test::SetSoilSamples(project_.site, samples);
        test::Ignore(project_.site.SoilIgnoreLists, 2, project_.site.SoilSamples[1].SampleKey);
        GWTransSim::SoilLocationDateSort(project_, messages_.Reporter());
    }

    // Water wells DW-1, DW-2… lie 500 ft apart and are dated backwards one day apart, each sample
    // with <1 and 2,500. Nothing is ignored here and no sorting pass runs; the water page takes
    // the reporter itself.
    void Water(int wells, int count)
    {
        std::vector<GWSample> samples;
        for (int w = 0; w < wells; ++w)
            for (int i = 0; i < count; ++i)
                samples.push_back(test::WaterAt(QStringLiteral("DW-%1").arg(w + 1), Day(2017, 4, 16) + count - i,
                                                500.0f * w, 20, {QStringLiteral("<1"), QStringLiteral("2,500")}));
        test::SetWSSSamples(project_.site, samples);
    }

    enum class Page { Groundwater, Water, Soil };
    // portraitWidth is the page's short side, which becomes the height in landscape and sets the
    // bottom limit. 11,520 gives the 10,520 limit. 2,000 gives a limit of 1,000, above the frame's
    // bottom at 1,471, so every row trips the break test.
    std::vector<RecordedPage> Print(Page page, float portraitWidth = 11520)
    {
        project_.site.SiteInfo.LustNumber = QStringLiteral("LUST-42");
        RecordingJob job(portraitWidth, 15120, metrics_);
        switch (page) {
            case Page::Groundwater:
                PrtGwData::PrintGwData(job, project_);
                break;
            case Page::Water:
                PrtWSSGWData::PrintWSSGWData(job, project_, messages_.Reporter());
                break;
            case Page::Soil:
                PrtSoilData::PrintSoilData(job, project_);
                break;
        }
        // A successful print shows no dialog, reports no message, closes its job and yields
        // exactly one job. The failing-section test calls the pages directly because it expects a
        // dialog and two jobs.
        EXPECT_TRUE(dialogs_.TakeTexts().isEmpty());
        EXPECT_TRUE(messages_.texts.empty());
        EXPECT_FALSE(job.JobOpen());
        EXPECT_EQ(job.Jobs().size(), 1u);
        // Returns no pages rather than indexing an empty job list, so a failed count check above
        // ends in test failures instead of a crash.
        return job.Jobs().empty() ? std::vector<RecordedPage>{} : job.Jobs()[0];
    }

    // The tops of the rows of a page: the first cell's text less 25.
    static std::vector<float> RowTops(const RecordedPage& page, const QString& prefix)
    {
        std::vector<float> tops;
        for (const DrawOp* op : test::PageTexts(page))
            if (op->text.startsWith(prefix)) tops.push_back(op->y1 - 25);
        return tops;
    }
};

TEST_F(DataTablePagesTest, GroundwaterPageMatchesItsGolden)
{
    // Two wells of two samples fit on one page, which must be landscape. The page's recorded text
    // is compared whole with the stored golden.
    Groundwater(2, 2);
    const std::vector<RecordedPage> pages = Print(Page::Groundwater);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].orientation, Orientation::Landscape);
    EXPECT_TRUE(test::MatchesGolden(QStringLiteral("gwdatapage"), test::RecordedText(pages)));
}

TEST_F(DataTablePagesTest, SoilAndWaterPagesMatchTheirGoldens)
{
    // Soil and water samples sit side by side on one project; each page is printed in its own job
    // and compared with its own golden.
    Soil(2, 2);
    Water(2, 2);
    EXPECT_TRUE(test::MatchesGolden(QStringLiteral("soildatapage"), test::RecordedText(Print(Page::Soil))));
    EXPECT_TRUE(test::MatchesGolden(QStringLiteral("wssdatapage"), test::RecordedText(Print(Page::Water))));
}

TEST_F(DataTablePagesTest, ColumnEdgesInSinglePrecision)
{
    // One sample per table is enough for every vertical rule to be drawn.
    Groundwater(1, 1);
    Soil(1, 1);
    Water(1, 1);
    // The gaps are multiples of 567: 1,134 = 2 × 567, 907.2 = 1.6 × 567, 963.9 = 1.7 × 567. Summed
    // in float, they land within 0.01 of these tenths. The groundwater and water pages share these
    // 16 edges; the soil page has 14, and both end at 14,401.8.
    const std::vector<float> water = {567,    1701,   2664.9,  3572.1,  4479.3,  5386.5,  6293.7,  7257.6,
                                      8221.5, 9185.4, 10149.3, 11113.2, 12077.1, 13041.0, 13664.7, 14401.8};
    const std::vector<float> soil = {1134,   2381.4, 3402,    4365.9,  5329.8,  6293.7,  7257.6,
                                     8278.2, 9298.8, 10319.4, 11340.0, 12360.6, 13381.2, 14401.8};
    const std::pair<Page, std::vector<float>> cases[] = {
        {Page::Groundwater, water}, {Page::Water, water}, {Page::Soil, soil}};
    for (const auto& [page, edges] : cases) {
        // Each Print opens a new job on the same project, so the three pages are measured
        // independently.
        const std::vector<float> xs = test::VerticalRuleXs(Print(page)[0]);
        ASSERT_EQ(xs.size(), edges.size());
        for (std::size_t i = 0; i < edges.size(); ++i)
            EXPECT_NEAR(xs[i], edges[i], 0.01) << "edge " << i;
    }
}

TEST_F(DataTablePagesTest, NoSamplesPrintOnePageWithTheFrameAndLabel)
{
    // With no samples at all, each page still draws its frame and ends with the label, which must
    // be the last text drawn.
    for (Page page : {Page::Groundwater, Page::Water, Page::Soil}) {
        const std::vector<RecordedPage> pages = Print(page);
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(test::PageTexts(pages[0]).back()->y1, 10770);
    }
}

TEST_F(DataTablePagesTest, RowsOfAWellTouchAndTheNextWellStartsSixtyBelowInDateOrder)
{
    // Two wells of three samples: MW-2's first top is 1,471 + 3 × 234 + 60 = 2,233.
    Groundwater(2, 3);
    const RecordedPage page = Print(Page::Groundwater)[0];
    const std::vector<float> expected = {kFrameBottom,
                                         kFrameBottom + kRowHeight,
                                         kFrameBottom + 2 * kRowHeight,
                                         kFrameBottom + 3 * kRowHeight + 60,
                                         kFrameBottom + 4 * kRowHeight + 60,
                                         kFrameBottom + 5 * kRowHeight + 60};
    EXPECT_EQ(RowTops(page, QStringLiteral("MW-")), expected);
    // Entered latest first, printed earliest first: the ignored first entry is the last row.
    std::vector<QString> dates;
    // Every sample date falls in January, so the 01/ prefix picks out the date cells.
    for (const DrawOp* op : test::PageTexts(page))
        if (op->text.startsWith(QStringLiteral("01/"))) dates.push_back(op->text);
    ASSERT_EQ(dates.size(), 6u);
    EXPECT_EQ(dates[0], QStringLiteral("01/02/2019"));
    EXPECT_EQ(dates[2], QStringLiteral("01/04/2019"));
}

TEST_F(DataTablePagesTest, IgnoredValuesAreStruckThroughInTheirCellOnly)
{
    // Both rows of a table repeat the same values, so struck must count exactly one of two
    // identical texts: the ignored sample's copy.
    Groundwater(1, 2);
    Soil(1, 2);
    struct Case {
        Page page;
        QString struck;
        std::vector<QString> plain;
    };
    // The first entered sample is the later one, printed second; its benzene and free
    // product (groundwater) or toluene (soil) are ignored.
    const Case cases[] = {
        {Page::Groundwater,
         QStringLiteral("1,234.5"),
         {QStringLiteral("<2."), QStringLiteral("N"), QStringLiteral("oily")}},
        {Page::Groundwater, QStringLiteral("G"), {}},
        {Page::Soil, QStringLiteral("<0.05"), {QStringLiteral("0.5"), QStringLiteral("998.25")}},
    };
    for (const Case& c : cases) {
        // The second groundwater case prints the page again to check the flag column on its own.
        // Plain values, including every N text, must be unstruck wherever they appear.
        const RecordedPage page = Print(c.page)[0];
        int struck = 0;
        for (const DrawOp* op : test::PageTexts(page)) {
            if (op->text == c.struck) struck += op->font.strikethrough ? 1 : 0;
            for (const QString& p : c.plain)
                if (op->text == p) {
                    EXPECT_FALSE(op->font.strikethrough) << p.toStdString();
                }
        }
        EXPECT_EQ(struck, 1) << c.struck.toStdString();
    }
}

TEST_F(DataTablePagesTest, BreakRepeatsTheFrameWithTheNextLetterAndTheLastRowLeavesNoEmptyPage)
{
    struct Case {
        int samples;
        std::size_t pages;
    };
    // The 39th row trips the test: when it is the table's last no page follows it.
    const Case cases[] = {{38, 1}, {39, 1}, {40, 2}, {79, 3}};
    for (const Case& c : cases) {
        // Each case installs one well of `samples` rows on the project, so every row on every page
        // is MW-1's.
        Groundwater(1, c.samples);
        const std::vector<RecordedPage> pages = Print(Page::Groundwater);
        ASSERT_EQ(pages.size(), c.pages) << c.samples;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            // Page p > 0 takes the letter p − 1 places after a: page 1 is 10a and page 2 is 10b.
            const QString label =
                p == 0 ? QStringLiteral("10") : QStringLiteral("10") + QChar(static_cast<char16_t>(u'a' + p - 1));
            const DrawOp* op = test::FindPageText(pages[p], label);
            ASSERT_NE(op, nullptr) << label.toStdString();
            EXPECT_NEAR(op->x1, 7484.4, 0.01);  // the table's middle, not centred
            EXPECT_EQ(op->y1, 10770);
            const std::vector<float> tops = RowTops(pages[p], QStringLiteral("MW-"));
            ASSERT_FALSE(tops.empty());
            EXPECT_EQ(tops.front(), kFrameBottom);  // within the well: on the frame's bottom rule
            // Every page but the last holds 39 rows; the last holds the rest, e.g. 79 − 39 × 2 =
            // 1.
            const std::size_t rows = p + 1 < pages.size() ? 39 : static_cast<std::size_t>(c.samples) - 39 * p;
            EXPECT_EQ(tops.size(), rows);
        }
    }
}

TEST_F(DataTablePagesTest, BreakAfterAPointsLastRowStartsTheNextPointSixtyBelowTheFrame)
{
    // With two wells of 39 samples, DW-1's 39th row trips the test and ends the page, so DW-2
    // starts the next page. Unlike a well carried over, a new point keeps its 60-twip gap below
    // the frame.
    Water(2, 39);
    const std::vector<RecordedPage> pages = Print(Page::Water);
    ASSERT_GE(pages.size(), 2u);
    EXPECT_EQ(RowTops(pages[0], QStringLiteral("DW-")).size(), 39u);
    EXPECT_EQ(RowTops(pages[1], QStringLiteral("DW-2")).front(), kFrameBottom + 60);
    EXPECT_NE(test::FindPageText(pages[1], QStringLiteral("11a")), nullptr);
}

TEST_F(DataTablePagesTest, LabelsGoOnPastZWithTheFollowingCharacters)
{
    Soil(1, 30);
    // A page so short that every row trips the test: one row a page.
    const std::vector<RecordedPage> pages = Print(Page::Soil, 2000);
    ASSERT_EQ(pages.size(), 30u);
    // Page p gets 'a' + p − 1, so page 26 is z and pages 27, 28 and 29 take the next characters:
    // {, | and }.
    const std::pair<std::size_t, const char*> labels[] = {{1, "12a"}, {26, "12z"}, {27, "12{"}, {29, "12}"}};
    for (const auto& [page, label] : labels)
        EXPECT_NE(test::FindPageText(pages[page], QString::fromLatin1(label)), nullptr) << label;
}

TEST_F(DataTablePagesTest, AFailingSectionShowsItsMessageKeepsItsPagesAndTheNextOnePrints)
{
    Groundwater(1, 2);
    Soil(1, 2);
    // A well whose list names a sample that is no longer there.
    project_.derived.GWLocationIndex[1].SampleIndex[2] = 7;
    // Both pages print into one recording job object directly rather than through Print, because a
    // dialog is expected here; each page still ends up as its own job.
    RecordingJob job(11520, 15120, metrics_);
    PrtGwData::PrintGwData(job, project_);
    PrtSoilData::PrintSoilData(job, project_);
    EXPECT_EQ(dialogs_.TakeTexts(), QStringList{QStringLiteral("9, Subscript out of range")});
    // The failed section keeps its job with the one row it printed, and the soil section that
    // follows prints both of its rows.
    ASSERT_EQ(job.Jobs().size(), 2u);
    EXPECT_EQ(RowTops(job.Jobs()[0][0], QStringLiteral("MW-")).size(), 1u);
    EXPECT_EQ(RowTops(job.Jobs()[1][0], QStringLiteral("SB-")).size(), 2u);
}

}  // namespace
}  // namespace strativa
