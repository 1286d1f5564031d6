/*
 * Tests the soil gas map in four parts: grouping chemical maxima into source locations and
 * selecting them by tick boxes, the extents boxes and the full view, the Plot that interpolates a
 * grid and traces one target level, and the DXF writer. The source and view tests build their
 * inputs by hand and run tables of cases. The Plot tests share one Project, loaded from the map
 * site and recomputed once per suite, and they read the contour data from it on each call. The DXF
 * tests compare written entities string for string against a hand-made plot, and one test also
 * writes a file and its expected entity counts for an outside check.
 */
#include "contour/gridinterp.h"
#include "maps/common/contourtrace.h"
#include "maps/common/dxfentitytext.h"
#include "maps/common/dxfwriter.h"
#include "maps/plume/plumedata.h"
#include "maps/plume/soilgasdxf.h"
#include "maps/plume/soilgasplot.h"
#include "maps/plume/soilgassources.h"
#include "model/constants.h"
#include "model/project.h"
#include "processing/deriveddata.h"
#include "processing/pipeline.h"
#include "runtime/random.h"
#include "support/mapsite.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QList>
#include <QTemporaryDir>
#include <map>
#include <string>
#include <vector>

namespace strativa {

// Found by gtest in this namespace, so a failed EXPECT_EQ on an extents box prints its fields
// rather than raw bytes.
inline void PrintTo(const ExtentsRecord& r, std::ostream* os)
{
    *os << "{Present " << r.Present << ", x " << r.MinX << ".." << r.MaxX << ", y " << r.MinY << ".." << r.MaxY << "}";
}

// The same for a source location record, so whole-list comparisons show label, bits, place and
// selection.
inline void PrintTo(const SourceLocationRecord& r, std::ostream* os)
{
    *os << "{" << r.Label.toStdString() << " bits " << r.ChemBits << " at (" << r.X << ", " << r.Y << ") selected "
        << r.Selected << "}";
}

namespace {

using SoilGasMap::SoilGasPlot;
using SoilGasMap::SoilGasPoint;
using SoilGasSources::SourceTicks;

// --- Source locations ------------------------------------------------------------------

struct Place {
    // A map position in feet, used both for chemical maxima and for hand-made contour vertices.
    float x, y;
};

// Maxima of chemicals 1..6; a chemical without one is left out.
SourceMaxima Maxima(std::initializer_list<std::pair<int, Place>> maxima)
{
    // `{}` leaves every entry unset, so any chemical not named in the list stays without a
    // maximum.
    SourceMaxima out{};
    for (const auto& [chem, place] : maxima)
        out[static_cast<std::size_t>(chem - 1)] = {true, place.x, place.y};
    return out;
}

// Copies the 1-based list (1..UBound) into a vector so a whole list compares in one EXPECT_EQ. An
// empty list gives an empty vector.
std::vector<SourceLocationRecord> Records(const SourceList& list)
{
    std::vector<SourceLocationRecord> records;
    for (int k = 1; k <= list.UBound(); ++k)
        records.push_back(list[k]);
    return records;
}

// An expected record. Bit chem-1 of bits marks each chemical at the location, so B and T give 1 +
// 2 = 3.
SourceLocationRecord Location(std::int32_t bits, float x, float y, const char* label, std::int32_t selected = 0)
{
    return {bits, x, y, QString::fromLatin1(label), selected};
}

// A later chemical joins a location only when it lies strictly within 1 ft of the location's
// first maximum; the location keeps that first maximum's place.
TEST(SoilGasSourcesTest, MaximaWithinOneFootOfTheFirstShareOneLocation)
{
    // Traced first case: B is at 0. T at 0.8 is under 1 ft from B, so it joins B's location and
    // makes bits 3. E at 1.6 is measured against B, the location's first maximum, not against T,
    // so E starts a new location with bit 4. In the fourth case X at (0, 0.99) joins B (1 + 8 =
    // 9), and E at 100.5 joins T at 100 (2 + 4 = 6).
    const struct {
        const char* what;
        SourceMaxima maxima;
        const char* prefix;
        std::vector<SourceLocationRecord> locations;
    } cases[] = {
        {"a chain: E is 0.8 ft from T but 1.6 ft from B",
         Maxima({{1, {0, 0}}, {2, {0.8f, 0}}, {3, {1.6f, 0}}}),
         "GWS:",
         {Location(3, 0, 0, "GWS:B,T"), Location(4, 1.6f, 0, "GWS:E")}},
        {"exactly 1.0 ft apart: two locations",
         Maxima({{1, {10, 20}}, {2, {10, 21}}}),
         "SS:",
         {Location(1, 10, 20, "SS:B"), Location(2, 10, 21, "SS:T")}},
        {"chemicals without a maximum skipped; a later one joins an earlier one",
         Maxima({{2, {5, 5}}, {4, {40, 40}}, {6, {5.5f, 5.5f}}}),
         "SS:",
         {Location(2 + 32, 5, 5, "SS:T,TEH-WO"), Location(8, 40, 40, "SS:X")}},
        {"a location taken once: X joins B, E joins T",
         Maxima({{1, {0, 0}}, {2, {100, 0}}, {3, {100.5f, 0}}, {4, {0, 0.99f}}, {5, {-50, 0}}}),
         "GWS:",
         {Location(1 + 8, 0, 0, "GWS:B,X"), Location(2 + 4, 100, 0, "GWS:T,E"), Location(16, -50, 0, "GWS:TEH-D")}},
        {"all six at one place",
         Maxima({{1, {7, 7}}, {2, {7, 7}}, {3, {7, 7}}, {4, {7, 7}}, {5, {7, 7}}, {6, {7, 7}}}),
         "GWS:",
         {Location(63, 7, 7, "GWS:B,T,E,X,TEH-D,TEH-WO")}},
        {"no maximum at all", SourceMaxima{}, "SS:", {}},
    };
    // Every case uses the same short-name table, so labels read as the prefix followed by names
    // joined with commas, in chemical order.
    for (const auto& c : cases) {
        const SourceList list =
            SoilGasSources::BuildSourceList(c.maxima, QString::fromLatin1(c.prefix), Consts().ChemShortNames);
        EXPECT_EQ(Records(list), c.locations) << c.what;
    }
}

// Any ticked chemical of a location selects it; a new tick set replaces the old selection.
TEST(SoilGasSourcesTest, ALocationIsSelectedWhenAnyOfItsChemicalsIsTicked)
{
    // Two locations: "B,T" at 0 and "E" at 1.6, as traced in the grouping test above.
    SourceList list = SoilGasSources::BuildSourceList(Maxima({{1, {0, 0}}, {2, {0.8f, 0}}, {3, {1.6f, 0}}}),
                                                      QStringLiteral("GWS:"), Consts().ChemShortNames);
    ASSERT_EQ(list.UBound(), 2);
    // The cases run in order on the same list. "E alone" must therefore unselect the first
    // location that "T alone" selected, because each call replaces the previous selection instead
    // of adding to it.
    const struct {
        const char* what;
        SourceTicks ticks;
        std::int32_t first, second;
    } cases[] = {
        {"T alone selects B,T", {false, true, false, false, false, false}, 1, 0},
        {"E alone", {false, false, true, false, false, false}, 0, 1},
        {"B and E", {true, false, true, false, false, false}, 1, 1},
        {"X has no location", {false, false, false, true, false, false}, 0, 0},
        {"nothing ticked clears the last selection", {}, 0, 0},
    };
    for (const auto& c : cases) {
        SoilGasSources::UpdateSourceSelection(list, c.ticks);
        EXPECT_EQ(list[1].Selected, c.first) << c.what;
        EXPECT_EQ(list[2].Selected, c.second) << c.what;
    }
}

// The box takes the ticked chemicals' own maxima, not the place of the location that shows
// them.
TEST(SoilGasSourcesTest, SourceExtentsSpanTheTickedChemicalsOwnMaxima)
{
    // Groundwater has B, T and E; soil has B and TEH-WO. A short tick list leaves the later boxes
    // unticked.
    const SourceMaxima gw = Maxima({{1, {0, 0}}, {2, {0.8f, 0.5f}}, {3, {40, -10}}});
    const SourceMaxima soil = Maxima({{1, {-20, 30}}, {6, {0.5f, 0.5f}}});
    const SourceTicks none{};
    // "Both media" traced: groundwater E at (40, -10) and soil B at (-20, 30) give x -20..40 and y
    // -10..30. In "ticked without data" no ticked chemical has a maximum, so the box stays empty
    // (Present 0).
    const struct {
        const char* what;
        SourceTicks gwTicks, soilTicks;
        ExtentsRecord box;
    } cases[] = {
        {"T grouped under B: T's own place", {false, true}, none, {1, 0.8f, 0.8f, 0.5f, 0.5f}},
        {"both media", {false, false, true}, {true}, {1, -20, 40, -10, 30}},
        {"ticked without data", {false, false, false, true, true, true}, {false, true, true, true, true}, {}},
        {"soil only", none, {false, false, false, false, false, true}, {1, 0.5f, 0.5f, 0.5f, 0.5f}},
        {"nothing ticked", none, none, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SoilGasSources::ComputeSourceExtents(c.gwTicks, gw, c.soilTicks, soil), c.box) << c.what;
}

// Box i reads bit i-1 of the stored mask. For example, 21 = 1 + 4 + 16 ticks boxes 1, 3 and 5.
TEST(SoilGasSourcesTest, MaskBitIOfBoxI)
{
    const struct {
        std::int32_t mask;
        SourceTicks ticks;
        std::int32_t stored;
    } cases[] = {
        {0, {}, 0},
        {1, {true}, 1},
        {32, {false, false, false, false, false, true}, 32},
        {1 + 4 + 16, {true, false, true, false, true, false}, 21},
        {63, {true, true, true, true, true, true}, 63},
        {64 + 2, {false, true}, 2},  // a bit past the six boxes is dropped
        {-1, {true, true, true, true, true, true}, 63},
    };
    // Each mask is checked both ways. Writing the ticks back keeps only the six low bits, so 66
    // stores 2 and -1 (all bits set) stores 63.
    for (const auto& c : cases) {
        EXPECT_EQ(SoilGasSources::TicksOfMask(c.mask), c.ticks) << c.mask;
        EXPECT_EQ(SoilGasSources::MaskOfTicks(c.ticks), c.stored) << c.mask;
    }
}

// The soil gas map's full view: data, contour and sources (entries 1..5); a side under 50 ft
// becomes exactly 50 ft about its middle, a wider one stays as it is.
TEST(SoilGasFullViewTest, NarrowSidesBecomeFiftyFeetAboutTheirMiddle)
{
    // "49 ft about its middle" traced: x 0..49 has its middle at 24.5, so it widens to -0.5..49.5.
    // In the joined case y runs 0..20 across data, contour and source; 20 ft is under 50, so it
    // becomes 10 ± 25 = -15..35, while x 90..300 stays as it is.
    const ExtentsRecord none{};
    const struct {
        const char* what;
        ExtentsRecord data, contour, sources;
        ExtentsRecord view;
    } cases[] = {
        {"nothing present", none, none, none, {0, 0, 50, 0, 50}},
        {"one location: a 50 ft square about it", {1, 100, 100, 200, 200}, none, none, {1, 75, 125, 175, 225}},
        {"30 ft across, 200 ft high", {1, 100, 130, 0, 200}, none, none, {1, 90, 140, 0, 200}},
        {"exactly 50 ft stays", {1, 0, 50, 10, 60}, none, none, {1, 0, 50, 10, 60}},
        {"49 ft about its middle", {1, 0, 49, -49, 0}, none, none, {1, -0.5f, 49.5f, -49.5f, 0.5f}},
        {"data, contour and a source joined",
         {1, 100, 200, 0, 10},
         {1, 90, 150, 5, 20},
         {1, 300, 300, 15, 15},
         {1, 90, 300, -15, 35}},
        {"a source alone", none, none, {1, -10, -10, 40, 40}, {1, -35, 15, 15, 65}},
    };
    for (const auto& c : cases) {
        ExtentsList list;
        list[SoilGasMap::kDataExtents] = c.data;
        list[SoilGasMap::kContourExtents] = c.contour;
        list[SoilGasMap::kSourceExtents] = c.sources;
        // If the full-view entry were read, the ±9000 box would swallow every result, so the
        // expected boxes show that only the listed entries are joined.
        list[kFullExtents] = {1, -9000, 9000, -9000, 9000};  // the view before: not joined
        EXPECT_EQ(MapExtents::FullView(list, {1, 2, 3, 4, 5}, MapExtents::NarrowSides::CentredTo50Feet), c.view)
            << c.what;
    }
}

// --- The Plot on the map site -------------------------------------------------------------

// The map site's soil gas: benzene 720,000 at SG-1 (165, 230), under the 600,000 target
// elsewhere; toluene at most 950,000 against 9,250,000.
class SoilGasPlotTest : public ::testing::Test {
protected:
    // One Project serves every test in the suite, so no test may change it. The floor test works
    // on its own copy instead. The LUST number is set so the DXF site line has text to show.
    static void SetUpTestSuite()
    {
        project_ = new Project;
        project_->site = test::MapSite();
        project_->site.SiteInfo.LustNumber = QStringLiteral("LUST-1234");
        ASSERT_TRUE(Processing::RecomputeAfterLoad(*project_).empty());
    }
    static void TearDownTestSuite()
    {
        delete project_;
        project_ = nullptr;
    }

    // Returned by value, so each test can change a status or a target level on its own copy
    // without touching another test's data.
    static MapDataSets Sets()
    {
        return PlumeMaps::GetSoilGasContourData(project_->derived, Consts().SoilGasTargetLevels);
    }

    // Over the four northern points SG-1, SG-2, SG-3 and SG-5: x 100..200, y 200..300.
    static ScreenPlot::RangeTexts Range(const char* dx = "30", const char* dy = "10")
    {
        // The first four texts bound x 100..200 and y 200..300. The last two are the grid spacings
        // as typed, which the Plot may rewrite.
        return {QStringLiteral("100"), QStringLiteral("200"),   QStringLiteral("200"),
                QStringLiteral("300"), QString::fromLatin1(dx), QString::fromLatin1(dy)};
    }

    // What one Plot leaves behind: the plot state, the range texts as rewritten, the interpolation
    // grid and the contour box.
    struct Run {
        SoilGasPlot plot;
        ScreenPlot::RangeTexts texts;
        InterpolationGrid grid;
        ExtentsRecord contour;
    };

    // The plot argument lets a test start from an earlier drawn Plot, to check what a refusal
    // clears.
    static Run Plot(int chem, const MapDataSets& sets, SoilGasPlot plot = {})
    {
        Run r;
        r.plot = std::move(plot);
        r.texts = Range();
        // Seeded non-empty so a test can tell whether the Plot replaced the box, cleared it, or
        // left it alone.
        r.contour = {1, -1, 1, -1, 1};  // a box left from an earlier Plot
        RandomGenerator random;
        SoilGasMap::ContourSoilGas(chem, sets, r.texts, r.grid, r.plot, r.contour, random);
        return r;
    }

    static Project* project_;
};

Project* SoilGasPlotTest::project_ = nullptr;

TEST_F(SoilGasPlotTest, BenzeneIsTracedAtItsTargetLevel)
{
    const MapDataSets sets = Sets();
    // The map site's benzene maximum and target; the level text and the refusal cases below rely
    // on both.
    ASSERT_EQ(sets.ChemStatus[1].MaxValue, 720000.0f);
    ASSERT_EQ(sets.ChemStatus[1].TargetLevel, 600000.0f);
    const Run r = Plot(1, sets);

    EXPECT_EQ(r.plot.PlottedChem, 1);
    ASSERT_EQ(r.plot.ContourDrawn, 1) << r.plot.PlotStatusText.toStdString();
    EXPECT_EQ(r.plot.PlotStatusText, QString());
    EXPECT_EQ(r.plot.LevelText, QStringLiteral("600,000."));
    // 100 ft at 30 ft: 3 intervals of 33.3 ft; the y spacing fits as typed.
    EXPECT_EQ(r.texts.DX, QStringLiteral("33.33333"));
    EXPECT_EQ(r.texts.DY, QStringLiteral("10"));
    EXPECT_EQ(r.texts.MinX, QStringLiteral("100"));
    EXPECT_EQ(r.grid.NumIntervalsX, 3);
    // In y, 300 - 200 = 100 ft at 10 ft gives exactly 10 intervals, so DY stays "10".
    EXPECT_EQ(r.grid.NumIntervalsY, 10);

    // The level traced on the grid interpolated, its box from its vertices, and one page
    // label vertex per line.
    MapContouring::TraceWork work;
    ContourLevel alone;
    // The level is traced again on the Plot's own surface grid with 3 by 10 intervals. The Plot's
    // level must match this trace line for line and vertex for vertex.
    MapContouring::TraceLevel(r.plot.SurfaceGrid, 3, 10, 600000.0f, work, alone);
    ASSERT_GT(alone.NumLines, 0);
    ASSERT_EQ(r.plot.Level.NumLines, alone.NumLines);
    ExtentsRecord vertices;
    // Lines and points are counted from 1.
    for (int l = 1; l <= alone.NumLines; ++l) {
        ASSERT_EQ(r.plot.Level.Lines[l].NumPoints, alone.Lines[l].NumPoints);
        for (int k = 1; k <= alone.Lines[l].NumPoints; ++k) {
            EXPECT_EQ(r.plot.Level.Lines[l].X[k], alone.Lines[l].X[k]);
            EXPECT_EQ(r.plot.Level.Lines[l].Y[k], alone.Lines[l].Y[k]);
            MapExtents::TakePoint(vertices, alone.Lines[l].X[k], alone.Lines[l].Y[k]);
        }
        // Each line's label vertex must be one of that line's own points.
        EXPECT_GE(r.plot.PageLabelVertex[l], 1);
        EXPECT_LE(r.plot.PageLabelVertex[l], alone.Lines[l].NumPoints);
    }
    EXPECT_EQ(r.plot.PageLabelVertex.UBound(), alone.NumLines);
    // The seeded {-1..1} box must be replaced by the box around exactly the traced vertices.
    EXPECT_EQ(r.contour, vertices);
}

// Each refusal names its reason; up to the maximum check nothing is read or interpolated,
// and a refusal clears what an earlier Plot traced.
TEST_F(SoilGasPlotTest, RefusalsNameTheirReasonAndClearTheLastContour)
{
    const MapDataSets sets = Sets();
    // A Plot with benzene traced. Each refusal below starts from it, so a refusal has something to
    // clear.
    const SoilGasPlot drawn = Plot(1, sets).plot;
    ASSERT_EQ(drawn.ContourDrawn, 1);

    // Each copy differs from the loaded data in one field only.
    MapDataSets tooFew = sets, noPoint = sets, below = sets, above = sets, atMaximum = sets;
    tooFew.ChemStatus[1].Status = MapData::kTooFewPoints;
    noPoint.ChemStatus[1].Status = MapData::kNoPoint;
    // The grid interpolates from about 592,000 to 715,000.
    below.ChemStatus[1].TargetLevel = 300000;
    above.ChemStatus[1].TargetLevel = 716000;
    atMaximum.ChemStatus[1].TargetLevel = 720000;
    // When interpolated is false the refusal comes before any grid work, so DX keeps the typed
    // "30" and the grid has 0 intervals. When it is true the grid is built first and its range
    // refuses the level. At 720,000 the measured-maximum check passes, but the grid tops out near
    // 715,000.
    const struct {
        const char* what;
        int chem;
        const MapDataSets* sets;
        QString text;
        bool interpolated;
    } cases[] = {
        {"toluene under its target", 2, &sets, "maximum measured value < target level", false},
        {"1 or 2 points", 1, &tooFew, "< 3 data points for chemical", false},
        {"no point", 1, &noPoint, "< 3 data points for chemical", false},
        {"level under the grid", 1, &below, "300,000. (ug/m3) less than minimum interpolated value.", true},
        {"level over the grid", 1, &above, "716,000. (ug/m3) greater than maximum interpolated value.", true},
        {"a maximum equal to the level goes on", 1, &atMaximum,
         "720,000. (ug/m3) greater than maximum interpolated value.", true},
    };
    // Every refusal keeps the chosen chemical but leaves no lines, no label vertices and an empty
    // contour box.
    for (const auto& c : cases) {
        const Run r = Plot(c.chem, *c.sets, drawn);
        EXPECT_EQ(r.plot.PlottedChem, c.chem) << c.what;
        EXPECT_EQ(r.plot.ContourDrawn, 0) << c.what;
        EXPECT_EQ(r.plot.PlotStatusText, c.text) << c.what;
        EXPECT_EQ(r.plot.Level.NumLines, 0) << c.what;
        EXPECT_EQ(r.plot.PageLabelVertex.UBound(), 0) << c.what;
        EXPECT_EQ(r.contour, ExtentsRecord{}) << c.what;
        EXPECT_EQ(r.texts.DX, c.interpolated ? QStringLiteral("33.33333") : QStringLiteral("30")) << c.what;
        EXPECT_EQ(r.grid.NumIntervalsX, c.interpolated ? 3 : 0) << c.what;
    }
    // Toluene's 950,000 maximum is under this 9,250,000 target; its level text still takes
    // separators and a trailing point.
    const Run toluene = Plot(2, sets);
    EXPECT_EQ(toluene.plot.LevelText, QStringLiteral("9,250,000."));
}

// The interpolated range's ends are traced, not refused; at the grid's maximum the trace
// finds no line, so the Plot counts as drawn with no contour box.
TEST_F(SoilGasPlotTest, LevelsAtTheInterpolatedEndsAreTraced)
{
    const MapDataSets sets = Sets();
    float zmin = 0, zmax = 0;
    // The exact ends of the grid a benzene Plot interpolates, used as target levels below.
    Contour::GetGridMinMax(Plot(1, sets).plot.SurfaceGrid, zmin, zmax);
    const struct {
        const char* what;
        float level;
        bool lines;
    } cases[] = {{"the minimum", zmin, true}, {"the maximum", zmax, false}};
    for (const auto& c : cases) {
        MapDataSets at = sets;
        at.ChemStatus[1].TargetLevel = c.level;
        const Run r = Plot(1, at);
        EXPECT_EQ(r.plot.ContourDrawn, 1) << c.what;
        EXPECT_EQ(r.plot.PlotStatusText, QString()) << c.what;
        EXPECT_EQ(r.plot.Level.NumLines > 0, c.lines) << c.what;
        // The contour box is present only when the trace found at least one line.
        EXPECT_EQ(r.contour.Present, c.lines ? 1 : 0) << c.what;
    }
}

// A benzene value between the floor and the target enters the fit as it is; a smaller one
// enters at the floor.
TEST_F(SoilGasPlotTest, ValuesUnderTheFloorEnterTheFitAtTheFloor)
{
    // A copy of the shared site, so changing its samples leaves the suite's Project unchanged.
    Project p;
    p.site = project_->site;
    for (int i = 1; i <= p.site.NumSoilGasSamples; ++i) {
        SoilGasSample& s = p.site.SoilGasSamples[i];
        // 598,000 lies between the floor and the 600,000 target, so it enters unchanged. 10 lies
        // under the floor, so it enters at the floor.
        if (s.SampleID == QStringLiteral("SG-2")) s.ConcValue[1] = 598000;
        if (s.SampleID == QStringLiteral("SG-5")) s.ConcValue[1] = 10;
    }
    ASSERT_TRUE(Processing::RecomputeAfterLoad(p).empty());
    const ContourDataSet& set = p.derived.SoilGasContourData[1];
    std::map<QString, float> floored;
    for (int i = 1; i <= set.Count; ++i)
        floored[set.Label[i]] = set.FlooredValue[i];
    EXPECT_EQ(floored[QStringLiteral("SG-1")], 720000.0f);
    EXPECT_EQ(floored[QStringLiteral("SG-2")], 598000.0f);
    // SG-3 is left as loaded and also enters at 597,000.
    EXPECT_EQ(floored[QStringLiteral("SG-3")], 597000.0f);
    EXPECT_EQ(floored[QStringLiteral("SG-5")], 597000.0f);
}

// --- The DXF file -------------------------------------------------------------------------

using test::dxf::Counts;
using test::dxf::Entities;
using test::dxf::FileOf;
using test::dxf::Joined;

// A closed line and an open one at the benzene target.
SoilGasPlot HandPlot()
{
    SoilGasPlot plot;
    plot.PlottedChem = 1;
    plot.ContourDrawn = 1;
    plot.LevelText = QStringLiteral("600,000.");
    // The first line is closed (its first point is repeated at the end); the second is an open
    // two-point line with fractional values, which exercise number formatting.
    const std::vector<std::vector<Place>> lines = {{{10, 20}, {30, 20}, {20, 40}, {10, 20}},
                                                   {{0.5f, -1.25f}, {100, 7}}};
    plot.Level.NumLines = 2;
    // Arrays are resized to n elements and indexed from 1, as the loops below use them.
    plot.Level.Lines.Redim(2);
    for (int l = 1; l <= 2; ++l) {
        const std::vector<Place>& points = lines[static_cast<std::size_t>(l - 1)];
        ContourLine& line = plot.Level.Lines[l];
        line.NumPoints = static_cast<std::int16_t>(points.size());
        line.X.Redim(line.NumPoints);
        line.Y.Redim(line.NumPoints);
        for (int k = 1; k <= line.NumPoints; ++k) {
            line.X[k] = points[static_cast<std::size_t>(k - 1)].x;
            line.Y[k] = points[static_cast<std::size_t>(k - 1)].y;
        }
    }
    return plot;
}

// Sized to the record count and filled from index 1, the list's first element.
SourceList ListOf(const std::vector<SourceLocationRecord>& records)
{
    SourceList list(static_cast<int>(records.size()));
    for (std::size_t k = 0; k < records.size(); ++k)
        list[static_cast<int>(k) + 1] = records[k];
    return list;
}

SiteData LustSite()
{
    SiteData site;
    site.SiteInfo.LustNumber = QStringLiteral("LUST-1234");
    return site;
}

// The second title line: the version tag, then the LUST number that LustSite sets.
std::string SiteLine()
{
    return (Consts().VersionTag + QStringLiteral(", LUST-1234")).toStdString();
}

// Concentrations are given as text. The expected labels show "720000" written as "720,000.",
// "<500" as "<500." and "N" kept as it is.
const std::vector<SoilGasPoint> kPoints = {
    {165, 230, QStringLiteral("SG-1"), QStringLiteral("720000")},
    {-5.5f, 0.25f, QStringLiteral("SG-4"), QStringLiteral("N")},
    {300, 320, QStringLiteral("SG-6"), QStringLiteral("<500")},
};

// The groundwater list has one location not selected; the soil list one selected.
const SourceList kGW = ListOf(
    {Location(3, 150, 200, "GWS:B,T", 1), Location(4, 1.5f, 2, "GWS:E", 0), Location(16, -20, 0.75f, "GWS:TEH-D", 1)});
// One soil location, selected, so it is written whenever soil sources are printed.
const SourceList kSoil = ListOf({Location(1, 12, 34, "SS:B", 1)});

// Each string is one entity, its DXF group codes and values joined by '|': 8 is the layer, 10, 20
// and 30 are x, y and z, and 66 marks that vertices follow. Non-negative numbers get a leading
// space and no leading zero (" .5"); negatives start with the sign ("-1.25").
const std::vector<std::string> kLines = {
    "POLYLINE| 8 |sv_contours|66|   1| 10 | 0 | 20 | 0 | 30 | 0 ",
    "VERTEX| 8 |sv_contours| 10 | 10 | 20 | 20 | 30 | 0 ",
    "VERTEX| 8 |sv_contours| 10 | 30 | 20 | 20 | 30 | 0 ",
    "VERTEX| 8 |sv_contours| 10 | 20 | 20 | 40 | 30 | 0 ",
    "VERTEX| 8 |sv_contours| 10 | 10 | 20 | 20 | 30 | 0 ",
    "SEQEND| 8 |0",
    "POLYLINE| 8 |sv_contours|66|   1| 10 | 0 | 20 | 0 | 30 | 0 ",
    "VERTEX| 8 |sv_contours| 10 | .5 | 20 |-1.25 | 30 | 0 ",
    "VERTEX| 8 |sv_contours| 10 | 100 | 20 | 7 | 30 | 0 ",
    "SEQEND| 8 |0",
};

// All point circles (radius .5 under code 40) come before all labels. Each label, 7 high, reads
// ID(concentration).
const std::vector<std::string> kLocations = {
    "CIRCLE| 8 |sv_point| 10 | 165 | 20 | 230 | 30 | 0 | 40 | .5 ",
    "CIRCLE| 8 |sv_point| 10 |-5.5 | 20 | .25 | 30 | 0 | 40 | .5 ",
    "CIRCLE| 8 |sv_point| 10 | 300 | 20 | 320 | 30 | 0 | 40 | .5 ",
    "TEXT| 8 |sv_mwtext| 10 | 165 | 20 | 230 | 30 | 0 | 40 | 7 | 1 |SG-1(720,000.)",
    "TEXT| 8 |sv_mwtext| 10 |-5.5 | 20 | .25 | 30 | 0 | 40 | 7 | 1 |SG-4(N)",
    "TEXT| 8 |sv_mwtext| 10 | 300 | 20 | 320 | 30 | 0 | 40 | 7 | 1 |SG-6(<500.)",
};

// Only the two selected groundwater locations appear; "GWS:E" is unselected and is not written.
const std::vector<std::string> kGWSources = {
    "CIRCLE| 8 |sv_point| 10 | 150 | 20 | 200 | 30 | 0 | 40 | .5 ",
    "CIRCLE| 8 |sv_point| 10 |-20 | 20 | .75 | 30 | 0 | 40 | .5 ",
    "TEXT| 8 |sv_mwtext| 10 | 150 | 20 | 200 | 30 | 0 | 40 | 7 | 1 |GWS:B,T",
    "TEXT| 8 |sv_mwtext| 10 |-20 | 20 | .75 | 30 | 0 | 40 | 7 | 1 |GWS:TEH-D",
};

const std::vector<std::string> kSoilSources = {
    "CIRCLE| 8 |sv_point| 10 | 12 | 20 | 34 | 30 | 0 | 40 | .5 ",
    "TEXT| 8 |sv_mwtext| 10 | 12 | 20 | 34 | 30 | 0 | 40 | 7 | 1 |SS:B",
};

// At 1 inch = 100 feet: the location and source labels and the titles 7 high, the level
// labels 5.5; the title at (50, 350), the site line at (50, 340).
TEST(SoilGasDxfTest, DrawnMapAtOneInchToAHundredFeet)
{
    DxfWriter dxf;
    // The entity order expected below is: contour lines, point circles and labels, level labels at
    // each line's first vertex here, groundwater sources, soil sources, then the two titles.
    SoilGasMap::WriteDXFEntities(dxf, HandPlot(), QStringLiteral("Benzene"), kPoints, kGW, kSoil, {true, true},
                                 LustSite(), 100);
    const std::vector<std::string> expected = Joined({
        kLines,
        kLocations,
        {
            "TEXT| 8 |sv_context| 10 | 10 | 20 | 20 | 30 | 0 | 40 | 5.5 | 1 |600,000.",
            "TEXT| 8 |sv_context| 10 | .5 | 20 |-1.25 | 30 | 0 | 40 | 5.5 | 1 |600,000.",
        },
        kGWSources,
        kSoilSources,
        {
            "TEXT| 8 |sv_gencontitles| 10 | 50 | 20 | 350 | 30 | 0 | 40 | 7 | 1 |Soil Gas Contours: Benzene(ug/m3)",
            "TEXT| 8 |sv_gencontitles| 10 | 50 | 20 | 340 | 30 | 0 | 40 | 7 | 1 |" + SiteLine(),
        },
    });
    EXPECT_EQ(Entities(dxf.FileBytes()), expected);
    // Beyond the entity list, the whole byte stream must match FileOf's rendering of the same
    // entities.
    EXPECT_EQ(dxf.FileBytes(), FileOf(expected));
}

// No contour: no lines and no level labels, whatever the Plot kept of them, and the refusal
// 3 inches left of the title and 0.3 inch under it.
TEST(SoilGasDxfTest, RefusedMapWritesTheRefusalAndOnlyTheSourcesToPrint)
{
    // The hand-made lines are kept while ContourDrawn is 0, so the missing lines and level labels
    // show that the writer checks ContourDrawn.
    SoilGasPlot plot = HandPlot();
    plot.PlottedChem = 2;
    plot.ContourDrawn = 0;
    plot.PlotStatusText = QStringLiteral("maximum measured value < target level");
    const std::string title =
        "TEXT| 8 |sv_gencontitles| 10 | 50 | 20 | 350 | 30 | 0 | 40 | 7 | 1 |Soil Gas Contours: Toluene(ug/m3)";
    // At 1 inch = 100 ft: 3 inches left of the title at x 50 gives 50 - 300 = -250, and 0.3 inch
    // under y 350 gives 320.
    const std::string refusal =
        "TEXT| 8 |sv_noplotlist| 10 |-250 | 20 | 320 | 30 | 0 | 40 | 7 | 1 |maximum measured value < target level";
    const std::string site = "TEXT| 8 |sv_gencontitles| 10 | 50 | 20 | 340 | 30 | 0 | 40 | 7 | 1 |" + SiteLine();
    const struct {
        const char* what;
        SoilGasMap::SourcePrinting printing;
        std::vector<std::string> sources;
    } cases[] = {
        {"groundwater sources only", {true, false}, kGWSources},
        {"soil sources only", {false, true}, kSoilSources},
        {"no sources", {false, false}, {}},
    };
    for (const auto& c : cases) {
        DxfWriter dxf;
        SoilGasMap::WriteDXFEntities(dxf, plot, QStringLiteral("Toluene"), kPoints, kGW, kSoil, c.printing, LustSite(),
                                     100);
        EXPECT_EQ(Entities(dxf.FileBytes()), Joined({kLocations, c.sources, {title, site, refusal}})) << c.what;
    }
}

// The map site's benzene map with every source ticked, written to a file that the build's
// ezdxf check reads (soilgas_dxf_ezdxf_audit): to STRATIVA_SOILGAS_DXF_DIR when that is set,
// with the counts that check expects beside it; to a temporary folder otherwise.
TEST_F(SoilGasPlotTest, BenzeneMapFileHoldsWhatThePlotHolds)
{
    // The full path: map site, derived data, benzene Plot, then the writer at 1 inch = 50 ft.
    const Run r = Plot(1, Sets());
    ASSERT_EQ(r.plot.ContourDrawn, 1);
    const DerivedData& d = project_->derived;
    std::vector<SoilGasPoint> points;
    // One point per soil gas location, taken from its benzene values (Values[1]).
    for (int i = 1; i <= d.NumSoilGasLocations; ++i) {
        const SoilGasLocationValue& v = d.SoilGasLocationValues[i].Values[1];
        points.push_back({v.X, v.Y, v.SampleID, v.ConcText});
    }
    ASSERT_EQ(points.size(), 6u);
    const SourceTicks all{true, true, true, true, true, true};
    SourceList gw =
        SoilGasSources::BuildSourceList(GWSourceMaxima(d.GWMaxima), QStringLiteral("GWS:"), Consts().ChemShortNames);
    SourceList soil =
        SoilGasSources::BuildSourceList(SoilSourceMaxima(d.SoilMaxima), QStringLiteral("SS:"), Consts().ChemShortNames);
    // Every chemical is ticked, so every location in both lists is selected and written.
    SoilGasSources::UpdateSourceSelection(gw, all);
    SoilGasSources::UpdateSourceSelection(soil, all);
    ASSERT_GE(gw.UBound(), 1);
    ASSERT_GE(soil.UBound(), 1);

    DxfWriter dxf;
    SoilGasMap::WriteDXFEntities(dxf, r.plot, QStringLiteral("Benzene"), points, gw, soil, {true, true}, project_->site,
                                 50);
    int vertices = 0;
    for (int l = 1; l <= r.plot.Level.NumLines; ++l)
        vertices += r.plot.Level.Lines[l].NumPoints;
    const int lines = r.plot.Level.NumLines;
    // Each of the six points and each source location is drawn as one circle and one label.
    const int marks = 6 + gw.UBound() + soil.UBound();
    // Keys read TYPE@layer; each contour line is one POLYLINE, its VERTEX entities, one SEQEND on
    // layer 0 and one level label.
    const std::map<std::string, int> expected = {
        {"POLYLINE@sv_contours", lines}, {"VERTEX@sv_contours", vertices}, {"SEQEND@0", lines},
        {"CIRCLE@sv_point", marks},      {"TEXT@sv_mwtext", marks},        {"TEXT@sv_context", lines},
        {"TEXT@sv_gencontitles", 2},
    };
    EXPECT_EQ(Counts(dxf.FileBytes()), expected);

    // Removed with its contents when the test ends, so without the variable nothing is left
    // behind.
    QTemporaryDir temporary;
    const QString outDir = qEnvironmentVariableIsEmpty("STRATIVA_SOILGAS_DXF_DIR")
                               ? temporary.path()
                               : qEnvironmentVariable("STRATIVA_SOILGAS_DXF_DIR");
    const QDir dir(outDir);
    const DxfResult written = dxf.WriteDXFFile(dir.filePath(QStringLiteral("soil_gas_benzene.dxf")));
    ASSERT_TRUE(written.Written()) << written.number << " " << written.description.toStdString();
    QByteArray counts;
    for (const auto& [key, count] : expected) {
        // The counts file names SEQEND without its layer, and every other key as it is.
        const QByteArray name = key == "SEQEND@0" ? QByteArray("SEQEND") : QByteArray::fromStdString(key);
        counts += name + "=" + QByteArray::number(count) + "\n";
    }
    counts += "LAYERS=sv_contours,sv_point,sv_mwtext,sv_context,sv_gencontitles\n";
    QFile file(dir.filePath(QStringLiteral("soil_gas_benzene.counts")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // A short write fails here, so the outside check never reads a truncated counts file.
    ASSERT_EQ(file.write(counts), counts.size());
}

}  // namespace
}  // namespace strativa
