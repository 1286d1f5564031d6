/*
 * Clips a straight line to a window rectangle, giving visible = 1 and the clipped end points, or
 * visible = 0 with the outputs untouched. A line wholly inside passes as it is; one lying wholly
 * on or beyond an edge is dropped; near-vertical and near-horizontal lines are clamped; any other
 * is cut where it meets the edges.
 */
#include "contour/clipping.h"

#include <algorithm>

namespace strativa::ScreenPlot {

void ClipLineToWindow(float xmin, float xmax, float ymin, float ymax, float x1, float y1, float x2, float y2,
                      std::int16_t& visible, float& cx1, float& cy1, float& cx2, float& cy2)
{
    visible = 0;
    const float sxmin = std::min(x1, x2), sxmax = std::max(x1, x2);
    const float symin = std::min(y1, y2), symax = std::max(y1, y2);
    if (sxmin >= xmin && sxmax <= xmax && symin >= ymin && symax <= ymax) {
        cx1 = x1;
        cy1 = y1;
        cx2 = x2;
        cy2 = y2;
        visible = 1;
        return;
    }
    if (sxmax <= xmin || sxmin >= xmax || symax <= ymin || symin >= ymax) return;

    // End a is the left one.
    float ax = x1, ay = y1, bx = x2, by = y2;
    if (x1 > x2) {
        ax = x2;
        ay = y2;
        bx = x1;
        by = y1;
    }
    auto emit = [&](float px, float py, float qx, float qy) {
        cx1 = px;
        cy1 = py;
        cx2 = qx;
        cy2 = qy;
        visible = 1;
    };
    if (sxmax - sxmin < 0.001f) {
        emit(ax, std::clamp(ay, ymin, ymax), bx, std::clamp(by, ymin, ymax));
        return;
    }
    if (symax - symin < 0.001f) {
        emit(std::clamp(ax, xmin, xmax), ay, std::clamp(bx, xmin, xmax), by);
        return;
    }

    // With window 0..10 both ways, (-5, 0) to (5, 10) gives m = 1 and c = 5; b is inside and on
    // the top edge, the left edge gives (0, 5), and the two points are emitted.
    const float m = (by - ay) / (bx - ax);
    const float c = ay - m * ax;
    float px[2], py[2];
    int count = 0;
    // Which edges the end points already collected lie on: the crossing with such an edge
    // is that end point again and is not collected twice.
    bool onLeft = false, onTop = false, onBottom = false;
    auto collect = [&](float x, float y) {
        px[count] = x;
        py[count] = y;
        ++count;
    };
    auto collectEnd = [&](float x, float y) {
        collect(x, y);
        onLeft = onLeft || x == xmin;
        onTop = onTop || y == ymax;
        onBottom = onBottom || y == ymin;
    };
    if (xmin <= ax && ax <= xmax && ymin <= ay && ay <= ymax) collectEnd(ax, ay);
    // b is taken only strictly left of xmax, so an end on the right edge is found once, by the
    // right-edge crossing below.
    if (xmin <= bx && bx < xmax && ymin <= by && by <= ymax) collectEnd(bx, by);
    if (count < 2 && !onLeft && sxmin <= xmin && xmin <= sxmax) {
        const float y = m * xmin + c;
        if (ymin <= y && y <= ymax) collect(xmin, y);
    }
    if (count < 2 && sxmin <= xmax && xmax <= sxmax) {
        const float y = m * xmax + c;
        if (ymin <= y && y <= ymax) collect(xmax, y);
    }
    if (count < 2 && !onTop && symin <= ymax && ymax <= symax) {
        const float x = (ymax - c) / m;
        if (xmin <= x && x <= xmax) collect(x, ymax);
    }
    if (count < 2 && !onBottom && symin <= ymin && ymin <= symax) {
        const float x = (ymin - c) / m;
        if (xmin <= x && x <= xmax) collect(x, ymin);
    }
    // Fewer than two points leave visible at 0.
    if (count == 2) emit(px[0], py[0], px[1], py[1]);
}

}  // namespace strativa::ScreenPlot
