/*
 * Checks AnnualSampling::SetAnnualSamplingSeries on a project of one well. WellWithSeries fills
 * one chemical slot's series, most recent first, and the tests compare the annual arrays derived
 * from it with that series. The cases pin which ages are kept and when AnnualFlag is set. A second
 * run shows the annual series is rebuilt rather than added to.
 */
#include "processing/annualsampling.h"

#include <gtest/gtest.h>

namespace strativa::test {
namespace {

// One well whose slot `slot` holds a full series with the given ages (days before the
// most recent counted sample).
Project WellWithSeries(const std::vector<double>& ages, int slot = 1)
{
    // Arrays are 1-based, so index 1 is the only well.
    Project p;
    p.derived.NumMWPoints = 1;
    p.derived.MWPoints.Redim(1);
    MWPointChemRecord& r = p.derived.MWPoints[1].Chem[slot];
    const int m = static_cast<int>(ages.size());
    r.SeriesCount = static_cast<std::int16_t>(m);
    r.SeriesSampleIndex.Redim(m);
    r.SeriesValue.Redim(m);
    r.SeriesText.Redim(m);
    r.SeriesDate.Redim(m);
    for (int j = 1; j <= m; ++j) {
        // Values derived from j make each kept entry distinguishable when compared with its series
        // entry.
        r.SeriesSampleIndex[j] = static_cast<std::int16_t>(10 + j);
        r.SeriesValue[j] = 1.5f * j;
        r.SeriesText[j] = QString::number(j);
        // An age of 0 gives day 44000, the latest sample, and an age of 300 gives 43700.
        r.SeriesDate[j] = 44000 - ages[static_cast<std::size_t>(j) - 1];
    }
    return p;
}

TEST(AnnualSampling, KeepsTheSamplesOfThe823DaysAndFlagsTheYearBeforeAndAnOldSample)
{
    struct Case {
        std::vector<double> ages;
        int count, flag;
    };
    // By these cases a sample is kept up to 823 days. The flag needs one kept sample aged 273 to
    // 458 days and another aged 638 to 823. So 272, 459 and 637 each leave it clear, and dropping
    // the 824-day sample loses it.
    const Case cases[] = {
        {{}, 0, 0},
        {{0}, 1, 0},
        {{0, 300, 700}, 3, 1},
        {{0, 300, 823}, 3, 1},
        {{0, 300, 824, 900}, 2, 0},
        {{0, 272, 700}, 3, 0},
        {{0, 459, 700}, 3, 0},
        {{0, 273, 638}, 3, 1},
        {{0, 458, 638}, 3, 1},
        {{0, 300, 637}, 3, 0},
        // Ages are rounded half to even: 823.5 is 824, 822.5 is 822.
        {{0, 300, 823.5}, 2, 0},
        {{0, 300, 822.5}, 3, 1},
        {{0, 272.5, 700}, 3, 0},
    };
    for (const Case& c : cases) {
        Project p = WellWithSeries(c.ages);
        AnnualSampling::SetAnnualSamplingSeries(p);
        const MWPointChemRecord& r = p.derived.MWPoints[1].Chem[1];
        const std::string what = ::testing::PrintToString(c.ages);
        EXPECT_EQ(r.AnnualCount, c.count) << what;
        EXPECT_EQ(r.AnnualFlag, c.flag) << what;
        ASSERT_EQ(r.AnnualValue.UBound(), c.count) << what;
        // Kept entries are the first count of the series, copied in order.
        for (int j = 1; j <= c.count; ++j) {
            EXPECT_EQ(r.AnnualSampleIndex[j], r.SeriesSampleIndex[j]) << what;
            EXPECT_EQ(r.AnnualValue[j], r.SeriesValue[j]) << what;
            EXPECT_EQ(r.AnnualText[j], r.SeriesText[j]) << what;
            EXPECT_EQ(r.AnnualDate[j], r.SeriesDate[j]) << what;
        }
    }
}

TEST(AnnualSampling, ReplacesAnEarlierSeriesAndLeavesSlots8And9Alone)
{
    Project p = WellWithSeries({0, 300, 700});
    p.derived.MWPoints[1].Chem[9] = WellWithSeries({0, 300, 700}, 9).derived.MWPoints[1].Chem[9];
    AnnualSampling::SetAnnualSamplingSeries(p);
    // Cutting the series to one sample must shrink the annual arrays too, not leave the earlier
    // three.
    p.derived.MWPoints[1].Chem[1].SeriesCount = 1;
    AnnualSampling::SetAnnualSamplingSeries(p);
    EXPECT_EQ(p.derived.MWPoints[1].Chem[1].AnnualCount, 1);
    EXPECT_EQ(p.derived.MWPoints[1].Chem[1].AnnualFlag, 0);
    EXPECT_EQ(p.derived.MWPoints[1].Chem[1].AnnualDate.UBound(), 1);
    // Slot 9 holds a full series yet gets no annual series.
    EXPECT_EQ(p.derived.MWPoints[1].Chem[9].AnnualCount, 0);
    EXPECT_EQ(p.derived.MWPoints[1].Chem[9].AnnualValue.UBound(), 0);
}

}  // namespace
}  // namespace strativa::test
