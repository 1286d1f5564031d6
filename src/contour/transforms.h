#pragma once
// The transforms from map feet to device twips, for a window's picture and for a printed
// or previewed page, and the label of the scale bar.

#include "contour/contourtypes.h"

#include <QString>

namespace strativa::ScreenPlot {

// The view window fitted to a picture of W by H twips with a margin of 1500 twips in all
// along its tighter direction, the same scale in X and Y.
PlotTransform ScreenTransform(float W, float H, const MapViewExtents& ext);

// The page transform on a device of W by H twips: mode 1 centres the view window, mode 2
// puts the chosen map point at its page position plus the printer shifts; any other mode
// keeps the four centre fields of xf.
void PrinterTransform(float W, float H, std::int16_t mode, const PrintPlacement& opts, PlotTransform& xf);

}  // namespace strativa::ScreenPlot

namespace strativa::RcptIDTools {

// The scale bar's label: the feet that one inch of the device shows, followed by " feet".
QString ScaleBarLabel(float scale);
// The same from the feet per inch.
QString ScaleBarText(float feetPerInch);

}  // namespace strativa::RcptIDTools
