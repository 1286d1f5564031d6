/*
 * Draws monitoring wells and receptors on a Surface. PlotWellsOnScreen and DrawReceptors serve the
 * window's picture, and ComposePage builds the page from PrintWells, the scale caption,
 * PrintMapTitle and DrawReceptors. Every point is placed through ScreenPlot::PlaceOf with the
 * transform of the surface it is drawn on. The drawing functions other than PrintMapTitle leave
 * the colour black or the font unbolded for whatever draws next.
 */
#include "maps/monitoring/monitoringdrawing.h"

#include "contour/clipping.h"
#include "contour/scalebar.h"
#include "contour/transforms.h"
#include "maps/common/maptexts.h"
#include "platform/surface.h"

#include <cmath>

namespace strativa::MonitoringMaps {

namespace {

// Colours are packed RGB integers assigned to ForeColor.
constexpr std::int32_t kBlack = RGB(0, 0, 0);
constexpr std::int32_t kRed = RGB(255, 0, 0);
constexpr std::int32_t kBlue = RGB(0, 0, 255);
// Radius of the circle drawn at every well and every point receptor.
constexpr float kMarkRadius = 60;

// Sets italic off as well, so an earlier italic setting does not carry over. Underline is left
// alone, which is why PrintWells resets it itself.
void Font(Surface& device, const char* name, float size, bool bold)
{
    device.SetFontName(QLatin1String(name));
    device.SetFontSize(size);
    device.SetFontBold(bold);
    device.SetFontItalic(false);
}

}  // namespace

void PlotWellsOnScreen(Surface& picture, const PlotTransform& xf, const std::vector<MonitoringWell>& wells)
{
    for (const MonitoringWell& w : wells) {
        const ScreenPlot::PointPlace place = ScreenPlot::PlaceOf(picture, xf, w.X, w.Y);
        // A well outside the picture is skipped entirely, label included.
        if (!place.Inside) continue;
        picture.ForeColor = kBlack;
        // The circle is always black; only the label's colour depends on Highlight.
        picture.Circle(place.X, place.Y, kMarkRadius);
        picture.ForeColor = w.Highlight ? kRed : kBlack;
        picture.Print(w.Label);
    }
    picture.ForeColor = kBlack;
}

void DrawReceptors(Surface& device, const PlotTransform& xf, const std::vector<MonitoringMapReceptor>& receptors,
                   std::int32_t colour, bool pointsInsideOnly)
{
    const float W = device.ScaleWidth();
    // fabs takes the height's size whatever the sign of the surface's vertical scale.
    const float H = std::fabs(device.ScaleHeight());
    device.ForeColor = colour;
    for (const MonitoringMapReceptor& r : receptors) {
        // Geometry 0 is a point and 1 a line. Any other value draws nothing.
        if (r.Geometry == 0) {
            const ScreenPlot::PointPlace place = ScreenPlot::PlaceOf(device, xf, r.X1, r.Y1);
            if (pointsInsideOnly && !place.Inside) continue;
            device.Circle(place.X, place.Y, kMarkRadius);
            // Lifts the label by its own text height so it sits above the centre.
            device.CurrentY = place.Y - device.TextHeight(r.Label);
            device.Print(r.Label);
        } else if (r.Geometry == 1) {
            std::int16_t visible = 0;
            float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            // Clipping works in upward y, from 0 to H, and the result is flipped back with
            // PageHeight - y for drawing. For example, with PageHeight 10000 a clipped y of 2500
            // draws at 7500.
            ScreenPlot::ClipLineToWindow(0, W, 0, H, xf.DeviceX(r.X1), xf.UpwardY(r.Y1), xf.DeviceX(r.X2),
                                         xf.UpwardY(r.Y2), visible, x1, y1, x2, y2);
            if (visible == 0) continue;
            device.Line(x1, xf.PageHeight - y1, x2, xf.PageHeight - y2);
            // The label goes at the middle of the visible part of the line, not of the whole line.
            device.CurrentX = (x1 + x2) / 2;
            device.CurrentY = xf.PageHeight - (y1 + y2) / 2;
            device.Print(r.Label);
        }
    }
    device.ForeColor = kBlack;
}

void PrintWells(Surface& device, const PlotTransform& xf, const std::vector<MonitoringWell>& wells)
{
    // Two passes: every circle is drawn first, then every label.
    Font(device, "Times New Roman", 8, false);
    device.ForeColor = kBlack;
    for (const MonitoringWell& w : wells) {
        const ScreenPlot::PointPlace place = ScreenPlot::PlaceOf(device, xf, w.X, w.Y);
        if (place.Inside) device.Circle(place.X, place.Y, kMarkRadius);
    }
    for (const MonitoringWell& w : wells) {
        const ScreenPlot::PointPlace place = ScreenPlot::PlaceOf(device, xf, w.X, w.Y);
        if (!place.Inside) continue;
        device.SetFontUnderline(w.Highlight);
        device.SetFontBold(w.Highlight);
        // Shifting left by half the text width centres the label across the well. With CurrentY on
        // the centre, the text hangs below it.
        device.CurrentX = place.X - device.TextWidth(w.Label) / 2;
        device.CurrentY = place.Y;
        device.Print(w.Label);
    }
    // Clears bold and underline so the scale caption and later text are not affected.
    device.SetFontUnderline(false);
    device.SetFontBold(false);
}

void PrintMapTitle(Surface& device, const MonitoringMapKind& kind, const QString& siteLine, const QString& itemLine)
{
    Font(device, "Arial", 11, true);
    device.CurrentX = 1000;
    device.CurrentY = 700;
    device.Print(kind.title);
    Font(device, "Arial", 9, false);
    // The same height as the title. The site line is right-aligned so it ends 500 twips short of
    // the right edge.
    device.CurrentY = 700;
    device.CurrentX = device.ScaleWidth() - 500 - device.TextWidth(siteLine);
    device.Print(siteLine);
    if (kind.printsItemLine) {
        // After the site line prints, the current position is on the next line, so the item line
        // goes there at x 1000.
        device.CurrentX = 1000;
        device.Print(itemLine);
    }
}

void ComposePage(Surface& device, const PlotTransform& xf, const MonitoringMapKind& kind, const MonitoringMapPlot& plot,
                 const QString& siteLine, float feetPerInch)
{
    PrintWells(device, xf, plot.Wells);
    ScreenPlot::PrintScaleCaption(device, MapTexts::ScaleCaption(feetPerInch));
    PrintMapTitle(device, kind, siteLine, plot.ItemLine);
    Font(device, "Arial", 8, false);
    // On the page, receptors are drawn in black, and only points inside the page appear.
    DrawReceptors(device, xf, plot.Receptors, kBlack, true);
}

}  // namespace strativa::MonitoringMaps
