/*
 * Checks the scale drawings on a recording page. PrintScaleCaption writes a caption at the lower
 * left followed by a one-inch symbol made of a filled and an open half. DrawScaleBar draws a
 * hatched one-inch bar under the picture's centre with its length beside it, and ScaleBarLabel and
 * ScaleBarText format that length.
 */
#include "contour/scalebar.h"

#include "platform/recording.h"
#include "support/fixedmetrics.h"

#include <gtest/gtest.h>

namespace strativa {
namespace {

using Kind = DrawOp::Kind;

// A page of 8 by 10.5 inches in twips, whose text sizes come from fixed metrics.
class ScaleBarTest : public ::testing::Test {
protected:
    test::FixedMetrics metrics_;
    RecordingSurface page_{11520, 15120, metrics_};
    const std::vector<DrawOp>& ops() const { return page_.Page().ops; }
};

TEST_F(ScaleBarTest, ScaleCaptionSitsAtTheLowerLeftWithItsSymbol)
{
    page_.SetFontItalic(true);
    page_.ForeColor = RGB(0, 0, 255);
    ScreenPlot::PrintScaleCaption(page_, QStringLiteral("1 inch = 50 feet"));
    ASSERT_EQ(ops().size(), 3u);
    const DrawOp& text = ops()[0];
    EXPECT_EQ(text.text, QStringLiteral("1 inch = 50 feet"));
    EXPECT_EQ(text.x1, 1000);
    EXPECT_EQ(text.y1, 15120 - 1000 - 184);  // a line of 8 pt is 184 twips
    EXPECT_FALSE(text.font.italic);
    // Sixteen caption characters at 80 twips each plus a gap of 100. The symbol starts half of the
    // 184 twip line below the text's top, less 50, so the 100 twip symbol is centred on the line.
    const float x = 1000 + 16 * 80 + 100, y = 15120 - 1000 - 184 + 92 - 50;
    const DrawOp& block = ops()[1];
    EXPECT_EQ(block.kind, Kind::Box);
    EXPECT_EQ(block.x1, x);
    EXPECT_EQ(block.y1, y);
    EXPECT_EQ(block.x2, x + 720);
    EXPECT_EQ(block.y2, y + 100);
    EXPECT_EQ(block.fill, (FillSpec{0, RGB(0, 0, 255)})) << "filled solid in the fore colour";
    const DrawOp& open = ops()[2];
    EXPECT_EQ(open.kind, Kind::Box);
    EXPECT_EQ(open.x1, x + 720);
    EXPECT_EQ(open.y1, y + 100);
    EXPECT_EQ(open.x2, x + 1440);
    EXPECT_EQ(open.y2, y);
    EXPECT_EQ(open.fill.style, 1) << "transparent";
}

TEST_F(ScaleBarTest, ScaleBarIsOneInchHatchedWithItsLength)
{
    const PlotTransform xf{0, 0, 5000, 3000, 144, 6000};
    // At 144 twips per foot one inch is 10 feet. The 1440 twip bar runs from 5000 - 720 to 5000 +
    // 720, between 100 and 200 twips above the bottom of 6000.
    RcptIDTools::DrawScaleBar(page_, xf);
    ASSERT_EQ(ops().size(), 2u);
    const DrawOp& bar = ops()[0];
    EXPECT_EQ(bar.kind, Kind::Box);
    EXPECT_EQ(bar.x1, 4280);
    EXPECT_EQ(bar.y1, 5900);
    EXPECT_EQ(bar.x2, 5720);
    EXPECT_EQ(bar.y2, 5800);
    EXPECT_EQ(bar.fill.style, 4);
    EXPECT_EQ(page_.FillStyle, 1);
    const DrawOp& label = ops()[1];
    EXPECT_EQ(label.text, QStringLiteral("10 feet"));
    // 130 twips past the bar's end, with the text centred on the bar's middle at 150 twips: half
    // of an 8.25 pt line of 23 twips per point.
    EXPECT_EQ(label.x1, 5850);
    EXPECT_FLOAT_EQ(label.y1, 6000 - (150 + 8.25f * 23 / 2));
}

// Below one foot the label is in digits to three significant digits, never in exponent form.
TEST(ScaleBarLabelTest, ByFeetPerInch)
{
    // Feet per inch is 1440 over the scale: 1440 / 0.96 gives 1,500, grouped, and 1440 / 288 gives
    // 5, shown as "5.".
    const struct {
        float scale;
        const char* label;
    } byScale[] = {
        {144, "10 feet"},
        {57.6f, "25 feet"},
        {0.96f, "1,500 feet"},
        {288, "5. feet"},
        {2880, "0.5 feet"},
        {1440 / 2.5f, "2.5 feet"},
        {1440 / 0.125f, "0.125 feet"},
        {1440 / 0.001234f, "0.00123 feet"},
    };
    for (const auto& c : byScale)
        EXPECT_EQ(RcptIDTools::ScaleBarLabel(c.scale), QString::fromLatin1(c.label)) << c.scale;
    // Below 10 the length keeps three significant digits with trailing zeros dropped, so 9.999
    // gives "10.". From 10 up it is rounded half to even, so 12.5 gives 12 and 13.5 gives 14.
    const struct {
        float feet;
        const char* label;
    } byFeet[] = {{12.5f, "12 feet"},
                  {13.5f, "14 feet"},
                  {9.999f, "10. feet"},
                  {0.9996f, "1. feet"},
                  {0.119f, "0.119 feet"},
                  {0.11949f, "0.119 feet"},
                  {0.0000012345f, "0.00000123 feet"},
                  {1234567, "1,234,567 feet"}};
    for (const auto& c : byFeet)
        EXPECT_EQ(RcptIDTools::ScaleBarText(c.feet), QString::fromLatin1(c.label)) << c.feet;
}

}  // namespace
}  // namespace strativa
