#pragma once
// The drawing pieces of the receptor-identification maps, on the picture and on the page
// (printer and preview alike): a plume with its buffer of circles, the sampling locations,
// the receptors of a class and the title with the site line.

#include "contour/contourtypes.h"
#include "maps/common/bufferwalk.h"
#include "maps/common/mappoint.h"
#include "runtime/vbarray.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace strativa {

class Surface;

namespace ReceptorDrawing {

// A plume on the picture, line by line: each segment in lineColour followed by the buffer's
// green circle when the walk sets one at its end, then the line's label (labelColour,
// centred on vertex labelVertex[n], only when its corner lies strictly inside). The
// picture's colour is black afterwards.
void PlotPlumeOnScreen(Surface& picture, const ContourLevel& level, const PlotTransform& xf, const QString& label,
                       const VbArray<std::int16_t>& labelVertex, std::int32_t lineColour, std::int32_t labelColour,
                       const BufferWalk::Parameters& buffer);

// The buffer's circles of a plume on the page: black, dotted, where the walk sets them.
void PrintBufferCircles(Surface& device, const PlotTransform& xf, const ContourLevel& level,
                        const BufferWalk::Parameters& buffer);

// The locations strictly inside the picture: a black circle of 60 twips, and with labels
// each caption's top-left corner on the point.
void PlotLocations(Surface& picture, const PlotTransform& xf, const std::vector<MapPoint>& points, bool labels);

// The locations strictly inside the page, in Times New Roman 8: with labels each caption
// centred on the point with its top there, then a black circle of 60 twips.
void PrintLocations(Surface& device, const PlotTransform& xf, const std::vector<MapPoint>& points, bool labels);

// The receptors of a class on the picture: the visible part of each in black with its label's
// top-left corner at the middle of that part (every receptor drawn as a line).
void PlotReceptorLines(Surface& picture, const PlotTransform& xf, const ReceptorPlotClass& receptors);

// The receptors of a class on the page, black, Times New Roman 8: a point receptor strictly
// inside the page gets its label centred under its middle and a circle of 60 twips; a line
// receptor its label centred under the middle of its visible part, and that part.
void PrintReceptors(Surface& device, const PlotTransform& xf, const ReceptorPlotClass& receptors);

// The title at 700, 700 twips in Times New Roman 11, then on the same row the site line in
// Times New Roman 9 ending 800 twips from the right edge; both bold or both plain.
void PrintSiteTitle(Surface& device, const QString& title, const QString& siteLine, bool bold, float titleSize = 11,
                    float siteSize = 9);

}  // namespace ReceptorDrawing
}  // namespace strativa
