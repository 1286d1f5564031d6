#include "contour/gridinterp.h"

#include "contourfixtures.h"
#include "support/raised.h"

#include <gtest/gtest.h>

#include <thread>

namespace strativa {
namespace {

TEST(InterpolateGridTest, BordersCoordinatesAndEmptyData)
{
    MapContourData none;
    ContourGrid g;
    InterpolationGrid range;
    range.MinX = 5;
    range.DX = 0.1f;
    range.NumNodesX = 31;
    range.MinY = 0;
    range.DY = 1;
    range.NumNodesY = 4;
    Contour::InterpolateGrid(test::FittedSite(5, 3), range, g);  // a grid of the same bounds, reused
    ASSERT_NE(g.Z(2, 2), 0.0f);
    Contour::InterpolateGrid(none, range, g);
    // X(0) lies one spacing below the minimum; each coordinate is the one before plus the spacing.
    EXPECT_EQ(g.X[0], 5.0f - 0.1f);
    for (int i = 1; i <= range.NumNodesX; ++i)
        EXPECT_EQ(g.X[i], g.X[i - 1] + 0.1f) << i;
    EXPECT_NE(g.X[range.NumNodesX], 5.0f + 0.1f * static_cast<float>(range.NumNodesX - 1))
        << "accumulated, not multiplied";
    // No points: every value is 0.
    float zmin = 0, zmax = 0;
    Contour::GetGridMinMax(g, zmin, zmax);
    EXPECT_EQ(zmin, 0.0f);
    EXPECT_EQ(zmax, 0.0f);

    // A single column of nodes has no cell centres: Zc keeps only its border column.
    const MapContourData site = test::FittedSite(5, 3);
    InterpolationGrid column = range;
    column.NumNodesX = 1;
    Contour::InterpolateGrid(site, column, g);
    EXPECT_EQ(g.Zc.UBound(1), 0);
    EXPECT_NE(g.Z(1, 1), 0.0f);
    EXPECT_EQ(g.Z(0, 1), 0.0f);
    EXPECT_EQ(g.Z(1, 0), 0.0f);
}

TEST(InterpolateGridTest, EveryValueIsTheSumInPointOrderWhateverTheThreads)
{
    const MapContourData site = test::FittedSite(37, 11);
    const InterpolationGrid range = test::Grid(-50, 1050, 0, 700, 23, 17);
    ContourGrid one, many;
    Contour::InterpolateGrid(site, range, one, 1);
    Contour::InterpolateGrid(site, range, many, 7);
    EXPECT_EQ(one.Z, many.Z);
    EXPECT_EQ(one.Zc, many.Zc);
    for (int i = 1; i <= range.NumNodesX; ++i) {
        for (int j = 1; j <= range.NumNodesY; ++j) {
            ASSERT_EQ(one.Z(i, j), Contour::InterpolateAt(site, one.X[i], one.Y[j])) << i << "," << j;
            if (i < range.NumNodesX && j < range.NumNodesY) {
                const float xc = (one.X[i] + one.X[i + 1]) / 2, yc = (one.Y[j] + one.Y[j + 1]) / 2;
                ASSERT_EQ(one.Zc(i, j), Contour::InterpolateAt(site, xc, yc)) << i << "," << j;
            }
        }
    }
    EXPECT_EQ(one.Zc(0, 3), 0.0f);

    // The grid is reused as it stands when its bounds do not change.
    Contour::InterpolateGrid(site, range, many, 3);
    EXPECT_EQ(one.Z, many.Z);
}

// A paced grid is computed in parts with the pace called between them on the calling
// thread, and comes out the same as one computed at once.
TEST(InterpolateGridTest, APacedGridIsTheSameAndCallsThePaceBetweenItsParts)
{
    const MapContourData site = test::FittedSite(20, 7);
    const InterpolationGrid range = test::Grid(0, 999, 0, 499, 1, 1);  // 1000 x 500 nodes
    ContourGrid once, paced;
    Contour::InterpolateGrid(site, range, once, 4);
    int paces = 0;
    const std::thread::id caller = std::this_thread::get_id();
    Contour::InterpolateGrid(site, range, paced, 4, [&] {
        ++paces;
        EXPECT_EQ(std::this_thread::get_id(), caller);
    });
    EXPECT_GE(paces, 4);
    EXPECT_LE(paces, 31);
    EXPECT_EQ(once.Z, paced.Z);
    EXPECT_EQ(once.Zc, paced.Zc);

    // A small grid is one part: no pace at all.
    paces = 0;
    Contour::InterpolateGrid(site, test::Grid(0, 100, 0, 100, 10, 10), paced, 4, [&] { ++paces; });
    EXPECT_EQ(paces, 0);
}

TEST(InterpolateGridTest, RefusedGrids)
{
    const MapContourData site = test::FittedSite(4, 5);
    ContourGrid g;
    InterpolationGrid huge = test::Grid(0, 3000, 0, 3000, 1, 1);  // 3001 x 3001 nodes
    EXPECT_EQ(test::RaisedNumber([&] { Contour::InterpolateGrid(site, huge, g); }), 7);
    MapContourData noRange = site;
    noRange.Range = 0;
    EXPECT_EQ(test::RaisedNumber([&] { Contour::InterpolateGrid(noRange, test::Grid(0, 10, 0, 10, 5, 5), g); }),
              err::DivisionByZero);
}

TEST(GridMinMaxTest, StartsFromTheFirstValueAndLeavesTheBordersOut)
{
    const struct {
        float base;  // every value lies above (or below) it
        float zmin, zmax;
    } cases[] = {
        {9203750.0f, 9203750.0f, 9203758.0f},  // all above one million
        {-3.0e6f, -3.0e6f, -2999992.0f},       // all below minus one million
        {1.0f, 1.0f, 9.0f},
    };
    for (const auto& c : cases) {
        ContourGrid g = test::NodeGrid({{c.base + 1, c.base + 2}, {c.base + 3, c.base + 8}}, {{c.base}});
        g.Zc(1, 1) = c.base;
        g.Z(2, 2) = c.zmax;
        float zmin = 0, zmax = 0;
        Contour::GetGridMinMax(g, zmin, zmax);
        EXPECT_EQ(zmin, c.zmin) << c.base;
        EXPECT_EQ(zmax, c.zmax) << c.base;
    }
}

}  // namespace
}  // namespace strativa
