// The interpolation against an independent evaluation in double, and the traced lines
// against the surface they were traced on, on a random site of 100 points.

#include "contour/cellcases.h"
#include "contour/gridinterp.h"
#include "contour/linking.h"

#include "contourfixtures.h"

#include <gtest/gtest.h>
#include <cmath>

namespace strativa {
namespace {

class CrossCheckTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        site_ = new MapContourData(test::FittedSite(100, 2024));
        range_ = test::Grid(0, 1000, 0, 1000, 10, 10);
        grid_ = new ContourGrid;
        Contour::InterpolateGrid(*site_, range_, *grid_);
    }
    static void TearDownTestSuite()
    {
        delete site_;
        delete grid_;
    }

    // The value in double, from the coordinates in double, and the bound of the rounding
    // of a single sum of the same terms in the same order.
    static void Reference(double x, double y, double& value, double& bound)
    {
        value = 0;
        bound = 0;
        for (int k = 1; k <= site_->Count; ++k) {
            const double term =
                site_->Weight[k] * std::exp(-std::hypot(x - site_->X[k], y - site_->Y[k]) / site_->Range);
            value += term;
            bound += std::fabs(term) + std::fabs(value);
        }
        bound *= 2.0 * std::ldexp(1.0, -24);
    }

    static inline MapContourData* site_ = nullptr;
    static inline InterpolationGrid range_;
    static inline ContourGrid* grid_ = nullptr;
};

TEST_F(CrossCheckTest, GridAgreesWithDoubleEvaluationWithinSingleRounding)
{
    double worst = 0;
    for (int i = 1; i <= range_.NumNodesX; ++i) {
        for (int j = 1; j <= range_.NumNodesY; ++j) {
            double value, bound;
            Reference(grid_->X[i], grid_->Y[j], value, bound);
            ASSERT_LE(std::fabs(grid_->Z(i, j) - value), bound) << i << "," << j;
            worst = std::max(worst, std::fabs(grid_->Z(i, j) - value));
            if (i < range_.NumNodesX && j < range_.NumNodesY) {
                Reference((grid_->X[i] + grid_->X[i + 1]) / 2.0, (grid_->Y[j] + grid_->Y[j + 1]) / 2.0, value, bound);
                ASSERT_LE(std::fabs(grid_->Zc(i, j) - value), bound) << "centre " << i << "," << j;
            }
        }
    }
    EXPECT_LT(worst, 0.01) << "the surface is about 100 ft high";
}

TEST_F(CrossCheckTest, TracedVerticesLieOnTheLevel)
{
    // The linear interpolation along a side or half-diagonal misses the surface by at most
    // its curvature over one cell, which the centre's departure from the corners' mean
    // measures; values within 0.001 of the level count 0.01 below it.
    double curvature = 0;
    for (int i = 1; i < range_.NumNodesX; ++i) {
        for (int j = 1; j < range_.NumNodesY; ++j) {
            const double mean =
                (grid_->Z(i, j) + grid_->Z(i + 1, j) + grid_->Z(i, j + 1) + grid_->Z(i + 1, j + 1)) / 4.0;
            curvature = std::max(curvature, std::fabs(grid_->Zc(i, j) - mean));
        }
    }
    const double tolerance = 2 * curvature + 0.011;
    float zmin, zmax;
    Contour::GetGridMinMax(*grid_, zmin, zmax);
    CellCases cases;
    CellSegments segments;
    ContourLevel traced;
    int vertices = 0;
    for (int l = 1; l <= 9; ++l) {
        const float level = zmin + (zmax - zmin) * static_cast<float>(l) / 10.0f;
        ScreenPlot::ContourGridCells(range_.NumIntervalsX, range_.NumIntervalsY, level, grid_->X, grid_->Y, grid_->Z,
                                     grid_->Zc, cases, segments);
        ScreenPlot::LinkContourSegments(range_.NumIntervalsX, range_.NumIntervalsY, cases, segments, traced);
        ASSERT_GT(traced.NumLines, 0) << level;
        for (int n = 1; n <= traced.NumLines; ++n) {
            const ContourLine& line = traced.Lines[n];
            for (int k = 1; k <= line.NumPoints; ++k) {
                const float z = Contour::InterpolateAt(*site_, line.X[k], line.Y[k]);
                ASSERT_LE(std::fabs(z - level), tolerance) << "level " << level << " line " << n << " point " << k;
                ++vertices;
            }
            const bool closed = line.X[1] == line.X[line.NumPoints] && line.Y[1] == line.Y[line.NumPoints];
            const bool onBorder = [&](float x, float y) {
                return x == grid_->X[1] || x == grid_->X[range_.NumNodesX] || y == grid_->Y[1] ||
                       y == grid_->Y[range_.NumNodesY];
            }(line.X[1], line.Y[1]);
            EXPECT_TRUE(closed || onBorder) << "an open line starts on the border";
        }
    }
    EXPECT_GT(vertices, 1000);
    EXPECT_LT(tolerance, (zmax - zmin) / 50) << "a tolerance well below the spacing of the levels";
}

}  // namespace
}  // namespace strativa
