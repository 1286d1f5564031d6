/*
 * Draws the pieces of the receptor-identification maps on a Surface, which is either the on-screen
 * picture or a page device. Map coordinates go through a PlotTransform: DeviceX and UpwardY give a
 * position whose Y points up, and PageHeight minus that Y gives the surface's downward Y. Buffer
 * circles come from BufferWalk. On screen, each circle is drawn from DrawContourLevel's
 * per-segment callback, between the segments. On the page, PrintBufferCircles draws them all
 * dotted in one pass. Line receptors are clipped to the surface window before drawing, and point
 * receptors are tested against it. Each drawing function sets the colour to black, or leaves it
 * black afterwards.
 */
#include "maps/receptorid/receptordrawing.h"

#include "contour/clipping.h"
#include "contour/leveldrawing.h"
#include "contour/pagefonts.h"
#include "contour/transforms.h"
#include "platform/surface.h"

#include <cmath>

namespace strativa::ReceptorDrawing {

namespace {

constexpr std::int32_t kBlack = RGB(0, 0, 0);
constexpr std::int32_t kGreen = RGB(0, 255, 0);

// The radius in map units times the transform's scale gives the circle radius in surface units;
// for example, radius 50 at scale 20 gives 1000.
float BufferRadius(const BufferWalk::Parameters& buffer, const PlotTransform& xf)
{
    return buffer.Radius * xf.Scale;
}

// Only centres the walk finds on a surface of width W and height H are drawn, each at the flipped
// Y. ScaleHeight may carry a sign, so only its size bounds the window.
void BufferCircles(Surface& device, const PlotTransform& xf, const ContourLevel& level,
                   const BufferWalk::Parameters& buffer)
{
    const float W = device.ScaleWidth();
    const float H = std::fabs(device.ScaleHeight());
    const float radius = BufferRadius(buffer, xf);
    for (const BufferWalk::Centre& c : BufferWalk::OnSurface(level, buffer, xf, W, H))
        device.Circle(c.X, xf.PageHeight - c.Y, radius);
}

// The visible part of receptor i on the device (surface coordinates, Y downwards).
struct Visible {
    // False when no part of the receptor survives clipping; the coordinates are then left at zero
    // and must not be used.
    bool Any = false;
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

// Clips the receptor's segment, in device X and upward Y, to the window 0..width by 0..|height|.
// Clipping sets `visible` non-zero when any part remains, and the result flips both clipped ends
// back to downward Y.
Visible VisiblePart(const Surface& device, const PlotTransform& xf, const ReceptorPlotClass& r, int i)
{
    std::int16_t visible = 0;
    float cx1 = 0, cy1 = 0, cx2 = 0, cy2 = 0;
    ScreenPlot::ClipLineToWindow(0, device.ScaleWidth(), 0, std::fabs(device.ScaleHeight()), xf.DeviceX(r.X1[i]),
                                 xf.UpwardY(r.Y1[i]), xf.DeviceX(r.X2[i]), xf.UpwardY(r.Y2[i]), visible, cx1, cy1, cx2,
                                 cy2);
    return {visible != 0, cx1, xf.PageHeight - cy1, cx2, xf.PageHeight - cy2};
}

// The left edge goes half the text width to the left of x, so the middle of the text falls on x;
// `top` becomes the upper edge of the text.
void PrintCentred(Surface& device, float x, float top, const QString& text)
{
    device.CurrentX = x - device.TextWidth(text) / 2;
    device.CurrentY = top;
    device.Print(text);
}

}  // namespace

void PlotPlumeOnScreen(Surface& picture, const ContourLevel& level, const PlotTransform& xf, const QString& label,
                       const VbArray<std::int16_t>& labelVertex, std::int32_t lineColour, std::int32_t labelColour,
                       const BufferWalk::Parameters& buffer)
{
    // Each circle goes down right after the segment that sets it, so a line's label, drawn
    // after its segments, stays on top of the line's circles.
    const std::vector<BufferWalk::SetAt> circles =
        BufferWalk::SegmentsOnSurface(level, buffer, xf, picture.ScaleWidth(), std::fabs(picture.ScaleHeight()));
    const float radius = BufferRadius(buffer, xf);
    // `next` moves through the circles in order and only advances when the front circle matches
    // the segment just drawn, so the list must come in the order DrawContourLevel reports its
    // lines and segments.
    auto next = circles.begin();
    ScreenPlot::DrawContourLevel(picture, level, xf, label, labelVertex, {lineColour, labelColour, false},
                                 [&](int line, int segment) {
                                     // At most one circle is drawn per callback: the front circle,
                                     // and only when its line and segment are the ones just drawn.
                                     if (next == circles.end() || next->Line != line || next->Segment != segment)
                                         return;
                                     picture.ForeColor = kGreen;
                                     picture.Circle(next->At.X, xf.PageHeight - next->At.Y, radius);
                                     ++next;
                                 });
    // The callbacks leave the colour green, so black is set again for whatever draws next.
    picture.ForeColor = kBlack;
}

void PrintBufferCircles(Surface& device, const PlotTransform& xf, const ContourLevel& level,
                        const BufferWalk::Parameters& buffer)
{
    device.ForeColor = kBlack;
    device.DrawWidth = 1;
    // DrawStyle 2 gives the dotted outline. It is set back to 0 afterwards so that later lines on
    // the device are solid.
    device.DrawStyle = 2;
    BufferCircles(device, xf, level, buffer);
    device.DrawStyle = 0;
}

void PlotLocations(Surface& picture, const PlotTransform& xf, const std::vector<MapPoint>& points, bool labels)
{
    picture.ForeColor = kBlack;
    for (const MapPoint& p : points) {
        // PlaceOf gives the point's surface position and whether it lies inside; outside points
        // get neither a circle nor a caption.
        const ScreenPlot::PointPlace place = ScreenPlot::PlaceOf(picture, xf, p.X, p.Y);
        if (!place.Inside) continue;
        picture.Circle(place.X, place.Y, 60);
        if (!labels) continue;
        // The print position is the point itself, so the caption's top-left corner sits on the
        // location.
        picture.CurrentX = place.X;
        picture.CurrentY = place.Y;
        picture.Print(p.Caption);
    }
}

void PrintLocations(Surface& device, const PlotTransform& xf, const std::vector<MapPoint>& points, bool labels)
{
    // Font size 8 is set once before the loop. The caption is printed before the circle, centred
    // with its top on the point.
    ScreenPlot::PageFont(device, 8, false);
    device.ForeColor = kBlack;
    for (const MapPoint& p : points) {
        const ScreenPlot::PointPlace place = ScreenPlot::PlaceOf(device, xf, p.X, p.Y);
        if (!place.Inside) continue;
        if (labels) PrintCentred(device, place.X, place.Y, p.Caption);
        device.Circle(place.X, place.Y, 60);
    }
}

void PlotReceptorLines(Surface& picture, const PlotTransform& xf, const ReceptorPlotClass& receptors)
{
    picture.ForeColor = kBlack;
    // Receptor arrays are indexed 1..Count; with Count 0 nothing is drawn.
    for (int i = 1; i <= receptors.Count; ++i) {
        const Visible part = VisiblePart(picture, xf, receptors, i);
        if (!part.Any) continue;
        picture.Line(part.X1, part.Y1, part.X2, part.Y2);
        // The label goes at the middle of the clipped part, not of the whole receptor, so it stays
        // on the picture even when one end is off it.
        picture.CurrentX = (part.X1 + part.X2) / 2;
        picture.CurrentY = (part.Y1 + part.Y2) / 2;
        picture.Print(receptors.ID[i]);
    }
}

void PrintReceptors(Surface& device, const PlotTransform& xf, const ReceptorPlotClass& receptors)
{
    device.ForeColor = kBlack;
    ScreenPlot::PageFont(device, 8, false);
    for (int i = 1; i <= receptors.Count; ++i) {
        if (receptors.IsPoint[i] == 1) {
            // A point receptor's place is the midpoint of its two ends, kept in upward Y for the
            // inside test; for example, ends at equal coordinates give that point itself.
            const float x = (xf.DeviceX(receptors.X1[i]) + xf.DeviceX(receptors.X2[i])) / 2;
            const float u = (xf.UpwardY(receptors.Y1[i]) + xf.UpwardY(receptors.Y2[i])) / 2;
            // Strict bounds: a point exactly on an edge of the page window is skipped.
            if (!(x > 0 && x < device.ScaleWidth() && u > 0 && u < std::fabs(device.ScaleHeight()))) continue;
            PrintCentred(device, x, xf.PageHeight - u, receptors.ID[i]);
            device.Circle(x, xf.PageHeight - u, 60);
            continue;
        }
        const Visible part = VisiblePart(device, xf, receptors, i);
        if (!part.Any) continue;
        PrintCentred(device, (part.X1 + part.X2) / 2, (part.Y1 + part.Y2) / 2, receptors.ID[i]);
        device.Line(part.X1, part.Y1, part.X2, part.Y2);
    }
}

void PrintSiteTitle(Surface& device, const QString& title, const QString& siteLine, bool bold, float titleSize,
                    float siteSize)
{
    ScreenPlot::PageFont(device, titleSize, bold);
    device.CurrentX = 700;
    device.CurrentY = 700;
    // Only CurrentX is reset for the site line; CurrentY is left as the title print leaves it,
    // which is what keeps the two on one row.
    device.Print(title, false);
    ScreenPlot::PageFont(device, siteSize, bold);
    // The site line ends 800 twips from the right edge; for example, a width of 12000 and a text
    // width of 2000 start it at 9200.
    device.CurrentX = device.ScaleWidth() - 800 - device.TextWidth(siteLine);
    device.Print(siteLine);
}

}  // namespace strativa::ReceptorDrawing
