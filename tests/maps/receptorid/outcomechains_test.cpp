/*
 * Checks that the soil vapour and soil gas outcome chains pick the expected outcome text, or none
 * when the level is to be traced, and that the interpolation runs once only when a rule needs
 * interpolated values. Each Case carries the facts together with the ZMin and ZMax the
 * interpolation would give. Check hides those two behind a sentinel and hands them over only
 * through the callback passed to Decide, so any rule that read them before interpolating would see
 * -12345.
 */
#include "maps/receptorid/outcomechains.h"

#include <gtest/gtest.h>

namespace strativa {
namespace {

using ReceptorOutcomes::ChemFacts;

// One boundary case: a label for failure messages, the facts, the expected outcome text, and
// whether Decide must run the interpolation.
struct Case {
    const char* what;
    ChemFacts facts;      // ZMin and ZMax are what the interpolation would give
    const char* outcome;  // nullptr: traced
    bool interpolated;
};

void Check(std::span<const ReceptorOutcomes::Rule> chain, const Case& c)
{
    ChemFacts facts = c.facts;
    // The sentinel makes a rule that reads ZMin or ZMax before asking for the interpolation give a
    // wrong outcome, and so fail the check.
    facts.ZMin = facts.ZMax = -12345;  // not known before the interpolation
    int runs = 0;
    // The callback counts its runs and fills in the case's own interpolated values, as the real
    // interpolation would.
    const std::optional<QString> outcome = ReceptorOutcomes::Decide(chain, facts, [&](ChemFacts& f) {
        ++runs;
        f.ZMin = c.facts.ZMin;
        f.ZMax = c.facts.ZMax;
    });
    if (c.outcome)
        EXPECT_EQ(outcome, QString::fromLatin1(c.outcome)) << c.what;
    else
        EXPECT_EQ(outcome, std::nullopt) << c.what;
    // Outcomes settled from the plain facts must not interpolate at all, and no case may
    // interpolate twice.
    EXPECT_EQ(runs, c.interpolated ? 1 : 0) << c.what;
}

// Facts: level, status, has data, maximum, smallest and largest interpolated value.
TEST(OutcomeChainsTest, SoilVapourRulesInTheirOrderAndAtTheirBoundaries)
{
    // For example, level 38 with maximum 38 stops at ": TL>= SC" without interpolating, while
    // 37.99 goes on to interpolation and, with ZMin 0.1 and ZMax 39, is traced.
    const Case cases[] = {
        {"level below 0: not applicable", {-1, 2, 1, 50, 0, 60}, ": N/A", false},
        {"not applicable comes before too few points", {-1, 1, 0, -1, 0, 0}, ": N/A", false},
        {"level 0 applies", {0, 1, 1, 50, 0, 60}, ": <3 data", false},
        {"too few points before no concentration", {1.16f, 1, 0, -1, 0, 0}, ": <3 data", false},
        {"no soil concentration", {1.16f, 2, 0, -1, 0, 0}, ": NSC", false},
        {"level equal to the largest concentration", {38, 2, 1, 38, 0, 40}, ": TL>= SC", false},
        {"level above the largest concentration", {48, 2, 1, 38, 0, 40}, ": TL>= SC", false},
        {"level just below the largest is interpolated", {37.99f, 2, 1, 38, 0.1f, 39}, nullptr, true},
        {"level below the interpolated values", {1.16f, 2, 1, 38, 1.5f, 39}, ": TL<Interp.Min.", true},
        {"level equal to the smallest is traced", {1.5f, 2, 1, 38, 1.5f, 39}, nullptr, true},
        {"level above the interpolated values", {30, 2, 1, 38, 0.1f, 29.9f}, ": TL>Interp. Max.", true},
        {"level equal to the largest is traced", {30, 2, 1, 38, 0.1f, 30}, nullptr, true},
    };
    for (const Case& c : cases)
        Check(ReceptorOutcomes::SoilVapourChain(), c);
}

TEST(OutcomeChainsTest, SoilGasRulesInTheirOrderAndAtTheirBoundaries)
{
    // Soil gas has no not-applicable rule: level 0 with no points still gives ": <3 data". A level
    // above the maximum stops early, but a level equal to it goes on to the interpolation.
    const Case cases[] = {
        {"too few points", {600000, 1, 0, 720000, 0, 0}, ": <3 data", false},
        {"no point at all, no level", {0, 0, 0, -1, 0, 0}, ": <3 data", false},
        {"largest value below the level", {9250000, 2, 0, 950000, 0, 0}, ": Maximum Conc. < Target Level", false},
        {"largest value equal to the level is interpolated",
         {600000, 2, 0, 600000, 1000, 599000},
         ": TL>Interp. Max.",
         true},
        {"level below the interpolated values", {600000, 2, 0, 720000, 600001, 700000}, ": TL<Interp.Min.", true},
        {"level within them", {600000, 2, 0, 720000, 1000, 700000}, nullptr, true},
        {"level equal to the largest is traced", {600000, 2, 0, 720000, 1000, 600000}, nullptr, true},
    };
    for (const Case& c : cases)
        Check(ReceptorOutcomes::SoilGasChain(), c);
}

}  // namespace
}  // namespace strativa
