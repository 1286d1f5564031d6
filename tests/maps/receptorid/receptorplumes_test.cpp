#include "maps/receptorid/receptorplumes.h"

#include "contour/contourfixtures.h"
#include "contour/gridinterp.h"
#include "maps/common/tracedlines.h"

#include <gtest/gtest.h>

namespace strativa {
namespace {

using ReceptorPlumeTrace::ChemInput;

// Level, status, has data, largest value.
ChemInput Input(const char* code, float level, std::int16_t status, std::int16_t hasData, float maxValue)
{
    ChemInput c;
    c.Facts = {level, status, hasData, maxValue};
    c.Code = QString::fromLatin1(code);
    c.PlumeLabel = c.Code + QStringLiteral(",label");
    return c;
}

TEST(ReceptorPlumesTest, EveryChemicalIsTracedOrListedInChemicalOrder)
{
    // One field of about 95 to 115 over 1,000 ft, shared by the four chemicals.
    VbArray<MapContourData> data(4);
    for (int c = 1; c <= 4; ++c)
        data[c] = test::FittedSite(20, 7);
    const InterpolationGrid grid = test::Grid(0, 1000, 0, 1000, 50, 50);
    const std::vector<ChemInput> chems{Input("B", 105, 2, 1, 115), Input("T", 200, 2, 1, 300), Input("E", 1, 1, 1, 50),
                                       Input("X", -1, 2, 1, 115)};

    ReceptorPlumes plot;
    ReceptorPlumeTrace::TracePlumes(ReceptorOutcomes::SoilVapourChain(), chems, data, grid, plot);
    ASSERT_EQ(plot.NumPlumes, 1);
    EXPECT_EQ(plot.PlumeChems[1], 1);
    EXPECT_EQ(plot.PlumeLabels[1], "B,label");
    EXPECT_EQ(plot.NotPlottedList, (QStringList{"T: TL>Interp. Max.", "E: <3 data", "X: N/A"}));
    EXPECT_EQ(plot.NotPlottedChems, (std::vector<std::int16_t>{2, 3, 4}));
    EXPECT_EQ(plot.NumNotPlotted(), 3);

    // The plume follows the level, and each line's page label sits on one of its vertices.
    const ContourLevel& level = plot.PlumeLevels[1];
    ASSERT_GT(level.NumLines, 0);
    for (int n = 1; n <= level.NumLines; ++n) {
        const ContourLine& line = level.Lines[n];
        for (int k = 1; k <= line.NumPoints; ++k)
            EXPECT_NEAR(Contour::InterpolateAt(data[1], line.X[k], line.Y[k]), 105.0f, 0.5f);
        EXPECT_GE(plot.PageLabelVertex[1][n], 1);
        EXPECT_LE(plot.PageLabelVertex[1][n], line.NumPoints);
    }

    // A second Plot starts from nothing: no plume now, and nothing appended.
    ReceptorPlumeTrace::TracePlumes(ReceptorOutcomes::SoilVapourChain(),
                                    {Input("B", 500, 2, 1, 600), chems[1], chems[2], chems[3]}, data, grid, plot);
    EXPECT_EQ(plot.NumPlumes, 0);
    EXPECT_EQ(plot.PlumeLevels.UBound(), 0);
    EXPECT_EQ(plot.NotPlottedList, (QStringList{"B: TL>Interp. Max.", "T: TL>Interp. Max.", "E: <3 data", "X: N/A"}));
}

TEST(LabelVertexTest, NumPointsDividedHalfToEvenWithinTheLine)
{
    const struct {
        int points, divisor, vertex;
    } cases[] = {
        {2, 2, 1}, {5, 2, 2}, {7, 2, 4}, {9, 2, 4},  // the middle vertex, halves to even
        {6, 1, 6},                                   // divided by 1: the last vertex
        {3, 4, 1},                                   // 0.75 rounds to 1
        {1, 2, 1},                                   // 0.5 rounds to 0: kept on the line
    };
    for (const auto& c : cases)
        EXPECT_EQ(LabelVertex::Divided(c.points, c.divisor), c.vertex) << c.points << " / " << c.divisor;

    const ContourLevel level = test::Level({{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, {{0, 0}, {1, 1}}});
    const VbArray<std::int16_t> middle = LabelVertex::Divided(level, 2);
    EXPECT_EQ(middle.UBound(), 2);
    EXPECT_EQ(middle[1], 2);
    EXPECT_EQ(middle[2], 1);
}

}  // namespace
}  // namespace strativa
