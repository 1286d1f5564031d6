// The groundwater receptor-identification map's tables: the receptor types, the zones
// around groundwater data and soil sources, and the box that frames the map.

#include "maps/receptorid/gwswbridtypes.h"
#include "maps/receptorid/gwswbridzones.h"
#include "model/constants.h"
#include "model/project.h"
#include "model/reset.h"
#include "processing/deriveddata.h"
#include "support/mapsite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace strativa {

// gtest uses a PrintTo overload it can find for the type to show ExtentsRecord values in failed
// EXPECT_EQ messages, instead of a dump of raw bytes.
inline void PrintTo(const ExtentsRecord& r, std::ostream* os)
{
    *os << "{HasData " << r.Present << ", x " << r.MinX << ".." << r.MaxX << ", y " << r.MinY << ".." << r.MaxY << "}";
}

namespace {

using namespace GWtoPWLSWB;

// Marks a chemical that has no target level for a receptor type in the tables below; the zone
// tests show that a level of 0 or less yields no zone.
constexpr float kNA = -1;

// Builds a box flagged as holding data (Present 1), with the arguments in the same order as the
// record's fields: x range, then y range.
ExtentsRecord Box(float minX, float maxX, float minY, float maxY)
{
    return {1, minX, maxX, minY, maxY};
}

// Copies the 1-based PointIndex entries into a vector so that a whole list compares in one
// EXPECT_EQ; a list with UBound 0 gives an empty vector.
std::vector<int> Positions(const WellIndexList& list)
{
    std::vector<int> out;
    for (int i = 1; i <= list.PointIndex.UBound(); ++i)
        out.push_back(list.PointIndex[i]);
    return out;
}

// A data set of the points given, each with its value.
struct Point {
    float x, y, value;
};
// Fills Count and the three 1-based arrays from the 0-based vector, so that array index i holds
// points[i - 1].
ContourDataSet DataSet(const std::vector<Point>& points)
{
    ContourDataSet set;
    const int n = static_cast<int>(points.size());
    set.Count = static_cast<std::int16_t>(n);
    set.X.Redim(n);
    set.Y.Redim(n);
    set.ConcValue.Redim(n);
    for (int i = 1; i <= n; ++i) {
        set.X[i] = points[static_cast<std::size_t>(i) - 1].x;
        set.Y[i] = points[static_cast<std::size_t>(i) - 1].y;
        set.ConcValue[i] = points[static_cast<std::size_t>(i) - 1].value;
    }
    return set;
}

// --- Receptor types ------------------------------------------------------------------------

TEST(GWSWBReceptorTypesTest, NamesTitlesAndLevelsOfEveryType)
{
    // Each case gives a type number, its code, name and plot title, and the expected target level
    // of each of the kMapChems chemicals in chemical order.
    const struct {
        int k;
        const char *code, *name, *title;
        float levels[kMapChems];
    } cases[] = {
        {1, "PWL", "Plastic Water Line", "GW to Plastic Water Line", {290, 7300, 3700, 73000, 75000, 40000}},
        {2,
         "DU:B(CW)",
         "Designated Use, Cold Water (B:CW)",
         "GW to Surface Water: Designated Use - Cold Water - B(CW)",
         {713, 1000, 16000, kNA, 1650000, 5000000}},
        {3,
         "DU:B(WW)",
         "Designated Use, Warm Water (B:WW)",
         "GW to Surface Water: Designated Use - Warm Water - B(WW)",
         {713, 1000, 16000, kNA, 1650000, 5000000}},
        {4,
         "DU:B(LR)",
         "Designated Use, Limited Resource (B:LR)",
         "GW to Surface Water: Designated Use - Limited Resources - B(LR)",
         {11000, 1000, 16000, kNA, 1650000, 5000000}},
        {5,
         "DU:B(LW)",
         "Designated Use, Lakes and Wetlands (B:LW)",
         "GW to Surface Water: Designated Use - Lakes & Wetlands - B(LW)",
         {713, 1000, 16000, kNA, 1650000, 5000000}},
        {6,
         "DU:C",
         "Designated Use, Drinking Water (C)",
         "GW to Surface Water: Designated Use - Drinking Water - C",
         {5, 1000, 700, 10000, 1650000, 5000000}},
        {7,
         "DU:SOL",
         "Designated Use, State Owned Lake (SOL)",
         "GW to Surface Water: Designated Use - State Owned Lake - SOL",
         {2, 2, 2, 5, 500, 400}},
        {8,
         "GU:ASW",
         "General Use, All Surface Water",
         "GW to Surface Water: General Use - All Surface Water - ASW",
         {16500, 19050, 22650, kNA, 1650000, kNA}},
        {9,
         "GU:PL",
         "General Use, Ponds and Lakes",
         "GW to Surface Water: General Use - Ponds and Lakes - PL",
         {11000, 8750, 16000, kNA, 50000000, 5000000}},
    };
    // An empty SiteData still yields full level tables, because the levels come from Consts; only
    // the receptor lists stay empty, as checked below.
    const VbArray<ReceptorTypeEntry> types = GetReceptorInfo(SiteData{}, Consts());
    ASSERT_EQ(types.UBound(), kNumReceptorTypes);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.k);
        EXPECT_EQ(ReceptorTypeCode(c.k), QString::fromLatin1(c.code));
        EXPECT_EQ(ReceptorTypeName(c.k), QString::fromLatin1(c.name));
        EXPECT_EQ(PlotTitle(c.k), QString::fromLatin1(c.title));
        const VbArray<float>& levels = types[c.k].TargetLevel;
        ASSERT_EQ(levels.UBound(), kMapChems) << "naphthalene has no level on this map";
        for (int chem = 1; chem <= kMapChems; ++chem)
            EXPECT_EQ(levels[chem], c.levels[chem - 1]) << "chemical " << chem;
        EXPECT_EQ(types[c.k].Receptors.UBound(), 0);
    }
    // 0 and 10 lie just outside the nine type numbers, so both lookups must throw.
    EXPECT_THROW(PlotTitle(0), RuntimeError);
    EXPECT_THROW(ReceptorTypeName(10), RuntimeError);
}

// Each type takes every receptor of its own list in order, those answered "not a receptor"
// too; a receptor entered as a point keeps its equal ends and is its own midpoint.
TEST(GWSWBReceptorTypesTest, EveryReceptorOfTheTypesListInOrder)
{
    // The fixture site holds exactly one receptor per type, and the labels array lists them in
    // type order.
    SiteData site = test::MapSite();
    const VbArray<ReceptorTypeEntry> fixture = GetReceptorInfo(site, Consts());
    const char* labels[] = {"PWL-1", "TROUT", "BEAR", "DITCH", "MARSH", "RES", "LAKE", "TRIB", "POND"};
    for (int k = 1; k <= kNumReceptorTypes; ++k) {
        ASSERT_EQ(fixture[k].Receptors.UBound(), 1) << k;
        EXPECT_EQ(fixture[k].Receptors[1].Label, QString::fromLatin1(labels[k - 1])) << k;
    }
    // A MapReceptor is a label, the two ends and then the midpoint: PWL-1 runs from (0, 40) to
    // (520, 40), so its midpoint is (260, 40).
    EXPECT_EQ(fixture[1].Receptors[1], (MapReceptor{QStringLiteral("PWL-1"), 0, 40, 520, 40, 260, 40}));
    // TROUT runs from (700, -400) to (900, 600), so its midpoint is (800, 100).
    EXPECT_EQ(fixture[2].Receptors[1], (MapReceptor{QStringLiteral("TROUT"), 700, -400, 900, 600, 800, 100}));

    // RedimPreserve keeps the fixture's first entry, and the count is raised with it so that the
    // second entry is read.
    site.PWLReceptorList.RedimPreserve(2);
    site.NumPWLReceptors = 2;
    site.PWLReceptorList[2] = {QString(), QStringLiteral("PWL-2"), QString(), 0, 0, 1, 15.5f, -7, 18, 3};
    site.SWBDUBLRReceptors.RedimPreserve(2);
    site.NumSWBDUBLRReceptors = 2;
    // The SWBDUBLRReceptors list feeds type 4; SPRING is entered with equal ends, as a point.
    site.SWBDUBLRReceptors[2] = {QString(), QStringLiteral("SPRING"), QString(), 1, 33, 44, 33, 44};
    const VbArray<ReceptorTypeEntry> types = GetReceptorInfo(site, Consts());
    ASSERT_EQ(types[1].Receptors.UBound(), 2);
    // Midpoint of the new line: x (15.5 + 18) / 2 = 16.75, y (-7 + 3) / 2 = -2.
    EXPECT_EQ(types[1].Receptors[2], (MapReceptor{QStringLiteral("PWL-2"), 15.5f, -7, 18, 3, 16.75f, -2}));
    ASSERT_EQ(types[4].Receptors.UBound(), 2);
    EXPECT_EQ(types[4].Receptors[1].Label, QStringLiteral("DITCH"));
    EXPECT_EQ(types[4].Receptors[2], (MapReceptor{QStringLiteral("SPRING"), 33, 44, 33, 44, 33, 44}));
}

// --- Zones ---------------------------------------------------------------------------------

// A point exactly at the level has no zone, one a single step of a single above it has; a
// level of 0 or less gives none whatever the data; a point above the level of two chemicals
// is listed for each with its position in that chemical's set.
TEST(GWSWBZonesTest, WellZonesStrictlyAboveTheLevel)
{
    // Only the levels set below matter; chemical 3 gets 0 and chemical 4 gets -1, to show that
    // neither yields a zone.
    ReceptorTypeEntry type;
    const float benzene = 290, toluene = 7300;
    type.TargetLevel[1] = benzene;
    type.TargetLevel[2] = toluene;
    type.TargetLevel[3] = 0;
    type.TargetLevel[4] = kNA;
    type.TargetLevel[5] = 75000;
    type.TargetLevel[6] = 40000;
    VbArray<ContourDataSet> gw(9);
    // The smallest float above 290, so that the strict comparison is tested by a single step.
    const float above = std::nextafter(benzene, std::numeric_limits<float>::infinity());
    // Point 1 sits at the level and point 4 below it, while points 2 and 3 exceed it, giving
    // positions {2, 3}.
    gw[1] = DataSet({{100, 50, benzene}, {500, 300, above}, {-20, 10, 1e6f}, {40, 60, 289.99f}});
    // 8000 exceeds 7300, but the point at exactly 7300 does not, giving position {1}.
    gw[2] = DataSet({{-20, 10, 8000}, {900, 900, toluene}});
    gw[3] = DataSet({{0, 0, 1}, {5, 5, 1e9f}});  // level 0: not applicable
    gw[4] = DataSet({{7, 7, 1e9f}});             // level -1
    // Set 7 lies beyond kMapChems; its far point must not widen the box.
    gw[7] = DataSet({{3000, 3000, 1e9f}});       // naphthalene takes no part
    // The box starts with values that are not in the expected result, to show that the call
    // replaces it rather than widening it.
    ExtentsRecord box4 = Box(1, 2, 3, 4);
    const VbArray<WellIndexList> wells = GetWellLocExceedances(type, gw, box4);
    ASSERT_EQ(wells.UBound(), kMapChems);
    const std::vector<std::vector<int>> expected = {{2, 3}, {1}, {}, {}, {}, {}};
    for (int c = 1; c <= kMapChems; ++c)
        EXPECT_EQ(Positions(wells[c]), expected[static_cast<std::size_t>(c) - 1]) << "chemical " << c;
    // The exceeding centres are (500, 300) and (-20, 10): x runs -20 - 200 to 500 + 200, y runs 10
    // - 200 to 300 + 200.
    EXPECT_EQ(box4, Box(-220, 700, -190, 500)) << "each centre padded by 200 ft";

    ReceptorTypeEntry none;
    // Every level of a default entry yields no zone, and the box comes back as an empty record.
    EXPECT_EQ(GetWellLocExceedances(none, gw, box4)[1].PointIndex.UBound(), 0);
    EXPECT_EQ(box4, ExtentsRecord{}) << "emptied, without data";
}

// The four conditions of a soil-source zone, and the types and the bedrock that have none.
TEST(GWSWBZonesTest, SoilSourceZonesOnlyOffPlasticWaterLinesInNonGranularBedrock)
{
    // The water levels come from the type table, and the soil defaults come from
    // Consts().SLTargetLevels.
    const VbArray<ReceptorTypeEntry> types = GetReceptorInfo(SiteData{}, Consts());
    const struct {
        const char* what;
        int type;
        bool granular;
        int chem;
        std::int16_t hasData;
        float maxValue;
        bool zone;
    } cases[] = {
        {"benzene past the default plus 0.001", 2, false, 1, 1, 0.5411f, true},
        {"benzene at 0.541: 0.54 + 0.001 as a single is not passed", 2, false, 1, 1, 0.541f, false},
        {"toluene far above", 9, false, 2, 1, 500, true},
        {"no soil data", 2, false, 1, 0, 500, false},
        {"plastic water lines have none", 1, false, 1, 1, 500, false},
        {"granular bedrock has none", 2, true, 1, 1, 500, false},
        {"xylenes: no leaching default", 6, false, 4, 1, 1e6f, false},
        {"TEH-waste oil: no leaching default", 2, false, 6, 1, 1e6f, false},
        {"TEH-diesel above its default", 2, false, 5, 1, 3800.01f, true},
        {"ethylbenzene where the type has a level", 7, false, 3, 1, 20, true},
    };
    // Each case fills only one chemical's soil maximum, at (150, -40), so that any zone found can
    // come only from that chemical.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        VbArray<SoilMaxSampleRecord> maxima(NumChemicals);
        maxima[c.chem].HasData = c.hasData;
        maxima[c.chem].MaxValue = c.maxValue;
        maxima[c.chem].X = 150;
        maxima[c.chem].Y = -40;
        // The box is preset, so the expected result shows that the call overwrites it whether or
        // not there is a zone.
        ExtentsRecord box5 = Box(1, 2, 3, 4);
        const VbArray<std::int32_t> zones =
            GetSoilLocExceedances(c.type, c.granular, types[c.type], maxima, Consts().SLTargetLevels, box5);
        ASSERT_EQ(zones.UBound(), kMapChems);
        for (int chem = 1; chem <= kMapChems; ++chem)
            EXPECT_EQ(zones[chem], chem == c.chem && c.zone ? 1 : 0) << chem;
        // A zone pads (150, -40) by 200 ft: x runs -50 to 350, y runs -240 to 160; without a zone
        // the box is emptied.
        EXPECT_EQ(box5, c.zone ? Box(-50, 350, -240, 160) : ExtentsRecord{});
    }

    // A surface water type without a level for the chemical: none.
    ReceptorTypeEntry withoutLevel = types[2];
    // With benzene's level zeroed, a maximum of 99, far past the default, still yields no zone.
    withoutLevel.TargetLevel[1] = 0;
    VbArray<SoilMaxSampleRecord> maxima(NumChemicals);
    maxima[1].HasData = 1;
    maxima[1].X = 10;
    maxima[1].Y = 10;
    maxima[1].MaxValue = 99;
    ExtentsRecord box5;
    EXPECT_EQ(GetSoilLocExceedances(2, false, withoutLevel, maxima, Consts().SLTargetLevels, box5)[1], 0);
}

// Box 1 holds every monitoring well; a single well gives a box 50 ft square about it.
TEST(GWSWBZonesTest, WellsBoxOfEveryMonitoringWell)
{
    DerivedData derived;
    // With no monitoring wells, the box is the empty record.
    EXPECT_EQ(WellsBox(derived), ExtentsRecord{});
    derived.NumMWPoints = 1;
    derived.MWPoints.Redim(1);
    derived.MWPoints[1].X = 500;
    derived.MWPoints[1].Y = 300;
    // The single well at (500, 300) is padded by 25 ft each way.
    EXPECT_EQ(WellsBox(derived), Box(475, 525, 275, 325));
    derived.NumMWPoints = 2;
    derived.MWPoints.RedimPreserve(2);
    derived.MWPoints[2].X = 520;
    derived.MWPoints[2].Y = 300.5f;
    // The 20-ft span in x is kept as it stands, while the 0.5-ft span in y gets the same 275..325
    // as the single well at y 300.
    EXPECT_EQ(WellsBox(derived), Box(500, 520, 275, 325)) << "X is wide enough, Y is not";
}

}  // namespace
}  // namespace strativa
