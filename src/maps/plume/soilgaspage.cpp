/*
 * Draws the soil gas map on a Surface, either the window's picture or a printed page. Each
 * location and each selected source is placed through PlaceOf and skipped when it falls outside
 * the drawing area; circles have radius 60 and labels print from the circle's centre. PlotOnScreen
 * and ComposeSoilGasPage read the plot, points and source lists through pointers, so those records
 * must outlive the call. The screen draws the contour before the locations, while the page prints
 * the locations first and the contour after them.
 */
#include "maps/plume/soilgaspage.h"

#include "contour/leveldrawing.h"
#include "contour/pagefonts.h"
#include "contour/scalebar.h"
#include "contour/transforms.h"
#include "model/concentrationtext.h"
#include "platform/surface.h"

namespace strativa::SoilGasMap {

namespace {

// Screen and page labels join the sample ID and the formatted value with a colon, unlike the DXF
// labels, which put the value in parentheses.
QString LabelOf(const SoilGasPoint& p)
{
    return p.SampleID + QStringLiteral(":") + PrtGwData::FormatConcentration(p.ConcText);
}

}  // namespace

void PlotSamplePoints(Surface& device, const PlotTransform& xf, const std::vector<SoilGasPoint>& points)
{
    for (const SoilGasPoint& p : points) {
        const ScreenPlot::PointPlace place = ScreenPlot::PlaceOf(device, xf, p.X, p.Y);
        if (!place.Inside) continue;
        // The circle in blue; the label in the colour the picture had.
        const std::int32_t colour = device.ForeColor;
        device.ForeColor = RGB(0, 0, 255);
        device.Circle(place.X, place.Y, 60);
        device.ForeColor = colour;
        device.CurrentX = place.X;
        device.CurrentY = place.Y;
        device.Print(LabelOf(p));
    }
}

void PlotSources(Surface& device, const PlotTransform& xf, const SourceList& list)
{
    for (int k = 1; k <= list.UBound(); ++k) {
        const SourceLocationRecord& r = list[k];
        // Unselected records are skipped; the caller sets the colour and font beforehand, since
        // this function changes neither.
        if (r.Selected != 1) continue;
        const ScreenPlot::PointPlace place = ScreenPlot::PlaceOf(device, xf, r.X, r.Y);
        if (!place.Inside) continue;
        device.Circle(place.X, place.Y, 60);
        device.CurrentX = place.X;
        device.CurrentY = place.Y;
        device.Print(r.Label);
    }
}

void PrintSamplePoints(Surface& device, bool labels, const PlotTransform& xf, const std::vector<SoilGasPoint>& points)
{
    ScreenPlot::PageFont(device, 8, false);
    device.ForeColor = RGB(0, 0, 0);
    for (const SoilGasPoint& p : points) {
        const ScreenPlot::PointPlace place = ScreenPlot::PlaceOf(device, xf, p.X, p.Y);
        if (!place.Inside) continue;
        device.Circle(place.X, place.Y, 60);
        // With labels off, only the circles are printed.
        if (!labels) continue;
        device.CurrentX = place.X;
        device.CurrentY = place.Y;
        device.Print(LabelOf(p));
    }
}

void PrintSources(Surface& device, const PlotTransform& xf, const SourceList& gw, const SourceList& soil,
                  SourcePrinting printing)
{
    ScreenPlot::PageFont(device, 8, false);
    device.ForeColor = RGB(0, 0, 0);
    if (printing.GW) PlotSources(device, xf, gw);
    if (printing.Soil) PlotSources(device, xf, soil);
}

void PlotOnScreen(Surface& picture, const PlotTransform& xf, const SoilGasScreen& screen, RandomGenerator& random)
{
    const SoilGasPlot& plot = *screen.Plot;
    // Any value other than 1 counts as no contour, and the status text is printed at the picture's
    // top-left corner.
    if (plot.ContourDrawn != 1) {
        picture.ForeColor = RGB(0, 0, 0);
        picture.CurrentX = 0;
        picture.CurrentY = 0;
        picture.Print(plot.PlotStatusText);
    } else {
        // Leaves the picture's colour red for the locations' labels.
        ScreenPlot::DrawContourLevel(picture, plot.Level, xf, plot.LevelText,
                                     ScreenPlot::LabelVertices(plot.Level, random),
                                     {RGB(255, 0, 0), RGB(0, 0, 225), false});
    }
    PlotSamplePoints(picture, xf, *screen.Points);
    // Sources are drawn in black whatever colour the contour drawing or the locations left behind.
    picture.ForeColor = RGB(0, 0, 0);
    if (screen.ShowGW) PlotSources(picture, xf, *screen.GWSources);
    if (screen.ShowSoil) PlotSources(picture, xf, *screen.SoilSources);
    RcptIDTools::DrawScaleBar(picture, xf);
}

void ComposeSoilGasPage(Surface& device, const PlotTransform& xf, const SoilGasPage& page)
{
    const SoilGasPlot& plot = *page.Plot;
    PrintSamplePoints(device, page.Labels, xf, *page.Points);
    if (plot.ContourDrawn == 1)
        ScreenPlot::PlotContourLevel(device, plot.LevelText, xf, plot.Level, plot.PageLabelVertex);
    // A copy of the texts lets the status line be set per call without touching the caller's
    // record; it is emptied when a contour was drawn.
    PlumeMaps::PlumePageTexts texts = page.Texts;
    texts.StatusLine = plot.ContourDrawn == 1 ? QString() : plot.PlotStatusText;
    PlumeMaps::PrintLegend(device, texts);
    // Sources are printed after the legend, the groundwater ones first.
    PrintSources(device, xf, *page.GWSources, *page.SoilSources, page.Printing);
}

}  // namespace strativa::SoilGasMap
