/*
 * Checks the plume contouring step against a fixture site. ContourPlume takes one chemical's grid
 * data, a list of levels and the window's extents, traces each level lying between the
 * interpolated minimum and maximum, and notes the others in the map's unit. It then fills the
 * plot's extents from the traced lines and the map's own locations entry. The project is built and
 * recomputed once for the suite and shared by the fixture tests; MapOf rebuilds a map's data sets
 * and default grid on each call, and Plot runs one benzene contouring on them. PlumePoints, which
 * turns each location's entry for a chemical into a captioned point, and PageTitle are checked on
 * their own.
 */
#include "maps/plume/plumeplot.h"

#include "maps/common/contourtrace.h"
#include "maps/common/mapranges.h"
#include "maps/plume/plumedata.h"
#include "model/project.h"
#include "processing/deriveddata.h"
#include "processing/pipeline.h"
#include "runtime/numbertext.h"
#include "support/mapsite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

namespace strativa {

// Lets gtest print an ExtentsRecord in a failure message; its fields read in the order Present,
// MinX, MaxX, MinY, MaxY, which the braced records below follow.
inline void PrintTo(const ExtentsRecord& r, std::ostream* os)
{
    *os << "{Present " << r.Present << ", x " << r.MinX << ".." << r.MaxX << ", y " << r.MinY << ".." << r.MaxY << "}";
}

namespace {

using PlumeLevels::PlumeMap;
using PlumeMaps::PlumePlot;

// Two levels are the same only when they have equal line counts, equal vertex counts and exactly
// equal coordinates. Lines and vertices are indexed from 1.
bool SameLevel(const ContourLevel& a, const ContourLevel& b)
{
    if (a.NumLines != b.NumLines) return false;
    for (int l = 1; l <= a.NumLines; ++l) {
        const ContourLine& p = a.Lines[l];
        const ContourLine& q = b.Lines[l];
        if (p.NumPoints != q.NumPoints) return false;
        for (int k = 1; k <= p.NumPoints; ++k)
            if (p.X[k] != q.X[k] || p.Y[k] != q.Y[k]) return false;
    }
    return true;
}

// The benzene plots of the map site's two plume maps, on the default grid of each.
class PlumePlotTest : public ::testing::Test {
protected:
    // The recompute runs once for the suite; an empty list of messages means the fixture site
    // loaded without complaint.
    static void SetUpTestSuite()
    {
        project_ = new Project;
        project_->site = test::MapSite();
        ASSERT_TRUE(Processing::RecomputeAfterLoad(*project_).empty());
    }
    static void TearDownTestSuite()
    {
        delete project_;
        project_ = nullptr;
    }

    struct Map {
        MapDataSets sets;
        InterpolationGrid grid;
    };

    // The default grid is derived from the chemical-0 status; the view extents it fills are
    // discarded.
    static Map MapOf(PlumeMap map)
    {
        Map m;
        m.sets = PlumeMaps::GetPlumeContourData(project_->derived, map);
        MapViewExtents window;
        MapRanges::DefaultInterpolationRange(m.sets.ChemStatus[0], m.grid, window);
        return m;
    }

    // The extents a window hands to a Plot: its locations in the map's entry.
    static ExtentsList Locations(PlumeMap map, const ExtentsRecord& locations)
    {
        ExtentsList extents;
        extents[static_cast<std::size_t>(PlumeMaps::LocationEntry(map))] = locations;
        return extents;
    }

    // Contours chemical 1. The status is a copy, so ContourPlume's changes to it reach the caller
    // only through statusOut.
    static PlumePlot Plot(PlumeMap map, const std::vector<float>& levels, const ExtentsList& extents,
                          MapChemStatus* statusOut = nullptr)
    {
        Map m = MapOf(map);
        MapChemStatus status = m.sets.ChemStatus[1];
        PlumePlot plot;
        PlumeMaps::ContourPlume(map, 1, m.sets.ContourData[1], m.grid, levels, extents, status, plot);
        if (statusOut) *statusOut = status;
        return plot;
    }

    static PlumePlot Plot(PlumeMap map, const std::vector<float>& levels)
    {
        // Hands the map its own fixture locations, as a window would.
        return Plot(map, levels, Locations(map, MapOf(map).sets.Locations));
    }

    static Project* project_;
};

Project* PlumePlotTest::project_ = nullptr;

TEST_F(PlumePlotTest, LevelsFromMinimumToMaximumAreTracedAndTheOthersNoted)
{
    // With no levels nothing is traced, but ZMin and ZMax still report the interpolated range used
    // below.
    const PlumePlot bare = Plot(PlumeMap::Groundwater, {});
    const float zmin = bare.ZMin, zmax = bare.ZMax;
    // The kriged benzene field dips below zero off the plume and stays under 5,000 ug/L.
    ASSERT_GT(zmin, -200.0f);
    ASSERT_LT(zmax, 5000.0f);
    ASSERT_GT(zmax, 100.0f);

    MapChemStatus status;
    // Of these levels, -500 and -200 lie below zmin and 5000 and 10000 above zmax. zmin and zmax
    // are inclusive ends, and 100 appears twice and is kept twice, so four levels are traced and
    // four are noted.
    const PlumePlot plot = Plot(PlumeMap::Groundwater, {-500, -200, zmin, 100, 100, zmax, 5000, 10000},
                                Locations(PlumeMap::Groundwater, MapOf(PlumeMap::Groundwater).sets.Locations), &status);
    EXPECT_EQ(plot.PlottedChem, 1);
    EXPECT_EQ(plot.ZMin, zmin);
    EXPECT_EQ(plot.ZMax, zmax);
    ASSERT_EQ(plot.NumLevels, 4);
    const std::vector<float> values = {zmin, 100, 100, zmax};
    // The end values are not round numbers, so their labels come from SingleText.
    const QStringList labels = {SingleText(zmin), QStringLiteral("100"), QStringLiteral("100"), SingleText(zmax)};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(plot.LevelValues[k], values[static_cast<std::size_t>(k - 1)]) << k;
        EXPECT_EQ(plot.LevelLabels[k], labels[k - 1]) << k;
    }
    EXPECT_EQ(plot.NotPlottedList, (QStringList{
                                       QStringLiteral("-500 (ug/L) less than minimum interpolated value."),
                                       QStringLiteral("-200 (ug/L) less than minimum interpolated value."),
                                       QStringLiteral("5000 (ug/L) greater than maximum interpolated value."),
                                       QStringLiteral("10000 (ug/L) greater than maximum interpolated value."),
                                   }));
    // The status is left holding the last traced level, here zmax.
    EXPECT_EQ(status.TargetLevel, zmax);  // the level traced last

    // Each level as a trace of its own gives it, whatever was traced before it; the level
    // given twice has its lines twice.
    const Map m = MapOf(PlumeMap::Groundwater);
    // Each level is traced again from scratch with fresh work space, in reverse order, to show
    // that nothing carries over between levels inside ContourPlume.
    for (int k = 4; k >= 1; --k) {
        MapContouring::TraceWork work;
        ContourLevel alone;
        MapContouring::TraceLevel(plot.PlumeGrid, m.grid.NumIntervalsX, m.grid.NumIntervalsY, plot.LevelValues[k], work,
                                  alone);
        EXPECT_TRUE(SameLevel(plot.ContourLevels[k], alone)) << k;
    }
    EXPECT_GT(plot.ContourLevels[2].NumLines, 0);
    // The duplicated level 100 yields identical, non-empty line sets.
    EXPECT_TRUE(SameLevel(plot.ContourLevels[2], plot.ContourLevels[3]));
}

TEST_F(PlumePlotTest, SoilNotesAreInMilligramsPerKilogram)
{
    // 0.5 lies in the soil range and is traced; 1000 is noted in mg/kg.
    const PlumePlot plot = Plot(PlumeMap::Soil, {0.5f, 1000});
    EXPECT_EQ(plot.NumLevels, 1);
    EXPECT_EQ(plot.NotPlottedList,
              QStringList{QStringLiteral("1000 (mg/kg) greater than maximum interpolated value.")});
}

// Every line of a plume either closes on itself or runs from grid border to grid border,
// and no vertex leaves the grid.
TEST_F(PlumePlotTest, TracedLinesCloseOrEndOnTheGridBorder)
{
    for (PlumeMap map : {PlumeMap::Soil, PlumeMap::Groundwater}) {
        const Map m = MapOf(map);
        const PlumePlot plot = Plot(map, {1, 10, 100, 1000});
        // The grid's bounds are its first and last node coordinates, so a line ending on the
        // border matches one of them exactly.
        const float minX = plot.PlumeGrid.X[1], maxX = plot.PlumeGrid.X[m.grid.NumNodesX];
        const float minY = plot.PlumeGrid.Y[1], maxY = plot.PlumeGrid.Y[m.grid.NumNodesY];
        const auto onBorder = [&](float x, float y) { return x == minX || x == maxX || y == minY || y == maxY; };
        int lines = 0;
        for (int k = 1; k <= plot.NumLevels; ++k) {
            const ContourLevel& level = plot.ContourLevels[k];
            for (int l = 1; l <= level.NumLines; ++l) {
                const ContourLine& line = level.Lines[l];
                ++lines;
                ASSERT_GE(line.NumPoints, 2) << k << "/" << l;
                for (int p = 1; p <= line.NumPoints; ++p) {
                    EXPECT_TRUE(line.X[p] >= minX && line.X[p] <= maxX && line.Y[p] >= minY && line.Y[p] <= maxY)
                        << "level " << plot.LevelValues[k] << " line " << l << " vertex " << p << " at (" << line.X[p]
                        << ", " << line.Y[p] << ")";
                }
                const int n = line.NumPoints;
                // A line counts as closed when its first and last vertices coincide exactly.
                const bool closed = line.X[1] == line.X[n] && line.Y[1] == line.Y[n];
                EXPECT_TRUE(closed || (onBorder(line.X[1], line.Y[1]) && onBorder(line.X[n], line.Y[n])))
                    << "level " << plot.LevelValues[k] << " line " << l << " from (" << line.X[1] << ", " << line.Y[1]
                    << ") to (" << line.X[n] << ", " << line.Y[n] << ")";
            }
        }
        // Each traced level has at least one line, and at least two of the four levels fall inside
        // both maps' ranges.
        EXPECT_GE(lines, plot.NumLevels);
        EXPECT_GE(plot.NumLevels, 2);
    }
}

// The full view joins the map's own locations entry and the traced lines, nothing else; an
// entry 2 left from before is rebuilt.
TEST_F(PlumePlotTest, FullViewJoinsTheLocationsAndTheTracedLines)
{
    // `small` stands for the map's locations. The stray records sit in the other map's entry and
    // in the contour entry, and must not widen the view.
    const ExtentsRecord small{1, 200, 210, 190, 200};
    const ExtentsRecord stray{1, -9000, 9000, -9000, 9000};
    const struct {
        PlumeMap map;
        int otherEntry;  // the other map's locations entry
    } cases[] = {{PlumeMap::Soil, 1}, {PlumeMap::Groundwater, 3}};
    for (const auto& c : cases) {
        ExtentsList extents = Locations(c.map, small);
        extents[static_cast<std::size_t>(c.otherEntry)] = stray;
        extents[PlumeMaps::kContourExtents] = stray;
        const PlumePlot plot = Plot(c.map, {1, 10}, extents);
        ASSERT_EQ(plot.NumLevels, 2);

        // Builds the bounding box of every traced vertex by hand, for comparison with the contour
        // entry.
        ExtentsRecord lines;
        for (int k = 1; k <= plot.NumLevels; ++k)
            for (int l = 1; l <= plot.ContourLevels[k].NumLines; ++l) {
                const ContourLine& line = plot.ContourLevels[k].Lines[l];
                for (int p = 1; p <= line.NumPoints; ++p) {
                    lines.Present = 1;
                    lines.MinX = std::min(lines.MinX, line.X[p]);
                    lines.MaxX = std::max(lines.MaxX, line.X[p]);
                    lines.MinY = std::min(lines.MinY, line.Y[p]);
                    lines.MaxY = std::max(lines.MaxY, line.Y[p]);
                }
            }
        ASSERT_EQ(lines.Present, 1);
        // The contour entry is rebuilt from the lines, replacing the stray record.
        EXPECT_EQ(plot.Extents[PlumeMaps::kContourExtents], lines);
        const ExtentsRecord view{1, std::min(small.MinX, lines.MinX), std::max(small.MaxX, lines.MaxX),
                                 std::min(small.MinY, lines.MinY), std::max(small.MaxY, lines.MaxY)};
        // The full view is the union of the locations and the traced lines only.
        EXPECT_EQ(plot.Extents[kFullExtents], view);
        EXPECT_EQ(plot.Extents[static_cast<std::size_t>(PlumeMaps::LocationEntry(c.map))], small);
    }
}

// No level within the interpolated values: no line, and the page centres on the locations.
TEST_F(PlumePlotTest, WithoutATracedLevelTheViewComesFromTheLocationsAlone)
{
    // The fixture's groundwater wells span x 40..480 and y 70..330.
    const ExtentsRecord wells = MapOf(PlumeMap::Groundwater).sets.Locations;
    ASSERT_EQ(wells, (ExtentsRecord{1, 40, 480, 70, 330}));
    const ExtentsRecord stale{1, -9000, 9000, -9000, 9000};
    const struct {
        const char* what;
        ExtentsRecord locations;
        ExtentsRecord view;
    } cases[] = {
        {"the wells", wells, {1, 40, 480, 70, 330}},
        {"nothing present", {}, {0, 0, 50, 0, 50}},
        {"one well: a 50 ft square about it", {1, 100, 100, 200, 200.5f}, {1, 75, 125, 175, 225}},
        {"a row of wells: only the narrow side widened", {1, 100, 300, 200, 200}, {1, 100, 300, 175, 225}},
    };
    for (const auto& c : cases) {
        ExtentsList extents = Locations(PlumeMap::Groundwater, c.locations);
        extents[PlumeMaps::kContourExtents] = stale;
        // Both levels lie outside the interpolated range, so nothing is traced and each gets a
        // note.
        const PlumePlot plot = Plot(PlumeMap::Groundwater, {-1000, 1e6f}, extents);
        EXPECT_EQ(plot.NumLevels, 0) << c.what;
        EXPECT_EQ(plot.NotPlottedList.size(), 2) << c.what;
        // With no lines the view comes from the locations alone. Absent locations give a 50 by 50
        // view at the origin, a single well gives a 50 by 50 view about it, and a row of wells
        // widens only the zero-height side to 50.
        EXPECT_EQ(plot.Extents[kFullExtents], c.view) << c.what;
        // The contour entry takes the view's bounds with Present 0, replacing the stale record.
        const ExtentsRecord untraced{0, c.view.MinX, c.view.MaxX, c.view.MinY, c.view.MaxY};
        EXPECT_EQ(plot.Extents[PlumeMaps::kContourExtents], untraced) << c.what;
    }
}

TEST_F(PlumePlotTest, EveryLocationIsAPointOfTheMapWithItsCaption)
{
    const struct {
        PlumeMap map;
        int count;
        const char* first;
        const char* last;
    } cases[] = {
        {PlumeMap::Soil, 10, "SB-1:38.", "SB-10:<0.05"},
        {PlumeMap::Groundwater, 12, "MW-1:4,800.", "MW-12:<1."},
    };
    for (const auto& c : cases) {
        // Builds one point per location for chemical 1, each captioned "label:concentration" with
        // the concentration text formatted as the cases show.
        const auto points = PlumeMaps::PlumePoints(project_->derived, c.map, 1);
        ASSERT_EQ(static_cast<int>(points.size()), c.count);
        EXPECT_EQ(points.front().Caption, QString::fromLatin1(c.first));
        EXPECT_EQ(points.back().Caption, QString::fromLatin1(c.last));
    }
}

// A location's place and caption come from its entry for the chemical asked for, whether or
// not that entry holds data.
TEST(PlumePointsTest, EachPointTakesItsEntryForTheChemical)
{
    // A hand-built DerivedData with two wells and one soil location, so each caption can be traced
    // to the entry it came from.
    DerivedData d;
    d.NumMWPoints = 2;
    d.MWPoints.Redim(2);
    d.NumSoilLocations = 1;
    d.SoilLocations.Redim(1);
    const auto well = [&](int i, int chem, float x, float y, const char* label, const char* conc) {
        MWPointChemRecord& c = d.MWPoints[i].Chem[chem];
        c.X = x;
        c.Y = y;
        c.Label = QString::fromLatin1(label);
        c.ConcText = QString::fromLatin1(conc);
    };
    // The location's own X is set to -1 so that any point taking it instead of the chemical's
    // entry would show.
    d.MWPoints[1].X = -1;  // the location's own mean place is not the map's
    well(1, 2, 10, 20, "MW-1", "<0.5");
    well(1, 3, 11, 21, "MW-1", "1200");
    // An empty concentration text still gives a point, captioned with only the label and the
    // colon.
    well(2, 2, 30, 40, "MW-2", "");
    well(2, 3, 31, 41, "MW-2", "N");
    SoilLocationChemRecord& soil = d.SoilLocations[1].Chem[3];
    soil.X = 5;
    soil.Y = 6;
    soil.Label = QStringLiteral("SB-1");
    soil.ConcText = QStringLiteral("12.5");

    const struct {
        PlumeMap map;
        int chem;
        std::vector<std::tuple<float, float, const char*>> points;
    } cases[] = {
        {PlumeMap::Groundwater, 2, {{10, 20, "MW-1:<0.5"}, {30, 40, "MW-2:"}}},
        {PlumeMap::Groundwater, 3, {{11, 21, "MW-1:1,200."}, {31, 41, "MW-2:N"}}},
        {PlumeMap::Soil, 3, {{5, 6, "SB-1:12.5"}}},
    };
    for (const auto& c : cases) {
        // "1200" comes out as "1,200." while "<0.5", "N" and "12.5" pass through unchanged.
        const auto points = PlumeMaps::PlumePoints(d, c.map, c.chem);
        ASSERT_EQ(points.size(), c.points.size()) << c.chem;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const auto& [x, y, caption] = c.points[i];
            EXPECT_EQ(points[i].X, x) << c.chem << " " << i;
            EXPECT_EQ(points[i].Y, y) << c.chem << " " << i;
            EXPECT_EQ(points[i].Caption, QString::fromLatin1(caption)) << c.chem << " " << i;
        }
    }
}

TEST(PlumePageTest, TitlesNameTheMapAndTheChemical)
{
    // The title's number and unit follow the map: 19 and mg/kg for soil, 20 and ug/L for
    // groundwater.
    EXPECT_EQ(PlumeMaps::PageTitle(PlumeMap::Soil, 1), "19. Soil Contamination Plume Map: Benzene(mg/kg)");
    EXPECT_EQ(PlumeMaps::PageTitle(PlumeMap::Groundwater, 1), "20. Groundwater Contamination Map: Benzene(ug/L)");
    EXPECT_EQ(PlumeMaps::PageTitle(PlumeMap::Groundwater, 5), "20. Groundwater Contamination Map: TEH-D(ug/L)");
}

}  // namespace
}  // namespace strativa
