#pragma once
// Drawing a map on a picture, a printed page or the preview: the two transforms set on the
// surface, the lines of one contour level, the scale caption and the scale bar.

#include "contour/contourtypes.h"

#include <QString>

namespace strativa {

class Surface;
class RandomGenerator;

namespace ScreenPlot {

// Twips on the picture, the view window fitted to it, the picture cleared.
void SetScreenScale(Surface& pic, const MapViewExtents& ext, PlotTransform& xf);

// Twips and the map font on the printer or the preview; mode 1 centres the view window,
// mode 2 places the chosen map point.
void SetPrinterScale(Surface& device, std::int16_t mode, const PrintPlacement& opts, PlotTransform& xf);

// Every line of the level clipped to the device, and the label once per line at a vertex
// picked at random (the generator is never seeded from the clock).
void PlotContourLevel(Surface& device, const QString& label, const PlotTransform& xf, const ContourLevel& level,
                      RandomGenerator& random);

// The same with the label of line n at vertex labelVertices[n], chosen beforehand.
void PlotContourLevel(Surface& device, const QString& label, const PlotTransform& xf, const ContourLevel& level,
                      const VbArray<std::int16_t>& labelVertices);

// "1 inch = ... feet" in the lower left of the page and the one-inch symbol after it.
void PrintScaleCaption(Surface& device, const QString& caption);

// The caption at the current position in the current font, and the one-inch symbol after it,
// centred on the caption's height.
void PrintScaleBar(Surface& device, const QString& caption);

}  // namespace ScreenPlot

namespace RcptIDTools {

// The hatched one-inch bar at the bottom middle of a picture and its length in feet.
void DrawScaleBar(Surface& device, const PlotTransform& xf);

}  // namespace RcptIDTools
}  // namespace strativa
