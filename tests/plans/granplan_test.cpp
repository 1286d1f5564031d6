// The granular monitoring plan built from a hand-made evaluated project: the roles of each
// well, the receptors that count, the level texts, the E wells of the protected
// groundwater source and the counts, read through the rows the window and page show.

#include "plans/granplan.h"
#include "plans/granplanrows.h"

#include "evaluation/classcodes.h"
#include "evaluation/evalsites.h"

#include <gtest/gtest.h>
#include <QStringList>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace strativa {
namespace {

constexpr int kBenzene = 1, kToluene = 2, kNaphthalene = 7;
constexpr int kT = 1, kG = 2;

// Wells, receptors and classes as the evaluation leaves them, set by hand. The first
// receptor is the protected groundwater source; every receptor is classed "H" for every
// chemical unless a case says otherwise.
class HandMadePlan {
public:
    explicit HandMadePlan(int wells)
    {
        d.NumMWPoints = static_cast<std::int16_t>(wells);
        d.MWPoints.Redim(wells);
        for (int w = 1; w <= wells; ++w) {
            MWPointRecord& well = d.MWPoints[w];
            well.Label = QStringLiteral("MW-%1 MW-%1B").arg(w);
            for (int c = 1; c <= NumChemicals; ++c)
                well.Chem[c].Label = QStringLiteral("MW-%1").arg(w);
        }
        flags.Redim(wells);
    }

    void Latest(int w, int c, float value, const QString& text)
    {
        MWPointChemRecord& m = d.MWPoints[w].Chem[c];
        m.HasData = 1;
        m.LatestValue = value;
        m.LatestText = text;
    }

    // A receptor with one target level for every chemical; returns its index.
    int Receptor(const QString& type, const QString& label, float level)
    {
        GWIReceptorRecord e;
        e.TWellFlags.Redim(d.NumMWPoints, NumChemicals);
        e.GWellFlags.Redim(d.NumMWPoints, NumChemicals);
        e.TypeName = type;
        e.ShortLabel = label;
        e.Description = label == QLatin1String("PGWS") ? label : label + QStringLiteral(" well");
        for (int c = 1; c <= NumChemicals; ++c)
            e.TargetLevels[c] = level;
        receptors.push_back(std::move(e));
        return static_cast<int>(receptors.size());
    }

    void Role(int r, int role, int w, int c)
    {
        GWIReceptorRecord& e = receptors[static_cast<std::size_t>(r - 1)];
        (role == kT ? e.TWellFlags : e.GWellFlags)(w, c) = 1;
    }

    GranPlan Build()
    {
        const int n = static_cast<int>(receptors.size());
        EvaluationResults res;
        res.GWIReceptorTable.Redim(n);
        res.GWIRecClassText.Redim(n, NumChemicals);
        res.ReCCurrentRisk.Redim(n);
        for (int r = 1; r <= n; ++r) {
            res.GWIReceptorTable[r] = receptors[static_cast<std::size_t>(r - 1)];
            for (int c = 1; c <= NumChemicals; ++c) {
                const auto it = classes.find({r, c});
                res.GWIRecClassText(r, c) = it == classes.end() ? QStringLiteral("H") : it->second;
            }
            const auto risk = currentRisk.find(r);
            res.ReCCurrentRisk[r] = risk == currentRisk.end() ? 0 : risk->second;
        }
        GranPlan plan;
        ModGranGWMonPlan::BuildFromEvaluation(d, res, flags, plan);
        return plan;
    }

    DerivedData d;
    std::vector<GWIReceptorRecord> receptors;
    std::map<std::pair<int, int>, QString> classes;
    std::map<int, std::int32_t> currentRisk;  // 1 "N", 2 "L", 3 "H"
    VbArray<std::int32_t> flags;              // wells at a water-well receptor
};

// A column's rows, each cell joined by "|".
std::vector<std::string> Rows(const GranPlan& plan, int column)
{
    std::vector<std::string> out;
    const VbArray<GranPlanRow> rows = GranPlanRows(plan, column);
    for (int k = 1; k <= rows.UBound(); ++k) {
        QStringList cells(rows[k].begin(), rows[k].end());
        out.push_back(cells.join(QLatin1Char('|')).toStdString());
    }
    return out;
}

// Three wells with Benzene data (MW-3 at exactly the source's level plus 0.01), the
// protected groundwater source (level 5), a drinking water well, a non-drinking water well
// (level 290) and a surface water body without a Benzene level.
struct Case {
    const char* name;
    std::function<void(HandMadePlan&)> setup;
    std::vector<std::string> benzene;
};

constexpr int kPGWS = 1, kDWW = 2, kNDWW = 3, kPond = 4;

TEST(GranPlanBuild, RolesLevelsAndTheReceptorsThatCount)
{
    const Case cases[] = {
        {"T wells: the source's level, N/A for any other receptor",
         [](HandMadePlan& p) {
             p.Role(kPGWS, kT, 1, kBenzene);
             p.Role(kDWW, kT, 2, kBenzene);
         },
         {"MW-1|1.5|||||", "||PGWS/PGWS/PGWS|H|T|5|Annual", "MW-2|<1|||||", "||DWW/DW-1/DW-1 well|H|T|N/A|Annual"}},
        {"Sentry wells: G under the source, the receptor's level, N/A for a negative level",
         [](HandMadePlan& p) {
             p.Role(kPGWS, kG, 1, kBenzene);
             p.Role(kNDWW, kG, 1, kBenzene);
             p.Role(kPond, kG, 2, kBenzene);
         },
         {"MW-1|1.5|||||", "||PGWS/PGWS/PGWS|H|G|5|Annual", "||NDWW/ND-1/ND-1 well|H|Sentry|290|Annual", "MW-2|<1|||||",
          "||SWB/pond/pond well|H|Sentry|N/A|Annual"}},
        {"one receptor's T and Sentry well: two rows, T first",
         [](HandMadePlan& p) {
             p.Role(kDWW, kG, 2, kBenzene);
             p.Role(kDWW, kT, 2, kBenzene);
         },
         {"MW-2|<1|||||", "||DWW/DW-1/DW-1 well|H|T|N/A|Annual", "||DWW/DW-1/DW-1 well|H|Sentry|5|Annual"}},
        {"the class as the risk column: L kept, N, N/A and a lower-case l dropped",
         [](HandMadePlan& p) {
             for (int r : {kPGWS, kDWW, kNDWW, kPond})
                 p.Role(r, kT, 1, kBenzene);
             p.classes[{kPGWS, kBenzene}] = QStringLiteral("l");
             p.classes[{kDWW, kBenzene}] = QStringLiteral("L");
             p.classes[{kNDWW, kBenzene}] = QStringLiteral("N");
             p.classes[{kPond, kBenzene}] = QStringLiteral("N/A");
         },
         {"MW-1|1.5|||||", "||DWW/DW-1/DW-1 well|L|T|N/A|Annual"}},
        {"current risk N drops a receptor; L and H keep it, and H cannot bring back class N",
         [](HandMadePlan& p) {
             for (int r : {kPGWS, kDWW, kNDWW})
                 p.Role(r, kT, 1, kBenzene);
             p.currentRisk[kPGWS] = 1;
             p.currentRisk[kDWW] = 2;
             p.currentRisk[kNDWW] = 3;
             p.classes[{kNDWW, kBenzene}] = QStringLiteral("N");
         },
         {"MW-1|1.5|||||", "||DWW/DW-1/DW-1 well|H|T|N/A|Annual"}},
        {"E: latest above the level plus 0.01 as a single, with data, at no water well, not T or G of the source",
         [](HandMadePlan& p) {
             p.Latest(1, kBenzene, 5.02f, QStringLiteral("5.02"));
             p.Latest(2, kBenzene, 5.02f, QStringLiteral("5.02"));
             p.flags[2] = 1;
         },
         {"MW-1|5.02|||||", "||PGWS/PGWS/PGWS|H|E|5|Once"}},
        {"E: not at exactly the level plus 0.01, nor without data whatever the value",
         [](HandMadePlan& p) {
             p.d.MWPoints[2].Chem[kBenzene].HasData = 0;
             p.d.MWPoints[2].Chem[kBenzene].LatestValue = 99;
         },
         {}},
        {"E: a T well of the source is no E well, a T well of another receptor can be one",
         [](HandMadePlan& p) {
             p.Latest(1, kBenzene, 50, QStringLiteral("50"));
             p.Latest(2, kBenzene, 50, QStringLiteral("50"));
             p.Role(kPGWS, kT, 1, kBenzene);
             p.Role(kDWW, kT, 2, kBenzene);
         },
         {"MW-1|50|||||", "||PGWS/PGWS/PGWS|H|T|5|Annual", "MW-2|50|||||", "||PGWS/PGWS/PGWS|H|E|5|Once",
          "||DWW/DW-1/DW-1 well|H|T|N/A|Annual"}},
        {"E: none while the source does not count",
         [](HandMadePlan& p) {
             p.Latest(1, kBenzene, 50, QStringLiteral("50"));
             p.classes[{kPGWS, kBenzene}] = QStringLiteral("N");
         },
         {}},
    };
    for (const Case& c : cases) {
        HandMadePlan p(3);
        p.Latest(1, kBenzene, 1.5f, QStringLiteral(" 1.5 "));
        p.Latest(2, kBenzene, 1, QStringLiteral("<1"));
        p.Latest(3, kBenzene, 5.01f, QStringLiteral("5.01"));
        p.Receptor(QStringLiteral("PGWS"), QStringLiteral("PGWS"), 5);
        p.Receptor(QStringLiteral("DWW"), QStringLiteral("DW-1"), 5);
        p.Receptor(QStringLiteral("NDWW"), QStringLiteral("ND-1"), 290);
        p.Receptor(QStringLiteral("SWB"), QStringLiteral("pond"), -1);
        c.setup(p);
        const GranPlan plan = p.Build();
        EXPECT_EQ(Rows(plan, kBenzene), c.benzene) << c.name;
    }
}

TEST(GranPlanBuild, LevelTextsInTheGeneralSingleForm)
{
    HandMadePlan p(1);
    p.Latest(1, kBenzene, 2e7f, QStringLiteral("2E+07"));
    p.Receptor(QStringLiteral("PGWS"), QStringLiteral("PGWS"), 12345678);
    p.Receptor(QStringLiteral("NDWW"), QStringLiteral("ND-1"), 0.00005f);
    p.Receptor(QStringLiteral("PWL"), QStringLiteral("L-1"), 0);
    p.Role(2, kG, 1, kBenzene);
    p.Role(3, kG, 1, kBenzene);
    const GranPlan plan = p.Build();
    EXPECT_EQ(Rows(plan, kBenzene),
              (std::vector<std::string>{"MW-1|2E+07|||||", "||PGWS/PGWS/PGWS|H|E|1.234568E+07|Once",
                                        "||NDWW/ND-1/ND-1 well|H|Sentry|5E-05|Annual",
                                        "||PWL/L-1/L-1 well|H|Sentry|N/A|Annual"}));
}

TEST(GranPlanBuild, CountsSummaryAndColumns)
{
    HandMadePlan p(3);
    p.Receptor(QStringLiteral("PGWS"), QStringLiteral("PGWS"), 5);
    p.Receptor(QStringLiteral("DWW"), QStringLiteral("DW-1"), 5);
    p.Role(1, kT, 1, kBenzene);
    p.Role(2, kG, 2, kBenzene);
    p.Role(2, kT, 3, kToluene);
    p.Role(1, kG, 3, kNaphthalene);
    p.Latest(3, kNaphthalene, 900, QStringLiteral("900"));
    const GranPlan plan = p.Build();

    ASSERT_EQ(plan.UBound(1), 3);
    ASSERT_EQ(plan.UBound(2), 6);  // no Naphthalene column
    EXPECT_EQ(plan(0, kBenzene).Used, 2);
    EXPECT_EQ(plan(0, kToluene).Used, 1);
    for (int c = 3; c <= 6; ++c)
        EXPECT_EQ(plan(0, c).Used, 0) << c;
    EXPECT_EQ(plan(0, 0).Used, 2);  // the largest per-chemical count, not the three wells listed
    EXPECT_EQ(Rows(plan, 0),
              (std::vector<std::string>{"MW-1 MW-1B||||||", "||PGWS/PGWS/PGWS||||", "MW-2 MW-2B||||||",
                                        "||DWW/DW-1/DW-1 well||||", "MW-3 MW-3B||||||", "||DWW/DW-1/DW-1 well||||"}));
    // The Summary holds receptor texts and Included only; row 0 has no entries.
    const GranPlanReceptorEntry& s = plan(2, 0).Entries[2];
    EXPECT_EQ(s.Included, 1);
    EXPECT_EQ(s.RoleSentry, 0);
    EXPECT_TRUE(s.SentryValue.isEmpty());
    EXPECT_EQ(plan(2, 0).Entries[1], GranPlanReceptorEntry{});
    EXPECT_EQ(plan(0, 0).Entries.UBound(), 0);
    EXPECT_THROW((void)plan(0, 0).Entries[1], RuntimeError);
    // Every well row keeps its labels and latest text, used or not.
    EXPECT_EQ(plan(3, kBenzene).Used, 0);
    EXPECT_EQ(plan(3, kNaphthalene - 1).WellLabel, QStringLiteral("MW-3"));
    EXPECT_EQ(plan(2, kBenzene).Entries.UBound(), 2);
}

TEST(GranPlanBuild, NoWellsLeaveRowZeroAndNoneInPrint)
{
    HandMadePlan p(0);
    p.Receptor(QStringLiteral("PGWS"), QStringLiteral("PGWS"), 5);
    const GranPlan plan = p.Build();
    EXPECT_EQ(plan.UBound(1), 0);
    for (int c = 0; c <= 6; ++c) {
        EXPECT_EQ(plan(0, c).Used, 0) << c;
        EXPECT_EQ(GranPlanRows(plan, c).UBound(), 0) << c;
        const VbArray<GranPlanRow> printed = GranPlanPrintTable(plan, c);
        ASSERT_EQ(printed.UBound(), 1) << c;
        EXPECT_EQ(printed[1], (GranPlanRow{QStringLiteral("NONE")})) << c;
    }
    EXPECT_EQ(GranPlanPrintTable(plan, 7).UBound(), 0);
    EXPECT_EQ(GranPlanPrintTable(plan, -1).UBound(), 0);
}

// The two steps on a project: the evaluation runs first (the receptor table is rebuilt from
// the receptors and the saved well pairs), then the wells at water-well receptors are
// flagged, so a well beside a drinking water well is no E well.
TEST(GranPlanBuild, RunsTheEvaluationAndFlagsWellsAtWaterWells)
{
    Project p;
    test::AppendTo(p.site.NumDWWReceptors, p.site.DWWReceptors, test::WellReceptor(QStringLiteral("DW-1"), 0, 0));
    const int atWell = test::AddWell(p, 6, 0), away = test::AddWell(p, 100, 0);
    for (int w : {atWell, away}) {
        test::SetSeries(p.derived.MWPoints[w], kBenzene, {500});
        p.derived.MWPoints[w].Chem[kBenzene].LatestText = QStringLiteral("500");
        p.derived.MWPoints[w].Chem[kBenzene].Label = p.derived.MWPoints[w].Label;
    }
    test::SetGWMax(p, kBenzene, 500);
    // A saved choice: the away well is the drinking water well's T well for Benzene.
    p.site.GWIReceptorWellPairs.Redim(1);
    p.site.GWIReceptorWellPairs[1] = {p.site.DWWReceptors[1].Key, ReceptorType::DWW, WellRole::T, kBenzene, 100, 0};

    GranPlan plan;
    ModGranGWMonPlan::BuildGranGWMonPlan(p, plan);

    ASSERT_EQ(p.results.GWIReceptorTable.UBound(), 2);
    EXPECT_EQ(Rows(plan, kBenzene), (std::vector<std::string>{"MW-2|500|||||", "||PGWS/PGWS/PGWS|L|E|290|Once",
                                                              "||DWW/DW-1/DW-1 well|L|T|N/A|Annual"}));
}

}  // namespace
}  // namespace strativa
