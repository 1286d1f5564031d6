#include "maps/receptorid/receptordrawing.h"

#include "contour/receptormarkers.h"
#include "maps/common/tracedlines.h"
#include "platform/recording.h"
#include "support/fixedmetrics.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace strativa::test {
namespace {

using Kind = DrawOp::Kind;

constexpr float kW = 2000, kH = 1000;
const PlotTransform kUnit = FeetAsTwips(kH);

// The plume on the picture, line by line: each segment in the line colour followed by the
// buffer's green circle when the segment takes the carried length past the step, then the
// line's label in its own colour at its vertex, so no circle covers a label; black afterwards.
TEST(ReceptorDrawingTest, PlumeOnThePictureWithItsBuffer)
{
    FixedMetrics metrics;
    RecordingSurface picture(kW, kH, metrics);
    const ContourLevel level =
        Level({{{1000, 100}, {1030, 100}, {1030, 110}, {1030, 140}}, {{600, 600}, {610, 600}, {640, 600}}});
    VbArray<std::int16_t> vertex(2);
    vertex[1] = 2;
    vertex[2] = 3;
    ReceptorDrawing::PlotPlumeOnScreen(picture, level, kUnit, QStringLiteral("B,1.16"), vertex, RGB(255, 0, 0),
                                       RGB(0, 0, 255), BufferWalk::kSoilVapour);
    const std::vector<DrawOp>& ops = picture.Page().ops;
    ASSERT_FALSE(ops.empty());
    // Line 1: 30 ft past 20, a circle at (1030, 100); then 10, and 40 past 20, one at
    // (1030, 140). Line 2 starts from 0: 10, then 40 past 20 at (640, 600).
    struct Op {
        Kind kind;
        std::int32_t colour;
        float x, y;  // a circle's centre, a text's corner; not checked for a line
    };
    const float labelWidth = 6 * ops.back().font.size * 10;  // "B,1.16" in the picture's font
    const Op expected[] = {
        {Kind::Line, RGB(255, 0, 0), 0, 0},
        {Kind::Circle, RGB(0, 255, 0), 1030, kH - 100},
        {Kind::Line, RGB(255, 0, 0), 0, 0},
        {Kind::Line, RGB(255, 0, 0), 0, 0},
        {Kind::Circle, RGB(0, 255, 0), 1030, kH - 140},
        {Kind::Text, RGB(0, 0, 255), 1030 - labelWidth / 2, kH - 100},
        {Kind::Line, RGB(255, 0, 0), 0, 0},
        {Kind::Line, RGB(255, 0, 0), 0, 0},
        {Kind::Circle, RGB(0, 255, 0), 640, kH - 600},
        {Kind::Text, RGB(0, 0, 255), 640 - labelWidth / 2, kH - 600},
    };
    ASSERT_EQ(ops.size(), std::size(expected));
    for (std::size_t i = 0; i < ops.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ops[i].kind, expected[i].kind);
        EXPECT_EQ(ops[i].pen.color, expected[i].colour);
        if (expected[i].kind == Kind::Line) continue;
        EXPECT_EQ(ops[i].x1, expected[i].x);
        EXPECT_EQ(ops[i].y1, expected[i].y);
        if (expected[i].kind == Kind::Circle) {
            EXPECT_EQ(ops[i].x2, 50);
        }
    }
    EXPECT_EQ(picture.ForeColor, RGB(0, 0, 0));

    // On the page the same walk sets dotted black circles and nothing else.
    RecordingSurface page(kW, kH, metrics);
    ReceptorDrawing::PrintBufferCircles(page, kUnit, level, BufferWalk::kPlasticWaterLine);
    ASSERT_EQ(page.Page().ops.size(), 5u);  // 30 > 4, 10 > 4, 30 > 4; 10 > 4, 30 > 4
    for (const DrawOp& op : page.Page().ops) {
        EXPECT_EQ(op.kind, Kind::Circle);
        EXPECT_EQ(op.pen.style, 2);
        EXPECT_EQ(op.x2, 10);
    }
    EXPECT_EQ(page.DrawStyle, 0);
}

ReceptorPlotClass Receptors(std::vector<std::array<float, 4>> ends, std::vector<std::int16_t> points)
{
    ReceptorPlotClass cls;
    cls.Count = static_cast<std::int16_t>(ends.size());
    for (VbArray<float>* list : {&cls.X1, &cls.Y1, &cls.X2, &cls.Y2})
        list->Redim(cls.Count);
    cls.ID.Redim(cls.Count);
    cls.IsPoint.Redim(cls.Count);
    for (int i = 1; i <= cls.Count; ++i) {
        const auto& e = ends[static_cast<std::size_t>(i - 1)];
        cls.X1[i] = e[0];
        cls.Y1[i] = e[1];
        cls.X2[i] = e[2];
        cls.Y2[i] = e[3];
        cls.ID[i] = QStringLiteral("R%1").arg(i);
        cls.IsPoint[i] = points[static_cast<std::size_t>(i - 1)];
    }
    return cls;
}

// A point receptor on the edge of the surface: its marker stays on the picture (the bounds
// count), the page leaves it out (strictly inside only). A line receptor partly outside is
// drawn and labelled at the middle of its visible part.
TEST(ReceptorDrawingTest, PointOnTheEdgeMarkedOnScreenLeftOutOnPaper)
{
    FixedMetrics metrics;
    const ReceptorPlotClass cls = Receptors({{0, 500, 0, 500}, {400, 300, 400, 301}, {-100, 200, 100, 200}}, {1, 1, 0});
    RecordingSurface page(kW, kH, metrics);
    ReceptorDrawing::PrintReceptors(page, kUnit, cls);
    const std::vector<DrawOp>& ops = page.Page().ops;
    ASSERT_EQ(ops.size(), 4u);
    EXPECT_EQ(ops[0].text, QStringLiteral("R2"));
    EXPECT_EQ(ops[0].x1, 400 - 160 / 2);  // centred, Times New Roman 8: 10 twips a character a point
    EXPECT_EQ(ops[1].kind, Kind::Circle);
    EXPECT_EQ(ops[1].x2, 60);
    EXPECT_EQ(ops[2].text, QStringLiteral("R3"));
    EXPECT_EQ(ops[2].x1, 50 - 160 / 2);  // the visible part runs from 0 to 100
    EXPECT_EQ(ops[3].kind, Kind::Line);
    EXPECT_EQ(ops[3].x1, 0);

    QWidget window;
    ReceptorMarkers markers(&window, QStringLiteral("PReceptorLabels"), QStringLiteral("PReceptorLine"),
                            QStringLiteral("PReceptorCircle"), QString());
    ReceptorMarkers other(&window, QStringLiteral("AReceptorLabels"), QStringLiteral("AReceptorLine"),
                          QStringLiteral("AReceptorCircle"), QString());
    RcptIDTools::LoadReceptorMarkers(markers, other, 3, 0);
    ReceptorPlotTable table(8);
    table[4] = cls;
    RecordingSurface picture(kW, kH, metrics);
    RcptIDTools::PlacePotentialReceptorLabels(markers, picture, 1, 4, table, kUnit);
    EXPECT_FALSE(markers.Circles[1]->isHidden()) << "the point on the edge keeps its marker";
    EXPECT_EQ(markers.Circles[1]->Left(), -70);
}

// The title at 700, 700 and the site line ending 800 twips from the right edge on its row,
// bold on the soil vapour map, plain on the soil gas map.
TEST(ReceptorDrawingTest, TitleAndSiteLine)
{
    FixedMetrics metrics;
    for (bool bold : {true, false}) {
        RecordingSurface page(kW * 4, kH, metrics);
        ReceptorDrawing::PrintSiteTitle(page, QStringLiteral("Title"), QStringLiteral("SVA,V-1.20, 8L"), bold);
        const std::vector<DrawOp>& ops = page.Page().ops;
        ASSERT_EQ(ops.size(), 2u);
        EXPECT_EQ(ops[0].x1, 700);
        EXPECT_EQ(ops[0].y1, 700);
        EXPECT_EQ(ops[0].font.size, 11);
        EXPECT_EQ(ops[0].font.bold, bold);
        EXPECT_EQ(ops[1].font.size, 9);
        EXPECT_EQ(ops[1].y1, 700);
        EXPECT_EQ(ops[1].x1 + 14 * 9 * (bold ? 11 : 10), kW * 4 - 800);
    }
}

}  // namespace
}  // namespace strativa::test
