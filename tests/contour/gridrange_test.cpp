#include "contour/gridrange.h"

#include "support/raised.h"

#include <gtest/gtest.h>

namespace strativa {
namespace {

TEST(AdjustGridSpacingTest, WholeIntervalsRoundedHalfToEven)
{
    const struct {
        float min, max, spacing;
        int n;
        float adjusted, newMin, newMax;
    } cases[] = {
        {0, 1000, 30, 33, 1000.0f / 33, 0, 1000},
        {0, 100, 40, 2, 50, 0, 100},          // 2.5 rounds to 2
        {0, 100, 200, 1, 100, 0, 100},        // never wider than the range
        {0, 100, 0.25f, 100, 1, 0, 100},      // never below one foot
        {0, 140, 40, 4, 35, 0, 140},          // 3.5 rounds to 4
        {7, 7, 10, 5, 10, -18, 32},           // all points on one line: widened by 25 ft each side
        {0, 0.5f, 1, 50, 50.5f / 50, -25, 25.5f},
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
    EXPECT_FLOAT_EQ(1000.0f / 33, 30.30303f);

    // More than 32,767 intervals overflow the count.
    float min = 0, max = 40000, spacing = 1;
    std::int16_t n = 0;
    EXPECT_EQ(test::RaisedNumber([&] { ScreenPlot::AdjustGridSpacing(min, max, spacing, n); }), err::Overflow);

    InterpolationGrid g;
    ScreenPlot::SetGridRange(g, 0, 1000, 0, 100, 30, 40);
    EXPECT_EQ(g.NumIntervalsX, 33);
    EXPECT_EQ(g.NumNodesX, 34);
    EXPECT_EQ(g.NumNodesY, 3);
    EXPECT_EQ(g.DY, 50.0f);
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
        // Two faults: the earlier box speaks.
        {ScreenPlot::RangeTexts{"a", "b", "0", "50", "10", "5"},
         "Interpolation Range: Minimum-X cannot be evaluated as a number. Please re-enter."},
        // 0-30,000 ft at 1 ft would be 900 million nodes.
        {ScreenPlot::RangeTexts{"0", "30000", "0", "30000", "1", "1"},
         "Interpolation Range: these grid spacings give 900,060,001 grid nodes; at most 4,000,000 can be "
         "interpolated. Please enter larger grid spacings or a smaller range."},
        {ScreenPlot::RangeTexts{"0", "1999", "0", "1999", "1", "1"}, nullptr},  // 2000 x 2000 nodes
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
