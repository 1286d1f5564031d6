/*
 * Tests the plume-map data layer: building each chemical's contour data set from derived data,
 * refusing chemicals with fewer than three points, choosing a default interpolation grid from a
 * chemical's data box and smallest point spacing, formatting the range boxes, reading typed
 * ranges, and restoring saved ones. Most tests build a DerivedData or MapChemStatus by hand and
 * call one PlumeMaps or ScreenPlot function. The last test first runs typed samples through
 * Processing::RecomputeAfterLoad, so it covers the whole path from samples to the map's data sets.
 * Case tables run through one loop each, with the case text streamed into any failure.
 */
#include "maps/plume/plumedata.h"

#include "maps/common/datasetpoints.h"
#include "model/overrides.h"
#include "processing/deriveddata.h"
#include "processing/pipeline.h"
#include "processing/samplesites.h"
#include "support/raised.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

namespace strativa {
// Lets gtest print an ExtentsRecord field by field when an EXPECT_EQ on two records fails, as with
// the Locations checks at the end of this file.
inline void PrintTo(const ExtentsRecord& r, std::ostream* os)
{
    *os << "{Present " << r.Present << ", x " << r.MinX << ".." << r.MaxX << ", y " << r.MinY << ".." << r.MaxY << "}";
}

namespace {

using PlumeLevels::PlumeMap;
using test::SetPoints;

// Chemical 2 gets only two points and no other chemical gets any, so neither map has a chemical it
// can contour. Each map must still give its own refusal text.
TEST(PlumeDataTest, NoFeasibleChemicalRefusesOpeningAndPlot)
{
    DerivedData d;
    SetPoints(d, 2, {{0, 0, 1}, {10, 0, 2}});
    // One MW point is set so that the groundwater map has a location to report. The arrays are
    // 1-based: Redim(1) is followed by index 1.
    d.NumMWPoints = 1;
    d.MWPoints.Redim(1);
    d.MWPoints[1].X = 3;
    d.MWPoints[1].Y = 4;
    const struct {
        PlumeMap map;
        const char* message;
    } cases[] = {
        {PlumeMap::Soil,
         "All chemicals have less than 3 data points selected for contouring. Cannot contour. Must first select "
         "data to use for Soil Plume Contouring."},
        {PlumeMap::Groundwater,
         "All chemicals have less than 3 data points selected for contouring. Cannot contour. Must first select "
         "data to use for GW Plume Contouring."},
    };
    for (const auto& c : cases) {
        const auto sets = PlumeMaps::GetPlumeContourData(d, c.map);
        EXPECT_EQ(sets.AnyFeasible, 0);
        EXPECT_EQ(sets.ChemStatus[0].Status, 0);
        EXPECT_EQ(PlumeMaps::NoFeasibleChemicalMessage(c.map), QString::fromLatin1(c.message));
        // The MW point makes the groundwater locations present, while the soil map's locations
        // stay absent.
        EXPECT_EQ(sets.Locations.Present, c.map == PlumeMap::Groundwater ? 1 : 0);
    }
}

// Three points is the least that can be plotted. Chemical 2 has two and chemical 3 has none, and
// both get the same refusal; a plottable chemical gets std::nullopt.
TEST(PlumeDataTest, PlotRefusedForAChemicalWithTooFewPoints)
{
    DerivedData d;
    SetPoints(d, 1, {{0, 0, 1}, {10, 0, 2}, {0, 10, 3}});
    SetPoints(d, 2, {{0, 0, 1}, {10, 0, 2}});
    const auto sets = PlumeMaps::GetPlumeContourData(d, PlumeMap::Groundwater);
    const QString refusal = QStringLiteral("There are less than 3 data points. Chemical cannot be contoured.");
    EXPECT_EQ(PlumeMaps::PlotRefusal(sets, 1), std::nullopt);
    EXPECT_EQ(PlumeMaps::PlotRefusal(sets, 2), refusal);
    EXPECT_EQ(PlumeMaps::PlotRefusal(sets, 3), refusal);  // no point at all
}

// Builds a chemical summary with Status 2, the status the range tests treat as contourable
// (ShowDataRanges gives NA for 0 and 1). MaxValue and NumPoints are left at their defaults.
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

// The spacing starts at half the smallest distance, and each axis gets the nearest whole count of
// intervals, at least one. The spacing is then recomputed so the intervals fill the extent
// exactly. For example, 37 ft gives 18.5, 1000/18.5 = 54.05 rounds to 54, and DX = 1000/54 =
// 18.5185. In the last case, 800/300 = 2.67 gives 3 intervals, and 100/300 = 0.33 is raised to one
// interval of 100.
TEST(PlumeDataTest, DefaultRangeIsTheDataBoxAtHalfTheSmallestDistance)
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
        PlumeMaps::DefaultInterpolationRange(Summary(c.minX, c.maxX, c.minY, c.maxY, c.minDistance), grid, window);
        EXPECT_EQ(grid.NumIntervalsX, c.nx) << c.what;
        EXPECT_EQ(grid.NumIntervalsY, c.ny) << c.what;
        EXPECT_EQ(grid.NumNodesX, c.nx + 1) << c.what;
        EXPECT_EQ(grid.NumNodesY, c.ny + 1) << c.what;
        EXPECT_FLOAT_EQ(grid.DX, c.dx) << c.what;
        EXPECT_FLOAT_EQ(grid.DY, c.dy) << c.what;
        // The grid starts at the data box's minimum X and ends at its maximum Y, and the view
        // window is exactly the data box.
        EXPECT_EQ(grid.MinX, c.minX) << c.what;
        EXPECT_EQ(grid.MaxY, c.maxY) << c.what;
        EXPECT_EQ((std::array{window.MinX, window.MaxX, window.MinY, window.MaxY}),
                  (std::array{c.minX, c.maxX, c.minY, c.maxY}))
            << c.what;
    }
}

// All points share X = 100, so the X extent is zero. The grid becomes a 50 ft band from 75 to 125,
// split at 25 ft (half the 50 ft distance) into 2 intervals, while Y gets 300/25 = 12 intervals.
TEST(PlumeDataTest, DefaultRangeOfPointsOnOneLineIsA50FtBand)
{
    InterpolationGrid grid;
    MapViewExtents window;
    PlumeMaps::DefaultInterpolationRange(Summary(100, 100, 0, 300, 50), grid, window);
    EXPECT_EQ((std::array{grid.MinX, grid.MaxX, grid.DX}), (std::array{75.f, 125.f, 25.f}));
    EXPECT_EQ(grid.NumIntervalsX, 2);
    EXPECT_EQ(grid.NumIntervalsY, 12);
    EXPECT_EQ(window.MinX, 100);  // the view keeps the data box; the full view widens it when plotted
    EXPECT_EQ(window.MaxX, 100);
}

// A distance of 2 asks for 1 ft spacing, which passes the limits of 32,766 intervals per axis and
// 4,000,000 nodes. In the first case, 32,766 intervals along X gives DX = 100000/32766 = 3.05, and
// Y then has 10/3.05 = 3 intervals. In the second, 1999 intervals each way is 2000 × 2000 =
// 4,000,000 nodes, exactly at the node limit.
TEST(PlumeDataTest, DefaultRangePastTheGridLimitsTakesTheSmallestSpacingThatFits)
{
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
        PlumeMaps::DefaultInterpolationRange(Summary(0, c.maxX, 0, c.maxY, 2), grid, window);
        EXPECT_EQ(grid.NumIntervalsX, c.nx) << c.what;
        EXPECT_EQ(grid.NumIntervalsY, c.ny) << c.what;
        EXPECT_LE(static_cast<long long>(grid.NumNodesX) * grid.NumNodesY, 4'000'000) << c.what;
        // Any finer spacing passes a limit.
        const float finer = grid.DX * 0.999f;
        // A spacing just 0.1% finer must already fail GridLimitFault, which shows the chosen
        // spacing is the smallest that fits.
        EXPECT_TRUE(ScreenPlot::GridLimitFault(0, c.maxX, 0, c.maxY, finer, finer).has_value()) << c.what;
    }
}

TEST(PlumeDataTest, DefaultRangeWiderThanASingleEndsTheSearchForASpacing)
{
    // No spacing fits a range whose extent a single cannot hold: the search ends, and the grid
    // cannot be formed.
    InterpolationGrid grid;
    MapViewExtents window;
    // The extent of 6e38 is more than a float's largest value of about 3.4e38. RaisedNumber runs
    // the call and returns the error number it raised, which must be err::Overflow.
    EXPECT_EQ(test::RaisedNumber(
                  [&] { PlumeMaps::DefaultInterpolationRange(Summary(-3e38f, 3e38f, 0, 10, 2), grid, window); }),
              err::Overflow);
}

// Coordinates show as plain decimals ("-12.5", "0.25"), while the distance and maximum value use
// another form: "1000." with a trailing point and ".25" with no leading zero. A contourable
// chemical shows an empty status.
TEST(PlumeDataTest, DataRangeTexts)
{
    auto s = Summary(-12.5f, 1234567, 0.25f, 47500, 1000);
    s.MaxValue = 0.25f;
    const auto shown = PlumeMaps::ShowDataRanges(s);
    EXPECT_EQ(shown.MinX, "-12.5");
    EXPECT_EQ(shown.MaxX, "1234567");
    EXPECT_EQ(shown.MinY, "0.25");
    EXPECT_EQ(shown.MaxY, "47500");
    EXPECT_EQ(shown.MinDistance, "1000.");
    EXPECT_EQ(shown.MaxValue, ".25");
    EXPECT_EQ(shown.Status, "");

    // Further examples of that form: 7.0710678 shows as "7.071" and 12345.6789 as "12345.68".
    s.MinDistance = 7.0710678f;
    s.MaxValue = 12345.6789f;
    EXPECT_EQ(PlumeMaps::ShowDataRanges(s).MinDistance, "7.071");
    EXPECT_EQ(PlumeMaps::ShowDataRanges(s).MaxValue, "12345.68");

    // Statuses 0 and 1 replace every number with NA and give a status text.
    for (std::int16_t status : {0, 1}) {
        s.Status = status;
        const auto na = PlumeMaps::ShowDataRanges(s);
        for (const QString& t : {na.MinX, na.MaxX, na.MinY, na.MaxY, na.MinDistance, na.MaxValue})
            EXPECT_EQ(t, "NA");
        EXPECT_EQ(na.Status, "NA: Less than 3 data points to contour.");
    }
}

// SetGridRange takes spacings and keeps the ones that fill the extent. For example, 100/30 gives 3
// intervals, so DX = 33.33333; 999999.5/250000 gives 4 intervals, so DY = 249999.875, shown as
// "249999.9".
TEST(PlumeDataTest, RangeBoxesShowTheGrid)
{
    InterpolationGrid grid;
    ScreenPlot::SetGridRange(grid, -10, 90, 0.5f, 1000000, 30, 250000);
    const auto t = PlumeMaps::ShowDataRangesInit(grid);
    EXPECT_EQ((std::array{t.MinX, t.MaxX, t.MinY, t.MaxY, t.DX, t.DY}),
              (std::array<QString, 6>{"-10", "90", "0.5", "1000000", "33.33333", "249999.9"}));

    // Beyond the general form's digits the boxes still show digits, never an exponent.
    ScreenPlot::SetGridRange(grid, -25000000, 15000000, 0, 40000000, 1000000, 20000000);
    const auto big = PlumeMaps::ShowDataRangesInit(grid);
    EXPECT_EQ((std::array{big.MinX, big.MaxX, big.MinY, big.MaxY, big.DX, big.DY}),
              (std::array<QString, 6>{"-25000000", "15000000", "0", "40000000", "1000000", "20000000"}));
    // 12345678 is held exactly by a float, but it shows as "12345680": seven significant digits,
    // padded out with zeros. 0.00005 also shows in plain digits, with no exponent.
    auto far = Summary(-25000000, 12345678, 0.00005f, 40000000, 1000);
    EXPECT_EQ(PlumeMaps::ShowDataRanges(far).MinX, "-25000000");
    EXPECT_EQ(PlumeMaps::ShowDataRanges(far).MaxX, "12345680");
    EXPECT_EQ(PlumeMaps::ShowDataRanges(far).MinY, "0.00005");
}

// On success the call returns std::nullopt, rewrites the spacing texts to the spacings actually
// used, and keeps the range texts as typed. Halves go to the even count: 100/40 = 2.5 gives 2
// intervals (DY 50), while 140/40 = 3.5 gives 4 (DX 35). Padded text and thousands separators are
// accepted. In the last case, 32766.4/1 gives 32766 intervals, so DY = 1.0000122.
TEST(PlumeDataTest, TypedRangeReadAtPlot)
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
        // ASSERT ends the whole test at the first failing case. The case is identified by its
        // Maximum-Y text.
        ASSERT_EQ(PlumeMaps::GetUserInterPolationRange(texts, grid), std::nullopt) << c.texts.MaxY.toStdString();
        EXPECT_EQ(texts.DX, c.dx);
        EXPECT_EQ(texts.DY, c.dy);
        EXPECT_EQ(texts.MinX, c.texts.MinX);  // the range boxes keep what was typed
        EXPECT_EQ(grid.NumIntervalsX, c.nx);
        EXPECT_EQ(grid.NumIntervalsY, c.ny);
        EXPECT_EQ(grid.NumNodesY, c.ny + 1);
    }
}

// Each refusal returns its message and touches neither the grid nor the spacing texts. The node
// count is worked as 30001 × 30001 = 900,060,001. 32766.6 rounds to 32,767 intervals, one more
// than the limit.
TEST(PlumeDataTest, TypedRangeRefusedWithItsMessage)
{
    const struct {
        ScreenPlot::RangeTexts texts;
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
        // The grid is filled first so the byte comparison below can show that a refusal changes
        // nothing.
        ScreenPlot::SetGridRange(grid, 1, 2, 3, 4, 1, 1);
        const InterpolationGrid before = grid;
        EXPECT_EQ(PlumeMaps::GetUserInterPolationRange(texts, grid), QString::fromLatin1(c.fault));
        EXPECT_EQ(std::memcmp(&grid, &before, sizeof grid), 0) << c.fault;  // the previous grid stays
        EXPECT_EQ(texts.DX, c.texts.DX) << c.fault;
    }
}

// RestoredGrid uses the saved settings only when RangeSaved is 1 and every saved text is present,
// parses as a number, and passes the range checks; otherwise it returns the defaults unchanged.
// The saved range gives 40000/100 = 400 intervals along X and 100/25 = 4 along Y. A saved spacing
// of 1 gives 40,000 intervals, which is past 32,766.
TEST(PlumeDataTest, SavedRangeOrTheDefault)
{
    InterpolationGrid defaults;
    ScreenPlot::SetGridRange(defaults, 0, 1000, 0, 500, 18.5f, 18.5f);
    // Builds saved settings that differ only in MinX and the X spacing. std::nullopt stands for a
    // value that was never stored.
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
        const InterpolationGrid grid = PlumeMaps::RestoredGrid(c.settings, defaults);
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
TEST(PlumeDataFromSamplesTest, IgnoredValuesLeaveTheDataSet)
{
    // Chemical 1 (benzene) takes the first value of each sample and chemical 2 the second. Soil
    // benzene is 5, <2, 8 and 3; soil chemical 2 is only at SB-1 and SB-3.
    Project p;
    test::SetSoilSamples(p.site, {test::SoilAt("SB-1", test::Day(2020, 5, 1), 0, 0, {"5", "1"}),
                                  test::SoilAt("SB-2", test::Day(2020, 5, 1), 40, 0, {"<2"}),
                                  test::SoilAt("SB-3", test::Day(2020, 5, 1), 0, 30, {"8", "2"}),
                                  test::SoilAt("SB-4", test::Day(2020, 5, 1), 500, 600, {"3"})});
    test::SetGWSamples(p.site, {test::WaterAt("MW-1", test::Day(2020, 5, 1), 0, 0, {"50"}),
                                test::WaterAt("MW-2", test::Day(2020, 5, 1), 100, 0, {"60"}),
                                test::WaterAt("MW-3", test::Day(2020, 5, 1), 0, 100, {"70"}),
                                test::WaterAt("MW-4", test::Day(2020, 5, 1), -900, -800, {"N", "4"})});
    // SoilSamples is 1-based, so index 4 is SB-4. Ignoring its benzene leaves three benzene points
    // in the box 0..40 by 0..30.
    test::Ignore(p.site.SoilIgnoreLists, 1, p.site.SoilSamples[4].SampleKey);  // SB-4's benzene
    // An empty result means the processing raised no problems.
    ASSERT_TRUE(Processing::RecomputeAfterLoad(p).empty());

    const auto soil = PlumeMaps::GetPlumeContourData(p.derived, PlumeMap::Soil);
    EXPECT_EQ(soil.AnyFeasible, 1);
    const auto& benzene = soil.ChemStatus[1];
    EXPECT_EQ(benzene.NumPoints, 3);
    EXPECT_EQ((std::array{benzene.MinX, benzene.MaxX, benzene.MinY, benzene.MaxY}), (std::array{0.f, 40.f, 0.f, 30.f}));
    // The smallest distance is 30, between SB-1 at (0,0) and SB-3 at (0,30), and 8 is the largest
    // remaining value.
    EXPECT_EQ(benzene.MinDistance, 30);
    EXPECT_EQ(benzene.MaxValue, 8);
    const auto& copy = soil.ContourData[1];
    // Finds a point's 1-based index by label. It returns 0 when the label is absent, which is
    // never a valid index.
    const auto at = [&](const QString& label) {
        for (int j = 1; j <= copy.Count; ++j) {
            if (copy.Label[j] == label) return j;
        }
        return 0;
    };
    ASSERT_NE(at("SB-2"), 0);
    EXPECT_EQ(copy.ConcValue[at("SB-2")], 1.0f);  // below detection at half
    EXPECT_EQ(copy.ConcText[at("SB-2")], "<2");
    // Soil chemical 2 has only two points, so its status is 1.
    EXPECT_EQ(soil.ChemStatus[2].Status, 1);
    // The locations still include SB-4 at (500,600), even though its benzene is ignored.
    EXPECT_EQ(soil.Locations, (ExtentsRecord{1, 0, 500, 0, 600}));

    // Groundwater benzene is 50, 60 and 70 at MW-1 to MW-3, and chemical 2 has only MW-4's 4. MW-4
    // still widens the locations to (-900,-800).
    const auto gw = PlumeMaps::GetPlumeContourData(p.derived, PlumeMap::Groundwater);
    EXPECT_EQ(gw.ChemStatus[1].Status, 2);
    EXPECT_EQ(gw.ChemStatus[1].MaxValue, 70);
    EXPECT_EQ(gw.ChemStatus[2].Status, 1);
    EXPECT_EQ(gw.ChemStatus[0].MinX, 0);  // MW-4 holds toluene only: not in the data box
    EXPECT_EQ(gw.Locations, (ExtentsRecord{1, -900, 100, -800, 100}));

    // Ignoring SB-2's benzene as well leaves two benzene points. Chemical 2 already had two, so no
    // soil chemical is feasible.
    test::Ignore(p.site.SoilIgnoreLists, 1, p.site.SoilSamples[2].SampleKey);
    ASSERT_TRUE(Processing::RecomputeAfterLoad(p).empty());
    EXPECT_EQ(PlumeMaps::GetPlumeContourData(p.derived, PlumeMap::Soil).AnyFeasible, 0);
}

}  // namespace
}  // namespace strativa
