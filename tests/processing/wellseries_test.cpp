/*
 * Checks how groundwater samples become per-well series and a representative value for each
 * chemical slot, and how water supply samples are handled beside them. WellRun places each well's
 * samples 100 ft apart, dated from a base day, and marks chosen samples in one slot's ignore list.
 * It then runs SetGWFPSumBTEX, GWLocationDateSort and GWMWData in that order and expects no
 * messages. The tests read each well's MWPointRecord, whose Chem entries hold the series (most
 * recent first), the representative sample and the trend flags.
 */
#include "processing/wellseries.h"
#include "processing/groundwaterprep.h"
#include "processing/samplesites.h"

#include <gtest/gtest.h>

namespace strativa::test {
namespace {

// The base date every sample date is offset from, in days.
constexpr double kDay = 44000;

// One groundwater sample at well `well` (wells lie 100 ft apart), typed Benzene, dated
// `day` days from kDay.
struct Typed {
    double day;
    QString benzene;
    int well = 1;
    bool ignored = false;
    QString label = QStringLiteral("MW-1");
};

Project WellRun(const std::vector<Typed>& typed, int slot = 1)
{
    Project p;
    std::vector<GWSample> samples;
    for (const Typed& t : typed)
        samples.push_back(WaterAt(t.label, kDay + t.day, 100.0f * t.well, 0, {t.benzene}));
    SetGWSamples(p.site, samples);
    // Ignores are keyed by SampleKey, taking the i-th input sample to be GWSamples[i + 1] after
    // SetGWSamples.
    for (std::size_t i = 0; i < typed.size(); ++i)
        if (typed[i].ignored) Ignore(p.site.GWIgnoreLists, slot, p.site.GWSamples[int(i) + 1].SampleKey);
    RecordedMessages log;
    GWTransSim::SetGWFPSumBTEX(p, log.Reporter());
    GWTransSim::GWLocationDateSort(p, log.Reporter());
    GWTransSim::GWMWData(p, log.Reporter());
    EXPECT_TRUE(log.texts.empty()) << (log.texts.empty() ? "" : log.texts[0].toStdString());
    return p;
}

// Days and values of a series, most recent first.
std::vector<Typed> Series(const std::vector<double>& days, const std::vector<const char*>& values)
{
    std::vector<Typed> t;
    for (std::size_t i = 0; i < days.size(); ++i)
        t.push_back({days[i], QString::fromLatin1(values[i])});
    return t;
}

TEST(WellSeries, RepresentativeAndTrendTests)
{
    // The trend tests use the spaced samples at 0, -190 and -400. A series is steady when no value
    // rises more than 20 % over the one before it in time and the latest is at most 20 % above the
    // third spaced sample. So 13 after 12 (8.3 %) and 12 after 10 (20 %) pass, and 12 after 9 (33
    // %) fails. 11 over 9.1 (20.9 %) also fails. A steady series takes the latest sample as
    // representative; otherwise the window maximum is taken.
    const std::vector<double> spaced = {0, -100, -190, -250, -400};
    struct Case {
        const char* what;
        std::vector<Typed> samples;
        double repDay;
        float repValue;
        int span, threeSamples, steady;
    };
    // The window runs from the latest sample back to the first one 180 days or more older. With 0,
    // -90, -200 and -300 it ends at -200, so 9 wins and 20 is left out. Equal values go to the
    // more recent sample, and a below-detection value competes at its limit.
    const Case cases[] = {
        {"two equal values: the more recent", Series({0, -30}, {"4", "4"}), 0, 4, 2, 0, 0},
        {"two values 400 days apart: the larger", Series({0, -400}, {"4", "9"}), -400, 9, 2, 0, 0},
        {"the window ends at the first sample 180 days back", Series({0, -90, -200, -300}, {"5", "6", "9", "20"}), -200,
         9, 4, 0, 0},
        {"spaced at -190 and -400, steady and declining", Series(spaced, {"8", "10", "12", "15", "16"}), 0, 8, 5, 1, 1},
        {"a rise of 8.3 % is steady", Series(spaced, {"8", "13", "12", "15", "16"}), 0, 8, 5, 1, 1},
        {"a rise of exactly 20 % is steady", Series(spaced, {"12", "10", "10", "10", "10"}), 0, 12, 5, 1, 1},
        {"a rise of 33 % is not", Series(spaced, {"8", "10", "12", "9", "16"}), -190, 12, 5, 1, 0},
        {"each step steady, the latest 20.9 % above the third spaced sample",
         Series(spaced, {"11", "12", "10.5", "10", "9.1"}), -100, 12, 5, 1, 0},
        {"only one spaced sample", Series({0, -179, -400}, {"3", "2", "1"}), 0, 3, 3, 0, 0},
        {"below detection competes at its limit", Series({0, -30}, {"<9", "8"}), 0, 9, 2, 0, 0},
        // An older value of 0 cannot be a divisor: the steady test is not passed, and the
        // window maximum stands.
        {"an older value of 0", Series(spaced, {"8", "0", "12", "15", "16"}), -190, 12, 5, 1, 0},
    };
    for (const Case& c : cases) {
        const Project p = WellRun(c.samples);
        // Slot 1 holds the Benzene value typed into each sample.
        const MWPointChemRecord& r = p.derived.MWPoints[1].Chem[1];
        EXPECT_EQ(r.SampleDate, kDay + c.repDay) << c.what;
        EXPECT_EQ(r.ConcValue, c.repValue) << c.what;
        EXPECT_EQ(r.ThreeSampleSpan, c.span) << c.what;
        EXPECT_EQ(r.ThreeSamples6Months, c.threeSamples) << c.what;
        EXPECT_EQ(r.SteadyDeclining, c.steady) << c.what;
        EXPECT_EQ(r.SeriesCount, static_cast<int>(c.samples.size())) << c.what;
        EXPECT_EQ(r.SeriesDate[1], kDay) << c.what;  // most recent first
        EXPECT_EQ(r.ContourFlag, 1) << c.what;
    }
}

TEST(WellSeries, AZeroOlderValueLeavesTheOtherWellsComputed)
{
    // Well 2 sits 100 ft further along with two samples of 7. The zero older value at well 1 must
    // not stop its computation, and its slot 9 text is the Benzene value alone.
    std::vector<Typed> samples = Series({0, -100, -190, -250, -400}, {"8", "0", "12", "15", "16"});
    for (double day : {0.0, -200.0})
        samples.push_back({day, QStringLiteral("7"), 2, false, QStringLiteral("MW-2")});
    const Project p = WellRun(samples);
    ASSERT_EQ(p.derived.NumMWPoints, 2);
    EXPECT_EQ(p.derived.MWPoints[2].Chem[1].HasData, 1);
    EXPECT_EQ(p.derived.MWPoints[2].Chem[1].SeriesCount, 2);
    EXPECT_EQ(p.derived.MWPoints[2].Chem[9].ConcText, QStringLiteral("7"));
}

TEST(WellSeries, AWellWithoutCountedSamplesDescribesItsLatestSample)
{
    // Both samples are N, so no value is counted. The well is not contoured, and the text and date
    // describe the later sample, input index 2.
    const Project p = WellRun({{-10, "N"}, {0, "N"}});
    const MWPointChemRecord& r = p.derived.MWPoints[1].Chem[1];
    EXPECT_EQ(r.ContourFlag, 0);
    EXPECT_EQ(r.HasData, 0);
    EXPECT_EQ(r.SeriesCount, 0);
    EXPECT_EQ(r.SeriesValue.UBound(), 0);
    EXPECT_EQ(r.ConcText, QStringLiteral("N"));
    EXPECT_EQ(r.SampleDate, kDay);
    EXPECT_EQ(r.LatestSampleIndex, 2);
    EXPECT_EQ(r.LatestText, QStringLiteral("N"));
    EXPECT_EQ(r.EverAboveND, 0);
}

TEST(WellSeries, IgnoredSamplesLeaveTheSeriesButNotThePositionOrLabels)
{
    // Three spellings of one label at one place form a single well, and the latest sample is
    // ignored for slot 1.
    const Project p =
        WellRun({{-30, "<4", 1, false, "mw-1"}, {-20, "5", 1, false, "MW-1 "}, {0, "60", 1, true, "W-1"}});
    const MWPointRecord& w = p.derived.MWPoints[1];
    EXPECT_EQ(w.Label, QStringLiteral("MW-1"));
    EXPECT_EQ(w.Chem[1].SeriesCount, 2);
    EXPECT_EQ(w.Chem[1].LatestSampleIndex, 2);
    EXPECT_EQ(w.Chem[1].LatestValue, 5.0f);
    EXPECT_EQ(w.Chem[1].SeriesValue[2], 4.0f);  // never halved
    EXPECT_EQ(w.Chem[1].EverAboveND, 1);
    // The sum of BTEX has no ignore list, but the ignored Benzene is out of it.
    EXPECT_EQ(w.Chem[9].SeriesCount, 2);
    EXPECT_EQ(w.Chem[9].LatestText, QStringLiteral("5"));
}

TEST(WellSeries, OnlyTheFirstOfTwoSamplesWithOneKeyIsIgnored)
{
    // The two identical samples share a key, and the ignore entry removes only the first, so the
    // series keeps input sample 2.
    const Project p = WellRun({{0, "3", 1, true}, {0, "3", 1, false}});
    EXPECT_EQ(p.derived.MWPoints[1].Chem[1].SeriesCount, 1);
    EXPECT_EQ(p.derived.MWPoints[1].Chem[1].SeriesSampleIndex[1], 2);
}

TEST(WellSeries, TheMeanPositionIsSummedInSingle)
{
    // Three equal values on days 0, 1 and 2 at one position.
    const Project p = WellRun({{0, "1", 1}, {1, "1", 1}, {2, "1", 1}});
    Project q = p;
    q.site.GWSamples[2].X.Value = 104;  // 4 ft from the seed, one well
    RecordedMessages log;
    GWTransSim::GWLocationDateSort(q, log.Reporter());
    GWTransSim::GWMWData(q, log.Reporter());
    EXPECT_EQ(q.derived.NumMWPoints, 1);
    // The mean is (100 + 104 + 100) / 3 computed in float, so the expected value is formed the
    // same way.
    EXPECT_EQ(q.derived.MWPoints[1].X, (100.0f + 104.0f + 100.0f) / 3.0f);
    // The point of a slot is its representative sample's own position.
    EXPECT_EQ(q.derived.MWPoints[1].Chem[1].X, 100.0f);
}

TEST(WellSeries, FreeProductHasNoTrendTests)
{
    // The series that passes the trend tests in slot 1 gets none in the free product slot 8.
    std::vector<Typed> samples = Series({0, -100, -190, -250, -400}, {"8", "10", "12", "15", "16"});
    Project p = WellRun(samples);
    const MWPointChemRecord& fp = p.derived.MWPoints[1].Chem[8];
    EXPECT_EQ(fp.SeriesCount, 5);
    EXPECT_EQ(fp.ThreeSampleSpan, 0);
    EXPECT_EQ(fp.ThreeSamples6Months, 0);
    EXPECT_EQ(fp.SteadyDeclining, 0);
    EXPECT_EQ(fp.EverAboveND, 1);
    EXPECT_EQ(fp.ConcValue, 2.0f);
    EXPECT_EQ(fp.AnnualCount, 0);
}

TEST(WaterSupplySeries, CountsEveryValueAndFillsTheChemicalsOnly)
{
    Project p;
    SetWSSSamples(p.site, {WaterAt("PWS-1", kDay - 10, 0, 0, {"2"}), WaterAt("PWS-1", kDay, 0, 0, {"<1"})});
    SetGWSamples(p.site, {WaterAt("PWS-1", kDay, 0, 0, {"<1"})});
    Ignore(p.site.GWIgnoreLists, 1, p.site.WSSSamples[2].SampleKey);  // same key: no effect here
    RecordedMessages log;
    // Only supply samples are processed here. The ignore entry, though its key matches, does not
    // remove either of them, and no monitoring-well points are built.
    WSSGWData::WSSLocationDateSort(p, log.Reporter());
    WSSGWData::GWMWData(p, log.Reporter());
    ASSERT_EQ(p.derived.NumWSSPoints, 1);
    const MWPointRecord& w = p.derived.WSSPoints[1];
    EXPECT_EQ(w.Chem[1].SeriesCount, 2);
    EXPECT_EQ(w.Chem[1].ConcValue, 2.0f);
    // The latest contour value is half the <1 limit. The series still counts both values, and the
    // representative is the larger 2.
    EXPECT_EQ(w.Chem[1].LatestContourValue, 0.5f);
    EXPECT_TRUE(w.Chem[8] == MWPointChemRecord{});
    EXPECT_TRUE(w.Chem[9] == MWPointChemRecord{});
    EXPECT_EQ(p.derived.MWPoints.UBound(), 0);
    EXPECT_TRUE(log.texts.empty());
}

}  // namespace
}  // namespace strativa::test
