/*
 * Checks the per-receptor groundwater ingestion table. BuildGWIReceptorTable puts the protected
 * source at element 1, followed by each receptor that counts, in type order. Each element holds
 * type, label, target levels and T and G/Sentry well flags for each well and chemical.
 * StoreReceptorWellPairs saves the set flags into the site as pairs of receptor key, type code,
 * role, chemical and well position. The next build reapplies each pair to the nearest well in
 * reach. EvaluateGWIReceptors rebuilds the table and derives a class for each receptor and
 * chemical, and the user columns are restored and stored by type code and key.
 */
#include "evaluation/gwireceptors.h"

#include "evalsites.h"
#include "evaluation/classcodes.h"
#include "model/projectfile/projectwriter.h"
#include "processing/pipeline.h"
#include "processing/samplesites.h"
#include "shell/projectload.h"

#include <gtest/gtest.h>

namespace strativa {
namespace {

using test::AddWell;
using test::AppendTo;
using test::SetGWMax;
using test::SetSeries;
using test::WellReceptor;

constexpr int kBenzene = 1, kToluene = 2, kXylenes = 4;

// Marks well w as a T (role 1) or G/Sentry (role 2) well of receptor r for a chemical.
void Assign(Project& p, int r, int role, int w, int chemical)
{
    GWIReceptorRecord& e = p.results.GWIReceptorTable[r];
    (role == 1 ? e.TWellFlags : e.GWellFlags)(w, chemical) = 1;
}

// The pairs as the monitoring-well selection window leaves them, then a fresh evaluation.
void Reevaluate(Project& p)
{
    GWIngestion::StoreReceptorWellPairs(p);
    GWIngestion::EvaluateGWIReceptors(p);
}

std::string Text(const Project& p, int r, int chemical)
{
    return p.results.GWIRecClassText(r, chemical).toStdString();
}

// The DWW marked NotWithin and the PWL marked NotReceptor are left out. The brook comes before the
// pond even though the pond was entered first, so entries are ordered by type, not by entry order.
TEST(GWIReceptorTable, TheProtectedSourceFirstThenTheReceptorsThatCount)
{
    Project p;
    SiteData& s = p.site;
    ReceptorRecord far = WellReceptor("DW-far", 0, 0);
    far.NotWithin = 1;
    AppendTo(s.NumDWWReceptors, s.DWWReceptors, far);
    AppendTo(s.NumDWWReceptors, s.DWWReceptors, WellReceptor("DW-1", 10, 20));
    AppendTo(s.NumNDWWReceptors, s.NDWWReceptors, WellReceptor("ND-1", 1, 1));
    AppendTo(s.NumPWSWReceptors, s.PWSWReceptors, WellReceptor("PW-1", 2, 2));
    ReceptorRecord off = test::LineReceptor("PWL-off", 0, 0, 1, 1);
    off.NotReceptor = 1;
    AppendTo(s.NumPWLReceptors, s.PWLReceptorList, off);
    AppendTo(s.NumPWLReceptors, s.PWLReceptorList, test::LineReceptor("PWL-1", 0, 0, 1, 1));
    AppendTo(s.NumSWBGUPLReceptors, s.SWBGUPLReceptors, test::SurfaceWater("pond", 0, 0, 3, 3));
    AppendTo(s.NumSWBDUBCWReceptors, s.SWBDUBCWReceptors, test::SurfaceWater("brook", 5, 5, 6, 6));
    AddWell(p, 0, 0);
    AddWell(p, 50, 0);
    GWIngestion::BuildGWIReceptorTable(p);

    const VbArray<GWIReceptorRecord>& t = p.results.GWIReceptorTable;
    struct Expected {
        int code;
        const char *name, *label;
        int geometry;
        float benzeneLevel;
    } rows[] = {
        {1, "PGWS", "PGWS", -1, 290},     {2, "DWW", "DW-1", 0, 5},    {3, "NDWW", "ND-1", 0, 290},
        {22, "PWSW", "PW-1", 0, 5},       {4, "PWL", "PWL-1", 1, 290}, {5, "B(CW)", "brook", 1, 713},
        {12, "GU(PL)", "pond", 1, 11000},
    };
    // Seven counted receptors, indexed 1 to 7.
    ASSERT_EQ(t.UBound(), 7);
    for (int r = 1; r <= 7; ++r) {
        const Expected& e = rows[r - 1];
        EXPECT_EQ(t[r].TypeCode, e.code) << r;
        EXPECT_EQ(t[r].TypeName.toStdString(), e.name) << r;
        EXPECT_EQ(t[r].ShortLabel.toStdString(), e.label) << r;
        // Geometry is -1 for the protected source, 0 for well receptors and 1 for lines and
        // surface water.
        EXPECT_EQ(t[r].Geometry, e.geometry) << r;
        EXPECT_EQ(t[r].TargetLevels[kBenzene], e.benzeneLevel) << r;
        // The flag arrays span every monitoring well (2 here) by every chemical, and the no-well
        // indicators start at 1 until flags are applied.
        EXPECT_EQ(t[r].TWellFlags.UBound(1), 2) << r;
        EXPECT_EQ(t[r].GWellFlags.UBound(2), NumChemicals) << r;
        EXPECT_EQ(t[r].NoTWell[kBenzene], 1) << r;
        EXPECT_EQ(t[r].NoGWell[kBenzene], 1) << r;
    }
    EXPECT_EQ(t[1].Key, "ZZZZ4656PGWS4738");
    EXPECT_EQ(t[1].Description, "PGWS");
    EXPECT_EQ(t[2].Key, s.DWWReceptors[2].Key);
    // The receptor's y coordinate of 20 appears as Y2 as well.
    EXPECT_EQ(t[2].Y2, 20.0f);
    EXPECT_EQ(t[7].TargetLevels[kXylenes], -1.0f);  // negative levels kept
}

// One drinking water well receptor (element 2) with a G/Sentry well of the given
// Benzene series and a steady T well.
struct DrinkingCase {
    const char* name;
    std::initializer_list<float> gSeries;  // most recent first
    // Together with the cases, decides whether the older sample in the G/Sentry series is judged:
    // 2 takes it in, 1 does not.
    int threeSampleSpan;
    // 0 makes the receptor L even when its latest value is low.
    int threeIn6Months;
    const char* expected;
};

// The T well is steady with 0.5. The G/Sentry well's series is judged against level 5 plus the
// 0.01 margin.
TEST(GWIReceptorClasses, DrinkingWaterWellsByTheirGSentryWells)
{
    const DrinkingCase cases[] = {
        {"latest at TL + 0.02", {5.02f}, 1, 1, "H"},
        {"latest at TL + 0.01", {5.01f}, 1, 1, "N"},
        {"older sample in the span above", {1, 5.02f}, 2, 1, "L"},
        {"older sample beyond the span", {1, 5.02f}, 1, 1, "N"},
        {"not three samples in six months", {1}, 1, 0, "L"},
    };
    for (const DrinkingCase& c : cases) {
        Project p;
        AppendTo(p.site.NumDWWReceptors, p.site.DWWReceptors, WellReceptor("DW-1", 0, 0));
        SetGWMax(p, kBenzene, 5);
        const int tWell = AddWell(p, 0, 0), gWell = AddWell(p, 30, 0);
        SetSeries(p.derived.MWPoints[tWell], kBenzene, {0.5f});
        p.derived.MWPoints[tWell].Chem[kBenzene].SteadyDeclining = 1;
        MWPointChemRecord& g = p.derived.MWPoints[gWell].Chem[kBenzene];
        SetSeries(p.derived.MWPoints[gWell], kBenzene, c.gSeries);
        g.ThreeSampleSpan = static_cast<std::int16_t>(c.threeSampleSpan);
        g.ThreeSamples6Months = static_cast<std::int16_t>(c.threeIn6Months);
        GWIngestion::BuildGWIReceptorTable(p);
        Assign(p, 2, 1, tWell, kBenzene);
        Assign(p, 2, 2, gWell, kBenzene);
        Reevaluate(p);
        EXPECT_EQ(Text(p, 2, kBenzene), c.expected) << c.name;
        EXPECT_EQ(Text(p, 2, kToluene), "NSC") << c.name;
    }
}

TEST(GWIReceptorClasses, WithoutATWellNoReceptorIsN)
{
    Project p;
    AppendTo(p.site.NumDWWReceptors, p.site.DWWReceptors, WellReceptor("DW-1", 0, 0));
    AppendTo(p.site.NumNDWWReceptors, p.site.NDWWReceptors, WellReceptor("ND-1", 0, 0));
    SetGWMax(p, kBenzene, 400);
    const int gWell = AddWell(p, 0, 0);
    SetSeries(p.derived.MWPoints[gWell], kBenzene, {1});
    p.derived.MWPoints[gWell].Chem[kBenzene].SteadyDeclining = 1;
    p.derived.MWPoints[gWell].Chem[kBenzene].ThreeSamples6Months = 1;
    GWIngestion::BuildGWIReceptorTable(p);
    Assign(p, 2, 2, gWell, kBenzene);
    Assign(p, 3, 2, gWell, kBenzene);
    Reevaluate(p);
    EXPECT_EQ(Text(p, 1, kBenzene), "L");  // the protected source has no T well either
    EXPECT_EQ(Text(p, 2, kBenzene), "L");
    EXPECT_EQ(Text(p, 3, kBenzene), "L");
    // The series and the latest value are held separately, so both are changed.
    p.derived.MWPoints[gWell].Chem[kBenzene].SeriesValue[1] = 290.02f;
    p.derived.MWPoints[gWell].Chem[kBenzene].LatestValue = 290.02f;
    Reevaluate(p);
    EXPECT_EQ(Text(p, 2, kBenzene), "H");
    EXPECT_EQ(Text(p, 3, kBenzene), "H");
}

// The protected source has Benzene level 290. Well e is left unassigned, while t and g can be made
// the source's T and G/Sentry wells.
TEST(GWIReceptorClasses, TheProtectedSourceIsNeverH)
{
    struct Case {
        const char* name;
        float eValue;  // the unassigned (E) well; < 0: it has no data
        bool tAndG;    // a passing T well and a passing G/Sentry well
        const char* expected;
    } cases[] = {
        {"E well clean, T and G pass", 1, true, "N"},    {"E well above", 290.02f, true, "L"},
        {"E well at TL + 0.01", 290.01f, true, "N"},     {"no E well with data", -1, true, "L"},
        {"E well clean, no T or G well", 1, false, "L"},
    };
    for (const Case& c : cases) {
        Project p;
        SetGWMax(p, kBenzene, 300);
        const int e = AddWell(p, 0, 0), t = AddWell(p, 10, 0), g = AddWell(p, 20, 0);
        if (c.eValue >= 0) SetSeries(p.derived.MWPoints[e], kBenzene, {c.eValue});
        for (int w : {t, g}) {
            SetSeries(p.derived.MWPoints[w], kBenzene, {2});
            p.derived.MWPoints[w].Chem[kBenzene].SteadyDeclining = 1;
        }
        GWIngestion::BuildGWIReceptorTable(p);
        if (c.tAndG) {
            Assign(p, 1, 1, t, kBenzene);
            Assign(p, 1, 2, g, kBenzene);
        }
        Reevaluate(p);
        EXPECT_EQ(Text(p, 1, kBenzene), c.expected) << c.name;
    }
}

// Nothing was built or set beforehand: evaluation builds the table and classes the river. Xylenes
// has a negative level there, so it shows N/A with code -1. Benzene has no data and shows NSC, and
// row 0 and chemical 0 stay empty.
TEST(GWIReceptorClasses, NegativeLevelsAreNotApplicableEvenWithoutData)
{
    Project p;
    AppendTo(p.site.NumSWBGUASWReceptors, p.site.SWBGUASWReceptors, test::SurfaceWater("river", 0, 0, 9, 9));
    GWIngestion::EvaluateGWIReceptors(p);
    EXPECT_EQ(Text(p, 2, kXylenes), "N/A");
    EXPECT_EQ(p.results.GWIRecClassCode(2, kXylenes), -1);
    EXPECT_EQ(Text(p, 2, kBenzene), "NSC");
    EXPECT_EQ(p.results.GWIRecClassText(0, kBenzene), "");
    EXPECT_EQ(p.results.GWIRecClassText(2, 0), "");
}

// Well a is both T and G/Sentry. Its 290.005 is above the level of 290, which sets
// GWellAboveTarget. Well b, a T well never above the detection limit, sets TWellNeverDetected.
// Toluene has no assigned wells.
TEST(GWIReceptorFlags, FivePerChemicalWellFlags)
{
    Project p;
    AppendTo(p.site.NumNDWWReceptors, p.site.NDWWReceptors, WellReceptor("ND-1", 0, 0));
    SetGWMax(p, kBenzene, 300);
    const int a = AddWell(p, 0, 0), b = AddWell(p, 10, 0);
    SetSeries(p.derived.MWPoints[a], kBenzene, {290.005f});  // above 290, not above 290.01
    p.derived.MWPoints[a].Chem[kBenzene].SteadyDeclining = 1;
    SetSeries(p.derived.MWPoints[b], kBenzene, {0.5f});
    p.derived.MWPoints[b].Chem[kBenzene].EverAboveND = 0;
    GWIngestion::BuildGWIReceptorTable(p);
    Assign(p, 2, 1, a, kBenzene);
    Assign(p, 2, 2, a, kBenzene);
    Assign(p, 2, 1, b, kBenzene);
    Reevaluate(p);
    const GWIReceptorRecord& e = p.results.GWIReceptorTable[2];
    EXPECT_EQ(e.NoTWell[kBenzene], 0);
    EXPECT_EQ(e.NoGWell[kBenzene], 0);
    EXPECT_EQ(e.TWellNeverDetected[kBenzene], 1);
    EXPECT_EQ(e.GWellAboveTarget[kBenzene], 1);
    EXPECT_EQ(e.TAndGSameWell[kBenzene], 1);
    EXPECT_EQ(e.NoTWell[kToluene], 1);
    EXPECT_EQ(Text(p, 2, kBenzene), "L");  // not "H": the class keeps the 0.01 margin
}

// Only a pair whose type code, key and well position all still match puts the flag back.
TEST(GWIReceptorWellPairs, AppliedByTypeCodeKeyAndWellWithin5Point1Feet)
{
    // Two receptors with the same key: element 2 a drinking water well (code 2), element
    // 3 a public water supply well (code 22). The pair was stored for element 3.
    struct Case {
        const char* name;
        float wellMovedBy;
        int typeCode;
        bool keyChanged;
        int element;  // the element that gets the flag, 0 for none
    } cases[] = {
        {"well moved 5.0 ft", 5.0f, 22, false, 3},
        {"well moved 5.1 ft", 5.1f, 22, false, 0},
        {"type code of the other receptor", 0, 2, false, 2},
        {"receptor key changed", 0, 22, true, 0},
    };
    for (const Case& c : cases) {
        Project p;
        AppendTo(p.site.NumPWSWReceptors, p.site.PWSWReceptors, WellReceptor("W-1", 0, 0));
        AppendTo(p.site.NumDWWReceptors, p.site.DWWReceptors, WellReceptor("W-1", 0, 0));
        const int w = AddWell(p, 0, 40);
        GWIngestion::BuildGWIReceptorTable(p);
        Assign(p, 3, 2, w, kToluene);
        GWIngestion::StoreReceptorWellPairs(p);
        ASSERT_EQ(p.site.GWIReceptorWellPairs.UBound(), 1);
        ReceptorWellPair& pair = p.site.GWIReceptorWellPairs[1];
        EXPECT_EQ(pair.TypeCode, 22);
        EXPECT_EQ(pair.Role, 2);
        EXPECT_EQ(pair.Chemical, kToluene);
        EXPECT_EQ(pair.WellY, 40.0f);
        pair.TypeCode = c.typeCode;
        p.derived.MWPoints[w].X = c.wellMovedBy;
        if (c.keyChanged) p.site.PWSWReceptors[1].Key += QStringLiteral("1");
        GWIngestion::BuildGWIReceptorTable(p);
        for (int r = 1; r <= 3; ++r) {
            const GWIReceptorRecord& e = p.results.GWIReceptorTable[r];
            EXPECT_EQ(e.GWellFlags(w, kToluene), r == c.element ? 1 : 0) << c.name << " element " << r;
            EXPECT_EQ(e.NoGWell[kToluene], r == c.element ? 0 : 1) << c.name << " element " << r;
        }
    }
}

// A pair saved at a position goes to the nearest well within reach. A tie goes to the first well,
// and a pair with no well in reach is dropped.
TEST(GWIReceptorWellPairs, AppliedToTheNearestWellInReach)
{
    // A cluster: well 1 (MW-1/MW-1D) at (102.5, 100), well 2 (MW-4) 5.0 ft east of it.
    const struct Case {
        const char* name;
        float x;
        int well;  // the well that gets the flag, 0 for none
    } cases[] = {
        {"saved at MW-4, 5.0 ft from MW-1/MW-1D", 107.5f, 2},
        {"saved at MW-1/MW-1D, 5.0 ft from MW-4", 102.5f, 1},
        {"nearer MW-4, in reach of both", 106, 2},
        {"equally near both: the first in well order", 105, 1},
        {"in reach of MW-4 alone", 110, 2},
        {"in reach of neither", 115, 0},
    };
    for (const Case& c : cases) {
        Project p;
        AppendTo(p.site.NumDWWReceptors, p.site.DWWReceptors, WellReceptor("DW-1", 0, 0));
        AddWell(p, 102.5f, 100);
        AddWell(p, 107.5f, 100);
        p.site.GWIReceptorWellPairs.Redim(1);
        // Fields in order: receptor key, type code, role, chemical, and the well position at which
        // the pair was saved.
        p.site.GWIReceptorWellPairs[1] =
            ReceptorWellPair{p.site.DWWReceptors[1].Key, 2, WellRole::T, kToluene, c.x, 100};
        GWIngestion::BuildGWIReceptorTable(p);
        for (int w = 1; w <= 2; ++w)
            EXPECT_EQ(p.results.GWIReceptorTable[2].TWellFlags(w, kToluene), w == c.well ? 1 : 0)
                << c.name << " well " << w;
    }
}

// Both wells lie within reach of each saved position. Because the nearest well wins, each role
// returns to the well it was saved for after the project is written and loaded again.
TEST(GWIReceptorWellPairs, EachWellOfAClusterKeepsItsRolesThroughSaveAndReload)
{
    // MW-1 and MW-1D, 5 ft apart, are one well at their mean (102.5, 100); MW-4 stands
    // 5.0 ft east of it, so a pair saved at either well lies within reach of both.
    Project p;
    // The MW-1 and MW-1D samples share a day and lie 5 ft apart, so recomputing merges them into
    // one well at their mean.
    const double day = test::Day(2021, 3, 2);
    test::SetGWSamples(p.site,
                       {test::WaterAt("MW-1", day, 100, 100, {"12"}), test::WaterAt("MW-1D", day, 105, 100, {"9"}),
                        test::WaterAt("MW-4", day, 107.5f, 100, {"4"})});
    AppendTo(p.site.NumDWWReceptors, p.site.DWWReceptors, WellReceptor("DW-1", 0, 0));
    Processing::RecomputeAfterLoad(p);
    ASSERT_EQ(p.derived.NumMWPoints, 2);
    ASSERT_EQ(p.derived.MWPoints[1].X, 102.5f);
    ASSERT_EQ(p.derived.MWPoints[2].X, 107.5f);
    GWIngestion::BuildGWIReceptorTable(p);
    Assign(p, 2, 1, 2, kBenzene);  // MW-4 the T well
    Assign(p, 2, 2, 1, kBenzene);  // MW-1/MW-1D the G/Sentry well
    Assign(p, 1, 2, 2, kToluene);  // MW-4 a G/Sentry well of the source
    GWIngestion::StoreReceptorWellPairs(p);
    const VbArray<ReceptorWellPair> saved = p.site.GWIReceptorWellPairs;
    ASSERT_EQ(saved.UBound(), 3);

    const QString path = QStringLiteral("cluster.sva");
    Project reloaded;
    // Writes the site to bytes and loads them into a new project; Complete confirms the load
    // finished.
    ASSERT_TRUE(ProjectFile::LoadProjectBytes(reloaded, path, ProjectFile::WriteProject(p.site, path)).Complete());
    GWIngestion::BuildGWIReceptorTable(reloaded);
    const VbArray<GWIReceptorRecord>& table = reloaded.results.GWIReceptorTable;
    EXPECT_EQ(table[2].TWellFlags(1, kBenzene), 0);
    EXPECT_EQ(table[2].TWellFlags(2, kBenzene), 1);
    EXPECT_EQ(table[2].GWellFlags(1, kBenzene), 1);
    EXPECT_EQ(table[2].GWellFlags(2, kBenzene), 0);
    EXPECT_EQ(table[1].GWellFlags(1, kToluene), 0);
    EXPECT_EQ(table[1].GWellFlags(2, kToluene), 1);
    // The next store writes back the wells they were saved for.
    GWIngestion::StoreReceptorWellPairs(reloaded);
    // Storing again from the reloaded table reproduces the same list exactly.
    EXPECT_TRUE(reloaded.site.GWIReceptorWellPairs == saved);
}

// Pairs follow table element, then chemical, then well, with T before G. The protected source's
// Xylenes pair therefore comes first, even though it was assigned last.
TEST(GWIReceptorWellPairs, StoredInTableChemicalAndWellOrderWithTBeforeG)
{
    Project p;
    AppendTo(p.site.NumDWWReceptors, p.site.DWWReceptors, WellReceptor("DW-1", 0, 0));
    const int a = AddWell(p, 1, 2), b = AddWell(p, 3, 4);
    GWIngestion::BuildGWIReceptorTable(p);
    Assign(p, 2, 2, a, kToluene);
    Assign(p, 2, 1, a, kToluene);
    Assign(p, 2, 1, b, kBenzene);
    Assign(p, 1, 2, b, kXylenes);
    GWIngestion::StoreReceptorWellPairs(p);
    const VbArray<ReceptorWellPair>& pairs = p.site.GWIReceptorWellPairs;
    ASSERT_EQ(pairs.UBound(), 4);
    const struct {
        int type, role, chemical;
        float x;
    } expected[] = {{1, 2, kXylenes, 3}, {2, 1, kBenzene, 3}, {2, 1, kToluene, 1}, {2, 2, kToluene, 1}};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(pairs[i].TypeCode, expected[i - 1].type) << i;
        EXPECT_EQ(pairs[i].Role, expected[i - 1].role) << i;
        EXPECT_EQ(pairs[i].Chemical, expected[i - 1].chemical) << i;
        EXPECT_EQ(pairs[i].WellX, expected[i - 1].x) << i;
    }
    EXPECT_EQ(pairs[1].Key, "ZZZZ4656PGWS4738");
}

// Adding a well after the build leaves the flag arrays one well short, so storing throws. The
// saved list must then be left exactly as it was.
TEST(GWIReceptorWellPairs, AStoreThatFailsKeepsThePreviousList)
{
    Project p;
    AddWell(p, 0, 0);
    GWIngestion::BuildGWIReceptorTable(p);
    Assign(p, 1, 1, 1, kBenzene);
    GWIngestion::StoreReceptorWellPairs(p);
    const VbArray<ReceptorWellPair> before = p.site.GWIReceptorWellPairs;
    AddWell(p, 9, 9);  // the table's flags no longer cover every well
    EXPECT_THROW(GWIngestion::StoreReceptorWellPairs(p), RuntimeError);
    EXPECT_TRUE(p.site.GWIReceptorWellPairs == before);
}

// Saved user entries match a receptor by Kind, its type code, and Label, its key. Where two
// drinking water wells share a key, only element 2 takes the matching entry. Storing then writes
// one entry per table element, with the protected source's entry first.
TEST(GWIReceptorUserColumns, RestoredByTypeCodeAndKeyAndStoredPerReceptor)
{
    Project p;
    AppendTo(p.site.NumPWSWReceptors, p.site.PWSWReceptors, WellReceptor("W", 0, 0));
    AppendTo(p.site.NumDWWReceptors, p.site.DWWReceptors, WellReceptor("W", 0, 0));
    AppendTo(p.site.NumDWWReceptors, p.site.DWWReceptors, WellReceptor("W", 0, 0));
    const QString key = p.site.DWWReceptors[1].Key;
    auto entry = [](int kind, const QString& label, const char* text) {
        RiskUserEntry e;
        e.Kind = kind;
        e.Label = label;
        e.ConfirmSampling = 1;
        e.CorrectiveActions = QString::fromLatin1(text);
        e.CurrentRisk = 3;
        e.ToTier3 = 1;
        return e;
    };
    VbArray<RiskUserEntry>& saved = p.site.GWIGranReclassUserInfo;
    saved.Redim(3);
    saved[1] = entry(22, key, "public");
    saved[2] = entry(2, key, "drinking");
    saved[3] = entry(2, key.toLower(), "lower case");
    GWIngestion::EvaluateGWIReceptors(p);
    // Element 1, the protected source, has no saved entry, so its columns keep their defaults.
    const EvaluationResults& r = p.results;
    // Elements: 1 PGWS, 2 and 3 the drinking water wells, 4 the public water supply well.
    EXPECT_EQ(r.ReCCorrectiveActions[2], "drinking");
    EXPECT_EQ(r.ReCCorrectiveActions[3], "");  // the first of two equal receptors takes it
    EXPECT_EQ(r.ReCCorrectiveActions[4], "public");
    EXPECT_EQ(r.ReCCurrentRisk[4], 3);
    EXPECT_EQ(r.ReCToTier3[1], 0);

    GWIngestion::StoreGranReclassUserInfo(p);
    ASSERT_EQ(saved.UBound(), 4);
    // The protected source is stored with kind 1 and its fixed key.
    EXPECT_EQ(saved[1].Kind, 1);
    EXPECT_EQ(saved[1].Label, "ZZZZ4656PGWS4738");
    EXPECT_EQ(saved[4].Kind, 22);
    EXPECT_EQ(saved[4].CorrectiveActions, "public");
    EXPECT_EQ(saved[4].ConfirmSampling, 1);
    EXPECT_EQ(saved[3].CorrectiveActions, "");
    // X1 is taken from the receptor's position at (0, 0).
    EXPECT_EQ(saved[4].X1, 0.0f);
}

}  // namespace
}  // namespace strativa
