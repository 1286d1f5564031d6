#pragma once
// The scale of a map shown on it: the caption "1 inch = ... feet" with its one-inch symbol
// in the lower left of a page, and the hatched one-inch bar with its length at the bottom
// middle of a picture.

#include "contour/contourtypes.h"

#include <QString>

namespace strativa {

class Surface;

namespace ScreenPlot {

// "1 inch = ... feet" in the lower left of the page and the one-inch symbol after it.
void PrintScaleCaption(Surface& device, const QString& caption);

// The caption at the current position in the current font, and the one-inch symbol after it,
// centred on the caption's height.
void PrintScaleBar(Surface& device, const QString& caption);

// A number of a caption in digits, never in exponent form: rounded to `significant`
// significant digits (at most the 7 of a single) and formatted with as many decimals as
// they need ("1000000000", "0.000001", "0.125"; a whole number after rounding keeps its
// point, "1.", as the number formats do).
QString DigitsText(float value, int significant = 7);

}  // namespace ScreenPlot

namespace RcptIDTools {

// The hatched one-inch bar at the bottom middle of a picture and its length in feet.
void DrawScaleBar(Surface& device, const PlotTransform& xf);

// The scale bar's label: the feet that one inch of the device shows, followed by " feet".
QString ScaleBarLabel(float scale);
// The same from the feet per inch.
QString ScaleBarText(float feetPerInch);

}  // namespace RcptIDTools
}  // namespace strativa
