#include "contour/transforms.h"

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
    EXPECT_EQ(xf.PageHeight - xf.UpwardY(250), 1500.0f);
    // Equal scales take the second.
    EXPECT_EQ(ScreenPlot::ScreenTransform(2500, 2500, MapViewExtents{0, 0, 100, 0, 100}).Scale, 10.0f);
}

TEST(PlotTransformTest, PrinterCentredPlacedOrUnchanged)
{
    PrintPlacement opts{0, 200, 100, 300, 50, 1000, 2000, 4, 5, 0.25f, -0.125f};
    PlotTransform xf;
    ScreenPlot::PrinterTransform(11520, 15120, 1, opts, xf);
    EXPECT_EQ(xf.Scale, 1440.0f / 50);
    EXPECT_EQ(xf.MapCentreX, 100.0f);
    EXPECT_EQ(xf.MapCentreY, 200.0f);
    EXPECT_EQ(xf.PageCentreX, 5760.0f);
    EXPECT_EQ(xf.PageCentreY, 7560.0f);
    EXPECT_EQ(xf.PageHeight, 15120.0f);

    // Placed: the map point prints 4 + 0.25 in from the left, 5 - 0.125 in up.
    ScreenPlot::PrinterTransform(11520, 15120, 2, opts, xf);
    EXPECT_EQ(xf.DeviceX(1000), 6120.0f);
    EXPECT_EQ(xf.UpwardY(2000), 7020.0f);

    // Any other mode keeps the centre fields; scale and height are still set.
    opts.PrintScale = 100;
    ScreenPlot::PrinterTransform(15120, 11520, 3, opts, xf);
    EXPECT_EQ(xf.PageCentreX, 6120.0f);
    EXPECT_EQ(xf.MapCentreX, 1000.0f);
    EXPECT_EQ(xf.Scale, 14.4f);
    EXPECT_EQ(xf.PageHeight, 11520.0f);
}

TEST(ScaleBarTest, LabelByFeetPerInch)
{
    const struct {
        float scale;
        const char* label;
    } byScale[] = {
        {144, "10 feet"},
        {57.6f, "25 feet"},
        {0.96f, "1,500 feet"},
        {288, "5. feet"},
        {2880, "5.e-1 feet"},
        {1440 / 2.5f, "2.5 feet"},
        {1440 / 0.125f, "1.25e-1 feet"},
        {1440 / 0.001234f, "1.23e-3 feet"},
    };
    for (const auto& c : byScale)
        EXPECT_EQ(RcptIDTools::ScaleBarLabel(c.scale), QString::fromLatin1(c.label)) << c.scale;
    const struct {
        float feet;
        const char* label;
    } byFeet[] = {{12.5f, "12 feet"},
                  {13.5f, "14 feet"},
                  {9.999f, "10. feet"},
                  {0.9996f, "1.e+0 feet"},
                  {1234567, "1,234,567 feet"}};
    for (const auto& c : byFeet)
        EXPECT_EQ(RcptIDTools::ScaleBarText(c.feet), QString::fromLatin1(c.label)) << c.feet;
}

}  // namespace
}  // namespace strativa
