/*
 * Tests how soil gas locations choose their values and how their contour data is built. GasRun
 * types one event per sample and runs the date sort, the location values and the contour data, in
 * that order, writing any messages to the caller's log. The cases pin the choice of sample: the
 * latest event, a confirming sample at least 14 days before it, and earlier values above 600,000
 * that fall less than 180 days before the confirming date.
 */
#include "processing/soilgasdata.h"
#include "processing/samplesites.h"

#include <gtest/gtest.h>

namespace strativa::test {
namespace {

constexpr double kD = 44000;

struct Event {
    double day;  // relative to kD
    QString benzene;
    QString id = QStringLiteral("SG-1");
    float x = 0;
    QString toluene = {};  // as the Benzene unless given
};

Project GasRun(const std::vector<Event>& events, RecordedMessages& log)
{
    Project p;
    std::vector<SoilGasSample> samples;
    for (const Event& e : events)
        samples.push_back(GasAt(e.id, kD + e.day, e.x, 0, e.benzene, e.toluene.isEmpty() ? e.benzene : e.toluene));
    SetSoilGasSamples(p.site, samples);
    SoilGasData::SoilGasLocationDateSort(p, log.Reporter());
    SoilGasData::GetSoilGasLocationValues(p);
    SoilGasData::GetSoilGasContourData(p, log.Reporter());
    return p;
}

TEST(SoilGasLocationValues, TheLatestEventItsConfirmationAndEarlierExceedances)
{
    struct Case {
        const char* what;
        std::vector<Event> events;
        double day;  // of the chosen sample
        float value;
        int numValues;
        int confirmed;  // AllConfirmed with this location alone
    };
    // 13 days between the two events gives AllConfirmed 0 and 14 days gives 1. NumValues in every
    // case counts the analysed samples: the first case has one "N" and one value, so NumValues is
    // 1.
    const Case cases[] = {
        {"one analysed sample", {{-30, "N"}, {0, "4"}}, 0, 4, 1, 0},
        {"13 days apart, no older sample: the largest of all", {{-13, "9"}, {0, "4"}}, -13, 9, 2, 0},
        {"a larger confirmation sample 14 days back", {{-14, "9"}, {0, "4"}}, -14, 9, 2, 1},
        {"the confirmation date's other sample counts", {{-40, "7"}, {-40, "3"}, {-20, "5"}, {0, "4"}}, -20, 5, 4, 1},
        {"179 days before the confirmation, above the target level",
         {{-199, "650,000"}, {-20, "5"}, {0, "4"}},
         -199,
         650000,
         3,
         1},
        {"180 days before the confirmation", {{-200, "650,000"}, {-20, "5"}, {0, "4"}}, -20, 5, 3, 1},
        {"at the target level", {{-100, "600,000"}, {-20, "5"}, {0, "4"}}, -20, 5, 3, 1},
        {"below detection competes at its limit", {{-20, "<8"}, {0, "4"}}, -20, 8, 2, 1},
        {"equal values: the newest", {{-20, "4"}, {-10, "4"}, {0, "4"}}, 0, 4, 3, 1},
        {"values of 0 only do not fail", {{-20, "0"}, {0, "0"}}, 0, 0, 2, 1},
    };
    for (const Case& c : cases) {
        RecordedMessages log;
        const Project p = GasRun(c.events, log);
        ASSERT_EQ(p.derived.NumSoilGasLocations, 1) << c.what;
        const SoilGasLocationValue& v = p.derived.SoilGasLocationValues[1].Values[1];
        EXPECT_EQ(v.HasData, 1) << c.what;
        EXPECT_EQ(v.SampleDate, kD + c.day) << c.what;
        EXPECT_EQ(v.ConcValue, c.value) << c.what;
        EXPECT_EQ(v.NumValues, c.numValues) << c.what;
        // Element 0 holds the site-wide flag; with a single location it reflects that location
        // alone.
        EXPECT_EQ(p.derived.SoilGasLocationValues[0].AllConfirmed, c.confirmed) << c.what;
        EXPECT_TRUE(log.texts.empty()) << c.what;
    }
}

TEST(SoilGasLocationValues, AChemicalNeverAnalysedIsNAtTheLatestSample)
{
    RecordedMessages log;
    // SG-A and SG-B share x = 0, so they form one location, and both have Toluene "N".
    const Project p = GasRun({{-20, "5", "SG-A", 0, "N"}, {0, "6", "SG-B", 0, "N"}}, log);
    const SoilGasLocationValue& t = p.derived.SoilGasLocationValues[1].Values[2];
    EXPECT_EQ(t.HasData, 0);
    EXPECT_EQ(t.ConcText, QStringLiteral("N"));
    // A chemical never analysed gets value -1 and takes the ID and date of the location's latest
    // sample.
    EXPECT_EQ(t.ConcValue, -1.0f);
    EXPECT_EQ(t.NumValues, 0);
    EXPECT_EQ(t.SampleID, QStringLiteral("SG-B"));
    EXPECT_EQ(t.SampleDate, kD);
    EXPECT_EQ(p.derived.SoilGasLocationValues[0].AllConfirmed, 0);
    EXPECT_EQ(p.derived.SoilGasContourData[2].Count, 0);
}

TEST(SoilGasContourData, FloorsTheFitValuesAndFindsTheFirstLargest)
{
    RecordedMessages log;
    // Locations 30 ft apart: 1, 597000 (the floor), 700000 and 700000 again.
    const Project p =
        GasRun({{0, "1", "A", 0}, {0, "597,000", "B", 30}, {0, "700,000", "C", 60}, {0, "700,000", "D", 90}}, log);
    const ContourDataSet& b = p.derived.SoilGasContourData[1];
    ASSERT_EQ(b.Count, 4);
    // The value of 1 is raised to the floor of 597,000 for contouring, while ConcValue keeps the
    // 1.
    EXPECT_EQ(b.FlooredValue[1], 597000.0f);
    EXPECT_EQ(b.ConcValue[1], 1.0f);
    EXPECT_EQ(b.FlooredValue[2], 597000.0f);
    EXPECT_EQ(b.FlooredValue[3], 700000.0f);
    EXPECT_EQ(b.MaxValue, 700000.0f);
    // 4 times the longest distance, 90 ft, gives 360.
    EXPECT_EQ(b.Range, 360.0f);
    EXPECT_EQ(b.FitValue.UBound(), 0);
    const MaxSampleRecord& m = p.derived.SoilGasMaxima[1];
    EXPECT_EQ(m.HasData, 1);
    // C and D both hold 700,000; the expected maximum is C, the first of the two.
    EXPECT_EQ(m.Label, QStringLiteral("C"));
    EXPECT_EQ(m.X, 60.0f);
    EXPECT_EQ(m.PointIndex, 0);
    EXPECT_EQ(m.ConcText, QStringLiteral("700,000"));
    EXPECT_TRUE(log.texts.empty());

    // Two points: no fit.
    const Project two = GasRun({{0, "1", "A", 0}, {0, "2", "B", 30}}, log);
    EXPECT_EQ(two.derived.SoilGasContourData[1].Range, 0.0f);
    EXPECT_EQ(two.derived.SoilGasContourData[1].Weight[2], 0.0f);
}

TEST(SoilGasData, NoSamples)
{
    RecordedMessages log;
    const Project p = GasRun({}, log);
    EXPECT_EQ(p.derived.NumSoilGasLocations, 0);
    EXPECT_EQ(p.derived.SoilGasLocationIndex.UBound(), 0);
    EXPECT_EQ(p.derived.SoilGasLocationValues.UBound(), 0);
    // With no locations at all, AllConfirmed is 1 and each chemical's MaxValue is -1.
    EXPECT_EQ(p.derived.SoilGasLocationValues[0].AllConfirmed, 1);
    for (int k = 1; k <= 2; ++k) {
        EXPECT_EQ(p.derived.SoilGasContourData[k].Count, 0);
        EXPECT_EQ(p.derived.SoilGasContourData[k].MaxValue, -1.0f);
        EXPECT_EQ(p.derived.SoilGasMaxima[k].HasData, 0);
    }
}

}  // namespace
}  // namespace strativa::test
