/*
 * Sets up surfaces and draws on them. The scale functions put the surface in twips before reading
 * its size for the plot transform. PlotContourLevel draws each line's label and clipped segments
 * in black. The scale caption and bars go at fixed twip offsets, and MapFont resets the page font
 * around them.
 */
#include "contour/mapdrawing.h"

#include "contour/clipping.h"
#include "contour/transforms.h"
#include "platform/surface.h"
#include "runtime/random.h"

#include <cmath>

namespace strativa {

namespace {

constexpr int kTwips = 1;
constexpr int kTransparent = 1;
constexpr int kUpwardDiagonal = 4;

// Times New Roman 8 as the map pages use it: the size set before and after the name.
void MapFont(Surface& device, bool boldItalic)
{
    device.SetFontSize(8);
    device.SetFontName(QStringLiteral("Times New Roman"));
    device.SetFontSize(8);
    device.SetFontBold(boldItalic);
    device.SetFontItalic(boldItalic);
    // Strikethrough and underline are cleared every time, so neither carries over from earlier
    // drawing.
    device.SetFontStrikethru(false);
    device.SetFontUnderline(false);
}

}  // namespace

namespace ScreenPlot {

void SetScreenScale(Surface& pic, const MapViewExtents& ext, PlotTransform& xf)
{
    // The scale mode must come first, so that the width and height read next are in twips.
    pic.SetScaleMode(kTwips);
    xf = ScreenTransform(pic.ScaleWidth(), std::fabs(pic.ScaleHeight()), ext);
    pic.Cls();
}

void SetPrinterScale(Surface& device, std::int16_t mode, const PrintPlacement& opts, PlotTransform& xf)
{
    device.SetScaleMode(kTwips);
    device.SetFontSize(8);
    device.SetFontName(QStringLiteral("Times New Roman"));
    device.SetFontSize(8);
    device.SetFontBold(false);
    device.SetFontItalic(false);
    PrinterTransform(device.ScaleWidth(), std::fabs(device.ScaleHeight()), mode, opts, xf);
}

void PlotContourLevel(Surface& device, const QString& label, const PlotTransform& xf, const ContourLevel& level,
                      RandomGenerator& random)
{
    // One random vertex for each line that has a point, as LabelVertices also does; the overload
    // below then draws with them.
    VbArray<std::int16_t> vertices(level.NumLines);
    for (int n = 1; n <= level.NumLines; ++n)
        if (level.Lines[n].NumPoints >= 1)
            vertices[n] = static_cast<std::int16_t>(RandomIndex(level.Lines[n].NumPoints, random));
    PlotContourLevel(device, label, xf, level, vertices);
}

void PlotContourLevel(Surface& device, const QString& label, const PlotTransform& xf, const ContourLevel& level,
                      const VbArray<std::int16_t>& labelVertices)
{
    device.ForeColor = RGB(0, 0, 0);
    // Bold italic is set before TextWidth is measured, so the centring uses the font the label
    // prints in.
    MapFont(device, true);
    const float W = device.ScaleWidth();
    const float H = std::fabs(device.ScaleHeight());
    for (int n = 1; n <= level.NumLines; ++n) {
        const ContourLine& line = level.Lines[n];
        if (line.NumPoints < 1) continue;
        const int k = labelVertices[n];
        const float dx = xf.DeviceX(line.X[k]);
        const float dy = xf.UpwardY(line.Y[k]);
        // The label is used untrimmed and printed only when its top-left corner is strictly
        // inside; the segments are drawn regardless.
        const float lx = dx - device.TextWidth(label) / 2;
        if (lx > 0 && lx < W && dy > 0 && dy < H) {
            device.CurrentX = lx;
            device.CurrentY = xf.PageHeight - dy;
            device.Print(label);
        }
        for (int p = 1; p < line.NumPoints; ++p) {
            std::int16_t visible = 0;
            float cx1, cy1, cx2, cy2;
            ClipLineToWindow(0, W, 0, H, xf.DeviceX(line.X[p]), xf.UpwardY(line.Y[p]), xf.DeviceX(line.X[p + 1]),
                             xf.UpwardY(line.Y[p + 1]), visible, cx1, cy1, cx2, cy2);
            if (visible == 1) device.Line(cx1, xf.PageHeight - cy1, cx2, xf.PageHeight - cy2);
        }
    }
    MapFont(device, false);
}

void PrintScaleCaption(Surface& device, const QString& caption)
{
    MapFont(device, false);
    device.CurrentX = 1000;
    // Puts the caption's bottom 1000 twips above the surface's bottom: with height 15840 and text
    // height 200, CurrentY is 14640.
    device.CurrentY = std::fabs(device.ScaleHeight()) - 1000 - std::fabs(device.TextHeight(caption));
    PrintScaleBar(device, caption);
}

void PrintScaleBar(Surface& device, const QString& caption)
{
    const float h = std::fabs(device.TextHeight(caption));
    device.Print(caption, false);
    device.CurrentX = device.CurrentX + 100;
    // The bar starts 100 twips after where the caption leaves CurrentX, and dropping by h / 2 - 50
    // centres the 100-twip bar on the caption: with h 200 it spans 50 to 150.
    device.CurrentY = device.CurrentY + h / 2 - 50;
    // The scale bar's symbol: a filled block one half inch across and 100 twips down, then
    // an open half-inch box back up.
    const float x = device.CurrentX, y = device.CurrentY;
    device.Box(x, y, x + 720, y + 100, true);
    device.Box(x + 720, y + 100, x + 1440, y);
}

}  // namespace ScreenPlot

namespace RcptIDTools {

void DrawScaleBar(Surface& device, const PlotTransform& xf)
{
    const QString label = ScaleBarLabel(xf.Scale);
    device.ForeColor = RGB(0, 0, 0);
    device.FillStyle = kUpwardDiagonal;
    // A 1440-twip bar centred on PageCentreX, 100 to 200 twips above PageHeight and hatched; the
    // fill is set back to transparent afterwards.
    device.Box(xf.PageCentreX - 720, xf.PageHeight - 100, xf.PageCentreX + 720, xf.PageHeight - 200);
    device.FillStyle = kTransparent;
    device.CurrentX = xf.PageCentreX + 850;
    // The label starts 130 twips right of the bar, and its middle is level with the bar's middle
    // at PageHeight - 150.
    device.CurrentY = xf.PageHeight - (150 + std::fabs(device.TextHeight(label)) / 2);
    device.Print(label);
}

}  // namespace RcptIDTools
}  // namespace strativa
