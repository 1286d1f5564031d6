/*
 * Checks, on two generated sites of different sizes, that the recompute after load gives every
 * groundwater and soil contour set exactly the fit that ReferenceFit::FitWeights gives for the
 * same points on their own. Bits are compared rather than values.
 */
#include "contour/referencefit.h"
#include "processing/pipeline.h"
#include "processing/roundsites.h"

#include <gtest/gtest.h>
#include <bit>
#include <cstring>

namespace strativa::test {
namespace {

// Every fitted set of the recompute against the same set fitted alone by the single solve.
template <class Set>
void ExpectSingleSolveBits(const VbArray<Set>& sets, const VbArray<float> Set::*values, const char* kind)
{
    for (int k = 1; k <= sets.UBound(); ++k) {
        const Set& set = sets[k];
        // Sets of two points or fewer are skipped, as they are not fitted.
        if (set.Count <= 2) continue;
        VbArray<float> weights(set.Count);
        float range = 0;
        ReferenceFit::FitWeights(set.Count, set.X, set.Y, set.*values, range, weights);
        // bit_cast makes the comparison exact, so even -0 against 0 fails.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(set.Range), std::bit_cast<std::uint32_t>(range)) << kind << " " << k;
        ASSERT_EQ(set.Weight.UBound(), set.Count) << kind << " " << k;
        // Count + 1 floats from index 0, so the unused slot 0 must match too.
        EXPECT_EQ(std::memcmp(&set.Weight[0], &weights[0], sizeof(float) * (set.Count + 1u)), 0) << kind << " " << k;
    }
}

TEST(FitIdentity, RecomputedSitesGiveTheSingleSolvesWeights)
{
    const struct {
        int wells, rounds, borings, samples;
    } sites[] = {{20, 8, 40, 1}, {150, 20, 300, 3}};
    for (const auto& s : sites) {
        Project project;
        project.site = RoundsSite(s.wells, s.rounds, s.borings, s.samples);
        const std::vector<QString> messages = Processing::RecomputeAfterLoad(project);
        EXPECT_TRUE(messages.empty()) << messages.front().toStdString();
        ASSERT_GT(project.derived.GWContourData[1].Count, 2);
        ASSERT_GT(project.derived.SoilContourData[1].Count, 2);
        ExpectSingleSolveBits(project.derived.GWContourData, &ContourDataSet::FitValue, "groundwater");
        ExpectSingleSolveBits(project.derived.SoilContourData, &SoilContourDataSet::FitValue, "soil");
    }
}

}  // namespace
}  // namespace strativa::test
