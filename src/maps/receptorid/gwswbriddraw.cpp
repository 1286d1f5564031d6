/*
 * Draws the groundwater receptor-identification map in two forms. PlotOnScreen paints the window's
 * picture in colour, and ComposePage lays out the printed page or its preview, each calling the
 * per-layer helpers below in a fixed order. The helpers turn feet into surface positions through
 * the PlotTransform, working with y pointing up and flipping it against PageHeight just before
 * drawing. They change the surface's ForeColor, font and DrawStyle as they go, so a later layer
 * inherits whatever the one before it left, except where a colour is put back.
 */
#include "maps/receptorid/gwswbriddraw.h"

#include "contour/clipping.h"
#include "contour/leveldrawing.h"
#include "contour/pagefonts.h"
#include "contour/scalebar.h"
#include "contour/transforms.h"
#include "maps/common/maptexts.h"
#include "platform/surface.h"
#include "processing/deriveddata.h"

#include <cmath>

namespace strativa::GWtoPWLSWB {

namespace {

// Colours passed to ForeColor. Black also resets the surface after a coloured layer.
constexpr std::int32_t kBlack = RGB(0, 0, 0), kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255);
// Mark radii in surface units, not feet, so they keep the same size at any zoom.
constexpr float kWellMark = 60, kSourceMark = 30;

// Together with Height, gives the surface's extent as the clip window for receptors and the
// contour buffer walk.
float Width(const Surface& s)
{
    return s.ScaleWidth();
}

float Height(const Surface& s)
{
    // ScaleHeight may be negative when the surface's y axis is flipped, so its absolute value is
    // used as the clip height.
    return std::fabs(s.ScaleHeight());
}

// A zone's radius on the surface: the distance there between the map's x = 200 and x = 0.
float ZoneRadius(const PlotTransform& xf)
{
    // Taking a difference cancels the transform's x offset and leaves only the scale. At 10
    // surface units per foot, for example, the result is 2000 whatever the origin.
    return xf.DeviceX(kZoneRadius) - xf.DeviceX(0);
}

// A circle in a colour of its own; the surface keeps its colour.
void ColouredCircle(Surface& s, float x, float y, float radius, std::int32_t colour)
{
    // Saves the previous colour so that, once the circle is drawn, the next drawing still uses
    // whatever the caller had set.
    const std::int32_t kept = s.ForeColor;
    s.ForeColor = colour;
    s.Circle(x, y, radius);
    s.ForeColor = kept;
}

// The circles of the zones around the data points above the levels (centres in feet).
template <class F>
void ForEachExceedingPoint(const MapContent& map, F&& f)
{
    // Chemicals run from 1 to kMapChems. A chemical whose index list has an upper bound below 1
    // contributes no circles.
    for (int c = 1; c <= kMapChems; ++c) {
        const ContourDataSet& set = map.Derived.GWContourData[c];
        const VbArray<std::int16_t>& wells = map.Plot.ExceedingWells[c].PointIndex;
        // Each entry indexes the chemical's groundwater data set, so the circle's centre is that
        // data point's position in feet.
        for (int i = 1; i <= wells.UBound(); ++i)
            f(set.X[wells[i]], set.Y[wells[i]]);
    }
}

template <class F>
void ForEachSoilSource(const MapContent& map, F&& f)
{
    // Only sources flagged exactly 1 are visited. The source's position comes from the chemical's
    // soil maximum record.
    for (int c = 1; c <= kMapChems; ++c)
        if (map.Plot.SoilSourceZones[c] == 1) f(map.Derived.SoilMaxima[c]);
}

// The visible part of a receptor's segment, in the surface's upward coordinates.
struct Visible {
    // Shown is false when the segment lies wholly outside the surface. The endpoints are
    // meaningful only when Shown is true.
    bool Shown = false;
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

Visible VisiblePart(const Surface& s, const PlotTransform& xf, const MapReceptor& r)
{
    Visible v;
    std::int16_t visible = 0;
    // The segment is clipped in upward coordinates against 0..Width and 0..Height, so both
    // endpoints come back inside the surface.
    ScreenPlot::ClipLineToWindow(0, Width(s), 0, Height(s), xf.DeviceX(r.X1), xf.UpwardY(r.Y1), xf.DeviceX(r.X2),
                                 xf.UpwardY(r.Y2), visible, v.X1, v.Y1, v.X2, v.Y2);
    v.Shown = visible != 0;
    return v;
}

void DrawVisible(Surface& s, const PlotTransform& xf, const Visible& v)
{
    // Converts the clipped y values back to the surface's downward axis by subtracting them from
    // PageHeight.
    s.Line(v.X1, xf.PageHeight - v.Y1, v.X2, xf.PageHeight - v.Y2);
}

}  // namespace

// ---- The picture ----

void PlotContoursOnScreen(Surface& picture, const ContourLevel& level, const PlotTransform& xf, const QString& label,
                          RandomGenerator& random)
{
    // The circles are drawn before the level, so the red contour line lies on top of the green
    // circles.
    const float r = ZoneRadius(xf);
    for (const BufferWalk::Centre& c :
         BufferWalk::OnSurface(level, kContourZoneOnScreen, xf, Width(picture), Height(picture)))
        ColouredCircle(picture, c.X, xf.PageHeight - c.Y, r, kGreen);
    // The label vertex is drawn from the random generator on each call, so the label may move each
    // time the picture is redrawn.
    ScreenPlot::DrawContourLevel(picture, level, xf, label, ScreenPlot::LabelVertices(level, random),
                                 {kRed, kRed, false});
}

void PlotWellExceedanceCirclesOnScreen(Surface& picture, const PlotTransform& xf, const MapContent& map)
{
    const float r = ZoneRadius(xf);
    ForEachExceedingPoint(map, [&](float x, float y) {
        ColouredCircle(picture, xf.DeviceX(x), xf.PageHeight - xf.UpwardY(y), r, kBlue);
    });
}

void PlotSoilSourcesOnScreen(Surface& picture, const PlotTransform& xf, const MapContent& map)
{
    // In granular bedrock the picture shows no soil sources at all.
    if (map.Plot.Granular) return;
    const float r = ZoneRadius(xf);
    ForEachSoilSource(map, [&](const SoilMaxSampleRecord& source) {
        // Unlike the wells, sources are not tested against the surface, so those outside it are
        // still drawn, wherever the transform places them.
        const float sx = xf.DeviceX(source.X), sy = xf.PageHeight - xf.UpwardY(source.Y);
        ColouredCircle(picture, sx, sy, r, kBlue);
        // Each source gets two circles: the full zone and a small mark of fixed size. The "SS"
        // text starts at the centre.
        ColouredCircle(picture, sx, sy, kSourceMark, kBlue);
        picture.CurrentX = sx;
        picture.CurrentY = sy;
        picture.Print(QStringLiteral("SS"));
    });
}

void PlotDataPointsOnScreen(Surface& picture, const PlotTransform& xf, const DerivedData& derived)
{
    for (int i = 1; i <= derived.NumMWPoints; ++i) {
        const ScreenPlot::PointPlace place =
            ScreenPlot::PlaceOf(picture, xf, derived.MWPoints[i].X, derived.MWPoints[i].Y);
        // Wells that PlaceOf reports as outside the surface are skipped.
        if (place.Inside) ColouredCircle(picture, place.X, place.Y, kWellMark, kBlack);
    }
}

void PlotReceptorsOnScreen(Surface& picture, const PlotTransform& xf, const ReceptorTypeEntry& type)
{
    // Leaves the surface black for the receptor lines and labels and for the scale bar drawn after
    // them.
    picture.ForeColor = kBlack;
    for (int k = 1; k <= type.Receptors.UBound(); ++k) {
        const Visible v = VisiblePart(picture, xf, type.Receptors[k]);
        if (!v.Shown) continue;
        DrawVisible(picture, xf, v);
        // The label starts at the midpoint of the visible part, not the whole segment, so a
        // clipped receptor is still labelled on screen.
        picture.CurrentX = (v.X1 + v.X2) / 2;
        picture.CurrentY = xf.PageHeight - (v.Y1 + v.Y2) / 2;
        picture.Print(type.Receptors[k].Label);
    }
}

void PlotOnScreen(Surface& picture, const PlotTransform& xf, const MapContent& map, RandomGenerator& random)
{
    const GWSWBPlot& plot = map.Plot;
    // Contours and the list of chemicals not contoured exist only in granular bedrock. The list is
    // printed in red after the contours.
    if (plot.Granular) {
        for (int n = 1; n <= plot.Plumes.NumPlumes; ++n)
            PlotContoursOnScreen(picture, plot.Plumes.PlumeLevels[n], xf, plot.Plumes.PlumeLabels[n], random);
        picture.ForeColor = kRed;
        MapTexts::PrintTextAt(picture, plot.Plumes.NotPlottedList);
    }
    // Resets the colour after the red list, so that the layers below which draw in the current
    // colour use black.
    picture.ForeColor = kBlack;
    PlotWellExceedanceCirclesOnScreen(picture, xf, map);
    PlotSoilSourcesOnScreen(picture, xf, map);
    PlotDataPointsOnScreen(picture, xf, map.Derived);
    PlotReceptorsOnScreen(picture, xf, map.Type);
    RcptIDTools::DrawScaleBar(picture, xf);
}

// ---- The page ----

void PrintContourCircles(Surface& device, const PlotTransform& xf, const ContourLevel& level)
{
    // Sets black, font and width 1 before the dotted style, so the circles do not depend on what
    // the previous layer left.
    device.ForeColor = kBlack;
    ScreenPlot::MapFont(device, true);
    device.DrawWidth = 1;
    const float r = ZoneRadius(xf);
    // DrawStyle 2 gives the dotted circles along the contours on the page.
    device.DrawStyle = 2;
    for (const BufferWalk::Centre& c :
         BufferWalk::OnSurface(level, kContourZoneOnPage, xf, Width(device), Height(device)))
        device.Circle(c.X, xf.PageHeight - c.Y, r);
    // Restores solid lines and the font, so the contours and other layers drawn after this one are
    // not dotted.
    device.DrawStyle = 0;
    ScreenPlot::MapFont(device, false);
}

void PrintWellExceedanceCircles(Surface& device, const PlotTransform& xf, const MapContent& map)
{
    // Sets the 8-point page font for the layers that follow. The circles themselves are drawn
    // black, and the previous colour is restored afterwards.
    ScreenPlot::PageFont(device, 8, false);
    const float r = ZoneRadius(xf);
    ForEachExceedingPoint(map, [&](float x, float y) {
        ColouredCircle(device, xf.DeviceX(x), xf.PageHeight - xf.UpwardY(y), r, kBlack);
    });
}

void PrintSoilSourceCircles(Surface& device, const PlotTransform& xf, const MapContent& map)
{
    const float r = ZoneRadius(xf);
    ForEachSoilSource(map, [&](const SoilMaxSampleRecord& source) {
        // These circles are not tested against the page, unlike the labels drawn for the same
        // sources.
        ColouredCircle(device, xf.DeviceX(source.X), xf.PageHeight - xf.UpwardY(source.Y), r, kBlack);
    });
}

void PrintSoilSourceLabels(Surface& device, const PlotTransform& xf, const MapContent& map)
{
    ScreenPlot::PageFont(device, 8, false);
    device.ForeColor = kBlack;
    ForEachSoilSource(map, [&](const SoilMaxSampleRecord& source) {
        const ScreenPlot::PointPlace place = ScreenPlot::PlaceOf(device, xf, source.X, source.Y);
        // Sources outside the page get no mark and no "SS".
        if (!place.Inside) return;
        device.Circle(place.X, place.Y, kSourceMark);
        device.CurrentX = place.X;
        device.CurrentY = place.Y;
        device.Print(QStringLiteral("SS"));
    });
}

void PrintDataPoints(Surface& device, const PlotTransform& xf, const DerivedData& derived, bool labels)
{
    ScreenPlot::PageFont(device, 8, false);
    device.ForeColor = kBlack;
    for (int i = 1; i <= derived.NumMWPoints; ++i) {
        const ScreenPlot::PointPlace place =
            ScreenPlot::PlaceOf(device, xf, derived.MWPoints[i].X, derived.MWPoints[i].Y);
        // Every mark is drawn before any label, so labels are printed over the marks.
        if (place.Inside) device.Circle(place.X, place.Y, kWellMark);
    }
    // With labels off, only the marks are drawn.
    if (!labels) return;
    for (int i = 1; i <= derived.NumMWPoints; ++i) {
        const MWPointRecord& well = derived.MWPoints[i];
        const ScreenPlot::PointPlace place = ScreenPlot::PlaceOf(device, xf, well.X, well.Y);
        if (!place.Inside) continue;
        // Centres the label horizontally on the well, with its top at the well's y.
        device.CurrentX = place.X - device.TextWidth(well.Label) / 2;
        device.CurrentY = place.Y;
        device.Print(well.Label);
    }
}

void PrintSiteTitle(Surface& device, const QString& title, bool granular, const QString& siteLine)
{
    constexpr float kTop = 700;
    const float W = Width(device);
    // The site line's place on the title's row, ending 500 twips before the right edge. A
    // title line on that row keeps at least a space of the site line's font before it, so
    // that the two never read as one run.
    ScreenPlot::PageFont(device, 10, false);
    const float siteLeft = W - 500 - device.TextWidth(siteLine);
    const float siteBottom = kTop + device.TextHeight(siteLine);
    const float gap = device.TextWidth(QStringLiteral(" "));
    ScreenPlot::PageFont(device, 11, true);
    device.CurrentY = kTop;
    bool clear = true;
    // After Print, the code uses CurrentY as the top of the next line, so the bedrock line's top
    // falls below the title.
    for (const QString& line : {title, BedrockLine(granular)}) {
        const float left = W / 2 - device.TextWidth(line) / 2;
        const float top = device.CurrentY;
        // A line is clear if it ends before the site line, or if it starts at or below the site
        // line's bottom. clear stays true only if every line passes. For example, a 6000-wide
        // title centred on 12000 ends at 9000, past 8500, and starts at 700, above the site
        // bottom, so clear becomes false.
        clear = clear && (left + device.TextWidth(line) + gap <= siteLeft || top >= siteBottom);
        device.CurrentX = left;
        device.Print(line);
    }
    // A title that would run into it, or come closer than the space, puts the site line on
    // the line under the title block.
    const float siteTop = clear ? kTop : device.CurrentY;
    ScreenPlot::PageFont(device, 10, false);
    device.CurrentY = siteTop;
    device.CurrentX = siteLeft;
    device.Print(siteLine);
}

void PrintReceptors(Surface& device, const PlotTransform& xf, const ReceptorTypeEntry& type)
{
    device.ForeColor = kBlack;
    ScreenPlot::PageFont(device, 8, false);
    for (int k = 1; k <= type.Receptors.UBound(); ++k) {
        const Visible v = VisiblePart(device, xf, type.Receptors[k]);
        if (!v.Shown) continue;
        const QString& label = type.Receptors[k].Label;
        // Centres the label on the midpoint of the visible part.
        device.CurrentX = (v.X1 + v.X2) / 2 - device.TextWidth(label) / 2;
        device.CurrentY = xf.PageHeight - (v.Y1 + v.Y2) / 2;
        device.Print(label);
        // The line is drawn after the label.
        DrawVisible(device, xf, v);
    }
}

void ComposePage(Surface& device, const PlotTransform& xf, const MapContent& map, const PageOptions& options)
{
    const GWSWBPlot& plot = map.Plot;
    const ReceptorPlumes& plumes = plot.Plumes;
    // Both loops visit plumes 1..NumPlumes. The contours use the label vertices stored in the Plot
    // rather than drawing new ones, so the preview and the print place labels alike.
    const auto contourCircles = [&] {
        for (int n = 1; n <= plumes.NumPlumes; ++n)
            PrintContourCircles(device, xf, plumes.PlumeLevels[n]);
    };
    const auto contours = [&] {
        for (int n = 1; n <= plumes.NumPlumes; ++n)
            ScreenPlot::PlotContourLevel(device, plumes.PlumeLabels[n], xf, plumes.PlumeLevels[n],
                                         plumes.PageLabelVertex[n]);
    };
    // The preview draws the zones before the contours. The printed page draws them after.
    if (options.Preview) {
        // The preview: the zones first, the soil sources with them, the list of chemicals not
        // contoured before the contours.
        PrintWellExceedanceCircles(device, xf, map);
        PrintSoilSourceCircles(device, xf, map);
        if (plot.Granular) {
            contourCircles();
            MapTexts::PrintText(device, plumes.NotPlottedList);
            contours();
        }
        PrintDataPoints(device, xf, map.Derived, options.WellLabels);
        PrintSoilSourceLabels(device, xf, map);
    } else {
        // The printed page: no soil-source zones or marks.
        if (plot.Granular) {
            contourCircles();
            contours();
            MapTexts::PrintText(device, plumes.NotPlottedList);
        }
        PrintWellExceedanceCircles(device, xf, map);
        PrintDataPoints(device, xf, map.Derived, options.WellLabels);
    }
    ScreenPlot::PrintScaleCaption(device, options.ScaleCaption);
    PrintSiteTitle(device, options.Title, plot.Granular, options.SiteLine);
    // Receptors are drawn last, so they lie over everything else on the page.
    if (options.Receptors) PrintReceptors(device, xf, map.Type);
}

}  // namespace strativa::GWtoPWLSWB
