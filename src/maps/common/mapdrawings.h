#pragma once
// The drawing routines the map windows share, on the picture, the printed page or the
// preview alike: the lines of one traced level with a label per line, and the lists of
// notes at the top left of a picture or under the title of a page.

#include "contour/contourtypes.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace strativa {

class RandomGenerator;
class Surface;

namespace MapDrawing {

// Every line of the level in lineColour, each segment clipped to the surface; then, per
// line, its label centred on a vertex picked at random, in labelColour and the surface's
// font, printed only when that anchor lies strictly inside the surface. The label is
// trimmed first.
void DrawContours(Surface& device, const ContourLevel& level, const PlotTransform& xf, std::int32_t lineColour,
                  std::int32_t labelColour, QString label, RandomGenerator& random);

// Where a map point falls on the surface: its coordinates there, and whether it lies
// strictly inside (a point on an edge is outside).
struct PointPlace {
    bool Inside = false;
    float X = 0, Y = 0;  // the surface's coordinates of the point
};
PointPlace PlaceOf(const Surface& device, const PlotTransform& xf, float x, float y);

// The notes of a picture: the first 200 twips below its top, each 300 twips from the left.
void PrintTextAt(Surface& device, const QStringList& texts);

// The notes of a page: Times New Roman 8, the first at 1500 twips, each 700 twips from the left.
void PrintText(Surface& device, const QStringList& texts);

}  // namespace MapDrawing
}  // namespace strativa
