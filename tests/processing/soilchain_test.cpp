/*
 * Tests the soil chain on small hand-typed sites. SoilRun puts one typed value per sample into a
 * single parameter column and marks ignored samples. It then runs the sum of BTEX, the date sort,
 * the location series, the contour data and the source array, in that order, each reading what the
 * one before left in the Project. The cases check how the representative value is chosen, how
 * positions and labels are averaged and joined, how the contour points and weights come out, the
 * maxima, and the empty list.
 */
#include "processing/soilchain.h"
#include "processing/samplesites.h"

#include <gtest/gtest.h>
#include <cmath>

namespace strativa::test {
namespace {

constexpr double kDay = 43000;

// A soil sample typed for the tests: one location unless x says otherwise.
struct Typed {
    double day;
    QString benzene;
    bool ignored = false;
    QString label = QStringLiteral("B-1");
    float x = 0;
};

Project SoilRun(const std::vector<Typed>& typed, int parameter = 1)
{
    Project p;
    std::vector<SoilSample> samples;
    for (const Typed& t : typed) {
        // Every other slot stays "N", so only `parameter` and the sum of BTEX built from it carry
        // data.
        QStringList concs(7, QStringLiteral("N"));
        concs[parameter - 1] = t.benzene;
        samples.push_back(SoilAt(t.label, kDay + t.day, t.x, 0, concs, QStringLiteral("95")));
    }
    SetSoilSamples(p.site, samples);
    for (std::size_t i = 0; i < typed.size(); ++i)
        if (typed[i].ignored) Ignore(p.site.SoilIgnoreLists, parameter, p.site.SoilSamples[int(i) + 1].SampleKey);
    RecordedMessages log;
    GWTransSim::SetSoilSumBTEX(p);
    GWTransSim::SoilLocationDateSort(p, log.Reporter());
    GWTransSim::BuildSoilLocationSeries(p);
    GWTransSim::SetSoilConData(p, log.Reporter());
    GWTransSim::SetSoilSourceArray(p);
    // An empty log means none of the routines reported a failure.
    EXPECT_TRUE(log.texts.empty());
    return p;
}

TEST(SoilLocationSeries, ChoosesTheLargestValueOfTheLatestCountedDate)
{
    struct Case {
        const char* what;
        int parameter;
        std::vector<Typed> samples;
        std::int16_t hasData;
        double day;  // of the representative
        float concValue, contourValue;
        QString concText;
    };
    // For a value below detection, ConcValue holds the limit and ContourValue holds half of it:
    // "<4" gives 4 and 2. A location with no counted value has HasData 0 but still shows its
    // latest sample.
    const Case cases[] = {
        {"one sample N", 1, {{0, "N"}}, 0, 0, -999, -999, "N"},
        {"one sample, below detection and ignored", 1, {{0, "<4", true}}, 0, 0, 4, 2, "<4"},
        {"latest N, earlier 5", 1, {{-30, "5"}, {0, "N"}}, 1, -30, 5, 5, "5"},
        {"latest date 3 and <5, earlier 40", 1, {{-30, "40"}, {0, "3"}, {0, "<5"}}, 1, 0, 5, 2.5, "<5"},
        {"both Toluene values ignored", 2, {{-30, "7", true}, {0, "6", true}}, 0, 0, 6, 6, "6"},
        {"latest ignored, earlier counts", 1, {{-30, "7"}, {0, "60", true}}, 1, -30, 7, 7, "7"},
        {"one counts among N", 1, {{-60, "N"}, {-30, "8"}, {0, "N"}}, 1, -30, 8, 8, "8"},
    };
    for (const Case& c : cases) {
        const Project p = SoilRun(c.samples, c.parameter);
        ASSERT_EQ(p.derived.NumSoilLocations, 1) << c.what;
        const SoilLocationChemRecord& r = p.derived.SoilLocations[1].Chem[c.parameter];
        EXPECT_EQ(r.HasData, c.hasData) << c.what;
        // Every expected date is kDay plus the case's offset; the cases with no data use offset 0,
        // the latest sample.
        EXPECT_EQ(r.SampleDate, kDay + c.day) << c.what;
        EXPECT_EQ(r.ConcValue, c.concValue) << c.what;
        EXPECT_EQ(r.ContourValue, c.contourValue) << c.what;
        EXPECT_EQ(r.ConcText, c.concText) << c.what;
        EXPECT_EQ(r.ElevationText, QStringLiteral("95")) << c.what;
    }
}

TEST(SoilLocationSeries, AmongEqualValuesTheSampleLaterInDateOrderWins)
{
    // The two samples of 4 tie; the expected winner is "second", the later of the two in the
    // sorted order.
    const Project p = SoilRun({{0, "4", false, "first"}, {0, "4", false, "second"}, {0, "2", false, "third"}});
    EXPECT_EQ(p.derived.SoilLocations[1].Chem[1].Label, QStringLiteral("second"));
}

TEST(SoilLocationSeries, MeanPositionAndLabelsIncludeIgnoredSamples)
{
    // Days 0, 1 and 2 at x = 0, 3 and 4.5 form one location.
    const Project p = SoilRun({{0, "1", true, "ab-1", 0}, {1, "2", false, "B-1 ", 3}, {2, "N", false, "c", 4.5f}});
    const SoilLocationRecord& l = p.derived.SoilLocations[1];
    // (0 + 3 + 4.5) / 3 = 2.5, so the ignored sample at x = 0 is counted in the mean.
    EXPECT_EQ(l.X, 2.5f);
    EXPECT_EQ(l.Label, QStringLiteral("AB-1 C"));
    EXPECT_EQ(l.Chem[1].Label, QStringLiteral("B-1 "));  // as entered
    EXPECT_EQ(l.Chem[8].ConcText, QStringLiteral("2"));  // sample 1 has no sum once its Benzene is ignored
}

TEST(SoilContourData, FitsThreeOrMorePointsAtTheirValuesAsEntered)
{
    // Locations at the corners of a 30-40-50 triangle, one below detection.
    Project p = SoilRun({{0, "<5", false, "A", 0}, {0, "3", false, "B", 30}, {0, "N", false, "C", 60}});
    const SoilContourDataSet& two = p.derived.SoilContourData[1];
    EXPECT_EQ(two.Count, 2);
    // With fewer than three points there is no fit: Range is 0 and every weight is 0.
    EXPECT_EQ(two.Range, 0.0f);
    EXPECT_EQ(two.Weight.UBound(), 2);
    EXPECT_EQ(two.Weight[1], 0.0f);
    EXPECT_EQ(two.Weight[2], 0.0f);
    // FitValue keeps "<5" at its limit of 5, while ContourValue halves it to 2.5.
    EXPECT_EQ(two.FitValue[1], 5.0f);
    EXPECT_EQ(two.ContourValue[1], 2.5f);
    EXPECT_EQ(two.LocationIndex[2], 2);
    // Every Toluene slot is "N", so the Toluene set has no points.
    EXPECT_EQ(p.derived.SoilContourData[2].Count, 0);

    std::vector<SoilSample> s = {SoilAt("A", kDay, 0, 0, {"<5"}), SoilAt("B", kDay, 30, 0, {"3"}),
                                 SoilAt("C", kDay, 0, 40, {"8"})};
    // The second run reuses p with new samples and reruns every step except the source array.
    SetSoilSamples(p.site, s);
    RecordedMessages log;
    GWTransSim::SetSoilSumBTEX(p);
    GWTransSim::SoilLocationDateSort(p, log.Reporter());
    GWTransSim::BuildSoilLocationSeries(p);
    GWTransSim::SetSoilConData(p, log.Reporter());
    const SoilContourDataSet& three = p.derived.SoilContourData[1];
    ASSERT_EQ(three.Count, 3);
    EXPECT_EQ(three.Range, 200.0f);  // 4 x the longest side, 50 ft
    // The weights reproduce the values as entered at the points.
    for (int i = 1; i <= 3; ++i) {
        double z = 0;
        for (int j = 1; j <= 3; ++j) {
            const double d = std::hypot(double(three.X[i]) - three.X[j], double(three.Y[i]) - three.Y[j]);
            z += std::exp(-d / 200.0) * three.Weight[j];
        }
        EXPECT_NEAR(z, three.FitValue[i], 1e-4) << i;
    }
    EXPECT_TRUE(log.texts.empty());
}

TEST(SoilMaxima, TakesTheFirstLargestRepresentativeOrSaysNSC)
{
    // Location 1: latest 2 (an older 50 plays no part); 2: below detection at 9; 3: 9.
    const Project p = SoilRun(
        {{-90, "50", false, "A", 0}, {0, "2", false, "A", 0}, {0, "<9", false, "B", 30}, {0, "9", false, "C", 60}});
    const SoilMaxSampleRecord& b = p.derived.SoilMaxima[1];
    // Locations 2 and 3 both reach 9, "<9" competing at its limit, and the first of them, B at x =
    // 30, is chosen.
    EXPECT_EQ(b.HasData, 1);
    EXPECT_EQ(b.PointIndex, 2);
    EXPECT_EQ(b.MaxValue, 9.0f);
    EXPECT_EQ(b.ConcText, QStringLiteral("<9"));
    EXPECT_EQ(b.Label, QStringLiteral("B"));
    EXPECT_EQ(b.X, 30.0f);
    EXPECT_EQ(b.ElevationText, QStringLiteral("95"));

    const SoilMaxSampleRecord& t = p.derived.SoilMaxima[2];
    // A parameter with no data yields this fixed NSC record, with date 36892 and elevation text
    // "-1".
    const SoilMaxSampleRecord nsc{0, 0, 0, 0, QStringLiteral("NSC"), -1, QString(), 36892, QStringLiteral("-1")};
    EXPECT_TRUE(t == nsc);
    EXPECT_EQ(p.derived.SoilMaxima.UBound(), 7);  // no maximum for the sum of BTEX
}

TEST(SoilChain, AnEmptyListGivesNoLocationsAndNSCEverywhere)
{
    const Project p = SoilRun({});
    EXPECT_EQ(p.derived.NumSoilLocations, 0);
    EXPECT_EQ(p.derived.SoilLocations.UBound(), 0);
    EXPECT_EQ(p.derived.SoilSortIndex.UBound(), 0);
    // Eight contour sets (seven chemicals plus the sum) still exist when there are no samples,
    // each with zero points.
    ASSERT_EQ(p.derived.SoilContourData.UBound(), 8);
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(p.derived.SoilContourData[k].Count, 0) << k;
    for (int k = 1; k <= 7; ++k) {
        EXPECT_EQ(p.derived.SoilMaxima[k].ConcText, QStringLiteral("NSC")) << k;
        EXPECT_EQ(p.derived.SoilMaxima[k].SampleDate, 36892.0) << k;
    }
}

}  // namespace
}  // namespace strativa::test
