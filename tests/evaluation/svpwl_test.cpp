/*
 * Builds SVPWL risk rows and classifies them per chemical. BuildRiskRows lays out five at-source
 * rows, then the actual and then the potential receptor rows by row kind, and it restores user
 * columns matched on row kind and exact key. Classification first compares the soil maximum with
 * the row's level, and only then runs plume tests around the receptor's geometry against the
 * fitted soil contour set. DisplayClass adds the failed-soil-gas suffix to a final class, and
 * AnySegmentPointFails walks the test points along a segment.
 */
#include "evaluation/svpwl.h"

#include "evalsites.h"
#include "evaluation/plumetests.h"
#include "runtime/errors.h"

#include <gtest/gtest.h>

#include <vector>

namespace strativa {
namespace {

using test::AppendTo;
using test::LineReceptor;
using test::VapourReceptor;
namespace Kind = SVPWL::RowKind;

constexpr int kBenzene = 1, kToluene = 2, kXylenes = 4;

// A fitted soil contour set of the chemical: points far from the receptors of the tests,
// values below every level, the given weights and range.
void FarSet(Project& p, int chemical, std::vector<float> weights, float range, float x0 = 1000)
{
    SoilContourDataSet& set = p.derived.SoilContourData[chemical];
    const int n = static_cast<int>(weights.size());
    set.Count = static_cast<std::int16_t>(n);
    for (VbArray<float>* a : {&set.X, &set.Y, &set.FitValue, &set.Weight})
        a->Redim(n);
    for (int i = 1; i <= n; ++i) {
        set.X[i] = x0 + 10.0f * static_cast<float>(i - 1);
        set.Y[i] = static_cast<float>(i % 2);
        set.FitValue[i] = 0.01f;
        set.Weight[i] = weights[static_cast<std::size_t>(i) - 1];
    }
    set.Range = range;
}

// Returns the first row of the kind; throwing when none exists fails the test instead of reading
// past the rows.
const SVPWLRiskRow& Row(const Project& p, int kind)
{
    for (int i = 1; i <= p.results.NumSVPWLRows; ++i)
        if (p.results.SVPWLRows[i].RowKind == kind) return p.results.SVPWLRows[i];
    throw std::runtime_error("no row of the kind");
}

Project Classified(Project p)
{
    SVPWL::ClassifySoilVapourAndPWL(p, {});
    return p;
}

TEST(SVPWLRows, FiveSourceRowsThenActualLinesAndPotentialReceptors)
{
    Project p;
    SiteData& s = p.site;
    // Receptors are appended out of kind order. The rows come out sorted by kind, and within a
    // kind they keep the append order, as acsr-1 before acsr-2 shows.
    AppendTo(s.NumPSSNRReceptors, s.PSSNRReceptors, VapourReceptor("pssnr", 1, 2, 3, 4));
    AppendTo(s.NumPCSRReceptors, s.PCSRReceptors, VapourReceptor("pcsr", 0, 0, 0, 0));
    ReceptorRecord line = LineReceptor("pwl", 0, 0, 10, 0);
    line.NotReceptor = 1;  // still a row
    AppendTo(s.NumPWLReceptors, s.PWLReceptorList, line);
    AppendTo(s.NumASSNRReceptors, s.ASSNRReceptors, VapourReceptor("assnr", 5, 5, 5, 5));
    AppendTo(s.NumACSRReceptors, s.ACSRReceptors, VapourReceptor("acsr-1", 7, 7, 7, 7));
    AppendTo(s.NumACSRReceptors, s.ACSRReceptors, VapourReceptor("acsr-2", 8, 8, 8, 8));
    SVPWL::BuildRiskRows(p);

    // Source rows take radius 50 and class 2, and actual rows take radius 50 and class 1. The PWL
    // line and the potential rows take radius 10, with class 1 for the line and 2 for the
    // potential rows. VaporRow is 0 only on the two PWL rows.
    struct Expected {
        int kind;
        const char* type;
        const char* label;
        const char* description;
        const char* key;  // null: the receptor's key
        int column, receptorClass, vapour, atSource;
        float radius;
    } rows[] = {
        {1, "PCSR", "Source", "SV", "SVPWLPCSRatSource", 4, 2, 1, 1, 50},
        {2, "PCSNR", "Source", "SV", "SVPWLPCSNRatSource", 5, 2, 1, 1, 50},
        {3, "PSSR", "Source", "SV", "SVPWLPSSRatSource", 6, 2, 1, 1, 50},
        {4, "PSSNR", "Source", "SV", "SVPWLPSSNRatSource", 7, 2, 1, 1, 50},
        {5, "PPWL", "Source", "Soil to PWL", "SVPWLPWLatSource", 8, 2, 0, 1, 50},
        {6, "ACSR", "acsr-1", "acsr-1 basement", nullptr, 4, 1, 1, 0, 50},
        {6, "ACSR", "acsr-2", "acsr-2 basement", nullptr, 4, 1, 1, 0, 50},
        {9, "ASSNR", "assnr", "assnr basement", nullptr, 7, 1, 1, 0, 50},
        {10, "PWL", "pwl", "pwl line", nullptr, 8, 1, 0, 0, 10},
        {11, "PCSR", "pcsr", "pcsr basement", nullptr, 4, 2, 1, 0, 10},
        {14, "PSSNR", "pssnr", "pssnr basement", nullptr, 7, 2, 1, 0, 10},
    };
    // Five source rows plus the six receptors; the line with NotReceptor set still counts.
    ASSERT_EQ(p.results.NumSVPWLRows, 11);
    ASSERT_EQ(p.results.SVPWLRows.UBound(), 11);
    for (int i = 1; i <= 11; ++i) {
        const Expected& e = rows[i - 1];
        const SVPWLRiskRow& r = p.results.SVPWLRows[i];
        EXPECT_EQ(r.RowKind, e.kind) << i;
        EXPECT_EQ(r.ReceptorType, e.type) << i;
        EXPECT_EQ(r.Label, e.label) << i;
        EXPECT_EQ(r.Description, e.description) << i;
        if (e.key) {
            EXPECT_EQ(r.Key, e.key) << i;
        }
        EXPECT_EQ(r.TLColumn, e.column) << i;
        EXPECT_EQ(r.ReceptorClass, e.receptorClass) << i;
        EXPECT_EQ(r.VaporRow, e.vapour) << i;
        EXPECT_EQ(r.AtSource, e.atSource) << i;
        EXPECT_EQ(r.Radius, e.radius) << i;
        // Each row's levels come from the soil target level table at its TLColumn.
        EXPECT_EQ(r.TL[kBenzene], Consts().SoilTargetLevels(kBenzene, e.column)) << i;
    }
    EXPECT_EQ(Row(p, Kind::PSSNR).Key, s.PSSNRReceptors[1].Key);
    // X2 is the third coordinate given to VapourReceptor.
    EXPECT_EQ(Row(p, Kind::PSSNR).X2, 3.0f);
    EXPECT_EQ(Row(p, Kind::SourceCSR).X1, 0.0f);
}

TEST(SVPWLRows, UserColumnsComeBackByRowKindAndExactKey)
{
    Project p;
    SiteData& s = p.site;
    AppendTo(s.NumACSRReceptors, s.ACSRReceptors, VapourReceptor("House", 0, 0, 0, 0));
    AppendTo(s.NumPCSRReceptors, s.PCSRReceptors, VapourReceptor("House", 0, 0, 0, 0));
    const QString key = s.ACSRReceptors[1].Key;
    // Builds an input from key, row kind, text and risk, with its two remaining fields set to 1.
    auto input = [](const QString& k, int kind, const char* text, int risk) {
        return SVPWLUserInput{k, kind, QString::fromLatin1(text), static_cast<std::int16_t>(risk), 1, 1};
    };
    AppendTo(s.NumSVPWLUserInputs, s.SVPWLUserInputs, input(key, Kind::ACSR, "first", 1));
    // A later input for the same key and kind replaces the earlier one.
    AppendTo(s.NumSVPWLUserInputs, s.SVPWLUserInputs, input(key, Kind::ACSR, "later wins", 3));
    // PCSR shares the ACSR key, so only the lowercased key keeps this input from matching; the
    // match is case-sensitive.
    AppendTo(s.NumSVPWLUserInputs, s.SVPWLUserInputs, input(key.toLower(), Kind::PCSR, "case differs", 2));
    ASSERT_EQ(s.PCSRReceptors[1].Key, key);
    AppendTo(s.NumSVPWLUserInputs, s.SVPWLUserInputs, input("SVPWLPWLatSource", Kind::SourcePWL, "source", 2));
    // The right key under the wrong kind is not applied to the source CSR row.
    AppendTo(s.NumSVPWLUserInputs, s.SVPWLUserInputs, input("SVPWLPWLatSource", Kind::SourceCSR, "wrong kind", 2));
    SVPWL::BuildRiskRows(p);
    EXPECT_EQ(Row(p, Kind::ACSR).CorrectiveActions, "later wins");
    EXPECT_EQ(Row(p, Kind::ACSR).CurrentRisk, 3);
    EXPECT_EQ(Row(p, Kind::ACSR).SampConfirm, 1);
    EXPECT_EQ(Row(p, Kind::PCSR).CorrectiveActions, "");
    EXPECT_EQ(Row(p, Kind::PCSR).ToTier3, 0);
    EXPECT_EQ(Row(p, Kind::SourcePWL).CorrectiveActions, "source");
    EXPECT_EQ(Row(p, Kind::SourceCSR).CorrectiveActions, "");
}

TEST(SVPWLClasses, SoilMaximaDecideBeforeAnyPlumeTest)
{
    // Xylenes is N/A on every row, and a maximum equal to 1.16 is N on every row. Above the level
    // with only two fitted points, the source row is L while the receptor rows read <3 data.
    // Exceed is set only on an L source row.
    struct Case {
        const char* name;
        int chemical;
        float max;  // < 0: no soil data
        int points;
        const char *source, *actual, *potential;
    } cases[] = {
        {"no soil data", kBenzene, -1, 5, "NSC", "NSC", "NSC"},
        {"not applicable", kXylenes, 100, 5, "N/A", "N/A", "N/A"},
        {"at the CSR level", kBenzene, 1.16f, 5, "N", "N", "N"},
        {"above, two points", kBenzene, 1.17f, 2, "L", "<3 data", "<3 data"},
    };
    for (const Case& c : cases) {
        Project p;
        AppendTo(p.site.NumACSRReceptors, p.site.ACSRReceptors, VapourReceptor("a", 0, 0, 0, 0));
        AppendTo(p.site.NumPCSRReceptors, p.site.PCSRReceptors, VapourReceptor("p", 0, 0, 0, 0));
        if (c.max >= 0) test::SetSoilMax(p, c.chemical, c.max);
        // Zero weights with as many points as the case gives; two points are what turn the
        // receptor rows into <3 data.
        FarSet(p, c.chemical, std::vector<float>(static_cast<std::size_t>(c.points), 0.0f), 100);
        SVPWL::BuildAndClassifyRows(p);
        EXPECT_EQ(Row(p, Kind::SourceCSR).Class[c.chemical], c.source) << c.name;
        EXPECT_EQ(Row(p, Kind::ACSR).Class[c.chemical], c.actual) << c.name;
        EXPECT_EQ(Row(p, Kind::PCSR).Class[c.chemical], c.potential) << c.name;
        EXPECT_EQ(Row(p, Kind::SourceCSR).Exceed[c.chemical], QString(c.source) == "L" ? 1 : 0) << c.name;
    }
}

TEST(SVPWLClasses, PlumeTestOfActualAndPotentialReceptors)
{
    // Benzene above the CSR level (1.16). One fitted point at (160, 0) whose surface
    // exceeds the level within 95 ft of it only (weight 3: 3·e^(−d/100) > 1.16).
    struct Case {
        const char* name;
        float maxX;    // the soil maximum's location on the X axis
        float x;       // receptor position (a point)
        float weight;  // of the fitted point
        float range;
        const char *actual, *potential;
    } cases[] = {
        {"within 50 ft of the soil maximum", 0, 50, 0, 100, "H", "N"},
        {"beyond it, flat surface", 0, 50.01f, 0, 100, "N", "N"},
        {"surface above the level at the point", -500, 70, 3, 100, "H", "L"},
        {"surface above the level on the ring only", -500, 20, 3, 100, "H", "N"},
        {"surface out of reach of the ring", -500, 5, 3, 100, "N", "N"},  // 105 ft at best
        {"set without a fitted surface", -500, 70, 3, 0, "N", "N"},
    };
    // Actual rows test their 50-ft radius and potential rows their 10-ft one. At x 70 the receptor
    // is 90 ft from (160, 0), so both exceed, actual as H and potential as L. At x 20 only the
    // actual ring gets within 95 ft, and at x 5 it gets no closer than 105 ft. A range of 0 leaves
    // no surface, and a soil maximum at x 0 alone fails an actual receptor within 50 ft.
    for (const Case& c : cases) {
        Project p;
        AppendTo(p.site.NumACSRReceptors, p.site.ACSRReceptors, VapourReceptor("a", c.x, 0, c.x, 0));
        AppendTo(p.site.NumPCSRReceptors, p.site.PCSRReceptors, VapourReceptor("p", c.x, 0, c.x, 0));
        test::SetSoilMax(p, kBenzene, 10, c.maxX, 0);
        FarSet(p, kBenzene, {c.weight, 0, 0}, c.range, 160);
        SVPWL::BuildAndClassifyRows(p);
        EXPECT_EQ(Row(p, Kind::ACSR).Class[kBenzene].toStdString(), c.actual) << c.name;
        EXPECT_EQ(Row(p, Kind::PCSR).Class[kBenzene].toStdString(), c.potential) << c.name;
    }
}

TEST(SVPWLClasses, AFittedPointAboveTheLevelWithinTheRadiusFailsAnActualReceptor)
{
    // With the receptor at the origin and the soil maximum far off at (500, 500), point 2 at (0,
    // y) with fit 1.17, just above 1.16, decides alone. At y 50 it is inside the radius; at 50.01
    // it is not.
    for (float y : {50.0f, 50.01f}) {
        Project p;
        AppendTo(p.site.NumACSRReceptors, p.site.ACSRReceptors, VapourReceptor("a", 0, 0, 0, 0));
        test::SetSoilMax(p, kBenzene, 10, 500, 500);
        FarSet(p, kBenzene, {0, 0, 0}, 100);
        p.derived.SoilContourData[kBenzene].X[2] = 0;
        p.derived.SoilContourData[kBenzene].Y[2] = y;
        p.derived.SoilContourData[kBenzene].FitValue[2] = 1.17f;
        SVPWL::BuildAndClassifyRows(p);
        EXPECT_EQ(Row(p, Kind::ACSR).Class[kBenzene], y <= 50 ? "H" : "N") << y;
    }
}

TEST(SVPWLClasses, AReceptorLongerThanA16BitPointCountIsTested)
{
    Project p;
    // 70,000 ft at 2 ft steps: 35,001 test points, beyond a 16-bit count.
    AppendTo(p.site.NumPWLReceptors, p.site.PWLReceptorList, LineReceptor("long", 0, 0, 70000, 0));
    // The soil maximum and the fitted set sit 5000 ft below the line, so the line passes; the
    // point count is then checked directly.
    test::SetSoilMax(p, kToluene, 500, 0, -5000);
    FarSet(p, kToluene, {0, 0, 0}, 100, -5000);
    SVPWL::BuildAndClassifyRows(p);
    EXPECT_EQ(Row(p, Kind::PWL).Class[kToluene].toStdString(), "N");
    int points = 0;
    AnySegmentPointFails(0, 0, 70000, 0, 2, [&](PlanePoint) { return ++points, false; });
    EXPECT_EQ(points, 35001);
}

TEST(SVPWLClasses, AFailingPlumeTestStopsTheClassesWhereOnePassInOrderWould)
{
    // Two plastic water lines too long to count their test points (an overflow), with
    // benzene and toluene both above the level: the error of benzene's first line is the
    // one raised, every row before it classified and nothing after it, on any number of
    // threads.
    Project p;
    AppendTo(p.site.NumACSRReceptors, p.site.ACSRReceptors, VapourReceptor("a", 0, 0, 0, 0));
    AppendTo(p.site.NumPWLReceptors, p.site.PWLReceptorList, LineReceptor("far", 0, 0, 1.0e10f, 0));
    AppendTo(p.site.NumPWLReceptors, p.site.PWLReceptorList, LineReceptor("farther", 0, 0, 2.0e10f, 0));
    AppendTo(p.site.NumPCSRReceptors, p.site.PCSRReceptors, VapourReceptor("p", 0, 0, 0, 0));
    for (int c : {kBenzene, kToluene}) {
        test::SetSoilMax(p, c, 500, 0, -5000);
        FarSet(p, c, {0, 0, 0}, 100, -5000);
    }
    // Rows are built before the classifying call, so the classes already written can be read after
    // it throws.
    SVPWL::BuildRiskRows(p);
    try {
        SVPWL::ClassifyRows(p);
        ADD_FAILURE() << "no error raised";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), err::Overflow);
    }
    const EvaluationResults& r = p.results;
    int firstLine = 0;
    for (int i = 1; i <= r.NumSVPWLRows && firstLine == 0; ++i)
        if (r.SVPWLRows[i].RowKind == Kind::PWL) firstLine = i;
    ASSERT_GT(firstLine, 1);
    // Toluene is empty on every row, so classification runs chemical by chemical, Benzene over all
    // rows in order before Toluene.
    for (int i = 1; i <= r.NumSVPWLRows; ++i) {
        EXPECT_EQ(r.SVPWLRows[i].Class[kBenzene].isEmpty(), i >= firstLine) << i;
        EXPECT_TRUE(r.SVPWLRows[i].Class[kToluene].isEmpty()) << i;
    }
    EXPECT_EQ(Row(p, Kind::ACSR).Class[kBenzene], "N");
}

TEST(SVPWLDisplay, PassedSoilGasDowngradesVapourExceedancesAndFailedSoilGasIsShown)
{
    // VESQ answer 4 is the institutional control. A passed soil gas turns the source CSR row's
    // final L into N(PE) and leaves Class alone. A failed one keeps L and shows L/FSG, or under
    // institutional control gives final N(PE) shown as N /FSG. The PWL row is never affected.
    struct Case {
        const char* name;
        int completed, notExceeded, institutionalControl;
        const char *csrFinal, *csrShown, *pwlFinal, *pwlShown;
    } cases[] = {
        {"no soil gas", 0, 0, 0, "L", "L", "L", "L"},
        {"passed", 1, 1, 0, "N(PE)", "N(PE)", "L", "L"},
        {"failed", 1, 2, 0, "L", "L/FSG", "L", "L"},
        {"failed, institutional control", 1, 2, 1, "N(PE)", "N /FSG", "L", "L"},
    };
    for (const Case& c : cases) {
        Project p;
        test::SetSoilMax(p, kBenzene, 10);
        p.site.SoilGasSamplingCompleted[1] = c.completed;
        p.site.SoilGasTargetLevelsNotExceeded[1] = c.notExceeded;
        p.site.VESQAnswers[4] = c.institutionalControl;
        p = Classified(std::move(p));
        const VbArray<std::int32_t>& failed = p.results.SoilGasFailed;
        const SVPWLRiskRow& csr = Row(p, Kind::SourceCSR);
        const SVPWLRiskRow& pwl = Row(p, Kind::SourcePWL);
        EXPECT_EQ(csr.Class[kBenzene], "L") << c.name;
        EXPECT_EQ(csr.FinalClass[kBenzene], c.csrFinal) << c.name;
        // FinalExceed follows the final class: it is 1 only when the final class stays L.
        EXPECT_EQ(csr.FinalExceed[kBenzene], QString(c.csrFinal) == "L" ? 1 : 0) << c.name;
        EXPECT_EQ(SVPWL::DisplayClass(csr, kBenzene, failed), c.csrShown) << c.name;
        EXPECT_EQ(pwl.FinalClass[kBenzene], c.pwlFinal) << c.name;
        EXPECT_EQ(SVPWL::DisplayClass(pwl, kBenzene, failed), c.pwlShown) << c.name;
        // Xylenes: "N/A" never takes the suffix; Toluene has no failed soil gas.
        EXPECT_EQ(SVPWL::DisplayClass(csr, kXylenes, failed), "N/A") << c.name;
        EXPECT_EQ(SVPWL::DisplayClass(csr, kToluene, failed), "NSC") << c.name;
    }
}

TEST(SVPWLDisplay, FailedSoilGasMarksEveryVapourClassButNotApplicable)
{
    SVPWLRiskRow row;
    row.VaporRow = 1;
    VbArray<std::int32_t> failed(NumChemicals);
    failed[kBenzene] = 1;
    // The suffix follows a slash, except that N(PE) drops its (PE) and becomes "N /FSG"; N/A is
    // left unchanged.
    const char* cases[][2] = {{"N", "N/FSG"}, {"NSC", "NSC/FSG"},  {"<3 data", "<3 data/FSG"},
                              {"H", "H/FSG"}, {"N(PE)", "N /FSG"}, {"N/A", "N/A"}};
    for (const auto& c : cases) {
        row.FinalClass[kBenzene] = QString::fromLatin1(c[0]);
        EXPECT_EQ(SVPWL::DisplayClass(row, kBenzene, failed), c[1]) << c[0];
    }
}

TEST(SegmentTestPoints, MidpointUpToOneStepElseBothEndsAtEvenSteps)
{
    // A segment no longer than one step is tested only at its midpoint, and a zero-length segment
    // at itself. A longer one is cut into ceil(length/step) equal parts, both ends included. For
    // example, 12 ft at step 2 gives 6 parts and 7 points, and 5.02 at step 5 gives 2 parts of
    // 2.51.
    struct Case {
        const char* name;
        float x2, step;
        std::vector<float> xs;  // the test points along X, in order
    } cases[] = {
        {"a point", 0, 5, {0}},
        {"exactly one step", 5, 5, {2.5f}},
        {"two steps", 10, 5, {0, 5, 10}},
        {"12-ft plastic water line", 12, 2, {0, 2, 4, 6, 8, 10, 12}},
        {"just over a step", 5.02f, 5, {0, 2.51f, 5.02f}},
    };
    for (const Case& c : cases) {
        std::vector<float> seen;
        const bool hit = AnySegmentPointFails(0, 3, c.x2, 3, c.step, [&](PlanePoint q) {
            seen.push_back(q.x);
            EXPECT_EQ(q.y, 3.0f);
            return false;
        });
        EXPECT_FALSE(hit);
        ASSERT_EQ(seen.size(), c.xs.size()) << c.name;
        for (std::size_t i = 0; i < seen.size(); ++i)
            EXPECT_NEAR(seen[i], c.xs[i], 1e-4) << c.name << " point " << i;
    }
    int calls = 0;
    // x > 3 first holds at x 4, the third point, and the walk stops there.
    EXPECT_TRUE(AnySegmentPointFails(0, 0, 12, 0, 2, [&](PlanePoint q) { return ++calls, q.x > 3; }));
    EXPECT_EQ(calls, 3);  // stops at the first failing point
}

}  // namespace
}  // namespace strativa
