/*
 * Tests LegendStack::Share, which splits a window's height between a legend above, the grid and a
 * legend below. Each legend is given as a designed height followed by the height its rows need.
 */
#include "evaluation/legendstack.h"

#include <gtest/gtest.h>

#include <vector>

namespace strativa::LegendStack {
namespace {

TEST(LegendStackTest, LegendsShowEveryRowAndTheGridTakesTheRest)
{
    struct Case {
        const char* what;
        double room;
        Legend above, below;
        double gridMinimum;
        Heights expected;
    };
    const std::vector<Case> cases = {
        {"legends that fit keep their designed heights", 9000, {975, 800}, {1095, 1000}, 1500, {975, 6930, 1095}},
        {"legends grow to show every row", 9000, {975, 3000}, {1095, 3500}, 1500, {3000, 2500, 3500}},
        // 500 short of the minimum: the 2025 + 2405 of growth give it back in proportion.
        {"a short window takes growth back in proportion",
         7500,
         {975, 3000},
         {1095, 3500},
         1500,
         {3000 - 500 * 2025 / 4430.0, 1500, 3500 - 500 * 2405 / 4430.0}},
        {"never below the designed heights", 2500, {975, 3000}, {1095, 3500}, 1500, {975, 430, 1095}},
        {"the grid never below 0", 1500, {975, 3000}, {1095, 3500}, 1500, {975, 0, 1095}},
    };
    for (const Case& c : cases) {
        const Heights h = Share(c.room, c.above, c.below, c.gridMinimum);
        EXPECT_NEAR(h.above, c.expected.above, 1e-6) << c.what;
        EXPECT_NEAR(h.grid, c.expected.grid, 1e-6) << c.what;
        EXPECT_NEAR(h.below, c.expected.below, 1e-6) << c.what;
    }
}

}  // namespace
}  // namespace strativa::LegendStack
