#include "contour/leveldrawing.h"

#include "platform/recording.h"
#include "runtime/random.h"
#include "support/fixedmetrics.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace strativa {
namespace {

using Kind = DrawOp::Kind;

constexpr std::int32_t kRed = RGB(255, 0, 0);
constexpr std::int32_t kLabelBlue = RGB(0, 0, 225);
constexpr LevelStyle kScreen{kRed, kLabelBlue, false};

ContourLine Polyline(std::initializer_list<std::pair<float, float>> points)
{
    ContourLine line;
    line.NumPoints = static_cast<std::int16_t>(points.size());
    line.X.Redim(line.NumPoints);
    line.Y.Redim(line.NumPoints);
    int k = 1;
    for (const auto& [x, y] : points) {
        line.X[k] = x;
        line.Y[k] = y;
        ++k;
    }
    return line;
}

ContourLevel Level(std::initializer_list<ContourLine> lines)
{
    ContourLevel level;
    level.NumLines = static_cast<std::int16_t>(lines.size());
    level.Lines.Redim(level.NumLines);
    int n = 1;
    for (const ContourLine& line : lines)
        level.Lines[n++] = line;
    return level;
}

// Every line labelled at its first vertex.
VbArray<std::int16_t> FirstVertices(const ContourLevel& level)
{
    VbArray<std::int16_t> vertices(level.NumLines);
    for (int n = 1; n <= level.NumLines; ++n)
        vertices[n] = 1;
    return vertices;
}

// The kinds of the recorded operations as letters: L line, T text, B box, C circle.
std::string Kinds(const std::vector<DrawOp>& ops)
{
    std::string s;
    for (const DrawOp& op : ops)
        s += op.kind == Kind::Line ? 'L' : op.kind == Kind::Text ? 'T' : op.kind == Kind::Box ? 'B' : 'C';
    return s;
}

std::vector<DrawOp> OfKind(const std::vector<DrawOp>& ops, Kind kind)
{
    std::vector<DrawOp> out;
    for (const DrawOp& op : ops)
        if (op.kind == kind) out.push_back(op);
    return out;
}

class LevelDrawingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Arial 10: 100 twips a character, 230 a line.
        picture_.SetFontSize(10);
    }
    const std::vector<DrawOp>& ops() const { return picture_.Page().ops; }

    test::FixedMetrics metrics_;
    RecordingSurface picture_{6000, 4000, metrics_};
    // Ten twips a foot, map point (100, 50) at the middle of the picture: map x -200..400
    // and y -150..250 are on it.
    const PlotTransform xf_{100, 50, 3000, 2000, 10, 4000};
    // One twip a foot, the map's origin at the picture's lower left corner.
    const PlotTransform unit_{0, 0, 0, 0, 1, 4000};
};

// The runtime's sequence from its start value begins 0.7055475, 0.533424, 0.5795186,
// 0.2895625: each line with a point takes the next number and its label goes on vertex
// int(NumPoints * r + 1); a line without a point takes none.
TEST_F(LevelDrawingTest, LabelVerticesOneDrawAPerLineWithAPoint)
{
    const ContourLevel level = Level({
        Polyline({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}}),  // k 8
        ContourLine{},                                                                               // none
        Polyline({{0, 1}, {5, 1}}),                                                                  // k 2
        Polyline({{2, 0}, {3, 0}, {2, 1}, {2, 0}}),                                                  // k 3
        Polyline({{-1, -1}}),                                                                        // k 1
    });
    RandomGenerator random;
    const VbArray<std::int16_t> vertices = ScreenPlot::LabelVertices(level, random);
    ASSERT_EQ(vertices.UBound(), 5);
    EXPECT_EQ((std::vector<int>{vertices[1], vertices[2], vertices[3], vertices[4], vertices[5]}),
              (std::vector<int>{8, 0, 2, 3, 1}));
    RandomGenerator fourDrawn;
    for (int n = 0; n < 4; ++n)
        fourDrawn.Next();
    EXPECT_EQ(random.State(), fourDrawn.State());
}

// On the picture a line's label follows its segments; on the page it comes first, in the
// map font, and everything is black.
TEST_F(LevelDrawingTest, EachLineDrawnInItsColourAndLabelledAtItsVertex)
{
    const ContourLevel level = Level({
        Polyline({{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}, {50, 0}, {60, 0}, {70, 0}, {80, 0}, {90, 0}}),
        Polyline({{0, 100}, {50, 150}}), Polyline({{200, 0}, {300, 0}, {250, 100}, {200, 0}}),  // closed
        Polyline({{-100, -100}}),                                                               // one point: no segment
    });
    VbArray<std::int16_t> vertices(4);
    vertices[1] = 8;
    vertices[2] = 2;
    vertices[3] = 3;
    vertices[4] = 1;
    picture_.ForeColor = RGB(0, 128, 0);
    ScreenPlot::DrawContourLevel(picture_, level, xf_, QStringLiteral("  10 "), vertices, kScreen);

    ASSERT_EQ(Kinds(ops()), "LLLLLLLLLTLTLLLTT");
    for (const DrawOp& line : OfKind(ops(), Kind::Line))
        EXPECT_EQ(line.pen.color, kRed);
    // Map (0, 0) is at (2000, 1500) counted upwards, so 2500 from the top.
    EXPECT_EQ(ops()[0].x1, 2000);
    EXPECT_EQ(ops()[0].y1, 2500);
    EXPECT_EQ(ops()[0].x2, 2100);
    EXPECT_EQ(ops()[0].y2, 2500);
    EXPECT_EQ(ops()[10].x1, 2000);
    EXPECT_EQ(ops()[10].y1, 1500);
    EXPECT_EQ(ops()[10].x2, 2500);
    EXPECT_EQ(ops()[10].y2, 1000);

    // "10", trimmed, is 200 twips wide: its top-left 100 twips left of the vertex.
    struct Expected {
        std::size_t op;
        float x, y;  // the vertex on the picture
    };
    for (const Expected& e :
         {Expected{9, 2700, 2500}, Expected{11, 2500, 1000}, Expected{15, 4500, 1500}, Expected{16, 1000, 3500}}) {
        const DrawOp& label = ops()[e.op];
        EXPECT_EQ(label.text, QStringLiteral("10")) << e.op;
        EXPECT_EQ(label.x1, e.x - 100) << e.op;
        EXPECT_EQ(label.y1, e.y) << e.op;
        EXPECT_EQ(label.pen.color, kLabelBlue) << e.op;
        EXPECT_EQ(label.font, picture_.Font()) << "the picture's own font";
    }
    EXPECT_EQ(picture_.ForeColor, kRed) << "the drawing colour is the lines' again";

    // The page: each label before its line, in bold 8 pt (88 twips a character), all black.
    RecordingSurface page(6000, 4000, metrics_);
    page.SetFontSize(12);
    page.ForeColor = RGB(0, 0, 255);
    ScreenPlot::PlotContourLevel(page, QStringLiteral("10"), xf_, level, vertices);
    const std::vector<DrawOp>& printed = page.Page().ops;
    ASSERT_EQ(Kinds(printed), "TLLLLLLLLLTLTLLLT");
    for (const DrawOp& op : printed)
        EXPECT_EQ(op.pen.color, RGB(0, 0, 0));
    EXPECT_EQ(printed[0].x1, 2700 - 88);
    EXPECT_EQ(printed[0].y1, 2500);
    EXPECT_EQ(printed[1].x1, 2000);
    EXPECT_TRUE(printed[0].font.bold && printed[0].font.italic);
    EXPECT_EQ(printed[0].font.name, QStringLiteral("Times New Roman"));
    EXPECT_EQ(printed[0].font.size, 8.0f);
    EXPECT_EQ(page.Font().name, QStringLiteral("Times New Roman"));
    EXPECT_EQ(page.Font().size, 8.0f);
    EXPECT_FALSE(page.Font().bold || page.Font().italic || page.Font().underline || page.Font().strikethrough)
        << "the map font, plain, afterwards";
}

// One-point lines, so the label's vertex is the only one: "AB" is 200 twips wide, so its
// anchor lies 100 twips left of the point. An anchor on an edge is outside.
TEST_F(LevelDrawingTest, LabelOnlyWhenItsAnchorIsStrictlyInside)
{
    const struct {
        float x, y;  // the point, twips from the lower left
        bool drawn;
    } cases[] = {
        {100, 2000, false},  {101, 2000, true},   // anchor on the left edge, just inside
        {6100, 2000, false}, {6099, 2000, true},  // on the right edge; just inside, the text running past it
        {3000, 0, false},    {3000, 1, true},     // bottom
        {3000, 4000, false}, {3000, 3999, true},  // top
        {-500, 5000, false},
    };
    for (const LevelStyle& style : {kScreen, LevelStyle{kRed, kRed, true}}) {
        for (const auto& c : cases) {
            RecordingSurface picture(6000, 4000, metrics_);
            picture.SetFontSize(10);
            const ContourLevel level = Level({Polyline({{c.x, c.y}})});
            ScreenPlot::DrawContourLevel(picture, level, unit_, QStringLiteral("AB"), FirstVertices(level), style);
            const std::vector<DrawOp>& drawn = picture.Page().ops;
            ASSERT_EQ(drawn.size(), c.drawn ? 1u : 0u) << c.x << ", " << c.y;
            if (!c.drawn) continue;
            EXPECT_EQ(drawn[0].x1, c.x - 100) << c.x << ", " << c.y;
            EXPECT_EQ(drawn[0].y1, 4000 - c.y) << c.x << ", " << c.y;
        }
    }
}

// Each segment on its own is cut to the surface; what lies outside is not drawn at all.
TEST_F(LevelDrawingTest, EverySegmentClippedToTheSurface)
{
    struct Segment {
        float x1, y1, x2, y2;  // on the picture, y from the top
    };
    const struct {
        const char* name;
        ContourLine line;
        std::vector<Segment> drawn;
    } cases[] = {
        {"inside", Polyline({{1000, 1000}, {2000, 3000}}), {{1000, 3000, 2000, 1000}}},
        {"across the left edge", Polyline({{-500, 1000}, {500, 1000}}), {{0, 3000, 500, 3000}}},
        {"out through the top right corner", Polyline({{5000, 3000}, {7000, 5000}}), {{5000, 1000, 6000, 0}}},
        {"across both sides", Polyline({{-1000, 2000}, {7000, 2000}}), {{0, 2000, 6000, 2000}}},
        {"wholly outside", Polyline({{-500, -500}, {-100, -100}}), {}},
        {"zero length, inside", Polyline({{40, 3000}, {40, 3000}}), {{40, 1000, 40, 1000}}},
        {"out and back in",
         Polyline({{1000, 1000}, {-1000, 1000}, {-1000, 2000}, {1000, 2000}}),
         {{1000, 3000, 0, 3000}, {0, 2000, 1000, 2000}}},
    };
    for (const auto& c : cases) {
        RecordingSurface picture(6000, 4000, metrics_);
        const ContourLevel level = Level({c.line});
        ScreenPlot::DrawContourLevel(picture, level, unit_, QString(), FirstVertices(level), kScreen);
        const std::vector<DrawOp> lines = OfKind(picture.Page().ops, Kind::Line);
        ASSERT_EQ(lines.size(), c.drawn.size()) << c.name;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // The visible part, whichever way round its ends come.
            const DrawOp& l = lines[i];
            const Segment& e = c.drawn[i];
            const bool same = (l.x1 == e.x1 && l.y1 == e.y1 && l.x2 == e.x2 && l.y2 == e.y2) ||
                              (l.x1 == e.x2 && l.y1 == e.y2 && l.x2 == e.x1 && l.y2 == e.y1);
            EXPECT_TRUE(same) << c.name << " " << i << ": drawn (" << l.x1 << ", " << l.y1 << ")-(" << l.x2 << ", "
                              << l.y2 << ")";
        }
    }
}

}  // namespace
}  // namespace strativa
