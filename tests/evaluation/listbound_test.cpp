// The stores that build a list the project file keeps from something that can grow past
// what the reader takes: each refuses a longer list, names it and the bound, and keeps the
// list it had.

#include "model/listbound.h"
#include "evaluation/gwireceptors.h"
#include "evaluation/gwvapour.h"

#include "evalsites.h"

#include <gtest/gtest.h>
#include <functional>

namespace strativa {
namespace {

// Enough wells that the source's T and G/Sentry flags give more pairs than a list holds.
constexpr int kWells = (kMaxListCount + 1) / (2 * NumChemicals) + 1;

// The first n flags of the protected source, well by well, chemical by chemical, T then G.
void ChooseWells(Project& p, int n)
{
    if (p.derived.NumMWPoints == 0) {
        for (int w = 1; w <= kWells; ++w)
            test::AddWell(p, 10.0f * static_cast<float>(w), 0);
        GWIngestion::BuildGWIReceptorTable(p);
    }
    GWIReceptorRecord& source = p.results.GWIReceptorTable[1];
    int set = 0;
    for (int w = 1; w <= kWells; ++w)
        for (int c = 1; c <= NumChemicals; ++c)
            for (VbArray2<std::int32_t>* flags : {&source.TWellFlags, &source.GWellFlags})
                (*flags)(w, c) = set++ < n ? 1 : 0;
}

void GranularRows(Project& p, int n)
{
    EvaluationResults& r = p.results;
    r.GWIReceptorTable.Redim(n);
    r.ReCConfirmSampling.Redim(n);
    r.ReCCorrectiveActions.Redim(n);
    r.ReCCurrentRisk.Redim(n);
    r.ReCToTier3.Redim(n);
}

TEST(ListBound, AStoreRefusesAListPastTheBoundAndKeepsTheOneItHad)
{
    struct Case {
        const char* list;
        std::function<void(Project&, int)> grow;  // the store's source, made to give n elements
        std::function<void(Project&)> store;
        std::function<int(const Project&)> stored;
    } cases[] = {
        {"T and G/Sentry well choice", ChooseWells, GWIngestion::StoreReceptorWellPairs,
         [](const Project& p) { return p.site.GWIReceptorWellPairs.UBound(); }},
        {"granular reclassification user entry", GranularRows, GWIngestion::StoreGranReclassUserInfo,
         [](const Project& p) { return p.site.GWIGranReclassUserInfo.UBound(); }},
        {"vapour risk user entry", [](Project& p, int n) { p.results.VaporRiskRows.Redim(n); },
         GWVaporRiskClass::SaveVaporRiskUserEntries,
         [](const Project& p) { return p.site.VaporRiskUserEntries.UBound(); }},
    };
    for (const Case& c : cases) {
        Project p;
        c.grow(p, kMaxListCount);
        c.store(p);
        ASSERT_EQ(c.stored(p), kMaxListCount) << c.list;
        c.grow(p, kMaxListCount + 1);
        try {
            c.store(p);
            ADD_FAILURE() << c.list << ": stored " << c.stored(p);
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), err::Overflow);
            EXPECT_EQ(e.description(), QStringLiteral("Overflow: the %1 list would hold 32,768 entries; a project "
                                                      "holds at most 32,767 in a list, so nothing was changed.")
                                           .arg(QLatin1String(c.list)));
        }
        EXPECT_EQ(c.stored(p), kMaxListCount) << c.list;
    }
}

}  // namespace
}  // namespace strativa
