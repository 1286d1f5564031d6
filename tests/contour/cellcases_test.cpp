/*
 * Tests ScreenPlot::ContourGridCells, which fills seven case slots and up to six points per cell
 * for one contour level. OneCell builds a single cell from four corner values and a centre value
 * through test::NodeGrid, then reads back the slots and points of cell (1, 1). The cases cover
 * cells above and below the level, a closed figure, both saddles, straight crossings and corner
 * cuts. Further tests show that values on or near the level count as below it, that neighbouring
 * cells share their crossing exactly, and that reads outside the arrays raise error 9.
 */
#include "contour/cellcases.h"

#include "contourfixtures.h"
#include "support/raised.h"

#include <gtest/gtest.h>

namespace strativa {
namespace {

struct Pt {
    float x, y;
};

// One cell from (10, 10) to (20, 20), its centre at (15, 15).
struct OneCell {
    // Filled by ContourGridCells; cases is read as (i, j, slot) and segments as (i, j, point,
    // coordinate).
    CellCases cases;
    CellSegments segments;
    explicit OneCell(std::array<float, 4> corners, float centre, float level)
    {
        // Corners numbered 1 lower left, 2 lower right, 3 upper left, 4 upper right.
        const ContourGrid g = test::NodeGrid({{corners[0], corners[2]}, {corners[1], corners[3]}}, {{centre}});
        // One cell in each direction, with cells numbered from 1.
        ScreenPlot::ContourGridCells(1, 1, level, g.X, g.Y, g.Z, g.Zc, cases, segments);
    }
    std::array<int, 7> Slots() const
    {
        std::array<int, 7> s{};
        for (int k = 0; k < 7; ++k)
            s[static_cast<std::size_t>(k)] = cases(1, 1, k);
        return s;
    }
    // Coordinates 1 and 2 of a point are its x and y.
    Pt Point(int p) const { return {segments(1, 1, p, 1), segments(1, 1, p, 2)}; }
};

// A point on the line from a towards b at t.
Pt At(Pt a, Pt b, float t)
{
    // The plain linear point between a and b: t = 0 gives a and t = 1 gives b.
    return {(b.x - a.x) * t + a.x, (b.y - a.y) * t + a.y};
}

// The corners and centre of OneCell's cell, numbered as in its constructor.
constexpr Pt P1{10, 10}, P2{20, 10}, P3{10, 20}, P4{20, 20}, C{15, 15};

TEST(ContourGridCellsTest, CasesOfOneCell)
{
    const struct {
        const char* name;
        std::array<float, 4> corners;
        float centre, level;
        std::array<int, 7> slotValues;
        std::vector<Pt> points;  // points 1 onwards
    } cases[] = {
        {"all above", {6, 7, 8, 9}, 7, 5, {0, 0, 0, 0, 0, 0, 0}, {}},
        {"all below", {1, 2, 3, 4}, 2, 5, {0, 0, 0, 0, 0, 0, 0}, {}},
        {"closed figure",
         {0, 0, 0, 0},
         10,
         5,
         {-1, 0, 0, 0, 0, 0, 0},
         {At(P1, C, 0.5f), At(P2, C, 0.5f), At(P4, C, 0.5f), At(P3, C, 0.5f)}},
        {"saddle, centre with corners 1 and 4",
         {10, 0, 0, 10},
         8,
         5,
         {2, 1, 4, 3, 2, 3, 3},
         {At(P1, P2, 0.5f), At(P2, C, 0.625f), At(P2, P4, 0.5f), At(P1, P3, 0.5f), At(P3, C, 0.625f),
          At(P3, P4, 0.5f)}},
        {"saddle, centre with corners 2 and 3",
         {10, 0, 0, 10},
         2,
         5,
         {2, 1, 2, 3, 3, 4, 3},
         {At(P1, P2, 0.5f), At(P1, C, 0.625f), At(P1, P3, 0.5f), At(P3, P4, 0.5f), At(P4, C, 0.625f),
          At(P2, P4, 0.5f)}},
        {"bottom to top left of the centre",
         {0, 10, 0, 10},
         7,
         5,
         {1, 1, 3, 4, 0, 0, 0},
         {At(P1, P2, 0.5f), At(P1, C, 5.0f / 7.0f), At(P3, C, 5.0f / 7.0f), At(P3, P4, 0.5f)}},
        {"bottom to top right of the centre",
         {0, 10, 0, 10},
         3,
         5,
         {1, 1, 3, 4, 0, 0, 0},
         {At(P1, P2, 0.5f), At(P2, C, 5.0f / 7.0f), At(P4, C, 5.0f / 7.0f), At(P3, P4, 0.5f)}},
        {"left to right",
         {0, 0, 10, 10},
         7,
         5,
         {1, 2, 4, 4, 0, 0, 0},
         {At(P1, P3, 0.5f), At(P1, C, 5.0f / 7.0f), At(P2, C, 5.0f / 7.0f), At(P2, P4, 0.5f)}},
        {"corner cut, centre nearer: the centre",
         {0, 10, 10, 10},
         2,
         5,
         {1, 1, 2, 3, 0, 0, 0},
         {At(P1, P2, 0.5f), C, At(P1, P3, 0.5f)}},
        {"corner cut, corner nearer: the corner",
         {0, 10, 10, 10},
         -2,
         5,
         {1, 1, 2, 3, 0, 0, 0},
         {At(P1, P2, 0.5f), P1, At(P1, P3, 0.5f)}},
        {"top and right",
         {0, 0, 0, 10},
         0,
         5,
         {1, 3, 4, 3, 0, 0, 0},
         {At(P3, P4, 0.5f), At(P4, C, 0.5f), At(P2, P4, 0.5f)}},
    };
    // In the first saddle, corner 2 (value 0) and the centre (value 8) give the crossing at t = (5
    // - 0) / (8 - 0) = 0.625 from P2. For the corner cuts, the middle point is whichever of corner
    // 1 (0) and the centre lies nearer the level: with the centre at 2 that is C, and with it at
    // -2 that is P1.
    for (const auto& c : cases) {
        const OneCell cell(c.corners, c.centre, c.level);
        EXPECT_EQ(cell.Slots(), c.slotValues) << c.name;
        for (std::size_t k = 0; k < c.points.size(); ++k) {
            const Pt p = cell.Point(static_cast<int>(k) + 1);
            EXPECT_FLOAT_EQ(p.x, c.points[k].x) << c.name << " point " << k + 1;
            EXPECT_FLOAT_EQ(p.y, c.points[k].y) << c.name << " point " << k + 1;
        }
        // Points past those a case expects must be left at zero.
        for (std::size_t k = c.points.size() + 1; k <= 6; ++k)
            EXPECT_EQ(cell.Point(static_cast<int>(k)).x, 0.0f) << c.name;
    }
}

TEST(ContourGridCellsTest, ValuesAtOrNearTheLevelCountAsBelowIt)
{
    // Corner 1 on the level becomes 4.99: a corner cut at t = 0.01 / 5.01 on its three lines.
    for (const float corner : {5.0f, 5.0009f, 4.9991f}) {
        const OneCell cell({corner, 10, 10, 10}, 10, 5);
        EXPECT_EQ(cell.Slots(), (std::array<int, 7>{1, 1, 2, 3, 0, 0, 0})) << corner;
        const float t = static_cast<float>(0.01 / (10.0 - static_cast<float>(5.0 - 0.01)));
        EXPECT_FLOAT_EQ(cell.Point(1).x, At(P1, P2, t).x);
        EXPECT_FLOAT_EQ(cell.Point(2).x, At(P1, C, t).x);
        EXPECT_FLOAT_EQ(cell.Point(3).y, At(P1, P3, t).y);
        EXPECT_LT(t, 0.0021f);
    }
    // Corner and centre both nudged to the same value: the middle point sits halfway.
    const OneCell equal({4.9995f, 10, 10, 10}, 5.0005f, 5);
    EXPECT_EQ(equal.Slots()[0], 1);
    EXPECT_FLOAT_EQ(equal.Point(2).x, At(P1, C, 0.5f).x);
}

TEST(ContourGridCellsTest, NeighboursShareTheirCrossingsAndBoundsAreKept)
{
    // Two cells side by side crossed by a sloping line: the crossing on their common side is
    // computed by both from the same two values.
    const ContourGrid g = test::MeanCentreGrid({{0.3f, 9.1f}, {1.7f, 8.2f}, {2.9f, 6.6f}});
    CellCases cases;
    CellSegments segments;
    // Two cells side by side, one row high, at level 4.4.
    ScreenPlot::ContourGridCells(2, 1, 4.4f, g.X, g.Y, g.Z, g.Zc, cases, segments);
    ASSERT_EQ(cases(1, 1, 0), 1);
    ASSERT_EQ(cases(2, 1, 0), 1);
    ASSERT_EQ(cases(1, 1, 2), 4);  // left to right
    // Slot 3 gives the index of cell (1, 1)'s last point, which lies on the common side. It must
    // equal cell (2, 1)'s first point exactly, not merely approximately.
    const int last = cases(1, 1, 3);
    EXPECT_EQ(segments(1, 1, last, 1), segments(2, 1, 1, 1));
    EXPECT_EQ(segments(1, 1, last, 2), segments(2, 1, 1, 2));

    // The arrays cover cells 0..nx by 0..ny, slots and points 0..6, coordinates 0..2.
    const struct {
        int i, j, k;
        int raised;
    } reads[] = {{0, 0, 0, 0}, {2, 1, 6, 0}, {3, 1, 0, 9}, {1, 2, 0, 9}, {1, 1, 7, 9}, {-1, 0, 0, 9}};
    for (const auto& r : reads) {
        EXPECT_EQ(test::RaisedNumber([&] { (void)cases(r.i, r.j, r.k); }), r.raised) << r.i << "," << r.j << "," << r.k;
        EXPECT_EQ(test::RaisedNumber([&] { (void)segments(r.i, r.j, r.k, 2); }), r.raised) << r.i << "," << r.j;
    }
    // A point has coordinates 0 to 2 only, so coordinate 3 raises 9.
    EXPECT_EQ(test::RaisedNumber([&] { (void)segments(1, 1, 1, 3); }), 9);

    // No cells: the arrays keep index 0 only in that dimension; a grid smaller than the counts fails.
    ScreenPlot::ContourGridCells(0, 1, 4.4f, g.X, g.Y, g.Z, g.Zc, cases, segments);
    // With nx = 0 the x dimension holds only index 0, so (0, 1, 0) reads back 0 and (1, 1, 0)
    // raises 9.
    EXPECT_EQ(cases(0, 1, 0), 0);
    EXPECT_EQ(test::RaisedNumber([&] { (void)cases(1, 1, 0); }), 9);
    // Asking for three cells across a grid that holds two raises 9.
    EXPECT_EQ(
        test::RaisedNumber([&] { ScreenPlot::ContourGridCells(3, 1, 4.4f, g.X, g.Y, g.Z, g.Zc, cases, segments); }), 9);
}

}  // namespace
}  // namespace strativa
