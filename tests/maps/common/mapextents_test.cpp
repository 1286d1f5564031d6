/*
 * Checks MapExtents, which keeps the boxes of what a map shows as ExtentsRecord entries in an
 * ExtentsList and derives views from them. An empty record has Present 0, minimums of 1e6 and
 * maximums of -1e6, so the first point taken sets both sides. FullView and TakeUnitedView join
 * only the present entries whose indexes are passed, and each widens an axis without enough width
 * by its own rule. RecordPlotExtents replaces one entry with the box of traced contour vertices
 * and puts the full view into entry 0.
 */
#include "maps/common/mapextents.h"

#include <gtest/gtest.h>

#include <vector>

namespace strativa {
namespace {

struct Box {
    std::int16_t present;
    float minX, maxX, minY, maxY;
};

ExtentsRecord Record(const Box& b)
{
    return {b.present, b.minX, b.maxX, b.minY, b.maxY};
}

void ExpectBox(const ExtentsRecord& r, const Box& b, const char* what)
{
    EXPECT_EQ(r.Present, b.present) << what;
    EXPECT_EQ(r.MinX, b.minX) << what;
    EXPECT_EQ(r.MaxX, b.maxX) << what;
    EXPECT_EQ(r.MinY, b.minY) << what;
    EXPECT_EQ(r.MaxY, b.maxY) << what;
}

// One level per inner list, one line per level, the vertices as (x, y) pairs.
VbArray<ContourLevel> Levels(const std::vector<std::vector<std::pair<float, float>>>& lines)
{
    // The array is used from index 1, so inner list i fills levels[i + 1]. An empty list gives a
    // level with no line, and the Redim to zero runs before the continue.
    VbArray<ContourLevel> levels(static_cast<int>(lines.size()));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        ContourLevel& level = levels[static_cast<long long>(i + 1)];
        level.NumLines = lines[i].empty() ? 0 : 1;
        level.Lines.Redim(level.NumLines);
        if (lines[i].empty()) continue;
        ContourLine& line = level.Lines[1];
        // The vertex count is stored as a 16-bit integer, so a line here can hold at most 32,767
        // vertices.
        line.NumPoints = static_cast<std::int16_t>(lines[i].size());
        line.X.Redim(line.NumPoints);
        line.Y.Redim(line.NumPoints);
        for (std::size_t k = 0; k < lines[i].size(); ++k) {
            line.X[static_cast<long long>(k + 1)] = lines[i][k].first;
            line.Y[static_cast<long long>(k + 1)] = lines[i][k].second;
        }
    }
    return levels;
}

// One point sets each minimum and maximum to itself; later points only push sides outward, never
// inward.
TEST(MapExtentsTest, PointsWidenTheEmptyStartOnlyOutwards)
{
    ExtentsRecord box;
    ExpectBox(box, {0, 1e6f, -1e6f, 1e6f, -1e6f}, "empty start");
    MapExtents::TakePoint(box, 10, -5);
    ExpectBox(box, {1, 10, 10, -5, -5}, "one point");
    MapExtents::TakePoint(box, 4, 2);
    MapExtents::TakePoint(box, 7, 0);  // inside: nothing moves
    ExpectBox(box, {1, 4, 10, -5, 2}, "three points");
}

// A side narrower than 1 ft becomes a 50 ft span from 25 ft below its minimum to 25 ft above it:
// 10..10.5 gives -15..35 and 20..20.9 gives -5..45. A side exactly 1 ft wide is kept. With nothing
// present the view is 0..50 on both axes with Present 0.
TEST(MapExtentsTest, FullViewJoinsThePresentEntriesAndWidensNarrowSides)
{
    const struct {
        const char* what;
        Box locations, contours;
        Box view;
    } cases[] = {
        {"nothing present: 0..50 square", {0, 1, 2, 3, 4}, {0, 5, 6, 7, 8}, {0, 0, 50, 0, 50}},
        {"union of both", {1, 0, 100, 10, 20}, {1, -5, 50, 15, 40}, {1, -5, 100, 10, 40}},
        {"absent entry adds nothing", {1, 0, 100, 10, 20}, {0, -500, 500, -500, 500}, {1, 0, 100, 10, 20}},
        {"one x: 25 ft either side of it", {1, 30, 30, 0, 80}, {0, 0, 0, 0, 0}, {1, 5, 55, 0, 80}},
        {"both sides under 1 ft", {1, 10, 10.5f, 20, 20.9f}, {0, 0, 0, 0, 0}, {1, -15, 35, -5, 45}},
        {"exactly 1 ft stays", {1, 10, 11, 20, 21}, {0, 0, 0, 0, 0}, {1, 10, 11, 20, 21}},
    };
    for (const auto& c : cases) {
        ExtentsList list;
        list[3] = Record(c.locations);
        list[2] = Record(c.contours);
        list[1] = Record({1, -9000, 9000, -9000, 9000});  // not asked for
        ExpectBox(MapExtents::FullView(list, {2, 3}), c.view, c.what);
    }
}

TEST(MapExtentsTest, PlotExtentsFromTracedVertices)
{
    ExtentsList list;
    list[1] = Record({1, 0, 200, 0, 100});  // the wells
    list[2] = Record({1, -1, 1, -1, 1});    // a previous Plot's lines: replaced
    // The vertices span x 40..250 and y 30..120. The old entry 2 is dropped, not joined, and the
    // full view joins the new box with the wells in entry 1.
    MapExtents::RecordPlotExtents(list, 2, Levels({{{50, 50}, {250, 60}}, {{40, 120}, {60, 30}}}), 2, {1, 2, 3});
    ExpectBox(list[2], {1, 40, 250, 30, 120}, "contour box");
    ExpectBox(list[0], {1, 0, 250, 0, 120}, "full view");
}

TEST(MapExtentsTest, PlotWithoutVertexCentresOnTheFullView)
{
    // Levels that trace nothing, and no level at all: the contour box is not present and
    // takes the full view's coordinates.
    for (int count : {0, 2}) {
        ExtentsList list;
        list[3] = Record({1, 100, 100, 300, 400});
        MapExtents::RecordPlotExtents(list, 2, Levels({{}, {}}), count, {1, 2, 3});
        // The only present entry is 0 ft wide in x, so the full view widens 100..100 to 75..125;
        // y, 100 ft tall, is kept.
        ExpectBox(list[0], {1, 75, 125, 300, 400}, "full view");
        ExpectBox(list[2], {0, 75, 125, 300, 400}, "contour box");
    }
}

// Widen(box, 50) moves every side of a present box outward by 50 ft. WidenNarrowSides changes only
// a side under 1 ft, giving it 25 ft either side of its minimum. Both functions leave a box with
// Present 0 as it is.
TEST(MapExtentsTest, ReceptorMapRulesWidenOnlyABoxThatHoldsAPoint)
{
    const struct {
        const char* what;
        Box box;
        Box widened50;
        Box narrowSides;
    } cases[] = {
        {"empty box stays empty",
         {0, 1e6f, -1e6f, 1e6f, -1e6f},
         {0, 1e6f, -1e6f, 1e6f, -1e6f},
         {0, 1e6f, -1e6f, 1e6f, -1e6f}},
        {"wide box", {1, 0, 100, 10, 20}, {1, -50, 150, -40, 70}, {1, 0, 100, 10, 20}},
        {"a point: 50 ft about it", {1, 30, 30, 40, 40}, {1, -20, 80, -10, 90}, {1, 5, 55, 15, 65}},
        {"half a foot wide, 40 ft tall", {1, 10, 10.5f, 0, 40}, {1, -40, 60.5f, -50, 90}, {1, -15, 35, 0, 40}},
    };
    for (const auto& c : cases) {
        ExtentsRecord widened = Record(c.box), narrow = Record(c.box);
        MapExtents::Widen(widened, 50);
        MapExtents::WidenNarrowSides(narrow);
        ExpectBox(widened, c.widened50, c.what);
        ExpectBox(narrow, c.narrowSides, c.what);
    }
}

// Each view here keeps Present 0, even when joined from present boxes. An axis with zero width
// becomes 0..10, while an axis with width keeps its union, as x 30..60 does. Entry 4 is not
// listed, so its huge box adds nothing.
TEST(MapExtentsTest, UnitedViewFallsBackTo10FeetOnAnAxisWithoutWidth)
{
    const struct {
        const char* what;
        Box data, plume, receptors;
        Box view;
    } cases[] = {
        {"nothing present", {0, 1, 2, 3, 4}, {0, 5, 6, 7, 8}, {0, 9, 9, 9, 9}, {0, 0, 10, 0, 10}},
        {"union of the present boxes",
         {1, 0, 100, 10, 20},
         {0, -500, 500, -500, 500},
         {1, 50, 150, -5, 15},
         {0, 0, 150, -5, 20}},
        {"one point: both axes fall back", {1, 30, 30, 40, 40}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 10, 0, 10}},
        {"only Y without width", {1, 30, 60, 40, 40}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 30, 60, 0, 10}},
    };
    for (const auto& c : cases) {
        ExtentsList list;
        list[1] = Record(c.data);
        list[2] = Record(c.plume);
        list[3] = Record(c.receptors);
        list[4] = Record({1, -9000, 9000, -9000, 9000});  // not asked for
        MapExtents::TakeUnitedView(list, {1, 2, 3});
        ExpectBox(list[0], c.view, c.what);
    }
}

}  // namespace
}  // namespace strativa
