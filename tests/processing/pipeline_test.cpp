#include "processing/pipeline.h"
#include "processing/samplesites.h"

#include <gtest/gtest.h>
#include <cmath>

namespace strativa::test {
namespace {

// The realistic site after the load's recompute, which fills every derived list; every
// expected value below is worked out by hand from the samples of ProcessingSite().
class ProcessingSiteRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        p.site = ProcessingSite();
        Processing::RecomputeAfterLoad(p, log.Reporter());
        ASSERT_TRUE(log.texts.empty()) << log.texts[0].toStdString();
    }
    const DerivedData& d() const { return p.derived; }

    Project p;
    RecordedMessages log;
};

TEST_F(ProcessingSiteRun, Wells)
{
    ASSERT_EQ(d().NumMWPoints, 6);
    const MWPointRecord& mw1 = d().MWPoints[1];
    EXPECT_EQ(mw1.X, 100.5f);  // (100 + 102 + 100 + 100 + 100.5) / 5
    EXPECT_EQ(mw1.Label, QStringLiteral("MW-1"));
    // 40, 30, 25, 22, 20: steady and declining over the spaced rounds, so the latest.
    EXPECT_EQ(mw1.Chem[1].ConcValue, 20.0f);
    EXPECT_EQ(mw1.Chem[1].SteadyDeclining, 1);
    EXPECT_EQ(mw1.Chem[1].ThreeSampleSpan, 3);
    // ... while 6, 7, 9, 12, 5 rises 33 % from 9 to 12: the window maximum, 12.
    EXPECT_EQ(d().MWPoints[2].Chem[1].ConcValue, 12.0f);
    EXPECT_EQ(d().MWPoints[2].Chem[1].SampleDate, Day(2020, 7, 22));
    // 3 then "<1": both in the window.
    EXPECT_EQ(d().MWPoints[3].Chem[1].ConcValue, 3.0f);
    EXPECT_EQ(d().MWPoints[3].Chem[1].LatestText, QStringLiteral("<1"));
    EXPECT_EQ(d().MWPoints[3].Chem[1].LatestContourValue, 0.5f);
    EXPECT_EQ(d().MWPoints[4].Chem[1].HasData, 0);
    // MW-5's latest Toluene (900) is ignored: 50, 60, 70, 80 are steady and declining.
    EXPECT_EQ(d().MWPoints[5].Chem[2].ConcValue, 50.0f);
    EXPECT_EQ(d().MWPoints[5].Chem[2].LatestValue, 50.0f);
    // Free product G in the fourth round of MW-5 lies in the window of the latest.
    EXPECT_EQ(d().MWPoints[5].Chem[8].ConcValue, 102.0f);
    EXPECT_EQ(d().MWPoints[5].Chem[8].ConcText, QStringLiteral("G"));
}

TEST_F(ProcessingSiteRun, GroundwaterSumsSetsAndMaxima)
{
    EXPECT_EQ(p.site.GWSamples[5].ConcText[9], QStringLiteral("38.5"));  // 20 + 10 + 4/2 + 6.5
    EXPECT_EQ(p.site.GWSamples[25].ConcText[9], QStringLiteral("220"));  // 150 + 30 + 40, Toluene ignored
    const ContourDataSet& benzene = d().GWContourData[1];
    EXPECT_EQ(benzene.Count, 5);
    // Farthest apart: MW-5 (50, 50) and MW-3's representative at (200, 400), 380.789 ft.
    EXPECT_NEAR(benzene.Range, 4 * 380.78866, 1e-3);
    EXPECT_EQ(d().GWContourData[8].Count, 6);
    EXPECT_EQ(d().GWMaxima[1].PointIndex, 5);
    EXPECT_EQ(d().GWMaxima[1].MaxValue, 150.0f);
    EXPECT_EQ(d().GWMaxima[1].Label, QStringLiteral("MW-5"));
    EXPECT_EQ(d().GWMaxima[2].MaxValue, 50.0f);
    EXPECT_EQ(d().GWMaxima[2].SampleDate, Day(2020, 7, 22));
    EXPECT_EQ(d().GWMaxima[6].HasData, 0);
    // The fitted weights reproduce the values at the points.
    for (int i = 1; i <= benzene.Count; ++i) {
        double z = 0;
        for (int j = 1; j <= benzene.Count; ++j) {
            const double dist = std::hypot(double(benzene.X[i]) - benzene.X[j], double(benzene.Y[i]) - benzene.Y[j]);
            z += std::exp(-dist / benzene.Range) * benzene.Weight[j];
        }
        EXPECT_NEAR(z, benzene.FitValue[i], 1e-3 * benzene.FitValue[i]) << i;
    }
}

TEST_F(ProcessingSiteRun, Soil)
{
    ASSERT_EQ(d().NumSoilLocations, 10);
    EXPECT_EQ(d().SoilLocations[1].X, static_cast<float>(1.0 / 3.0));
    EXPECT_EQ(d().SoilLocations[1].Chem[1].ConcValue, 2.5f);
    EXPECT_EQ(p.site.SoilSamples[2].ConcText[8], QStringLiteral("4.5"));  // 2.5 + 0.25 + 0.5/2 + 1.5
    EXPECT_EQ(d().SoilLocations[2].Chem[1].ConcValue, 1.2f);              // the latest date's larger; 40 is older
    EXPECT_EQ(d().SoilLocations[2].Chem[1].SampleDate, Day(2019, 3, 5));
    EXPECT_EQ(d().SoilLocations[3].Chem[1].HasData, 0);
    EXPECT_EQ(d().SoilContourData[1].Count, 9);
    const SoilMaxSampleRecord& b = d().SoilMaxima[1];
    EXPECT_EQ(b.PointIndex, 7);
    EXPECT_EQ(b.MaxValue, 18.5f);
    EXPECT_EQ(b.ElevationText, QStringLiteral("98"));
    EXPECT_EQ(d().SoilMaxima[3].ConcText, QStringLiteral("<0.5"));
    EXPECT_EQ(d().SoilMaxima[5].MaxValue, 250.0f);
    EXPECT_EQ(d().SoilMaxima[6].ConcText, QStringLiteral("NSC"));
}

TEST_F(ProcessingSiteRun, SoilGasAndWaterSupplyWells)
{
    ASSERT_EQ(d().NumSoilGasLocations, 6);
    // Confirmation 20 days back; 700,000 lies 80 days before it and exceeds 600,000,
    // 900,000 lies 180 days before it.
    const SoilGasLocationValue& sg1 = d().SoilGasLocationValues[1].Values[1];
    EXPECT_EQ(sg1.ConcValue, 700000.0f);
    EXPECT_EQ(sg1.ConcText, QStringLiteral("700,000"));
    EXPECT_EQ(d().SoilGasLocationValues[1].Values[2].ConcValue, 400.0f);
    EXPECT_EQ(d().SoilGasLocationValues[2].Values[1].ConcValue, 20.0f);  // no confirmation: all count
    EXPECT_EQ(d().SoilGasLocationValues[0].AllConfirmed, 0);
    EXPECT_EQ(d().SoilGasMaxima[1].Label, QStringLiteral("SG-1"));
    EXPECT_EQ(d().SoilGasContourData[1].FlooredValue[3], 597000.0f);

    ASSERT_EQ(d().NumWSSPoints, 3);
    EXPECT_EQ(d().WSSPoints[1].Chem[1].ConcValue, 1.5f);
    EXPECT_EQ(d().WSSPoints[2].Chem[1].HasData, 0);
}

TEST_F(ProcessingSiteRun, AnAdjustmentRecomputesWithoutSortingAgainAndASampleEditSortsAgain)
{
    Ignore(p.site.SoilIgnoreLists, 1, p.site.SoilSamples[19].SampleKey);  // SB-7's 18.5
    p.site.SoilSamples[30].X.Value = 900;                                 // moved, not yet sorted
    const VbArray<LocationSampleList> locations = d().SoilLocationIndex;
    Processing::RecomputeAfterSoilAdjustment(p, log.Reporter());
    EXPECT_TRUE(d().SoilLocationIndex == locations);
    EXPECT_EQ(d().SoilMaxima[1].MaxValue, 9.0f);
    Processing::RecomputeSoilData(p, log.Reporter());
    EXPECT_EQ(d().NumSoilLocations, 11);

    Ignore(p.site.GWIgnoreLists, 1, p.site.GWSamples[25].SampleKey);  // MW-5's 150
    Processing::RecomputeAfterGWAdjustment(p, log.Reporter());
    EXPECT_EQ(d().GWMaxima[1].MaxValue, 140.0f);
    EXPECT_EQ(p.site.GWSamples[25].ConcText[9], QStringLiteral("70"));
    EXPECT_TRUE(log.texts.empty());
}

TEST(RecomputeAfterLoad, SetsTheGeneralOptionsFromTheSiteData)
{
    Project p;
    p.site.BedrockGranular = 1;
    p.site.GWSourceWellAnswer = 0;
    EXPECT_TRUE(Processing::RecomputeAfterLoad(p).empty());
    EXPECT_EQ(p.site.GeneralOptions.OptBedrockCategory, 1);
    EXPECT_EQ(p.site.GeneralOptions.OptSoilSourceWell, 0);
    EXPECT_EQ(p.derived.SoilMaxima[1].ConcText, QStringLiteral("NSC"));
}

TEST(RecomputeFailures, HandledRoutinesReportAndTheSequenceGoesOn)
{
    // A count beyond the list (only a damaged state holds one) fails every routine that
    // reads the samples.
    Project p;
    SetGWSamples(p.site, {WaterAt("MW-1", 44000, 0, 0, {"1"})});
    p.site.NumGWSamples = 3;
    const std::vector<QString> messages = Processing::RecomputeAfterLoad(p);
    const std::vector<QString> expected = {"GWTransSim.SetGWFPSumBTEX: 9 Subscript out of range",
                                           "9 Subscript out of range",
                                           "Error in GWTransSim.GWMWData: 9 Subscript out of range"};
    EXPECT_EQ(messages, expected);
    EXPECT_EQ(p.derived.SoilMaxima[1].ConcText, QStringLiteral("NSC"));  // the soil sequence ran
}

TEST(RecomputeFailures, AnUnhandledFailureEndsTheSequence)
{
    Project p;
    SetSoilSamples(p.site, {SoilAt("B-1", 44000, 0, 0, {"1"})});
    p.site.NumSoilSamples = 2;
    RecordedMessages log;
    try {
        Processing::RecomputeSoilData(p, log.Reporter());
        ADD_FAILURE() << "no failure";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), 9);
    }
    EXPECT_TRUE(log.texts.empty());
    EXPECT_EQ(p.derived.SoilMaxima[1].ConcText, QString());  // nothing after the sum ran
}

}  // namespace
}  // namespace strativa::test
