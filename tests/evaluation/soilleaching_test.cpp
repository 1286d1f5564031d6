/*
 * Checks the RiskText and Code that EvaluateSoilLeaching gives each chemical. A soil maximum equal
 * to the default is N (3), one single above it is H (2), and no soil data is NSC (1). Xylenes and
 * chemical 6 are N/A (0) whatever the data.
 */
#include "evaluation/soilleaching.h"

#include "evalsites.h"

#include <gtest/gtest.h>

#include <cmath>

namespace strativa {
namespace {

TEST(SoilLeaching, ComparesTheSoilMaximumWithTheDefaultAsSingleWithoutMargin)
{
    const float benzene = 0.54f;
    struct Case {
        int chemical;
        bool data;
        float max;
        const char* expected;
        int code;
    } cases[] = {
        {1, true, benzene, "N", 3},                        // equal: no exceedance
        {1, true, std::nextafter(benzene, 1.0f), "H", 2},  // one unit in the last place above
        {1, true, 0.5405f, "H", 2},                        // no 0.001 margin here
        {1, false, 0, "NSC", 1},
        {4, true, 1e6f, "N/A", 0},  // Xylenes: no default
        {6, false, 0, "N/A", 0},    // TEH-Waste Oil, with or without data
        {7, true, 7.6f, "N", 3},
    };
    // Each case starts from an empty Project, so only the one chemical has soil data.
    for (const Case& c : cases) {
        Project p;
        if (c.data) test::SetSoilMax(p, c.chemical, c.max);
        SoilLeachToGWIngest::EvaluateSoilLeaching(p);
        EXPECT_EQ(p.results.SLGWIResults[c.chemical].RiskText, QString::fromLatin1(c.expected))
            << "chemical " << c.chemical << " max " << c.max;
        EXPECT_EQ(p.results.SLGWIResults[c.chemical].Code, c.code);
    }
}

TEST(SoilLeaching, AProjectWithoutSoilSamples)
{
    Project p;
    SoilLeachToGWIngest::EvaluateSoilLeaching(p);
    // Index 0 is not a chemical, and the loop skips it.
    const char* expected[] = {"", "NSC", "NSC", "NSC", "N/A", "NSC", "N/A", "NSC"};
    for (int c = 1; c <= NumChemicals; ++c)
        EXPECT_EQ(p.results.SLGWIResults[c].RiskText, QString::fromLatin1(expected[c])) << c;
}

}  // namespace
}  // namespace strativa
