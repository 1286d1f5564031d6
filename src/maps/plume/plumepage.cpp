/*
 * Draws the printed plume page onto a Surface in the device's scale units. ComposePlumePage runs
 * the steps in a fixed order: the sampling points, each traced level labelled at the vertex stored
 * in the plot, the title block with the scale bar, and last the notes of the levels not traced.
 * Each text group sets its own font first, because PageFont changes the device state that later
 * prints reuse.
 */
#include "maps/plume/plumepage.h"

#include "contour/leveldrawing.h"
#include "contour/pagefonts.h"
#include "contour/scalebar.h"
#include "contour/transforms.h"
#include "maps/common/maptexts.h"
#include "platform/surface.h"

#include <cmath>

namespace strativa::PlumeMaps {

using ScreenPlot::PageFont;

void PrintSamplePoints(Surface& device, bool labels, const PlotTransform& xf, const std::vector<MapPoint>& points)
{
    PageFont(device, 8, false);
    device.ForeColor = RGB(0, 0, 0);
    // The labels get a pass of their own before the circles. A point whose place falls outside the
    // page is skipped in both passes.
    if (labels) {
        for (const MapPoint& p : points) {
            const ScreenPlot::PointPlace place = ScreenPlot::PlaceOf(device, xf, p.X, p.Y);
            if (!place.Inside) continue;
            device.CurrentX = place.X;
            device.CurrentY = place.Y;
            device.Print(p.Caption);
        }
    }
    for (const MapPoint& p : points) {
        const ScreenPlot::PointPlace place = ScreenPlot::PlaceOf(device, xf, p.X, p.Y);
        if (place.Inside) device.Circle(place.X, place.Y, 60);
    }
}

void PrintLegend(Surface& device, const PlumePageTexts& texts)
{
    const float W = device.ScaleWidth();
    // The height is taken as its magnitude, so the bottom offset below works whatever the sign of
    // the vertical scale.
    const float H = std::fabs(device.ScaleHeight());
    PageFont(device, 12, true);
    device.CurrentX = 700;
    device.CurrentY = 700;
    device.Print(texts.Title);
    PageFont(device, 10, false);
    // Print moved CurrentY down after the title, so it is set back to 700 to keep the site line on
    // the title's row. For example, W = 12240 and a text width of 3000 give X = 8740, so the text
    // ends 500 twips from the right edge.
    device.CurrentY = 700;
    device.CurrentX = W - 500 - device.TextWidth(texts.SiteLine);
    device.Print(texts.SiteLine);
    if (!texts.StatusLine.isEmpty()) {
        // CurrentY is left where the site line's Print put it, so the status line falls on the
        // next line, back at the left margin.
        device.CurrentX = 700;
        device.Print(texts.StatusLine);
    }
    device.CurrentX = 1000;
    // The caption's top sits its own height plus 1000 twips above the bottom edge, so its baseline
    // stays 1000 twips clear.
    device.CurrentY = H - 1000 - std::fabs(device.TextHeight(texts.Caption));
    ScreenPlot::PrintScaleBar(device, texts.Caption);
}

void ComposePlumePage(Surface& device, const PlumePlot& plot, const std::vector<MapPoint>& points, bool labels,
                      const PlotTransform& xf, const PlumePageTexts& texts)
{
    PrintSamplePoints(device, labels, xf, points);
    // The plot's level arrays run 1..NumLevels, so zero levels draw nothing here.
    for (int k = 1; k <= plot.NumLevels; ++k)
        ScreenPlot::PlotContourLevel(device, plot.LevelLabels[k], xf, plot.ContourLevels[k], plot.PageLabelVertex[k]);
    PrintLegend(device, texts);
    MapTexts::PrintText(device, plot.NotPlottedList);
}

}  // namespace strativa::PlumeMaps
