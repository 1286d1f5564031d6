#include "contour/gridrange.h"

#include "support/raised.h"

#include <gtest/gtest.h>

namespace strativa {
namespace {

// Expected spacings are the single nearest to the exact quotient, written out by hand.
TEST(AdjustGridSpacingTest, WholeIntervalsRoundedHalfToEven)
{
    const struct {
        float min, max, spacing;
        int n;
        float adjusted, newMin, newMax;
    } cases[] = {
        {0, 1000, 30, 33, 30.3030303f, 0, 1000},        // 33.33 intervals: 33 of 1000/33 ft
        {0, 100, 40, 2, 50, 0, 100},                    // 2.5 rounds to 2
        {0, 100, 200, 1, 100, 0, 100},                  // never wider than the range
        {0, 100, 0.25f, 100, 1, 0, 100},                // never below one foot
        {0, 140, 40, 4, 35, 0, 140},                    // 3.5 rounds to 4
        {10, 17, 2, 4, 1.75f, 10, 17},                  // 3.5 rounds to 4: 7 ft in 4
        {0, 90, 20, 4, 22.5f, 0, 90},                   // 4.5 rounds to 4
        {7, 7, 10, 5, 10, -18, 32},                     // all points on one line: widened by 25 ft each side
        {0, 0.5f, 1, 50, 1.01f, -25, 25.5f},            // half a foot is still one line: 50.5 ft in 50
        {0, 0.515625f, 1, 1, 0.515625f, 0, 0.515625f},  // just over half a foot: kept, one interval
    };
    for (const auto& c : cases) {
        float min = c.min, max = c.max, spacing = c.spacing;
        std::int16_t n = 0;
        ScreenPlot::AdjustGridSpacing(min, max, spacing, n);
        EXPECT_EQ(n, c.n) << c.min << ".." << c.max << " at " << c.spacing;
        EXPECT_EQ(spacing, c.adjusted) << c.min << ".." << c.max << " at " << c.spacing;
        EXPECT_EQ(min, c.newMin);
        EXPECT_EQ(max, c.newMax);
    }

    // More than 32,767 intervals overflow the count.
    float min = 0, max = 40000, spacing = 1;
    std::int16_t n = 0;
    EXPECT_EQ(test::RaisedNumber([&] { ScreenPlot::AdjustGridSpacing(min, max, spacing, n); }), err::Overflow);
}

TEST(AdjustGridSpacingTest, GridRangeAdjustsBothAxesAndCountsNodes)
{
    InterpolationGrid g;
    ScreenPlot::SetGridRange(g, 0, 1000, 0, 100, 30, 40);
    EXPECT_EQ(g.MinX, 0.0f);
    EXPECT_EQ(g.MaxX, 1000.0f);
    EXPECT_EQ(g.DX, 30.3030303f);
    EXPECT_EQ(g.NumIntervalsX, 33);
    EXPECT_EQ(g.NumNodesX, 34);
    EXPECT_EQ(g.DY, 50.0f);
    EXPECT_EQ(g.NumIntervalsY, 2);
    EXPECT_EQ(g.NumNodesY, 3);

    // A flat Y range is widened on its own axis only.
    ScreenPlot::SetGridRange(g, 0, 100, 20, 20, 10, 5);
    EXPECT_EQ(g.NumNodesX, 11);
    EXPECT_EQ(g.MinY, -5.0f);
    EXPECT_EQ(g.MaxY, 45.0f);
    EXPECT_EQ(g.NumIntervalsY, 10);
    EXPECT_EQ(g.NumNodesY, 11);
}

TEST(InterpolationRangeTest, FirstFaultyBoxIsReported)
{
    const ScreenPlot::RangeTexts good{"0", "100", "0", "50", "10", "5"};
    auto with = [&](QString ScreenPlot::RangeTexts::*box, const char* text) {
        ScreenPlot::RangeTexts t = good;
        t.*box = QString::fromLatin1(text);
        return t;
    };
    using T = ScreenPlot::RangeTexts;
    const struct {
        ScreenPlot::RangeTexts texts;
        const char* message;  // nullptr: passes
    } cases[] = {
        {good, nullptr},
        {with(&T::DX, "100"), nullptr},  // one interval
        {with(&T::DY, "1"), nullptr},
        {with(&T::MinX, "1,0"), nullptr},  // grouping commas are numbers
        {with(&T::MinX, "abc"), "Interpolation Range: Minimum-X cannot be evaluated as a number. Please re-enter."},
        {with(&T::MaxX, ""), "Interpolation Range: Maximum-X cannot be evaluated as a number. Please re-enter."},
        {with(&T::MinY, "1.2.3"), "Interpolation Range: Minimum-Y cannot be evaluated as a number. Please re-enter."},
        {with(&T::MaxY, "x"), "Interpolation Range: Maximum-Y cannot be evaluated as a number. Please re-enter."},
        {with(&T::DX, "-"), "Interpolation Range: X-grid spacing cannot be evaluated as a number. Please re-enter."},
        {with(&T::DY, "."), "Interpolation Range: Y-grid spacing cannot be evaluated as a number. Please re-enter."},
        {with(&T::MaxX, "0"), "Interpolation Range: Maximum X must be greater than Minimum X."},
        {with(&T::MaxY, "-1"), "Interpolation Range: Maximum Y must be greater than Minimum Y."},
        {with(&T::DX, "0.999"), "Interpolation Range: X-grid spacing must be >= 1 foot."},
        {with(&T::DY, "0"), "Interpolation Range: Y-grid spacing must be >= 1 foot."},
        {with(&T::DX, "100.01"), "Interpolation Range: X-grid spacing must be <= (Maximum X - Minimum X)"},
        {with(&T::DY, "51"), "Interpolation Range: Y-grid spacing must be <= (Maximum Y - Minimum Y)"},
        // A number beyond a single, either way, in any box.
        {with(&T::MaxX, "1E+39"),
         "Interpolation Range: Maximum-X must be between -3.402823E+38 and 3.402823E+38. Please re-enter."},
        {with(&T::MinY, "-4E+38"),
         "Interpolation Range: Minimum-Y must be between -3.402823E+38 and 3.402823E+38. Please re-enter."},
        {with(&T::DY, "1E+300"),
         "Interpolation Range: Y-grid spacing must be between -3.402823E+38 and 3.402823E+38. Please re-enter."},
        // Every box is checked for a number before any for its size.
        {ScreenPlot::RangeTexts{"1E+39", "abc", "0", "50", "10", "5"},
         "Interpolation Range: Maximum-X cannot be evaluated as a number. Please re-enter."},
        // Two faults: the earlier box speaks.
        {ScreenPlot::RangeTexts{"a", "b", "0", "50", "10", "5"},
         "Interpolation Range: Minimum-X cannot be evaluated as a number. Please re-enter."},
        // 0-30,000 ft at 1 ft would be 900 million nodes.
        {ScreenPlot::RangeTexts{"0", "30000", "0", "30000", "1", "1"},
         "Interpolation Range: these grid spacings give 900,060,001 grid nodes; at most 4,000,000 can be "
         "interpolated. Please enter larger grid spacings or a smaller range."},
        {ScreenPlot::RangeTexts{"0", "1999", "0", "1999", "1", "1"}, nullptr},  // 2000 x 2000 nodes
        // Extents beyond a single: the range is too large, whatever the spacing.
        {ScreenPlot::RangeTexts{"-3E+38", "3E+38", "0", "50", "10", "5"},
         "Interpolation Range: the range from Minimum X to Maximum X is too large to be interpolated. Please "
         "enter a smaller range."},
        {ScreenPlot::RangeTexts{"0", "50", "-2E+38", "2E+38", "10", "1E+38"},
         "Interpolation Range: the range from Minimum Y to Maximum Y is too large to be interpolated. Please "
         "enter a smaller range."},
    };
    for (const auto& c : cases) {
        const auto fault = ScreenPlot::InterpolationRangeFault(c.texts);
        if (c.message) {
            EXPECT_EQ(fault, QString::fromLatin1(c.message));
        } else {
            EXPECT_FALSE(fault) << fault->toStdString();
        }
    }
}

}  // namespace
}  // namespace strativa
