#include "maps/common/zoombox.h"

#include "contour/transforms.h"

#include <gtest/gtest.h>

namespace strativa {
namespace {

using MapForm::kPlumeSmallestSide;
using MapForm::kReceptorSmallestSide;

// A 9,000 by 6,000 twip picture showing 0..100 by 0..50 ft: 75 twips a foot, the map
// centre (50, 25) at the picture centre (4500, 3000).
PlotTransform Picture()
{
    return ScreenPlot::ScreenTransform(9000, 6000, MapViewExtents{0, 0, 100, 0, 50});
}

void ExpectView(const MapViewExtents& v, float minX, float maxX, float minY, float maxY, const char* what)
{
    EXPECT_FLOAT_EQ(v.MinX, minX) << what;
    EXPECT_FLOAT_EQ(v.MaxX, maxX) << what;
    EXPECT_FLOAT_EQ(v.MinY, minY) << what;
    EXPECT_FLOAT_EQ(v.MaxY, maxY) << what;
}

TEST(ZoomBoxTest, ABoxDrawnAnyWayGivesOneShapeAndOneView)
{
    const PlotTransform xf = Picture();
    ASSERT_EQ(xf.Scale, 75.0f);
    // The same rectangle, 3750..6000 across and 2250..3375 down, from each of its corners.
    const struct {
        const char* what;
        ZoomBox box;
    } cases[] = {
        {"upper-left to lower-right", {3750, 2250, 6000, 3375}},
        {"lower-right to upper-left", {6000, 3375, 3750, 2250}},
        {"lower-left to upper-right", {3750, 3375, 6000, 2250}},
        {"upper-right to lower-left", {6000, 2250, 3750, 3375}},
    };
    for (const auto& c : cases) {
        const ZoomShape shape = MapForm::ShapeOf(c.box);
        EXPECT_EQ(shape.Left, 3750.0f) << c.what;
        EXPECT_EQ(shape.Top, 2250.0f) << c.what;
        EXPECT_EQ(shape.Width, 2250.0f) << c.what;
        EXPECT_EQ(shape.Height, 1125.0f) << c.what;

        // Picture y runs down, map y up: the box's top edge is the view's MaxY.
        const MapViewExtents view = MapForm::ZoomScaling(c.box, xf, kPlumeSmallestSide, MapViewExtents{7});
        ExpectView(view, 40, 70, 20, 35, c.what);
        EXPECT_EQ(view.Tag, 7) << c.what;
    }
}

TEST(ZoomBoxTest, ASideBelowTheSmallestIsWidenedFromItsMinimum)
{
    const PlotTransform xf = Picture();
    const struct {
        const char* what;
        ZoomBox box;
        float smallest;
        float minX, maxX, minY, maxY;
    } cases[] = {
        // A click at the map point (53, 27): a square of the smallest side above and right of it.
        {"click on a plume map", {4725, 2850, 4725, 2850}, kPlumeSmallestSide, 53, 54, 27, 28},
        {"click on a receptor map", {4725, 2850, 4725, 2850}, kReceptorSmallestSide, 53, 53.1f, 27, 27.1f},
        // 30 twips (0.4 ft) wide, 15 ft tall: only the width grows.
        {"narrow and tall", {4530, 2250, 4500, 3375}, kPlumeSmallestSide, 50, 51, 20, 35},
        // 30 ft wide, 15 twips (0.2 ft) tall: only the height grows.
        {"wide and flat", {3750, 3015, 6000, 3000}, kPlumeSmallestSide, 40, 70, 24.8f, 25.8f},
        // 0.4 ft is wide enough where the smallest side is 0.1 ft.
        {"narrow on a receptor map", {4530, 2250, 4500, 3375}, kReceptorSmallestSide, 50, 50.4f, 20, 35},
    };
    for (const auto& c : cases) {
        const MapViewExtents view = MapForm::ZoomScaling(c.box, xf, c.smallest, {});
        ExpectView(view, c.minX, c.maxX, c.minY, c.maxY, c.what);
    }
}

TEST(ZoomBoxTest, ZoomingTwiceWithTheSameBoxZoomsFurtherIntoTheSamePart)
{
    const ZoomBox box{3750, 2250, 6000, 3375};
    const MapViewExtents first = MapForm::ZoomScaling(box, Picture(), kPlumeSmallestSide, {});
    ExpectView(first, 40, 70, 20, 35, "first");

    // The redraw fits 30 by 15 ft into the picture: 250 twips a foot about (55, 27.5).
    const PlotTransform zoomed = ScreenPlot::ScreenTransform(9000, 6000, first);
    ASSERT_EQ(zoomed.Scale, 250.0f);
    const MapViewExtents second = MapForm::ZoomScaling(box, zoomed, kPlumeSmallestSide, {});
    ExpectView(second, 52, 61, 26, 30.5f, "second");
}

TEST(ZoomBoxTest, ReadoutShowsTheMapPointUnderTheMouse)
{
    // 1,159.5..1,309.5 by -27.5..2.5 ft in a 9,000 by 6,000 twip picture: 50 twips a foot
    // about (1234.5, -12.5).
    const PlotTransform xf = ScreenPlot::ScreenTransform(9000, 6000, MapViewExtents{0, 1159.5f, 1309.5f, -27.5f, 2.5f});
    ASSERT_EQ(xf.Scale, 50.0f);
    const struct {
        const char* what;
        float x, y;
        const char* readout;
    } cases[] = {
        {"picture centre", 4500, 3000, "(1,234.5, -12.5)"},
        {"right of and above the centre", 9500, 2500, "(1,334.5, -2.5)"},
        {"left of and below the centre", -58000, 3775, "(-15.5, -28.0)"},
        {"a negative x with grouping", -107225, 2225, "(-1,000.0, 3.0)"},
        {"the map origin", -57225, 2375, "(0.0, 0.0)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MapForm::CoordinateReadout(xf, c.x, c.y), QString::fromLatin1(c.readout)) << c.what;
}

}  // namespace
}  // namespace strativa
