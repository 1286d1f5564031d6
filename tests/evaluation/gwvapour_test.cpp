/*
 * Tests for vapour receptor classification. Each test fills a Project's per-chemical soil gas
 * contour sets and receptor lists, runs GWVaporRiskClass::ClassifyVaporReceptors, and reads the
 * resulting VaporRiskRows by row and chemical. Row 1 is the potential receptor row and row 2 the
 * "AVRs" summary; any actual receptors follow from row 3. The helpers write the derived contour
 * data, so they must run before classification. SaveVaporRiskUserEntries must follow
 * classification, because it copies the rows that classification built; the next classification
 * then gives the saved user columns back.
 */
#include "evaluation/gwvapour.h"

#include "evalsites.h"

#include <gtest/gtest.h>

#include <vector>

namespace strativa {
namespace {

using test::AppendTo;
using test::VapourReceptor;

// Chemical indices used as subscripts into SoilGasContourData and RiskText. Against a benzene
// maximum at exactly kBenzeneLevel the tests expect "N", and against 600,001 they expect "L".
constexpr int kBenzene = 1, kToluene = 2;
constexpr float kBenzeneLevel = 600000;

// One soil gas location. Per the segment test's comment, a weight of 0 gives no contour surface,
// so only the distance search decides.
struct GasPoint {
    float x, y, value, weight;
};

// The soil gas set of a chemical as the soil gas processing leaves it.
void GasSet(Project& p, int chemical, const std::vector<GasPoint>& points, float range = 100)
{
    // The set is taken by reference, so this writes straight into the project's derived data for
    // that chemical.
    ContourDataSet& set = p.derived.SoilGasContourData[chemical];
    const int n = static_cast<int>(points.size());
    set.Count = static_cast<std::int16_t>(n);
    for (VbArray<float>* a : {&set.X, &set.Y, &set.ConcValue, &set.Weight})
        a->Redim(n);
    // Starting at -1 lets any non-negative concentration replace it; with an empty list it stays
    // -1.
    set.MaxValue = -1;
    // The arrays are 1-based like the other VbArray data, so element i holds points[i - 1].
    for (int i = 1; i <= n; ++i) {
        const GasPoint& g = points[static_cast<std::size_t>(i) - 1];
        set.X[i] = g.x;
        set.Y[i] = g.y;
        set.ConcValue[i] = g.value;
        set.Weight[i] = g.weight;
        if (g.value > set.MaxValue) set.MaxValue = g.value;
    }
    // With two points or fewer the range is 0; the tests that use such sets expect "<3D.P." for
    // that chemical.
    set.Range = n > 2 ? range : 0;
}

// Three locations far to the east, none above the level, no surface.
void QuietSet(Project& p, int chemical)
{
    // A concentration of 10 is far below the benzene level, and x ≈ 5000 is far from every
    // receptor the tests place, so this chemical reads "N" wherever it is used.
    GasSet(p, chemical, {{5000, 0, 10, 0}, {5010, 0, 10, 0}, {5000, 10, 10, 0}});
}

// Converted to std::string so that gtest prints the text on a failed comparison.
std::string Text(const Project& p, int row, int chemical)
{
    return p.results.VaporRiskRows[row].RiskText[chemical].toStdString();
}

// Takes the project by value and returns the classified copy, so callers move into it and assign
// the result back.
Project Classified(Project p)
{
    GWVaporRiskClass::ClassifyVaporReceptors(p);
    return p;
}

// With only soil gas data and no receptors the table has exactly two rows.
TEST(GWVapour, PotentialAndSummaryRowsWithoutActualReceptors)
{
    struct Case {
        const char* name;
        std::vector<GasPoint> points;
        const char* pvr;
    } cases[] = {
        {"two points", {{0, 0, 1e9f, 0}, {9, 9, 1e9f, 0}}, "<3D.P."},
        {"maximum equal to the level", {{0, 0, kBenzeneLevel, 0}, {1, 1, 1, 0}, {2, 2, 1, 0}}, "N"},
        {"maximum above the level", {{0, 0, 600001, 0}, {1, 1, 1, 0}, {2, 2, 1, 0}}, "L"},
    };
    for (const Case& c : cases) {
        Project p;
        GasSet(p, kBenzene, c.points);
        QuietSet(p, kToluene);
        p = Classified(std::move(p));
        ASSERT_EQ(p.results.VaporRiskRows.UBound(), 2) << c.name;
        const VaporRiskRow& pvr = p.results.VaporRiskRows[1];
        EXPECT_EQ(pvr.Kind, 1);
        EXPECT_EQ(pvr.KindCode, "PVR");
        EXPECT_EQ(pvr.Description, "Potential Vapor Receptor");
        // Two points give "<3D.P.", a maximum equal to the level gives "N", and one just above it
        // gives "L".
        EXPECT_EQ(Text(p, 1, kBenzene), c.pvr) << c.name;
        EXPECT_EQ(Text(p, 1, kToluene), "N") << c.name;
        EXPECT_EQ(p.results.VaporRiskRows[2].Label, "AVRs");
        EXPECT_EQ(p.results.VaporRiskRows[2].Description, "Actual Vapor Receptors");
        // With no actual receptors the summary reads "N/A" and its risk code is -1.
        EXPECT_EQ(Text(p, 2, kBenzene), "N/A") << c.name;
        EXPECT_EQ(p.results.VaporRiskRows[2].RiskCode[kToluene], -1) << c.name;
    }
}

// The sewer receptor is appended first, yet it is expected after both confined space receptors,
// which keep their own list order.
TEST(GWVapour, ActualReceptorsInListOrderWithTheSummaryTakingTheWorst)
{
    Project p;
    SiteData& s = p.site;
    AppendTo(s.NumASSNRReceptors, s.ASSNRReceptors, VapourReceptor("sewer", 0, 0, 0, 0));
    AppendTo(s.NumACSRReceptors, s.ACSRReceptors, VapourReceptor("near", 0, 0, 0, 0));
    AppendTo(s.NumACSRReceptors, s.ACSRReceptors, VapourReceptor("far", 1000, 0, 1000, 0));
    // The 700,000 value lies 30 ft from "near" and from "sewer" at the origin, so both read "H".
    // "far" at x = 1000 reads "N". The PVR row reads "L" because the maximum is above the level,
    // and the summary takes the worst receptor, "H".
    GasSet(p, kBenzene, {{30, 0, 700000, 0}, {-500, 0, 1, 0}, {-500, 10, 1, 0}});
    // Two toluene points only, so every row, the receptors included, reads "<3D.P." for toluene.
    GasSet(p, kToluene, {{0, 0, 1, 0}, {5, 0, 1, 0}});
    p = Classified(std::move(p));
    ASSERT_EQ(p.results.VaporRiskRows.UBound(), 5);
    const char* labels[] = {"", "PVR", "AVRs", "near", "far", "sewer"};
    const int kinds[] = {0, 1, 2, 3, 3, 6};
    const char* benzene[] = {"", "L", "H", "H", "N", "H"};
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(p.results.VaporRiskRows[r].Label.toStdString(), labels[r]);
        EXPECT_EQ(p.results.VaporRiskRows[r].Kind, kinds[r]);
        EXPECT_EQ(Text(p, r, kBenzene), benzene[r]) << r;
        EXPECT_EQ(Text(p, r, kToluene), "<3D.P.") << r;
    }
    EXPECT_EQ(p.results.VaporRiskRows[5].KindCode, "ASSNR");
    // X1 keeps the receptor's first end point.
    EXPECT_EQ(p.results.VaporRiskRows[4].X1, 1000.0f);
}

TEST(GWVapour, SegmentTestOfAnActualReceptor)
{
    // One location above the level, the others quiet. With weight 0 there is no surface,
    // so only the 50-ft search decides; with weight 1,270,000 at range 100 the surface
    // exceeds 600,000 within 75 ft of (200, 0) only.
    struct Case {
        const char* name;
        float x1, x2;   // receptor along the X axis
        float sampleX;  // the location above the level, on the X axis
        float weight;
        const char* expected;
    } cases[] = {
        {"location exactly 50 ft away", 0, 0, 50, 0, "H"},
        {"location 50.01 ft away", 0, 0, 50.01f, 0, "N"},
        {"segment of 5 ft: midpoint only", -55, -50, 0, 0, "N"},       // midpoint 52.5 ft away
        {"segment of 10 ft: ends and midpoint", -60, -50, 0, 0, "H"},  // end at 50 ft
        {"surface exceeds at the point", 130, 130, 200, 1270000, "H"},
        {"surface exceeds on a ring only", 90, 90, 200, 1270000, "H"},  // ring 40 ft: 70 ft away
        {"surface beyond the 50-ft ring", 70, 70, 200, 1270000, "N"},   // 130 ft, ring to 80 ft
    };
    for (const Case& c : cases) {
        Project p;
        AppendTo(p.site.NumACSNRReceptors, p.site.ACSNRReceptors, VapourReceptor("r", c.x1, 0, c.x2, 0));
        // The two far points at x = -5000 make three locations, so range 100 applies without
        // affecting the receptor.
        GasSet(p, kBenzene, {{c.sampleX, 0, 700000, c.weight}, {-5000, 0, 1, 0}, {-5000, 10, 1, 0}});
        QuietSet(p, kToluene);
        p = Classified(std::move(p));
        EXPECT_EQ(Text(p, 3, kBenzene), c.expected) << c.name;
        // The only actual receptor is row 3, so the summary in row 2 must match it.
        EXPECT_EQ(Text(p, 2, kBenzene), c.expected) << c.name;
    }
}

// Builds a saved entry whose user columns are all non-zero, so the test can tell which of them a
// row takes back. X2 is always 20.
RiskUserEntry Entry(int kind, const char* label, float x1, const char* text)
{
    RiskUserEntry e;
    e.Kind = kind;
    e.Label = QString::fromLatin1(label);
    e.X1 = x1;
    e.X2 = 20;
    e.ConfirmSampling = 1;
    e.CorrectiveActions = QString::fromLatin1(text);
    e.CurrentRisk = 2;
    e.ToTier3 = 1;
    return e;
}

// Row layout here: 1 PVR, 2 AVRs, 3 Shop, 4 and 5 the two identical Twin receptors.
TEST(GWVapour, SavedUserColumnsComeBackByKindLabelAndEndPointsWithin0Point1Feet)
{
    struct Case {
        const char* name;
        RiskUserEntry entry;
        int row;  // the row that takes it, 0 for none
    } cases[] = {
        {"same place", Entry(3, "Shop", 10, "a"), 3},
        {"moved 0.09 ft", Entry(3, "Shop", 10.09f, "a"), 3},
        {"moved 0.125 ft", Entry(3, "Shop", 10.125f, "a"), 0},
        {"label in other case", Entry(3, "SHOP", 10, "a"), 0},
        {"other class", Entry(4, "Shop", 10, "a"), 0},
        {"the potential row", Entry(1, "PVR", 0, "p"), 0},  // X2 20 differs from 0
        {"two equal receptors: the first", Entry(3, "Twin", 30, "t"), 4},
    };
    for (const Case& c : cases) {
        Project p;
        SiteData& s = p.site;
        AppendTo(s.NumACSRReceptors, s.ACSRReceptors, VapourReceptor("Shop", 10, 0, 20, 0));
        AppendTo(s.NumACSRReceptors, s.ACSRReceptors, VapourReceptor("Twin", 30, 0, 20, 0));
        AppendTo(s.NumACSRReceptors, s.ACSRReceptors, VapourReceptor("Twin", 30, 0, 20, 0));
        // A single saved entry at index 1.
        s.VaporRiskUserEntries.Redim(1);
        s.VaporRiskUserEntries[1] = c.entry;
        QuietSet(p, kBenzene);
        QuietSet(p, kToluene);
        p = Classified(std::move(p));
        for (int r = 1; r <= p.results.VaporRiskRows.UBound(); ++r) {
            const VaporRiskRow& row = p.results.VaporRiskRows[r];
            const bool takes = r == c.row;
            EXPECT_EQ(row.CorrectiveActions, takes ? c.entry.CorrectiveActions : QString()) << c.name << " " << r;
            EXPECT_EQ(row.CurrentRisk, takes ? 2 : 0) << c.name << " " << r;
            EXPECT_EQ(row.ToTier3, takes ? 1 : 0) << c.name << " " << r;
            EXPECT_EQ(row.ConfirmSampling, 0) << c.name << " " << r;  // never from the user
        }
    }
}

// No soil gas sets are filled; only the first location value's AllConfirmed flag is set, and all
// three rows (PVR, summary, Shop) show it.
TEST(GWVapour, ConfirmSamplingFollowsTheSoilGasConfirmationInEveryRow)
{
    Project p;
    AppendTo(p.site.NumACSRReceptors, p.site.ACSRReceptors, VapourReceptor("Shop", 0, 0, 0, 0));
    p.derived.SoilGasLocationValues[0].AllConfirmed = 1;
    p = Classified(std::move(p));
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(p.results.VaporRiskRows[r].ConfirmSampling, 1) << r;
}

// ASSR receptors get kind 5. The five stale entries are replaced by the three current rows, and
// the fourth VapourReceptor coordinate comes back as Y2.
TEST(GWVapour, SavingCopiesEveryRowAndKeepsNothingElse)
{
    Project p;
    AppendTo(p.site.NumASSRReceptors, p.site.ASSRReceptors, VapourReceptor("Sewer", 1, 2, 3, 4));
    p.site.VaporRiskUserEntries.Redim(5);  // stale entries
    p = Classified(std::move(p));
    p.results.VaporRiskRows[3].CorrectiveActions = QStringLiteral("lined");
    p.results.VaporRiskRows[3].CurrentRisk = 3;
    GWVaporRiskClass::SaveVaporRiskUserEntries(p);
    const VbArray<RiskUserEntry>& e = p.site.VaporRiskUserEntries;
    ASSERT_EQ(e.UBound(), 3);
    EXPECT_EQ(e[1].Kind, 1);
    EXPECT_EQ(e[1].Label, "PVR");
    EXPECT_EQ(e[3].Kind, 5);
    EXPECT_EQ(e[3].Label, "Sewer");
    EXPECT_EQ(e[3].Y2, 4.0f);
    EXPECT_EQ(e[3].CorrectiveActions, "lined");
    EXPECT_EQ(e[3].CurrentRisk, 3);
    // The saved entries come back on the next run.
    p = Classified(std::move(p));
    EXPECT_EQ(p.results.VaporRiskRows[3].CorrectiveActions, "lined");
}

}  // namespace
}  // namespace strativa
