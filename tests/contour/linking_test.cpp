#include "contour/linking.h"

#include "contourfixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace strativa {
namespace {

using Nodes = std::vector<std::vector<float>>;

// Traces one level of a grid whose centres are the means of their corners.
struct Traced {
    CellCases cases;
    CellSegments segments;
    ContourLevel level;
    int nx, ny;
    Traced(const ContourGrid& g, float value)
    {
        nx = g.X.UBound() - 1;
        ny = g.Y.UBound() - 1;
        level.NumLines = 99;
        ScreenPlot::ContourGridCells(static_cast<std::int16_t>(nx), static_cast<std::int16_t>(ny), value, g.X, g.Y, g.Z,
                                     g.Zc, cases, segments);
        ScreenPlot::LinkContourSegments(static_cast<std::int16_t>(nx), static_cast<std::int16_t>(ny), cases, segments,
                                        level);
    }
    Traced(const Nodes& z, float value) : Traced(test::MeanCentreGrid(z), value) {}
    const ContourLine& Line(int n) const { return level.Lines[n]; }
    bool AllConsumed() const
    {
        for (int i = 0; i <= nx; ++i)
            for (int j = 0; j <= ny; ++j)
                if (cases(i, j, 0) != 0) return false;
        return true;
    }
};

Nodes Flat(int nodesX, int nodesY, float value)
{
    return Nodes(static_cast<std::size_t>(nodesX), std::vector<float>(static_cast<std::size_t>(nodesY), value));
}

TEST(LinkContourSegmentsTest, NoPieceNoLine)
{
    const Traced t(Flat(4, 4, 1), 5);
    EXPECT_EQ(t.level.NumLines, 0);
    EXPECT_EQ(t.level.Lines.UBound(), 0);
}

TEST(LinkContourSegmentsTest, ClosedLineAroundOneNodeHasNinePointsAndEndsOnItsFirstBitForBit)
{
    Nodes z = Flat(4, 4, 0);
    z[1][1] = 10;  // node (2, 2)
    const Traced t(z, 5);
    ASSERT_EQ(t.level.NumLines, 1);
    const ContourLine& line = t.Line(1);
    ASSERT_EQ(line.NumPoints, 9);
    EXPECT_EQ(line.X[9], line.X[1]);
    EXPECT_EQ(line.Y[9], line.Y[1]);
    // Started in cell (1, 1) from its top side, towards its right side: west, south, east, north of the node.
    EXPECT_EQ(line.X[1], 15.0f);
    EXPECT_EQ(line.Y[1], 20.0f);
    EXPECT_LT(line.Y[3], 20.0f);
    EXPECT_GT(line.X[5], 20.0f);
    EXPECT_GT(line.Y[7], 20.0f);
    EXPECT_TRUE(t.AllConsumed());
}

TEST(LinkContourSegmentsTest, PassOrderAndPointCounts)
{
    // A closed figure inside the grid: one line of 5 points in pass 5.
    {
        ContourGrid g = test::MeanCentreGrid(Flat(7, 7, 0));
        g.Zc(3, 4) = 10;
        const Traced t(g, 5);
        ASSERT_EQ(t.level.NumLines, 1);
        EXPECT_EQ(t.Line(1).NumPoints, 5);
        EXPECT_EQ(t.Line(1).X[5], t.Line(1).X[1]);
        EXPECT_EQ(t.Line(1).X[1], 35.0f - 2.5f);
        EXPECT_EQ(t.Line(1).Y[1], 45.0f - 2.5f);
        EXPECT_TRUE(t.AllConsumed());
    }
    // One cell, bottom to top: found in pass 1, the piece's 4 points, ended by the top border.
    {
        const Traced t(Nodes{{0, 0}, {10, 10}}, 5);
        ASSERT_EQ(t.level.NumLines, 1);
        EXPECT_EQ(t.Line(1).NumPoints, 4);
        EXPECT_EQ(t.Line(1).Y[1], 10.0f);
        EXPECT_EQ(t.Line(1).Y[4], 20.0f);
    }
    // A corner piece from bottom to left in cell (1, 1): 3 points.
    {
        Nodes z = Flat(3, 3, 10);
        z[0][0] = 0;
        const Traced t(z, 5);
        ASSERT_EQ(t.level.NumLines, 1);
        EXPECT_EQ(t.Line(1).NumPoints, 3);
        EXPECT_EQ(t.Line(1).Y[1], 10.0f) << "starts on the bottom side";
        EXPECT_EQ(t.Line(1).X[3], 10.0f) << "ends on the left side";
    }
    // A line from the bottom of cell (3, 1) round to the bottom of cell (7, 1): found once, from (3, 1).
    {
        Nodes z = Flat(9, 4, 0);
        for (int i = 3; i <= 6; ++i)
            z[static_cast<std::size_t>(i)][0] = z[static_cast<std::size_t>(i)][1] = 10;
        const Traced t(z, 5);
        ASSERT_EQ(t.level.NumLines, 1);
        const ContourLine& line = t.Line(1);
        EXPECT_EQ(line.Y[1], 10.0f);
        EXPECT_LT(line.X[1], 40.0f);
        EXPECT_EQ(line.Y[line.NumPoints], 10.0f);
        EXPECT_GT(line.X[line.NumPoints], 70.0f);
        EXPECT_LT(line.X[line.NumPoints], 80.0f);
        EXPECT_TRUE(t.AllConsumed());
    }
}

TEST(LinkContourSegmentsTest, BorderClosedFigureComesFirstAndSaddlesHandOverTheirSecondPiece)
{
    // A closed figure in bottom-row cell (4, 1) and a closed line around node (3, 4) inside.
    ContourGrid g = test::MeanCentreGrid([] {
        Nodes z = Flat(6, 6, 0);
        z[2][3] = 10;
        return z;
    }());
    g.Zc(4, 1) = 10;
    const Traced t(g, 5);
    ASSERT_EQ(t.level.NumLines, 2);
    EXPECT_EQ(t.Line(1).NumPoints, 5) << "taken in pass 1";
    EXPECT_EQ(t.Line(2).NumPoints, 9);

    // A saddle in cell (1, 1) whose pieces run bottom to right and left to top: pass 1
    // takes the first; the second, moved into the first place, is taken from the left side
    // in pass 4 and runs back to the left border through cell (1, 2).
    const ContourGrid s = test::NodeGrid({{10, 0, 10}, {0, 10, 10}, {10, 10, 10}}, {{8, 7.5f}, {7.5f, 10}});
    const Traced saddle(s, 5);
    ASSERT_EQ(saddle.level.NumLines, 2);
    EXPECT_EQ(saddle.Line(1).Y[1], 10.0f) << "pass 1 from the bottom side";
    EXPECT_EQ(saddle.Line(1).Y[saddle.Line(1).NumPoints], 10.0f) << "to the bottom of cell (2, 1)";
    const ContourLine& second = saddle.Line(2);
    EXPECT_EQ(second.X[1], 10.0f) << "from the left side of cell (1, 1)";
    EXPECT_LT(second.Y[1], 20.0f);
    EXPECT_EQ(second.X[second.NumPoints], 10.0f) << "to the left side of cell (1, 2)";
    EXPECT_GT(second.Y[second.NumPoints], 20.0f);
    EXPECT_TRUE(saddle.AllConsumed());
}

// A line longer than a line's 16-bit point count: a straight line up a grid one cell
// wide, and a closed line round a ridge one node wide, both over ~11,000 cells.
TEST(LinkContourSegmentsTest, LineOfMorePointsThanALineHoldsGoesOnInLinesThatShareTheirJoiningPoint)
{
    constexpr int kRows = 11000;
    const auto strip = [](int rows) {
        Nodes z{std::vector<float>(static_cast<std::size_t>(rows + 1), 0.0f),
                std::vector<float>(static_cast<std::size_t>(rows + 1), 10.0f)};
        return z;
    };
    const auto ridge = [](int rows) {
        Nodes z = Flat(3, rows + 1, 0);
        for (int j = 1; j < rows; ++j)
            z[1][static_cast<std::size_t>(j)] = 10;
        return z;
    };
    const struct {
        const char* name;
        Nodes (*nodes)(int);
        bool closed;
    } cases[] = {{"open", +strip, false}, {"closed", +ridge, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A line's points grow by the same count with every row: learnt from two short grids.
        const Traced ten(c.nodes(10), 4), twenty(c.nodes(20), 4);
        ASSERT_EQ(ten.level.NumLines, 1);
        ASSERT_EQ(twenty.level.NumLines, 1);
        const std::size_t perRow = std::size_t(twenty.Line(1).NumPoints - ten.Line(1).NumPoints) / 10;
        const std::size_t expected = std::size_t(ten.Line(1).NumPoints) + perRow * (kRows - 10);
        const Traced t(c.nodes(kRows), 4);
        ASSERT_GE(t.level.NumLines, 2);
        std::vector<std::pair<float, float>> joined;
        for (int n = 1; n <= t.level.NumLines; ++n) {
            const ContourLine& line = t.Line(n);
            ASSERT_GE(line.NumPoints, 2);
            if (n > 1) {
                EXPECT_EQ(line.X[1], joined.back().first) << "line " << n << " starts where line " << n - 1 << " ends";
                EXPECT_EQ(line.Y[1], joined.back().second);
            }
            for (int k = n > 1 ? 2 : 1; k <= line.NumPoints; ++k)
                joined.emplace_back(line.X[k], line.Y[k]);
        }
        EXPECT_EQ(joined.size(), expected) << "one line's points, none lost or doubled";
        EXPECT_GT(joined.size(), 32767U);
        if (c.closed) {
            EXPECT_EQ(joined.front(), joined.back()) << "the last line ends on the first line's first point";
        } else {
            EXPECT_EQ(joined.front().second, 10.0f);
            EXPECT_EQ(joined.back().second, 10.0f * (kRows + 1));
            EXPECT_TRUE(std::is_sorted(joined.begin(), joined.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; }));
        }
        EXPECT_TRUE(t.AllConsumed());
    }
}

TEST(LinkContourSegmentsTest, DamagedPiecesEndTheWalk)
{
    // Cells whose pieces lead round a ring that comes back into its start cell through
    // another side than it left by: the walk stops when it has nothing left to follow.
    CellCases cases;
    CellSegments segments;
    cases.Reset(3, 3);
    segments.Reset(cases);
    const struct {
        int i, j;
        std::int16_t from, to;
    } ring[] = {{2, 2, 4, 3}, {2, 3, 4, 1}, {3, 3, 1, 2}, {3, 2, 3, 1}, {3, 1, 3, 2}, {2, 1, 4, 3}};
    for (const auto& c : ring) {
        auto& s = cases.Slots(c.i, c.j);
        s = {1, c.from, c.to, 3, 0, 0, 0};
        segments.OfRecord(cases.Record(c.i, c.j));
    }
    ContourLevel level;
    ScreenPlot::LinkContourSegments(3, 3, cases, segments, level);
    EXPECT_GE(level.NumLines, 1);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
            EXPECT_EQ(cases(i, j, 0), 0);
}

}  // namespace
}  // namespace strativa
