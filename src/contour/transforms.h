#pragma once
// The transforms from map feet to device twips, for a window's picture and for a printed
// or previewed page, set on the surface they draw on, and where a map point falls there.

#include "contour/contourtypes.h"

#include <cstdint>

namespace strativa {

class Surface;

namespace ScreenPlot {

// The view window fitted to a picture of W by H twips with a margin of 1500 twips in all
// along its tighter direction, the same scale in X and Y.
PlotTransform ScreenTransform(float W, float H, const MapViewExtents& ext);

// The page transform on a device of W by H twips: mode 1 centres the view window, mode 2
// puts the chosen map point at its page position plus the printer shifts; any other mode
// keeps the four centre fields of xf.
void PrinterTransform(float W, float H, std::int16_t mode, const PrintPlacement& opts, PlotTransform& xf);

// Twips on the picture, the view window fitted to it, the picture cleared.
void SetScreenScale(Surface& pic, const MapViewExtents& ext, PlotTransform& xf);

// Twips and the map font on the printer or the preview; mode 1 centres the view window,
// mode 2 places the chosen map point.
void SetPrinterScale(Surface& device, std::int16_t mode, const PrintPlacement& opts, PlotTransform& xf);

// Where a map point falls on the surface: its coordinates there, and whether it lies
// strictly inside (a point on an edge is outside).
struct PointPlace {
    bool Inside = false;
    float X = 0, Y = 0;  // the surface's coordinates of the point
};
PointPlace PlaceOf(const Surface& device, const PlotTransform& xf, float x, float y);

}  // namespace ScreenPlot
}  // namespace strativa
