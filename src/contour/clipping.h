#pragma once
// Clipping a line segment to a rectangle.

#include <cstdint>

namespace strativa::ScreenPlot {

// The part of the segment (x1, y1)-(x2, y2) inside xmin..xmax by ymin..ymax: visible = 1
// with the clipped ends, or visible = 0. A segment wholly inside comes back unchanged in
// its own direction; one that only touches the border is outside.
void ClipLineToWindow(float xmin, float xmax, float ymin, float ymax, float x1, float y1, float x2, float y2,
                      std::int16_t& visible, float& cx1, float& cy1, float& cx2, float& cy2);

}  // namespace strativa::ScreenPlot
