/*
 * Checks how a PlotTransform maps map feet to twips. The screen fit takes the tighter of the two
 * scales. The printer modes centre the view, place a chosen map point at given inches, or keep the
 * old centres. The Set functions also reset the surface, and PlaceOf reports where a point lands
 * on a picture and whether it lies strictly inside.
 */
#include "contour/transforms.h"

#include "platform/recording.h"
#include "support/fixedmetrics.h"

#include <gtest/gtest.h>

namespace strativa {
namespace {

TEST(PlotTransformTest, ScreenFitsTheTighterDirection)
{
    // A 9000 x 6000 twip picture showing 750 x 300 ft: min(7500 / 750, 4500 / 300) = 10.
    const PlotTransform xf = ScreenPlot::ScreenTransform(9000, 6000, MapViewExtents{0, 100, 850, -50, 250});
    EXPECT_EQ(xf.Scale, 10.0f);
    EXPECT_EQ(xf.MapCentreX, 475.0f);
    EXPECT_EQ(xf.MapCentreY, 100.0f);
    EXPECT_EQ(xf.PageCentreX, 4500.0f);
    EXPECT_EQ(xf.PageCentreY, 3000.0f);
    EXPECT_EQ(xf.PageHeight, 6000.0f);
    EXPECT_EQ(xf.DeviceX(100), 750.0f);  // the left edge of the view, 750 twips in
    // (250 - 100) x 10 + 3000 = 4500 twips up, which is 1500 from the top.
    EXPECT_EQ(xf.PageHeight - xf.UpwardY(250), 1500.0f);
    // Equal scales take the second.
    EXPECT_EQ(ScreenPlot::ScreenTransform(2500, 2500, MapViewExtents{0, 0, 100, 0, 100}).Scale, 10.0f);
}

TEST(PlotTransformTest, PrinterCentredPlacedOrUnchanged)
{
    PrintPlacement opts{0, 200, 100, 300, 50, 1000, 2000, 4, 5, 0.25f, -0.125f};
    PlotTransform xf;
    ScreenPlot::PrinterTransform(11520, 15120, 1, opts, xf);
    // Mode 1 centres: 1440 twips per inch over 50 feet per inch, with the map centre the middle of
    // 0..200 and 100..300 and the page centre half the page.
    EXPECT_EQ(xf.Scale, 1440.0f / 50);
    EXPECT_EQ(xf.MapCentreX, 100.0f);
    EXPECT_EQ(xf.MapCentreY, 200.0f);
    EXPECT_EQ(xf.PageCentreX, 5760.0f);
    EXPECT_EQ(xf.PageCentreY, 7560.0f);
    EXPECT_EQ(xf.PageHeight, 15120.0f);

    // Placed: the map point prints 4 + 0.25 in from the left, 5 - 0.125 in up.
    ScreenPlot::PrinterTransform(11520, 15120, 2, opts, xf);
    // 1000 ft lands at (4 + 0.25) x 1440 = 6120 twips, and 2000 ft at (5 - 0.125) x 1440 = 7020.
    EXPECT_EQ(xf.DeviceX(1000), 6120.0f);
    EXPECT_EQ(xf.UpwardY(2000), 7020.0f);

    // Any other mode keeps the centre fields; scale and height are still set.
    opts.PrintScale = 100;
    ScreenPlot::PrinterTransform(15120, 11520, 3, opts, xf);
    // The centres placed in mode 2 are still there, while the scale follows the new PrintScale of
    // 100: 1440 / 100 = 14.4.
    EXPECT_EQ(xf.PageCentreX, 6120.0f);
    EXPECT_EQ(xf.MapCentreX, 1000.0f);
    EXPECT_EQ(xf.Scale, 14.4f);
    EXPECT_EQ(xf.PageHeight, 11520.0f);
}

TEST(PlotTransformTest, SetOnTheSurface)
{
    test::FixedMetrics metrics;
    RecordingSurface page(11520, 15120, metrics);
    page.Line(0, 0, 10, 10);
    PlotTransform xf;
    RecordingSurface picture(9000, 6000, metrics);
    // The picture first gets its own scale and a drawing, so the test sees both replaced.
    picture.SetScale(0, 0, 1, 1);
    picture.Line(0, 0, 1, 1);
    ScreenPlot::SetScreenScale(picture, MapViewExtents{0, 100, 850, -50, 250}, xf);
    EXPECT_EQ(picture.ScaleMode(), 1);
    EXPECT_EQ(xf.Scale, 10.0f);
    EXPECT_EQ(xf.PageHeight, 6000.0f);
    EXPECT_TRUE(picture.Page().ops.empty()) << "the picture is cleared";

    page.SetFontBold(true);
    ScreenPlot::SetPrinterScale(page, 1, PrintPlacement{0, 200, 0, 100, 20}, xf);
    EXPECT_EQ(xf.Scale, 72.0f);
    EXPECT_EQ(xf.PageCentreX, 5760.0f);
    EXPECT_EQ(page.Font().name, QStringLiteral("Times New Roman"));
    EXPECT_FALSE(page.Font().bold);
    EXPECT_EQ(page.Page().ops.size(), 1u) << "the page is not cleared";
}

// The picture spans map x -200..400 and y -150..250 under xf; its edges are outside.
TEST(PlotTransformTest, PlaceOfAPointIsInsideOnlyOffTheEdges)
{
    test::FixedMetrics metrics;
    const RecordingSurface picture(6000, 4000, metrics);
    // Device x is (x - 100) x 10 + 3000, and the place's y is 4000 less (y - 50) x 10 + 2000, so
    // (0, 0) lands at 2000, 2500.
    const PlotTransform xf{100, 50, 3000, 2000, 10, 4000};
    const struct {
        float x, y;
        bool inside;
        float px, py;  // on the picture, y from the top
    } cases[] = {
        {0, 0, true, 2000, 2500},  {-199, 0, true, 10, 2500},      {399, 249, true, 5990, 10},
        {-200, 0, false, 0, 2500}, {400, 0, false, 6000, 2500},    {0, -150, false, 2000, 4000},
        {0, 250, false, 2000, 0},  {500, -500, false, 7000, 7500},
    };
    for (const auto& c : cases) {
        // The place is computed for outside points too, as (500, -500) at 7000, 7500 shows.
        const ScreenPlot::PointPlace place = ScreenPlot::PlaceOf(picture, xf, c.x, c.y);
        EXPECT_EQ(place.Inside, c.inside) << c.x << ", " << c.y;
        EXPECT_EQ(place.X, c.px) << c.x << ", " << c.y;
        EXPECT_EQ(place.Y, c.py) << c.x << ", " << c.y;
    }
}

}  // namespace
}  // namespace strativa
