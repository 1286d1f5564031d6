/*
 * Tests how samples of four kinds are grouped into locations, and how location labels are joined.
 * Group builds a fresh project holding samples at the given positions and day offsets, then runs
 * that kind's location-date sort. Read turns the resulting location index and sort index, both
 * counted from 1, into plain vectors for comparison. The cases fix the reach: 5.1 ft for soil and
 * both well kinds and 10.1 ft for soil gas, measured from each location's seed. They also cover
 * float precision, ties in the date order and label substring matching.
 */
#include "processing/locations.h"
#include "processing/groundwaterprep.h"
#include "processing/samplesites.h"
#include "processing/soilchain.h"
#include "processing/soilgasdata.h"

#include <gtest/gtest.h>

namespace strativa::test {
namespace {

// Selects which sample list, sort routine and derived lists Group uses.
enum class Kind { Soil, Groundwater, WaterSupply, SoilGas };

const char* Name(Kind k)
{
    switch (k) {
        case Kind::Soil:
            return "soil";
        case Kind::Groundwater:
            return "groundwater";
        case Kind::WaterSupply:
            return "water supply";
        case Kind::SoilGas:
            return "soil gas";
    }
    return "";
}

// Coordinates in feet and a day offset from 1 January 2020, which is 0 unless given.
struct Placed {
    float x, y;
    double day = 0;
};

// Runs the location sort of one kind over samples placed as given (list order) and
// returns the locations as lists of sample indices, and the sort index.
struct Grouping {
    std::vector<std::vector<int>> locations;
    std::vector<int> sortIndex;
};

// Checks that the index's upper bound equals the location count, then reads members 1..Count of
// each location and the sort index from 1 to its upper bound; Count is a template so each kind's
// count type works.
template <class Count>
Grouping Read(Count count, const VbArray<LocationSampleList>& index, const VbArray<std::int16_t>& sortIndex)
{
    Grouping g;
    EXPECT_EQ(index.UBound(), count);
    for (int l = 1; l <= count; ++l) {
        std::vector<int> members;
        for (int m = 1; m <= index[l].Count; ++m)
            members.push_back(index[l].SampleIndex[m]);
        g.locations.push_back(members);
    }
    for (int i = 1; i <= sortIndex.UBound(); ++i)
        g.sortIndex.push_back(sortIndex[i]);
    return g;
}

Grouping Group(Kind kind, const std::vector<Placed>& placed)
{
    // A new project per call, so no derived state carries over from earlier groupings.
    Project p;
    RecordedMessages log;
    const double base = Day(2020, 1, 1);
    switch (kind) {
        case Kind::Soil: {
            std::vector<SoilSample> s;
            for (const Placed& q : placed)
                s.push_back(SoilAt(QStringLiteral("B"), base + q.day, q.x, q.y, {"1"}));
            SetSoilSamples(p.site, s);
            GWTransSim::SoilLocationDateSort(p, log.Reporter());
            return Read(p.derived.NumSoilLocations, p.derived.SoilLocationIndex, p.derived.SoilSortIndex);
        }
        case Kind::Groundwater:
        case Kind::WaterSupply: {
            std::vector<GWSample> s;
            for (const Placed& q : placed)
                s.push_back(WaterAt(QStringLiteral("W"), base + q.day, q.x, q.y, {"1"}));
            if (kind == Kind::Groundwater) {
                SetGWSamples(p.site, s);
                GWTransSim::GWLocationDateSort(p, log.Reporter());
                return Read(p.derived.NumMWPoints, p.derived.GWLocationIndex, p.derived.GWSortIndex);
            }
            SetWSSSamples(p.site, s);
            WSSGWData::WSSLocationDateSort(p, log.Reporter());
            return Read(p.derived.NumWSSPoints, p.derived.WSSLocationIndex, p.derived.WSSSortIndex);
        }
        case Kind::SoilGas: {
            std::vector<SoilGasSample> s;
            for (const Placed& q : placed)
                s.push_back(GasAt(QStringLiteral("G"), base + q.day, q.x, q.y, QStringLiteral("1")));
            SetSoilGasSamples(p.site, s);
            SoilGasData::SoilGasLocationDateSort(p, log.Reporter());
            return Read(p.derived.NumSoilGasLocations, p.derived.SoilGasLocationIndex, p.derived.SoilGasSortedOrder);
        }
    }
    EXPECT_TRUE(log.texts.empty());
    return {};
}

using Groups = std::vector<std::vector<int>>;

TEST(LocationSort, JoinsEverySampleWithinReachOfTheSeedOnly)
{
    struct Case {
        const char* what;
        std::vector<Kind> kinds;
        std::vector<Placed> placed;
        Groups expected;
    };
    const std::vector<Kind> wells = {Kind::Soil, Kind::Groundwater, Kind::WaterSupply};
    // Seeds are not chained: with points at 0, 4 and 8 ft, the 8 ft point is compared with the
    // seed at 0, lies 8 ft away and starts a new location. A later point at 3 ft joins the
    // location seeded at 0 even after one at 20 ft has been placed.
    const Case cases[] = {
        {"exactly 5.1 ft apart", wells, {{0, 0}, {5.1f, 0}}, {{1, 2}}},
        {"5.11 ft apart", wells, {{0, 0}, {5.11f, 0}}, {{1}, {2}}},
        // 5.1000002 ft in double, 5.1 ft once every step is rounded to single.
        {"soil measures in double", {Kind::Soil}, {{0, 0}, {2.54f, 4.422488f}}, {{1}, {2}}},
        {"wells measure in single", {Kind::Groundwater, Kind::WaterSupply}, {{0, 0}, {2.54f, 4.422488f}}, {{1, 2}}},
        {"A-B 4 ft, B-C 4 ft: C is 8 ft from the seed A", wells, {{0, 0}, {4, 0}, {8, 0}}, {{1, 2}, {3}}},
        {"a later sample may join an earlier location", wells, {{0, 0}, {20, 0}, {3, 0}}, {{1, 3}, {2}}},
        // Typed 10.1 ft apart; the coordinates are singles, so 0 and 10.1 would be 10.1000004.
        {"soil gas: 10.1 ft apart", {Kind::SoilGas}, {{100, 0}, {110.1f, 0}}, {{1, 2}}},
        {"soil gas: 10.11 ft apart", {Kind::SoilGas}, {{100, 0}, {110.11f, 0}}, {{1}, {2}}},
        {"soil gas: A-B 8 ft, B-C 8 ft", {Kind::SoilGas}, {{0, 0}, {8, 0}, {16, 0}}, {{1, 2}, {3}}},
        {"soil gas: within reach of two seeds joins the first",
         {Kind::SoilGas},
         {{0, 0}, {15, 0}, {7.5f, 0}},
         {{1, 3}, {2}}},
        {"no samples", {Kind::Soil, Kind::Groundwater, Kind::WaterSupply, Kind::SoilGas}, {}, {}},
    };
    // Each case runs once for every kind in its list, and the kind's name is attached to any
    // failure.
    for (const Case& c : cases)
        for (Kind kind : c.kinds)
            EXPECT_EQ(Group(kind, c.placed).locations, c.expected) << c.what << " (" << Name(kind) << ")";
}

TEST(LocationSort, OrdersEachLocationByDateWithASelectionSort)
{
    // a (May), b (March), c (May), d (March) at one location: b, d, c, a; equal dates do
    // not keep their list order. A second location follows in the sort index.
    const std::vector<Placed> placed = {{0, 0, 130}, {1, 0, 70}, {0, 1, 130}, {1, 1, 70}, {50, 50, 10}, {50, 51, 5}};
    for (Kind kind : {Kind::Soil, Kind::Groundwater, Kind::WaterSupply, Kind::SoilGas}) {
        const Grouping g = Group(kind, placed);
        // The sort index lists the first location's samples in date order, then the second's,
        // which here has days 10 and 5 and so reads 6, 5.
        EXPECT_EQ(g.locations, (Groups{{2, 4, 3, 1}, {6, 5}})) << Name(kind);
        EXPECT_EQ(g.sortIndex, (std::vector<int>{2, 4, 3, 1, 6, 5})) << Name(kind);
    }
}

TEST(LocationLabels, JoinsDistinctLabelsBySubstringSearch)
{
    struct Case {
        QStringList labels;
        QString expected;
    };
    // Order decides the result: "B-1 " listed first stays and "AB-1" follows it, while the reverse
    // order keeps only "AB-1"; an empty label adds nothing.
    const Case cases[] = {
        {{"ab-1", "B-1 "}, "AB-1"},  // the piece "B-1 " occurs inside "AB-1 "
        {{"B-1 ", "ab-1"}, "B-1 AB-1"},
        {{"mw-1", "MW-1 ", "W-1"}, "MW-1"},
        {{" mw-2", "MW-1", "mw-2"}, "MW-2 MW-1"},
        {{"", "A"}, "A"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JoinLocationLabels(c.labels), c.expected) << c.labels.join(QLatin1Char('|')).toStdString();
}

}  // namespace
}  // namespace strativa::test
