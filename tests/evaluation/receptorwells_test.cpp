// The wells of a granular receptor by role: the T and G/Sentry lists in well order and per
// chemical, the receptor's no-well flags, the E lists with and without the water-well test,
// and the span test of a drinking water well's G/Sentry well at its single-precision edge.

#include "evaluation/receptorwells.h"

#include "evaluation/classcodes.h"

#include <gtest/gtest.h>
#include <cmath>
#include <vector>

namespace strativa {
namespace {

constexpr int kBenzene = 1, kToluene = 2;
constexpr int kSource = 1;

std::vector<int> Listed(const VbArray<std::int32_t>& wells, int count)
{
    EXPECT_EQ(wells.UBound(), count);
    std::vector<int> listed;
    for (int i = 1; i <= count; ++i)
        listed.push_back(wells[i]);
    return listed;
}

// The protected groundwater source (Benzene level 5) over five wells whose latest Benzene
// value is 6, well 5 standing at a water-well receptor.
struct FiveWells {
    FiveWells()
    {
        table.Redim(1);
        GWIReceptorRecord& source = table[kSource];
        source.TypeCode = ReceptorType::PGWS;
        source.TWellFlags.Redim(5, NumChemicals);
        source.GWellFlags.Redim(5, NumChemicals);
        source.TargetLevels[kBenzene] = 5;
        derived.NumMWPoints = 5;
        derived.MWPoints.Redim(5);
        for (int w = 1; w <= 5; ++w) {
            derived.MWPoints[w].Chem[kBenzene].HasData = 1;
            derived.MWPoints[w].Chem[kBenzene].LatestValue = 6;
        }
        waterWellFlags.Redim(5);
        waterWellFlags[5] = 1;
    }
    VbArray<GWIReceptorRecord> table;
    DerivedData derived;
    VbArray<std::int32_t> waterWellFlags;
};

TEST(ReceptorWells, ListsFollowTheWellOrderOfTheirChemicalAndRole)
{
    FiveWells s;
    GWIReceptorRecord& source = s.table[kSource];
    source.TWellFlags(3, kBenzene) = 1;
    source.TWellFlags(1, kBenzene) = 1;
    source.TWellFlags(2, kToluene) = 1;
    source.GWellFlags(4, kBenzene) = 1;
    VbArray<std::int32_t> wells;

    EXPECT_EQ(Listed(wells, ReceptorWells::GetNumTWells(s.table, s.derived, kSource, kBenzene, wells)),
              (std::vector<int>{1, 3}));
    EXPECT_EQ(Listed(wells, ReceptorWells::GetNumTWells(s.table, s.derived, kSource, kToluene, wells)),
              (std::vector<int>{2}));
    EXPECT_EQ(Listed(wells, ReceptorWells::GetNumGWells(s.table, s.derived, kSource, kBenzene, wells)),
              (std::vector<int>{4}));
    // The E wells: every other well above the level; the printed form leaves out well 5.
    EXPECT_EQ(Listed(wells, ReceptorWells::GetNumEWells(s.table, s.derived, kSource, kBenzene, wells)),
              (std::vector<int>{2, 5}));
    EXPECT_EQ(
        Listed(wells, ReceptorWells::GetNumEWells(s.table, s.derived, kSource, kBenzene, s.waterWellFlags, wells)),
        (std::vector<int>{2}));

    // The receptor's no-well flag empties a list whatever the well flags say.
    source.NoTWell[kBenzene] = 1;
    source.NoGWell[kBenzene] = 1;
    EXPECT_EQ(Listed(wells, ReceptorWells::GetNumTWells(s.table, s.derived, kSource, kBenzene, wells)),
              std::vector<int>{});
    EXPECT_EQ(Listed(wells, ReceptorWells::GetNumGWells(s.table, s.derived, kSource, kBenzene, wells)),
              std::vector<int>{});
}

TEST(ReceptorWells, DWWGWellPassComparesTheSpanWithTheLevelPlusAHundredthAsSingle)
{
    const float limit = static_cast<float>(5.0 + 0.01);  // a level of 5
    const float above = std::nextafter(limit, 100.0f);
    struct Case {
        const char* name;
        std::vector<float> series;  // most recent first
        int span;
        const char* expected;
    };
    const Case cases[] = {
        {"every value of the span at or below", {5, 1, 2}, 3, "YES"},
        {"a value equal to the level plus 0.01", {limit, limit, limit}, 3, "YES"},
        {"the next single above it inside the span", {1, above, 1}, 3, "NO"},
        {"a non-detect's detection limit above it", {1, 2, 40}, 3, "NO"},
        {"a value above it past the span", {1, 1, 1, 40}, 3, "YES"},
    };
    for (const Case& c : cases) {
        VbArray<GWIReceptorRecord> table(1);
        table[1].TypeCode = ReceptorType::DWW;
        table[1].TargetLevels[kBenzene] = 5;
        DerivedData derived;
        derived.NumMWPoints = 1;
        derived.MWPoints.Redim(1);
        MWPointChemRecord& m = derived.MWPoints[1].Chem[kBenzene];
        m.SeriesValue.Redim(static_cast<int>(c.series.size()));
        for (std::size_t i = 0; i < c.series.size(); ++i)
            m.SeriesValue[static_cast<int>(i) + 1] = c.series[i];
        m.ThreeSamples6Months = 1;
        m.ThreeSampleSpan = static_cast<std::int16_t>(c.span);
        EXPECT_EQ(ReceptorWells::DWWGWellPass(table, derived, 1, kBenzene, 1), QString::fromLatin1(c.expected))
            << c.name;
    }
}

}  // namespace
}  // namespace strativa
