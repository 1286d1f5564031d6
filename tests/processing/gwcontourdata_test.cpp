/*
 * Builds small groundwater projects with GWRun and checks the contour data sets and maxima that
 * the groundwater steps derive from them. GWRun places one sample per well, well w at 100 w feet
 * across and 50 feet up on odd wells. It runs five steps in a fixed order. It fails the test on
 * any message unless the caller passes a log of its own. Wells lists the point indices a set took.
 */
#include "processing/gwcontourdata.h"
#include "processing/groundwaterprep.h"
#include "processing/samplesites.h"
#include "processing/wellseries.h"

#include <gtest/gtest.h>

namespace strativa::test {
namespace {

constexpr double kDay = 44000;

// One sample per well, wells 100 ft apart in X; concs as typed, free product letter.
struct WellTyped {
    QStringList concs;
    QString freeProduct = QStringLiteral("N");
    bool benzeneIgnored = false;
};

Project GWRun(const std::vector<WellTyped>& wells, RecordedMessages* log = nullptr)
{
    Project p;
    std::vector<GWSample> samples;
    for (std::size_t w = 0; w < wells.size(); ++w)
        samples.push_back(WaterAt(QStringLiteral("MW-%1").arg(w + 1), kDay, 100.0f * float(w), 50.0f * float(w % 2),
                                  wells[w].concs, wells[w].freeProduct));
    SetGWSamples(p.site, samples);
    for (std::size_t w = 0; w < wells.size(); ++w)
        if (wells[w].benzeneIgnored) Ignore(p.site.GWIgnoreLists, 1, p.site.GWSamples[int(w) + 1].SampleKey);
    RecordedMessages own;
    RecordedMessages& l = log ? *log : own;
    GWTransSim::SetGWFPSumBTEX(p, l.Reporter());
    GWTransSim::GWLocationDateSort(p, l.Reporter());
    GWTransSim::GWMWData(p, l.Reporter());
    GWTransSim::SetGWConData(p, l.Reporter());
    GWTransSim::SetGWSourceArray(p, l.Reporter());
    if (!log) {
        // Checked only when the messages went to the local log.
        EXPECT_TRUE(own.texts.empty());
    }
    return p;
}

std::vector<int> Wells(const ContourDataSet& set)
{
    std::vector<int> w;
    for (int i = 1; i <= set.Count; ++i)
        w.push_back(set.PointIndex[i]);
    return w;
}

TEST(GWContourData, AWellIsAPointOfTheParametersItHasCountedSamplesOf)
{
    // Well 1 has two values and well 2 has N for the first parameter. Well 3 has its first value
    // ignored, and well 4 is below detection at 1 with free product letter G.
    const Project p = GWRun({{{"3", "4"}}, {{"N", "2"}}, {{"5"}, "N", true}, {{"<1"}, "G"}});
    const auto& sets = p.derived.GWContourData;
    ASSERT_EQ(sets.UBound(), 9);
    EXPECT_EQ(Wells(sets[1]), (std::vector<int>{1, 4}));  // well 2 all N, well 3 ignored
    EXPECT_EQ(Wells(sets[2]), (std::vector<int>{1, 2}));
    EXPECT_EQ(Wells(sets[3]), (std::vector<int>{}));
    // Set 8 takes every well, even well 3 with its ignored value and well 2 whose first value is
    // N.
    EXPECT_EQ(Wells(sets[8]), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(sets[8].FitValue[1], 2.0f);
    EXPECT_EQ(sets[8].FitValue[4], 102.0f);
    EXPECT_EQ(sets[8].ConcText[4], QStringLiteral("G"));
    EXPECT_EQ(Wells(sets[9]), (std::vector<int>{1, 2, 4}));  // well 3's only BTEX value is ignored
    // The value as entered, below detection at its limit.
    EXPECT_EQ(sets[1].FitValue[2], 1.0f);
    EXPECT_EQ(sets[1].ConcValue[2], 1.0f);
    EXPECT_EQ(sets[1].ConcText[2], QStringLiteral("<1"));
    // No floored values are kept for this set.
    EXPECT_EQ(sets[1].FlooredValue.UBound(), 0);
}

TEST(GWContourData, FitsOnlySetsOfThreeOrMoreWells)
{
    const Project p = GWRun({{{"3", "4"}}, {{"6", "5"}}, {{"9"}}});
    const ContourDataSet& benzene = p.derived.GWContourData[1];
    const ContourDataSet& toluene = p.derived.GWContourData[2];
    EXPECT_EQ(toluene.Count, 2);
    // Two wells are not fitted: the range stays 0 and the weights are sized but zero.
    EXPECT_EQ(toluene.Range, 0.0f);
    EXPECT_EQ(toluene.Weight.UBound(), 2);
    EXPECT_EQ(toluene.Weight[1], 0.0f);
    ASSERT_EQ(benzene.Count, 3);
    // Wells at (0,0), (100,50), (200,0): the longest distance is 200 ft.
    EXPECT_EQ(benzene.Range, 800.0f);
    EXPECT_NE(benzene.Weight[1], 0.0f);
}

TEST(GWMaxima, TakesTheFirstLargestValueAboveZero)
{
    struct Case {
        const char* what;
        std::vector<WellTyped> wells;
        std::int16_t hasData;
        std::int16_t well;
        float value;
        QString text;
    };
    const Case cases[] = {
        {"below detection at 5 against 3s", {{{"3"}}, {{"<5"}}, {{"3"}}}, 1, 2, 5, "<5"},
        {"two equal largest: the lower well", {{{"2"}}, {{"8"}}, {{"8"}}}, 1, 2, 8, "8"},
        {"all points 0", {{{"0"}}, {{"0"}}}, 0, 0, 0, ""},
        {"no point", {{{"N"}}}, 0, 0, 0, ""},
        {"no well", {}, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        const Project p = GWRun(c.wells);
        const MaxSampleRecord& m = p.derived.GWMaxima[1];
        EXPECT_EQ(m.HasData, c.hasData) << c.what;
        EXPECT_EQ(m.PointIndex, c.well) << c.what;
        EXPECT_EQ(m.MaxValue, c.value) << c.what;
        EXPECT_EQ(m.ConcText, c.text) << c.what;
        if (c.hasData == 0) {
            // With no data the whole record stays at its default.
            EXPECT_TRUE(m == MaxSampleRecord{}) << c.what;
        }
    }
    // With no wells at all, set 9 is empty too.
    EXPECT_EQ(GWRun({}).derived.GWContourData[9].Count, 0);
}

}  // namespace
}  // namespace strativa::test
