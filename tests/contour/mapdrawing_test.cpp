/*
 * Tests the map drawing routines against a surface that records each draw call as a DrawOp, so
 * that positions in twips, fonts and fills can be read back. Each test builds a page of 11520 by
 * 15120 twips over fixed font metrics, calls one routine, then checks the recorded ops and the
 * surface's state afterwards. The unit transform flips y, so a map point (x, y) lands at (x, 15120
 * - y). The contour test also checks that the random generator advances exactly once per contour
 * line, labelled or not.
 */
#include "contour/mapdrawing.h"

#include "platform/recording.h"
#include "runtime/random.h"
#include "support/fixedmetrics.h"

#include <gtest/gtest.h>
#include <cmath>

namespace strativa {
namespace {

using Kind = DrawOp::Kind;

// Fills X and Y from index 1 up to NumPoints after Redim, so the arrays are read from one, not
// zero; NumPoints is an int16, which bounds how many points a line can hold.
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

class MapDrawingTest : public ::testing::Test {
protected:
    test::FixedMetrics metrics_;
    // 8 by 10.5 inches at 1440 twips an inch.
    RecordingSurface page_{11520, 15120, metrics_};
    const std::vector<DrawOp>& ops() const { return page_.Page().ops; }
    // One foot is one twip, the map's origin at the page's lower left corner.
    PlotTransform unit_{0, 0, 0, 0, 1, 15120};
};

TEST_F(MapDrawingTest, ContourLevelIsClippedToThePageAndLabelledOncePerLine)
{
    ContourLevel level;
    level.NumLines = 4;
    level.Lines.Redim(4);
    level.Lines[1] = Polyline({{1000, 1000}, {3000, 1000}, {3000, 3000}});
    // Every vertex has a negative x, so no segment reaches the page.
    level.Lines[2] = Polyline({{-500, 100}, {-100, 5000}, {-900, 9000}});  // wholly off the page
    level.Lines[3] = Polyline({{40, 8000}, {40, 8000}, {40, 8000}});       // within half a label of the left edge
    level.Lines[4] = Polyline({{-100, 3000}, {13000, 3000}});              // across the page, its ends outside
    page_.SetFontBold(true);
    // Both generators start in the same state, so expected replays the draws that PlotContourLevel
    // makes.
    RandomGenerator random, expected;
    ScreenPlot::PlotContourLevel(page_, QStringLiteral("5"), unit_, level, random);

    // The label's vertex is the one the generator picks; bold 8 pt is 88 twips a character.
    const int k = static_cast<int>(std::floor(3 * static_cast<double>(expected.Next()))) + 1;
    for (int n = 2; n <= 4; ++n)
        expected.Next();
    EXPECT_EQ(random.State(), expected.State()) << "one number per line, labelled or not";
    std::vector<DrawOp> texts, lines;
    for (const DrawOp& op : ops())
        (op.kind == Kind::Text ? texts : lines).push_back(op);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, QStringLiteral("5"));
    // Half of one 88-twip character, so the single-character label is centred on its vertex.
    EXPECT_EQ(texts[0].x1, level.Lines[1].X[k] - 44);
    EXPECT_EQ(texts[0].y1, 15120 - level.Lines[1].Y[k]);
    // The page was set only to bold, yet the label is bold and italic.
    EXPECT_TRUE(texts[0].font.bold && texts[0].font.italic);
    EXPECT_EQ(texts[0].font.name, QStringLiteral("Times New Roman"));

    ASSERT_EQ(lines.size(), 2u + 2u + 1u) << "line 1, line 3 (zero length, inside) and the visible part of line 4";
    EXPECT_EQ(lines[0].x1, 1000);
    EXPECT_EQ(lines[0].y1, 15120 - 1000);
    EXPECT_EQ(lines[4].x1, 0) << "cut at the left edge";
    EXPECT_EQ(lines[4].x2, 11520) << "cut at the right edge";
    EXPECT_EQ(lines[4].y2, 15120 - 3000);

    // Afterwards the map font, plain.
    EXPECT_EQ(page_.Font().name, QStringLiteral("Times New Roman"));
    // The bold set before the call does not survive it.
    EXPECT_EQ(page_.Font().size, 8.0f);
    EXPECT_FALSE(page_.Font().bold || page_.Font().italic || page_.Font().underline || page_.Font().strikethrough);
}

TEST_F(MapDrawingTest, ScaleCaptionSitsAtTheLowerLeftWithItsSymbol)
{
    page_.SetFontItalic(true);
    page_.ForeColor = RGB(0, 0, 255);
    // The caption string has 16 characters, which feeds the symbol's x below.
    ScreenPlot::PrintScaleCaption(page_, QStringLiteral("1 inch = 50 feet"));
    ASSERT_EQ(ops().size(), 3u);
    const DrawOp& text = ops()[0];
    EXPECT_EQ(text.text, QStringLiteral("1 inch = 50 feet"));
    EXPECT_EQ(text.x1, 1000);
    EXPECT_EQ(text.y1, 15120 - 1000 - 184);  // a line of 8 pt is 184 twips
    // The italic set on the page before the call is not used for the caption.
    EXPECT_FALSE(text.font.italic);
    // x is the caption's start plus 16 plain characters at 80 twips plus a 100-twip gap; y is the
    // caption's top plus half its 184-twip line, less 50, so the 100-twip-high symbol is centred
    // on the text.
    const float x = 1000 + 16 * 80 + 100, y = 15120 - 1000 - 184 + 92 - 50;
    const DrawOp& block = ops()[1];
    EXPECT_EQ(block.kind, Kind::Box);
    EXPECT_EQ(block.x1, x);
    EXPECT_EQ(block.y1, y);
    EXPECT_EQ(block.x2, x + 720);
    EXPECT_EQ(block.y2, y + 100);
    EXPECT_EQ(block.fill, (FillSpec{0, RGB(0, 0, 255)})) << "filled solid in the fore colour";
    // The open half is given from its top-right corner to its bottom-left, the reverse of the
    // solid half.
    const DrawOp& open = ops()[2];
    EXPECT_EQ(open.kind, Kind::Box);
    EXPECT_EQ(open.x1, x + 720);
    EXPECT_EQ(open.y1, y + 100);
    EXPECT_EQ(open.x2, x + 1440);
    EXPECT_EQ(open.y2, y);
    EXPECT_EQ(open.fill.style, 1) << "transparent";
}

TEST_F(MapDrawingTest, ScaleBarIsOneInchHatchedWithItsLength)
{
    // At 144 twips a foot, the one-inch bar of 1440 twips stands for 10 feet.
    const PlotTransform xf{0, 0, 5000, 3000, 144, 6000};
    RcptIDTools::DrawScaleBar(page_, xf);
    ASSERT_EQ(ops().size(), 2u);
    const DrawOp& bar = ops()[0];
    EXPECT_EQ(bar.kind, Kind::Box);
    // The bar runs 720 twips to either side of x = 5000.
    EXPECT_EQ(bar.x1, 4280);
    EXPECT_EQ(bar.y1, 5900);
    EXPECT_EQ(bar.x2, 5720);
    EXPECT_EQ(bar.y2, 5800);
    EXPECT_EQ(bar.fill.style, 4);
    // The hatch style is used for the bar only; the page is left with fill style 1.
    EXPECT_EQ(page_.FillStyle, 1);
    const DrawOp& label = ops()[1];
    EXPECT_EQ(label.text, QStringLiteral("10 feet"));
    EXPECT_EQ(label.x1, 5850);
    // The bar's middle is 150 twips above the bottom, and the label's top sits half an 8.25 pt
    // line above that, at 23 twips a point as the 184-twip line of 8 pt gives.
    EXPECT_FLOAT_EQ(label.y1, 6000 - (150 + 8.25f * 23 / 2));
}

TEST_F(MapDrawingTest, TransformsSetOnTheSurface)
{
    // This op on the page must survive SetPrinterScale below.
    page_.Line(0, 0, 10, 10);
    PlotTransform xf;
    RecordingSurface picture(9000, 6000, metrics_);
    picture.SetScale(0, 0, 1, 1);
    picture.Line(0, 0, 1, 1);
    ScreenPlot::SetScreenScale(picture, MapViewExtents{0, 100, 850, -50, 250}, xf);
    EXPECT_EQ(picture.ScaleMode(), 1);
    EXPECT_EQ(xf.Scale, 10.0f);
    EXPECT_EQ(xf.PageHeight, 6000.0f);
    EXPECT_TRUE(picture.Page().ops.empty()) << "the picture is cleared";

    page_.SetFontBold(true);
    ScreenPlot::SetPrinterScale(page_, 1, PrintPlacement{0, 200, 0, 100, 20}, xf);
    EXPECT_EQ(xf.Scale, 72.0f);
    // Half the page's 11520-twip width.
    EXPECT_EQ(xf.PageCentreX, 5760.0f);
    EXPECT_EQ(page_.Font().name, QStringLiteral("Times New Roman"));
    EXPECT_FALSE(page_.Font().bold);
    EXPECT_EQ(ops().size(), 1u) << "the page is not cleared";
}

}  // namespace
}  // namespace strativa
