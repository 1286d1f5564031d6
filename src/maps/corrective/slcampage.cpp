/*
 * Draws one ReceptorPlumes record and the location list, on the window's picture with
 * DrawScreenMap and on any page surface with ComposePage, plume levels indexed from 1 to NumPlumes
 * so that with no plumes only the points and texts appear.
 */
#include "maps/corrective/slcampage.h"

#include "contour/leveldrawing.h"
#include "contour/pagefonts.h"
#include "contour/scalebar.h"
#include "contour/transforms.h"
#include "maps/common/maptexts.h"
#include "maps/corrective/slcamplot.h"
#include "platform/surface.h"

namespace strativa::SLCorrectiveMap {

void DrawScreenMap(Surface& picture, const PlotTransform& xf, const ReceptorPlumes& plot,
                   const std::vector<MapPoint>& locations)
{
    constexpr std::int32_t kRed = RGB(255, 0, 0), kBlack = RGB(0, 0, 0);
    const LevelStyle red{kRed, kRed, false};
    for (int n = 1; n <= plot.NumPlumes; ++n) {
        const ContourLevel& level = plot.PlumeLevels[n];
        ScreenPlot::DrawContourLevel(picture, level, xf, plot.PlumeLabels[n], LabelVertex::Divided(level, 2), red);
    }
    // Black again after the scale bar, so the list of chemicals not contoured is black whatever
    // colour the scale bar left.
    picture.ForeColor = kBlack;
    for (const MapPoint& p : locations) {
        const ScreenPlot::PointPlace place = ScreenPlot::PlaceOf(picture, xf, p.X, p.Y);
        if (place.Inside) picture.Circle(place.X, place.Y, 60);
    }
    RcptIDTools::DrawScaleBar(picture, xf);
    picture.ForeColor = kBlack;
    MapTexts::PrintTextAt(picture, plot.NotPlottedList);
}

void PrintSamplePoints(Surface& device, const PlotTransform& xf, const std::vector<MapPoint>& locations, bool labels)
{
    ScreenPlot::PageFont(device, 8, false);
    device.ForeColor = RGB(0, 0, 0);
    for (const MapPoint& p : locations) {
        const ScreenPlot::PointPlace place = ScreenPlot::PlaceOf(device, xf, p.X, p.Y);
        if (!place.Inside) continue;
        if (labels) {
            // Centred by starting half the text's width left of the point: a caption 400 twips
            // wide at x 3,000 starts at 2,800.
            device.CurrentX = place.X - device.TextWidth(p.Caption) / 2;
            device.CurrentY = place.Y;
            device.Print(p.Caption);
        }
        device.Circle(place.X, place.Y, 60);
    }
}

void PrintSiteTitle(Surface& device, const QString& title, const QString& siteLine)
{
    ScreenPlot::PageFont(device, 11, true);
    device.CurrentX = 700;
    device.CurrentY = 700;
    device.Print(title, false);
    ScreenPlot::PageFont(device, 9, true);
    device.CurrentY = 700;
    device.CurrentX = device.ScaleWidth() - 800 - device.TextWidth(siteLine);
    device.Print(siteLine, false);
}

void ComposePage(Surface& device, const PlotTransform& xf, const ReceptorPlumes& plot,
                 const std::vector<MapPoint>& locations, bool labels, float feetPerInch, const QString& siteLine)
{
    for (int n = 1; n <= plot.NumPlumes; ++n) {
        // The line width is reset before each level.
        device.DrawWidth = 1;
        ScreenPlot::PlotContourLevel(device, plot.PlumeLabels[n], xf, plot.PlumeLevels[n], plot.PageLabelVertex[n]);
    }
    PrintSamplePoints(device, xf, locations, labels);
    ScreenPlot::PrintScaleCaption(device, MapTexts::ScaleCaption(feetPerInch));
    PrintSiteTitle(device, kPageTitle, siteLine);
    MapTexts::PrintText(device, plot.NotPlottedList);
}

}  // namespace strativa::SLCorrectiveMap
