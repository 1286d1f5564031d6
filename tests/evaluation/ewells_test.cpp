// The E-well test in both of its forms: without the water-well test (the receptor details
// window) and with it (the monitoring plan and the printed E-well table).

#include "evaluation/ewells.h"

#include <gtest/gtest.h>
#include <cmath>
#include <functional>

namespace strativa {
namespace {

// Chemical index 1, used both in TargetLevels and as the column of the flag arrays.
constexpr int kBenzene = 1;
// Row indices in the two-row receptor table.
constexpr int kSource = 1, kDrinkingWell = 2;

TEST(IsEWell, AboveTheSourcesLevelPlusAHundredthWithDataAndNoRoleAndTheWaterWellTestOnlyWhenAsked)
{
    // The equal case shows IsEWell needs a value strictly above the level plus 0.01, compared in
    // single precision.
    const float atLevel = static_cast<float>(5.0 + 0.01);  // the source's level 5 plus 0.01 as a single
    struct Case {
        const char* name;
        int receptor;
        std::function<void(VbArray<GWIReceptorRecord>&, MWPointChemRecord&, VbArray<std::int32_t>&)> setup;
        bool withoutWaterWellTest, withWaterWellTest;
    };
    const Case cases[] = {
        {"above the level", kSource, [](auto&, auto&, auto&) {}, true, true},
        {"equal to the level plus 0.01 as a single", kSource,
         [&](auto&, MWPointChemRecord& m, auto&) { m.LatestValue = atLevel; }, false, false},
        {"the next single above it", kSource,
         [&](auto&, MWPointChemRecord& m, auto&) { m.LatestValue = std::nextafter(atLevel, 100.0f); }, true, true},
        {"no data, whatever the value", kSource, [](auto&, MWPointChemRecord& m, auto&) { m.HasData = 0; }, false,
         false},
        {"a T well of the receptor", kSource,
         [](VbArray<GWIReceptorRecord>& t, auto&, auto&) { t[kSource].TWellFlags(1, kBenzene) = 1; }, false, false},
        {"a G/Sentry well of the receptor", kSource,
         [](VbArray<GWIReceptorRecord>& t, auto&, auto&) { t[kSource].GWellFlags(1, kBenzene) = 1; }, false, false},
        {"at a water-well receptor", kSource, [](auto&, auto&, VbArray<std::int32_t>& f) { f[1] = 1; }, true, false},
        {"another receptor: its roles, the source's level", kDrinkingWell,
         [](VbArray<GWIReceptorRecord>& t, auto&, auto&) { t[kSource].TWellFlags(1, kBenzene) = 1; }, true, true},
    };
    for (const Case& c : cases) {
        // Each case rebuilds the table, so one case's flags never reach the next. Flags are sized
        // with well 1 as the only row.
        VbArray<GWIReceptorRecord> table(2);
        for (int r = 1; r <= 2; ++r) {
            table[r].TWellFlags.Redim(1, NumChemicals);
            table[r].GWellFlags.Redim(1, NumChemicals);
        }
        table[kSource].TargetLevels[kBenzene] = 5;
        // A level of 100 would reject 5.02, so the last case passing shows the check uses the
        // source row's level.
        table[kDrinkingWell].TargetLevels[kBenzene] = 100;
        DerivedData derived;
        derived.NumMWPoints = 1;
        derived.MWPoints.Redim(1);
        MWPointChemRecord& m = derived.MWPoints[1].Chem[kBenzene];
        m.HasData = 1;
        // This value is above 5.01, so with no changes the well qualifies in both forms.
        m.LatestValue = 5.02f;
        // Flags are indexed by well. Setting well 1 marks it as at a water-well receptor, which
        // only the second form rejects.
        VbArray<std::int32_t> waterWellFlags(1);
        c.setup(table, m, waterWellFlags);
        // The last argument is the well index, 1, matching the single monitoring well.
        EXPECT_EQ(IsEWell(table, derived, c.receptor, kBenzene, 1), c.withoutWaterWellTest) << c.name;
        EXPECT_EQ(IsEWell(table, derived, c.receptor, kBenzene, 1, waterWellFlags), c.withWaterWellTest) << c.name;
    }
}

}  // namespace
}  // namespace strativa
