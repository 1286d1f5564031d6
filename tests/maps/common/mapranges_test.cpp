/*
 * Checks MapRanges, which sets up the interpolation grid of a contour map and the texts of its
 * range boxes. The tests cover the default range built from a chemical's summary, the texts shown
 * for data and grid ranges, and the reading and checking of a range typed into the six boxes. They
 * also cover the grid restored from saved settings and the storing of the boxes' texts. A grid may
 * have at most 4,000,000 nodes and 32,766 intervals per axis, and a refused typed range leaves the
 * previous grid as it was.
 */
#include "maps/common/mapranges.h"

#include "model/overrides.h"
#include "support/raised.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

namespace strativa {
namespace {

MapChemStatus Summary(float minX, float maxX, float minY, float maxY, float minDistance)
{
    MapChemStatus s;
    s.Status = 2;
    s.MinX = minX;
    s.MaxX = maxX;
    s.MinY = minY;
    s.MaxY = maxY;
    s.MinDistance = minDistance;
    return s;
}

TEST(MapRangesTest, DefaultRangeIsTheDataBoxAtHalfTheSmallestDistance)
{
    const struct {
        const char* what;
        float minX, maxX, minY, maxY, minDistance;
        int nx, ny;
        float dx, dy;
    } cases[] = {
        {"37 ft: 18.5 gives 54 intervals", 0, 1000, 0, 1000, 37, 54, 54, 18.518518f, 18.518518f},
        {"150 ft: 75 gives 13 intervals", 0, 1000, 0, 150, 150, 13, 2, 1000.0f / 13, 75},
        {"all 1,000 ft apart: 500 ft", 0, 2000, 0, 3000, 1000, 4, 6, 500, 500},
        {"points at one place: raised to 1 ft", 0, 10, 0, 7, 0, 10, 7, 1, 1},
        {"spacing wider than the y extent: one interval", 0, 800, 0, 100, 600, 3, 1, 266.66666f, 100},
    };
    for (const auto& c : cases) {
        InterpolationGrid grid;
        MapViewExtents window;
        MapRanges::DefaultInterpolationRange(Summary(c.minX, c.maxX, c.minY, c.maxY, c.minDistance), grid, window);
        EXPECT_EQ(grid.NumIntervalsX, c.nx) << c.what;
        EXPECT_EQ(grid.NumIntervalsY, c.ny) << c.what;
        EXPECT_EQ(grid.NumNodesX, c.nx + 1) << c.what;
        EXPECT_EQ(grid.NumNodesY, c.ny + 1) << c.what;
        EXPECT_FLOAT_EQ(grid.DX, c.dx) << c.what;
        EXPECT_FLOAT_EQ(grid.DY, c.dy) << c.what;
        EXPECT_EQ(grid.MinX, c.minX) << c.what;
        EXPECT_EQ(grid.MaxY, c.maxY) << c.what;
        // The view window keeps the data box itself, not the grid's.
        EXPECT_EQ((std::array{window.MinX, window.MaxX, window.MinY, window.MaxY}),
                  (std::array{c.minX, c.maxX, c.minY, c.maxY}))
            << c.what;
    }
}

TEST(MapRangesTest, DefaultRangeOfPointsOnOneLineIsA50FtBand)
{
    InterpolationGrid grid;
    MapViewExtents window;
    // x has no width, so the grid spans 25 ft either side of 100. At 25 ft spacing that gives 2
    // intervals across x and 300 / 25 = 12 along y.
    MapRanges::DefaultInterpolationRange(Summary(100, 100, 0, 300, 50), grid, window);
    EXPECT_EQ((std::array{grid.MinX, grid.MaxX, grid.DX}), (std::array{75.f, 125.f, 25.f}));
    EXPECT_EQ(grid.NumIntervalsX, 2);
    EXPECT_EQ(grid.NumIntervalsY, 12);
    EXPECT_EQ(window.MinX, 100);  // the view keeps the data box; the full view widens it when plotted
    EXPECT_EQ(window.MaxX, 100);
}

TEST(MapRangesTest, DefaultRangePastTheGridLimitsTakesTheSmallestSpacingThatFits)
{
    // When the default spacing passes a limit, a coarser one that fits is used. The first case
    // caps x at 32,766 intervals. In the second, 1999 intervals per axis give 2000 × 2000 =
    // 4,000,000 nodes, exactly the limit.
    const struct {
        const char* what;
        float maxX, maxY;
        int nx, ny;
    } cases[] = {
        {"100,000 ft at 1 ft: too many intervals along X", 100000, 10, 32766, 3},
        {"10,000 ft square at 1 ft: too many nodes", 10000, 10000, 1999, 1999},
    };
    for (const auto& c : cases) {
        InterpolationGrid grid;
        MapViewExtents window;
        MapRanges::DefaultInterpolationRange(Summary(0, c.maxX, 0, c.maxY, 2), grid, window);
        EXPECT_EQ(grid.NumIntervalsX, c.nx) << c.what;
        EXPECT_EQ(grid.NumIntervalsY, c.ny) << c.what;
        EXPECT_LE(static_cast<long long>(grid.NumNodesX) * grid.NumNodesY, 4'000'000) << c.what;
        // Any finer spacing passes a limit.
        const float finer = grid.DX * 0.999f;
        // GridLimitFault holds a value when a grid passes a limit, so a spacing 0.1% finer must be
        // refused.
        EXPECT_TRUE(ScreenPlot::GridLimitFault(0, c.maxX, 0, c.maxY, finer, finer).has_value()) << c.what;
    }
}

TEST(MapRangesTest, DefaultRangeWiderThanASingleEndsTheSearchForASpacing)
{
    // No spacing fits a range whose extent a single cannot hold: the search ends, and the grid
    // cannot be formed.
    InterpolationGrid grid;
    MapViewExtents window;
    // The expected number raised is err::Overflow, since an extent of 6e38 exceeds a float's
    // range.
    EXPECT_EQ(test::RaisedNumber(
                  [&] { MapRanges::DefaultInterpolationRange(Summary(-3e38f, 3e38f, 0, 10, 2), grid, window); }),
              err::Overflow);
}

// Data texts use only the digits they need, with no exponent. MinDistance 1000 shows as "1000."
// with its point, and MaxValue .25 loses its leading zero while MinY keeps it as 0.25. MinDistance
// shows 7.071 while MaxValue shows seven digits, 12345.68. A feasible summary gives an empty
// status text.
TEST(MapRangesTest, DataRangeTexts)
{
    auto s = Summary(-12.5f, 1234567, 0.25f, 47500, 1000);
    s.MaxValue = 0.25f;
    const auto shown = MapRanges::ShowDataRanges(s);
    EXPECT_EQ(shown.MinX, "-12.5");
    EXPECT_EQ(shown.MaxX, "1234567");
    EXPECT_EQ(shown.MinY, "0.25");
    EXPECT_EQ(shown.MaxY, "47500");
    EXPECT_EQ(shown.MinDistance, "1000.");
    EXPECT_EQ(shown.MaxValue, ".25");
    EXPECT_EQ(shown.Status, "");

    s.MinDistance = 7.0710678f;
    s.MaxValue = 12345.6789f;
    EXPECT_EQ(MapRanges::ShowDataRanges(s).MinDistance, "7.071");
    EXPECT_EQ(MapRanges::ShowDataRanges(s).MaxValue, "12345.68");

    // The receptor maps' two fixed decimals with grouping; 1,000 when no two points are closer.
    s.MinDistance = 12.5f;
    // The grouped form always shows two decimals and commas between thousands, as 1,000.00 shows.
    EXPECT_EQ(MapRanges::ShowDataRanges(s, MapRanges::kTwoDecimalsGrouped).MinDistance, "12.50");
    s.MinDistance = 1000;
    EXPECT_EQ(MapRanges::ShowDataRanges(s, MapRanges::kTwoDecimalsGrouped).MinDistance, "1,000.00");

    for (std::int16_t status : {0, 1}) {
        s.Status = status;
        const auto na = MapRanges::ShowDataRanges(s);
        // Status 0 and status 1 both turn every value text into NA.
        for (const QString& t : {na.MinX, na.MaxX, na.MinY, na.MaxY, na.MinDistance, na.MaxValue})
            EXPECT_EQ(t, "NA");
        EXPECT_EQ(na.Status, "NA: Less than 3 data points to contour.");
    }
}

TEST(MapRangesTest, RangeBoxesShowTheGrid)
{
    InterpolationGrid grid;
    // dx 30 over 100 ft gives 3 intervals, shown as 33.33333. dy 250000 over 999999.5 ft gives 4,
    // shown as 249999.9, seven significant digits of 249999.875.
    ScreenPlot::SetGridRange(grid, -10, 90, 0.5f, 1000000, 30, 250000);
    const auto t = MapRanges::ShowDataRangesInit(grid);
    EXPECT_EQ((std::array{t.MinX, t.MaxX, t.MinY, t.MaxY, t.DX, t.DY}),
              (std::array<QString, 6>{"-10", "90", "0.5", "1000000", "33.33333", "249999.9"}));

    // Beyond the general form's digits the boxes still show digits, never an exponent.
    ScreenPlot::SetGridRange(grid, -25000000, 15000000, 0, 40000000, 1000000, 20000000);
    const auto big = MapRanges::ShowDataRangesInit(grid);
    EXPECT_EQ((std::array{big.MinX, big.MaxX, big.MinY, big.MaxY, big.DX, big.DY}),
              (std::array<QString, 6>{"-25000000", "15000000", "0", "40000000", "1000000", "20000000"}));
    // 12345678 as a float shows as 12345680: seven significant digits filled out with zeros
    // instead of an exponent.
    auto far = Summary(-25000000, 12345678, 0.00005f, 40000000, 1000);
    EXPECT_EQ(MapRanges::ShowDataRanges(far).MinX, "-25000000");
    EXPECT_EQ(MapRanges::ShowDataRanges(far).MaxX, "12345680");
    EXPECT_EQ(MapRanges::ShowDataRanges(far).MinY, "0.00005");
}

// Blanks and thousands separators in the boxes are accepted. Interval counts are rounded to the
// nearest whole number, halves to even: 140 / 40 = 3.5 gives 4 and 100 / 40 = 2.5 gives 2. The
// spacing boxes are rewritten with extent / count, and 32766.4 ft at 1 ft gives 32,766 intervals
// of 1.000012.
TEST(MapRangesTest, TypedRangeReadAtPlot)
{
    const struct {
        ScreenPlot::RangeTexts texts;
        const char* dx;
        const char* dy;
        int nx, ny;
    } cases[] = {
        {{"0", "100", "0", "100", "30", "40"}, "33.33333", "50", 3, 2},
        {{" 0 ", "140", "-50", "50", "40", "100"}, "35", "100", 4, 1},
        {{"1,000", "2,000", "0", "10", "1000", "10"}, "1000", "10", 1, 1},
        {{"0", "10", "0", "32766.4", "1", "1"}, "1", "1.000012", 10, 32766},  // the most intervals a count holds
    };
    for (const auto& c : cases) {
        ScreenPlot::RangeTexts texts = c.texts;
        InterpolationGrid grid;
        // No message means the range was accepted and the grid set.
        ASSERT_EQ(MapRanges::GetUserInterPolationRange(texts, grid), std::nullopt) << c.texts.MaxY.toStdString();
        EXPECT_EQ(texts.DX, c.dx);
        EXPECT_EQ(texts.DY, c.dy);
        EXPECT_EQ(texts.MinX, c.texts.MinX);  // the range boxes keep what was typed
        EXPECT_EQ(grid.NumIntervalsX, c.nx);
        EXPECT_EQ(grid.NumIntervalsY, c.ny);
        EXPECT_EQ(grid.NumNodesY, c.ny + 1);
    }
}

TEST(MapRangesTest, TypedRangeRefusedWithItsMessage)
{
    const struct {
        ScreenPlot::RangeTexts texts;
        // The messages name the first failing box. The node count is 30,001 squared, and 32766.6
        // rounds up to 32,767 intervals, one past the limit.
        const char* fault;
    } cases[] = {
        {{"", "100", "0", "100", "30", "40"},
         "Interpolation Range: Minimum-X cannot be evaluated as a number. Please re-enter."},
        {{"0", "100", "0", "1OO", "30", "40"},
         "Interpolation Range: Maximum-Y cannot be evaluated as a number. Please re-enter."},
        {{"0", "100", "0", "100", "30", "abc"},
         "Interpolation Range: Y-grid spacing cannot be evaluated as a number. Please re-enter."},
        {{"100", "100", "0", "100", "30", "40"}, "Interpolation Range: Maximum X must be greater than Minimum X."},
        {{"0", "100", "0", "100", "0.5", "40"}, "Interpolation Range: X-grid spacing must be >= 1 foot."},
        {{"0", "100", "0", "100", "30", "101"},
         "Interpolation Range: Y-grid spacing must be <= (Maximum Y - Minimum Y)"},
        {{"0", "30000", "0", "30000", "1", "1"},
         "Interpolation Range: these grid spacings give 900,060,001 grid nodes; at most 4,000,000 can be "
         "interpolated. Please enter larger grid spacings or a smaller range."},
        // Few enough nodes, but more intervals than a count holds.
        {{"0", "40000", "0", "10", "1", "1"},
         "Interpolation Range: these grid spacings give 40,000 intervals along X; at most 32,766 can be "
         "interpolated. Please enter larger grid spacings or a smaller range."},
        {{"0", "10", "0", "32766.6", "1", "1"},
         "Interpolation Range: these grid spacings give 32,767 intervals along Y; at most 32,766 can be "
         "interpolated. Please enter larger grid spacings or a smaller range."},
    };
    for (const auto& c : cases) {
        ScreenPlot::RangeTexts texts = c.texts;
        InterpolationGrid grid;
        // A grid set beforehand lets the byte-for-byte comparison show that a refused range writes
        // nothing to it.
        ScreenPlot::SetGridRange(grid, 1, 2, 3, 4, 1, 1);
        const InterpolationGrid before = grid;
        EXPECT_EQ(MapRanges::GetUserInterPolationRange(texts, grid), QString::fromLatin1(c.fault));
        EXPECT_EQ(std::memcmp(&grid, &before, sizeof grid), 0) << c.fault;  // the previous grid stays
        // On refusal the spacing boxes are not rewritten either.
        EXPECT_EQ(texts.DX, c.texts.DX) << c.fault;
    }
}

// The saved range is used only when RangeSaved is set and every value reads as a number, in order
// and within the grid limits. 40000 / 100 gives 400 intervals and 100 / 25 gives 4, while a 1 ft
// spacing gives 40,000 intervals and falls back to the defaults.
TEST(MapRangesTest, SavedRangeOrTheDefault)
{
    InterpolationGrid defaults;
    ScreenPlot::SetGridRange(defaults, 0, 1000, 0, 500, 18.5f, 18.5f);
    const auto saved = [](RangeValue minX, RangeValue dx) {
        MapRangeSettings s;
        s.RangeSaved = 1;
        s.MinX = minX;
        s.MaxX = QStringLiteral("40000");
        s.MinY = QStringLiteral("0");
        s.MaxY = QStringLiteral("100");
        s.XSpacing = dx;
        s.YSpacing = QStringLiteral("25");
        return s;
    };
    MapRangeSettings notSaved = saved(QStringLiteral("0"), QStringLiteral("100"));
    notSaved.RangeSaved = 0;
    const struct {
        const char* what;
        MapRangeSettings settings;
        bool useSaved;
    } cases[] = {
        {"saved", saved(QStringLiteral("0"), QStringLiteral("100")), true},
        {"not saved", notSaved, false},
        {"not a number", saved(QStringLiteral("x"), QStringLiteral("100")), false},
        {"never stored", saved(std::nullopt, QStringLiteral("100")), false},
        {"minimum above maximum", saved(QStringLiteral("50000"), QStringLiteral("100")), false},
        {"40,000 intervals along X", saved(QStringLiteral("0"), QStringLiteral("1")), false},
    };
    for (const auto& c : cases) {
        const InterpolationGrid grid = MapRanges::RestoredGrid(c.settings, defaults);
        if (c.useSaved) {
            EXPECT_EQ(grid.MaxX, 40000) << c.what;
            EXPECT_EQ(grid.NumIntervalsX, 400) << c.what;
            EXPECT_EQ(grid.NumIntervalsY, 4) << c.what;
        } else {
            EXPECT_EQ(grid.MaxX, 1000) << c.what;
            EXPECT_EQ(grid.NumIntervalsX, defaults.NumIntervalsX) << c.what;
            EXPECT_EQ(grid.NumIntervalsY, defaults.NumIntervalsY) << c.what;
            EXPECT_FLOAT_EQ(grid.DX, defaults.DX) << c.what;
        }
    }
}

// From the samples as typed, through the processing, to the map's data sets: an ignored
// value leaves its chemical's data set, but its location still counts for the map.
// The receptor maps keep the boxes' texts: a value never stored comes back as an empty box;
// at closing a double quote typed into a box is stored as two apostrophes.
TEST(MapRangesTest, RangeTextsKeptInTheSiteData)
{
    InterpolationRange saved;
    // With nothing stored, all six boxes come back empty.
    const auto empty = MapRanges::SavedRangeTexts(saved);
    for (const QString& t : {empty.MinX, empty.MaxX, empty.MinY, empty.MaxY, empty.DX, empty.DY})
        EXPECT_EQ(t, "");

    const ScreenPlot::RangeTexts typed{" 0", "1\"00", "", "50", "33.33333", "x"};
    // Texts are stored exactly as typed, blanks and double quote included, and come back
    // unchanged.
    MapRanges::StoreRangeTexts(typed, saved);
    EXPECT_EQ(saved.MaxX, QStringLiteral("1\"00"));
    EXPECT_EQ(saved.MinY, QString());
    const auto back = MapRanges::SavedRangeTexts(saved);
    EXPECT_EQ((std::array{back.MinX, back.MaxX, back.MinY, back.MaxY, back.DX, back.DY}),
              (std::array<QString, 6>{" 0", "1\"00", "", "50", "33.33333", "x"}));

    // Quotes::Replaced turns each double quote into two apostrophes and leaves the other texts as
    // typed.
    MapRanges::StoreRangeTexts(typed, saved, MapRanges::Quotes::Replaced);
    EXPECT_EQ(saved.MaxX, QStringLiteral("1''00"));
    EXPECT_EQ(saved.MinX, QStringLiteral(" 0"));
}

}  // namespace
}  // namespace strativa
