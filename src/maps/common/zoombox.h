#pragma once
// The rubber-band box of a map window and what it turns into: the view window of the next
// drawing, and the map coordinates under the mouse. Picture coordinates are twips from the
// picture's top-left corner, y growing downwards; the transform is the last drawing's.

#include "contour/contourtypes.h"

#include <QString>

namespace strativa {

// The corner where the mouse was pressed (X1, Y1) and the corner that follows it (X2, Y2).
struct ZoomBox {
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    bool operator==(const ZoomBox&) const = default;
};

// The box as the shape shows it: the upper-left corner and the size, whichever way it was drawn.
struct ZoomShape {
    float Left = 0, Top = 0, Width = 0, Height = 0;
};

namespace MapForm {

// The smallest side of a zoomed view: 1 ft in the plume maps, 0.1 ft in the others.
inline constexpr float kPlumeSmallestSide = 1.0f;
inline constexpr float kReceptorSmallestSide = 0.1f;

ZoomShape ShapeOf(const ZoomBox& box);

// The view window that shows the box: its corners converted to feet, a side narrower than
// `smallestSide` widened to it from its minimum. The box itself is not changed; the view
// keeps its tag.
MapViewExtents ZoomScaling(const ZoomBox& box, const PlotTransform& xf, float smallestSide, MapViewExtents view);

// The map point under (x, y) of the picture, in single precision.
void PictureToMap(const PlotTransform& xf, float x, float y, float& mapX, float& mapY);

// The readout of that point: "(1,234.5, -12.0)".
QString CoordinateReadout(const PlotTransform& xf, float x, float y);

}  // namespace MapForm
}  // namespace strativa
