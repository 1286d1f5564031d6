/*
 * Draws one contour level. LabelVertices picks each line's label vertex, and DrawContourLevel
 * walks the lines, handing each one to DrawLabel and DrawSegments in the order the style asks.
 * Both map coordinates through the transform and flip upward Y against PageHeight.
 * PlotContourLevel wraps that call with the page font switched in and back.
 */
#include "contour/leveldrawing.h"

#include "contour/clipping.h"
#include "contour/pagefonts.h"
#include "platform/surface.h"
#include "runtime/random.h"
#include "runtime/text.h"

#include <cmath>

namespace strativa::ScreenPlot {

VbArray<std::int16_t> LabelVertices(const ContourLevel& level, RandomGenerator& random)
{
    // Sized to NumLines; the entry of a line without a point is never assigned here.
    VbArray<std::int16_t> vertices(level.NumLines);
    for (int n = 1; n <= level.NumLines; ++n)
        if (level.Lines[n].NumPoints >= 1)
            vertices[n] = static_cast<std::int16_t>(RandomIndex(level.Lines[n].NumPoints, random));
    return vertices;
}

namespace {

void DrawLabel(Surface& device, const ContourLine& line, int k, const PlotTransform& xf, const QString& label,
               std::int32_t colour)
{
    // The label's left edge is centred on the vertex, using the label's width in the surface's
    // current font.
    const float x = xf.DeviceX(line.X[k]) - device.TextWidth(label) / 2;
    const float y = xf.UpwardY(line.Y[k]);
    if (x > 0 && x < device.ScaleWidth() && y > 0 && y < std::fabs(device.ScaleHeight())) {
        device.ForeColor = colour;
        device.CurrentX = x;
        // Y is measured upward, so it is turned back into the surface's downward coordinate: with
        // PageHeight 15840 and y 1000, CurrentY is 14840.
        device.CurrentY = xf.PageHeight - y;
        device.Print(label);
    }
}

void DrawSegments(Surface& device, const ContourLine& line, int n, const PlotTransform& xf, std::int32_t colour,
                  const SegmentDrawn& afterSegment)
{
    const float W = device.ScaleWidth();
    const float H = std::fabs(device.ScaleHeight());
    device.ForeColor = colour;
    // Segment j joins points j and j + 1, so a line of one point draws nothing.
    for (int j = 1; j < line.NumPoints; ++j) {
        std::int16_t visible = 0;
        float cx1, cy1, cx2, cy2;
        ClipLineToWindow(0, W, 0, H, xf.DeviceX(line.X[j]), xf.UpwardY(line.Y[j]), xf.DeviceX(line.X[j + 1]),
                         xf.UpwardY(line.Y[j + 1]), visible, cx1, cy1, cx2, cy2);
        if (visible == 1) device.Line(cx1, xf.PageHeight - cy1, cx2, xf.PageHeight - cy2);
        // The callback also runs for segments that lie wholly outside the surface.
        if (!afterSegment) continue;
        afterSegment(n, j);
        device.ForeColor = colour;  // whatever the caller drew between the segments
    }
}

}  // namespace

void DrawContourLevel(Surface& device, const ContourLevel& level, const PlotTransform& xf, const QString& label,
                      const VbArray<std::int16_t>& labelVertices, const LevelStyle& style,
                      const SegmentDrawn& afterSegment)
{
    const QString text = Trim(label);
    for (int n = 1; n <= level.NumLines; ++n) {
        const ContourLine& line = level.Lines[n];
        const bool labelled = line.NumPoints >= 1;
        // labelVertices[n] must lie in 1 .. NumPoints for every line that has a point.
        if (style.LabelFirst && labelled) DrawLabel(device, line, labelVertices[n], xf, text, style.LabelColour);
        DrawSegments(device, line, n, xf, style.LineColour, afterSegment);
        if (!style.LabelFirst && labelled) DrawLabel(device, line, labelVertices[n], xf, text, style.LabelColour);
    }
    device.ForeColor = style.LineColour;
}

void PlotContourLevel(Surface& device, const QString& label, const PlotTransform& xf, const ContourLevel& level,
                      const VbArray<std::int16_t>& labelVertices)
{
    MapFont(device, true);
    DrawContourLevel(device, level, xf, label, labelVertices, {RGB(0, 0, 0), RGB(0, 0, 0), true});
    MapFont(device, false);
}

}  // namespace strativa::ScreenPlot
