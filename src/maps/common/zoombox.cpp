/*
 * Converts the rubber-band box and mouse points from picture coordinates to map coordinates by
 * inverting the plot transform, flipping Y because picture Y grows downward. The same inverse
 * feeds the zoomed view and the coordinate readout.
 */
#include "maps/common/zoombox.h"

#include "runtime/format.h"

#include <algorithm>
#include <cmath>

namespace strativa::MapForm {

ZoomShape ShapeOf(const ZoomBox& box)
{
    // The corners are normalised so that a drag in any direction gives a positive width and
    // height.
    return {std::min(box.X1, box.X2), std::min(box.Y1, box.Y2), std::fabs(box.X2 - box.X1), std::fabs(box.Y2 - box.Y1)};
}

MapViewExtents ZoomScaling(const ZoomBox& box, const PlotTransform& xf, float smallestSide, MapViewExtents view)
{
    // Upward picture coordinates, as the transform counts them.
    const float y1 = xf.PageHeight - box.Y1;
    const float y2 = xf.PageHeight - box.Y2;
    const float left = std::min(box.X1, box.X2);
    const float right = std::max(box.X1, box.X2);
    const float bottom = std::min(y1, y2);
    const float top = std::max(y1, y2);
    // This is the inverse of the transform: with left 6000, PageCentreX 5000, Scale 2 and
    // MapCentreX 100, MinX is 600.
    view.MinX = (left - xf.PageCentreX) / xf.Scale + xf.MapCentreX;
    view.MaxX = (right - xf.PageCentreX) / xf.Scale + xf.MapCentreX;
    // A box narrower than smallestSide grows to the right from MinX; the Y side grows upward from
    // MinY the same way.
    if (view.MaxX - view.MinX < smallestSide) view.MaxX = view.MinX + smallestSide;
    view.MinY = (bottom - xf.PageCentreY) / xf.Scale + xf.MapCentreY;
    view.MaxY = (top - xf.PageCentreY) / xf.Scale + xf.MapCentreY;
    if (view.MaxY - view.MinY < smallestSide) view.MaxY = view.MinY + smallestSide;
    return view;
}

void PictureToMap(const PlotTransform& xf, float x, float y, float& mapX, float& mapY)
{
    mapX = (x - xf.PageCentreX) / xf.Scale + xf.MapCentreX;
    // Y gets the same flip against PageHeight as ZoomScaling uses.
    mapY = ((xf.PageHeight - y) - xf.PageCentreY) / xf.Scale + xf.MapCentreY;
}

QString CoordinateReadout(const PlotTransform& xf, float x, float y)
{
    float mapX = 0, mapY = 0;
    PictureToMap(xf, x, y, mapX, mapY);
    // The readout shows one decimal with thousands grouping.
    const QString pattern = QStringLiteral("###,###,###,###,##0.0");
    return QStringLiteral("(") + Format(mapX, pattern) + QStringLiteral(", ") + Format(mapY, pattern) +
           QStringLiteral(")");
}

}  // namespace strativa::MapForm
