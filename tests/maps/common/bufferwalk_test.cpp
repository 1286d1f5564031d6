#include "maps/common/bufferwalk.h"

#include "maps/common/tracedlines.h"

#include <gtest/gtest.h>

namespace strativa {
namespace BufferWalk {

void PrintTo(const Centre& c, std::ostream* os)
{
    *os << "(" << c.X << ", " << c.Y << ")";
}

}  // namespace BufferWalk

namespace {

using BufferWalk::Centre;
using Centres = std::vector<Centre>;

TEST(BufferWalkTest, CirclesWhereTheCarriedLengthPassesTheStep)
{
    const BufferWalk::Parameters zone200{200, 25, BufferWalk::Counted::EverySegment, BufferWalk::Reached::AtStep};
    const struct {
        const char* what;
        BufferWalk::Parameters walk;
        std::vector<test::Vertices> lines;
        Centres circles;
    } cases[] = {
        {"a run exactly at the step draws nothing", BufferWalk::kSoilGas, {{{0, 50}, {25, 50}}}, {}},
        {"20 + 20 passes 25 at the third point", BufferWalk::kSoilGas, {{{0, 50}, {20, 50}, {40, 50}}}, {{40, 50}}},
        {"one long segment: one circle, at its far end", BufferWalk::kSoilGas, {{{0, 50}, {500, 50}}}, {{500, 50}}},
        {"the length starts again after each circle",
         BufferWalk::kSoilVapour,
         {{{0, 50}, {12, 50}, {24, 50}, {36, 50}, {48, 50}}},
         {{24, 50}, {48, 50}}},
        {"plastic water line: every 12-ft segment passes 4 ft",
         BufferWalk::kPlasticWaterLine,
         {{{0, 50}, {12, 50}, {24, 50}}},
         {{12, 50}, {24, 50}}},
        {"a 3-4-5 run of 5 ft passes 4", BufferWalk::kPlasticWaterLine, {{{0, 50}, {3, 54}}}, {{3, 54}}},
        {"nothing is carried from one line to the next",
         BufferWalk::kSoilGas,
         {{{0, 50}, {20, 50}}, {{100, 50}, {120, 50}}},
         {}},
        {"a closed line is walked from its first point",
         BufferWalk::kSoilVapour,
         {{{0, 50}, {15, 50}, {15, 65}, {0, 65}, {0, 50}}},
         {{15, 65}, {0, 50}}},
        {"a run reaching the step is enough when asked", zone200, {{{0, 50}, {25, 50}}}, {{25, 50}}},
    };
    for (const auto& c : cases) {
        const ContourLevel level = test::Level(c.lines);
        EXPECT_EQ(BufferWalk::InFeet(level, c.walk), c.circles) << c.what << ", in feet";
        // On a surface that shows the whole line, in twips one to one with the feet.
        EXPECT_EQ(BufferWalk::OnSurface(level, c.walk, test::FeetAsTwips(10000), 10000, 10000), c.circles)
            << c.what << ", on a surface";
    }
}

TEST(BufferWalkTest, OnASurfaceOnlyVisibleSegmentsCountUnlessEveryOneIsAsked)
{
    // A line that leaves the 100 x 100 surface across its right edge and comes back: out at
    // (100, 50), 35 ft outside, in again at (100, 80), then 20 ft inside.
    const ContourLevel level = test::Level({{{70, 50}, {90, 50}, {110, 50}, {110, 80}, {105, 80}, {95, 80}, {75, 80}}});
    const PlotTransform xf = test::FeetAsTwips(100);
    BufferWalk::Parameters every = BufferWalk::kSoilGas;
    every.Counting = BufferWalk::Counted::EverySegment;

    // The walk pauses outside: 10 ft of the way back in and the 20 inside pass 25 at (75, 80).
    EXPECT_EQ(BufferWalk::OnSurface(level, BufferWalk::kSoilGas, xf, 100, 100), (Centres{{100, 50}, {75, 80}}));
    // Counting every segment, the 35 ft outside carry the circle to where the line comes back.
    EXPECT_EQ(BufferWalk::OnSurface(level, every, xf, 100, 100), (Centres{{100, 50}, {100, 80}}));
    // The file clips nothing: every segment counts and every circle sits on a vertex, so it
    // carries more circles than the page.
    EXPECT_EQ(BufferWalk::InFeet(level, BufferWalk::kSoilGas), (Centres{{110, 50}, {110, 80}, {75, 80}}));
}

}  // namespace
}  // namespace strativa
