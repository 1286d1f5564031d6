/*
 * Checks ClipLineToWindow against a table of segments covering each edge of a 0..100 by 0..50
 * window: inside, on the border, touching, wholly outside and crossing one or two edges. The flag
 * is 1 when part of the segment lies in the window, and only then are the clipped ends compared.
 * An inside end comes first and the crossing second, whichever end of the input it was.
 */
#include "contour/clipping.h"

#include <gtest/gtest.h>

namespace strativa {
namespace {

TEST(ClipLineToWindowTest, EveryEdgeAndEveryKindOfSegment)
{
    // The window is 0..100 by 0..50.
    const struct {
        const char* name;
        float x1, y1, x2, y2;
        // 1 when a stretch of the segment lies inside; 0 when it misses the window or meets it in
        // one point only.
        int visible;
        float cx1, cy1, cx2, cy2;
    } cases[] = {
        {"inside, kept in its own direction", 80, 40, 10, 5, 1, 80, 40, 10, 5},
        {"on the border, inside", 0, 0, 100, 50, 1, 0, 0, 100, 50},
        {"touching the left edge from outside", -10, 5, 0, 20, 0, 0, 0, 0, 0},
        {"touching the top edge from outside", 10, 50, 30, 70, 0, 0, 0, 0, 0},
        {"wholly right", 120, 5, 150, 20, 0, 0, 0, 0, 0},
        {"out through the right edge", 50, 10, 150, 30, 1, 50, 10, 100, 20},
        {"in through the left edge: the inside end, then the crossing", 50, 10, -50, 30, 1, 50, 10, 0, 20},
        {"inside end on the left of the segment, then the crossing", 50, 10, 150, 30, 1, 50, 10, 100, 20},
        {"out through the top edge", 20, 10, 40, 90, 1, 20, 10, 30, 50},
        {"out through the bottom edge", 20, 40, 40, -40, 1, 20, 40, 30, 0},
        {"across the whole window", -10, -5, 110, 55, 1, 0, 0, 100, 50},
        {"right end exactly on the right edge", 50, 10, 100, 30, 1, 50, 10, 100, 30},
        {"nearly vertical, clamped", 30, -20, 30.0005f, 80, 1, 30, 0, 30.0005f, 50},
        {"nearly horizontal, clamped", -20, 25, 180, 25.0005f, 1, 0, 25, 100, 25.0005f},
        {"passing the corner outside", 95, 60, 110, 45, 0, 0, 0, 0, 0},
        // An inside end on an edge is collected once, not again as that edge's crossing.
        {"inside end on the left edge", 0, 10, -50, 40, 0, 0, 0, 0, 0},
        {"inside end on the left edge going right", 0, 10, 200, 30, 1, 0, 10, 100, 20},
        {"inside end on the left edge going down", 0, 10, 20, -30, 1, 0, 10, 5, 0},
        {"inside end on the top edge going down", 50, 50, 60, -50, 1, 50, 50, 55, 0},
        {"inside end on the bottom edge going up", 50, 0, 60, 100, 1, 50, 0, 55, 50},
        {"right end on the top edge, left one below", 40, -50, 60, 50, 1, 60, 50, 50, 0},
    };
    for (const auto& c : cases) {
        // -1 catches a call that leaves the flag unset.
        std::int16_t visible = -1;
        float cx1 = 0, cy1 = 0, cx2 = 0, cy2 = 0;
        // Window bounds as minimum and maximum X, then minimum and maximum Y, followed by the
        // segment's ends.
        ScreenPlot::ClipLineToWindow(0, 100, 0, 50, c.x1, c.y1, c.x2, c.y2, visible, cx1, cy1, cx2, cy2);
        EXPECT_EQ(visible, c.visible) << c.name;
        // The clipped ends are compared only for a visible segment.
        if (visible != 1) continue;
        // For 50,10 to 150,30 the right edge x = 100 is halfway along, so the crossing is 100, 20;
        // float comparison allows a few units of rounding in such divisions.
        EXPECT_FLOAT_EQ(cx1, c.cx1) << c.name;
        EXPECT_FLOAT_EQ(cy1, c.cy1) << c.name;
        EXPECT_FLOAT_EQ(cx2, c.cx2) << c.name;
        EXPECT_FLOAT_EQ(cy2, c.cy2) << c.name;
    }
}

}  // namespace
}  // namespace strativa
