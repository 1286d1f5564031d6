// The granular map's role tags and the wells both maps draw.

#include "maps/monitoring/monitoringwells.h"

#include "evaluation/thresholds.h"

#include <gtest/gtest.h>
#include <cmath>
#include <functional>

namespace strativa::MonitoringMaps {
namespace {

// Chemical columns and receptor table rows are both 1-based.
constexpr int kBenzene = 1, kToluene = 2;
constexpr int kSource = 1, kDrinkingWell = 2;

// Two wells; the source's benzene level is 5, well 1 lies above it with data, well 2 has
// no role and no data. The receptor table holds the source and one drinking water well.
struct TagSite {
    VbArray<GWIReceptorRecord> table{2};
    DerivedData derived;
    // One flag per well, set when the well stands within 6 ft of a water-well receptor; any flag
    // set here removes the E tag.
    VbArray<std::int32_t> atReceptor{2};

    TagSite()
    {
        // codes[0] is never read; row r gets TypeCode r.
        const int codes[3] = {0, 1, 2};
        for (int r = 1; r <= 2; ++r) {
            table[r].TypeCode = codes[r];
            // The role flag matrices are sized wells by chemicals here so that the cases can set
            // single entries.
            table[r].TWellFlags.Redim(2, NumChemicals);
            table[r].GWellFlags.Redim(2, NumChemicals);
        }
        table[kSource].TargetLevels[kBenzene] = 5;
        derived.NumMWPoints = 2;
        derived.MWPoints.Redim(2);
        for (int w = 1; w <= 2; ++w) {
            // The point label differs from the benzene label, so each expected tag shows that tags
            // go onto the chemical's label ("MW-1A"), not the point's.
            derived.MWPoints[w].Label = QStringLiteral("MW-%1 MW-%1A").arg(w);
            derived.MWPoints[w].Chem[kBenzene].Label = QStringLiteral("MW-%1A").arg(w);
        }
        MWPointChemRecord& m = derived.MWPoints[1].Chem[kBenzene];
        m.HasData = 1;
        // 5.02 lies above the source's level of 5 plus its margin, so well 1 is an E well by
        // default.
        m.LatestValue = 5.02f;
    }
};

TEST(MonitoringWellTags, RolesInTheOrderETGSentryTheFirstAfterAColonTheNextAfterAComma)
{
    // atLevel is the threshold as a single; a value equal to it gives no E and the next single
    // above it does, so the test is strictly greater.
    const float atLevel = LevelWithMargin(5.0, kGWMargin);
    struct Case {
        const char* name;
        int receptor;
        std::function<void(TagSite&)> setup;
        const char* label;
        std::int32_t flag;
    };
    // The first role follows a colon and later ones a comma, T before G/Sentry; the flag is 1
    // exactly when some tag was added.
    const Case cases[] = {
        {"an E well of the source", kSource, [](TagSite&) {}, "MW-1A:E", 1},
        {"at the source's level plus 0.01 as a single: no E", kSource,
         [&](TagSite& s) { s.derived.MWPoints[1].Chem[kBenzene].LatestValue = atLevel; }, "MW-1A", 0},
        {"the next single above it", kSource,
         [&](TagSite& s) { s.derived.MWPoints[1].Chem[kBenzene].LatestValue = std::nextafter(atLevel, 10.0f); },
         "MW-1A:E", 1},
        {"within 6 ft of a water-well receptor: never E", kSource, [](TagSite& s) { s.atReceptor[1] = 1; }, "MW-1A", 0},
        {"E only at the source", kDrinkingWell, [](TagSite&) {}, "MW-1A", 0},
        {"a T well", kDrinkingWell, [](TagSite& s) { s.table[kDrinkingWell].TWellFlags(1, kBenzene) = 1; }, "MW-1A:T",
         1},
        {"a G/Sentry well", kDrinkingWell, [](TagSite& s) { s.table[kDrinkingWell].GWellFlags(1, kBenzene) = 1; },
         "MW-1A:G/Sen.", 1},
        {"both T and G/Sentry", kDrinkingWell,
         [](TagSite& s) {
             s.table[kDrinkingWell].TWellFlags(1, kBenzene) = 1;
             s.table[kDrinkingWell].GWellFlags(1, kBenzene) = 1;
         },
         "MW-1A:T,G/Sen.", 1},
        {"a T well of the source above its level is no E well", kSource,
         [](TagSite& s) { s.table[kSource].TWellFlags(1, kBenzene) = 1; }, "MW-1A:T", 1},
        {"a role for another chemical tags nothing", kDrinkingWell,
         [](TagSite& s) { s.table[kDrinkingWell].TWellFlags(1, kToluene) = 1; }, "MW-1A", 0},
    };
    for (const Case& c : cases) {
        // A fresh site per case keeps one case's setup out of the next.
        TagSite s;
        c.setup(s);
        VbArray<QString> labels;
        VbArray<std::int32_t> flags;
        // SetWellLabels fills labels and flags, one entry per well, 1-based, for the given
        // receptor row and chemical.
        SetWellLabels(s.table, s.derived, s.atReceptor, c.receptor, kBenzene, labels, flags);
        ASSERT_EQ(labels.UBound(), 2) << c.name;
        EXPECT_EQ(labels[1], QString::fromLatin1(c.label)) << c.name;
        EXPECT_EQ(flags[1], c.flag) << c.name;
        // Well 2 has no data and no roles, so in every case it keeps its bare chemical label and
        // flag 0.
        EXPECT_EQ(labels[2], QStringLiteral("MW-2A")) << c.name;
        EXPECT_EQ(flags[2], 0) << c.name;
    }
}

TEST(MonitoringWellTags, WellsOfTheGranularMapStandAtTheirSampleForTheChemicalThoseOfTheOtherAtTheirMeanPlace)
{
    TagSite s;
    s.derived.MWPoints[1].X = 100;
    s.derived.MWPoints[1].Y = 200;
    s.derived.MWPoints[1].Chem[kBenzene].X = 101;
    s.derived.MWPoints[1].Chem[kBenzene].Y = 199;
    VbArray<QString> labels;
    VbArray<std::int32_t> flags;
    SetWellLabels(s.table, s.derived, s.atReceptor, kSource, kBenzene, labels, flags);

    // Output vectors are 0-based, so granular[0] is well 1; a granular well stands at its benzene
    // sample (101, 199) and is highlighted by its flag.
    const std::vector<MonitoringWell> granular = GranularWells(s.derived, kBenzene, labels, flags);
    ASSERT_EQ(granular.size(), 2u);
    EXPECT_EQ(granular[0], (MonitoringWell{101, 199, QStringLiteral("MW-1A:E"), true}));
    EXPECT_FALSE(granular[1].Highlight);

    VbArray<std::int32_t> monitored(2);
    monitored[2] = 1;
    // A non-granular well stands at its point (100, 200) with the point label, and only the
    // monitored array decides its highlight: well 2 is marked, well 1 is not.
    const std::vector<MonitoringWell> plain = NonGranularWells(s.derived, monitored);
    ASSERT_EQ(plain.size(), 2u);
    EXPECT_EQ(plain[0], (MonitoringWell{100, 200, QStringLiteral("MW-1 MW-1A"), false}));
    EXPECT_TRUE(plain[1].Highlight);
}

}  // namespace
}  // namespace strativa::MonitoringMaps
