/*
 * Builds the PlotTransform from map feet to device twips, for the screen or for a printer.
 * ScreenTransform fits the view extents into the picture, while PrinterTransform uses a fixed
 * print scale and one of two placement modes. Both Set functions switch the surface to twips
 * before reading its size, so the transform is computed in that unit. PlaceOf runs a map point
 * through the transform and flips its upward Y into the surface's downward Y.
 */
#include "contour/transforms.h"

#include "contour/pagefonts.h"
#include "platform/surface.h"

#include <cmath>

namespace strativa::ScreenPlot {

namespace {
constexpr int kTwips = 1;
}  // namespace

PlotTransform ScreenTransform(float W, float H, const MapViewExtents& ext)
{
    // 1500 twips are taken from each dimension; because the two centres coincide, this leaves 750
    // twips on each side.
    const float sx = (W - 1500.0f) / (ext.MaxX - ext.MinX);
    const float sy = (H - 1500.0f) / (ext.MaxY - ext.MinY);
    PlotTransform xf;
    xf.MapCentreX = (ext.MinX + ext.MaxX) / 2;
    xf.MapCentreY = (ext.MinY + ext.MaxY) / 2;
    xf.PageCentreX = W / 2;
    xf.PageCentreY = H / 2;
    // The smaller scale makes both directions fit. For a picture of 11500 by 8500 twips and a 1000
    // by 1000 foot view, sx is 10 and sy is 7, so the scale is 7 twips per foot.
    xf.Scale = sx < sy ? sx : sy;
    xf.PageHeight = H;
    return xf;
}

void PrinterTransform(float W, float H, std::int16_t mode, const PrintPlacement& opts, PlotTransform& xf)
{
    // PrintScale is in feet per inch; 100 feet per inch gives 14.4 twips per foot.
    xf.Scale = 1440.0f / opts.PrintScale;
    if (mode == 1) {
        xf.MapCentreX = (opts.MinX + opts.MaxX) / 2;
        xf.MapCentreY = (opts.MinY + opts.MaxY) / 2;
        xf.PageCentreX = W / 2;
        xf.PageCentreY = H / 2;
    } else if (mode == 2) {
        xf.MapCentreX = opts.MapX;
        xf.MapCentreY = opts.MapY;
        // Page positions and shifts are in inches, so they are multiplied by 1440 to get twips.
        xf.PageCentreX = opts.PageLeft * 1440.0f + opts.PrinterShiftX * 1440.0f;
        xf.PageCentreY = opts.PageBottom * 1440.0f + opts.PrinterShiftY * 1440.0f;
    }
    // PageHeight is set in every mode; PlaceOf and DrawScaleBar measure downward from it.
    xf.PageHeight = H;
}

void SetScreenScale(Surface& pic, const MapViewExtents& ext, PlotTransform& xf)
{
    // The scale mode has to be set first, because ScaleWidth and ScaleHeight read below are
    // measured in it.
    pic.SetScaleMode(kTwips);
    xf = ScreenTransform(pic.ScaleWidth(), std::fabs(pic.ScaleHeight()), ext);
    pic.Cls();
}

void SetPrinterScale(Surface& device, std::int16_t mode, const PrintPlacement& opts, PlotTransform& xf)
{
    device.SetScaleMode(kTwips);
    PageFont(device, 8, false);
    PrinterTransform(device.ScaleWidth(), std::fabs(device.ScaleHeight()), mode, opts, xf);
}

PointPlace PlaceOf(const Surface& device, const PlotTransform& xf, float x, float y)
{
    const float px = xf.DeviceX(x);
    const float py = xf.UpwardY(y);
    PointPlace place;
    // The comparisons are strict, so a point exactly on an edge counts as outside; py is the
    // upward Y, tested against the device's height.
    place.Inside = px > 0 && px < device.ScaleWidth() && py > 0 && py < std::fabs(device.ScaleHeight());
    place.X = px;
    // Converts the upward Y into the surface's downward coordinate.
    place.Y = xf.PageHeight - py;
    return place;
}

}  // namespace strativa::ScreenPlot
