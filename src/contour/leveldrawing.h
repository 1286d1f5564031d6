#pragma once
// One traced level drawn on a surface (a picture, a printed page or the preview): every
// line's segments clipped to the surface and one label per line at a vertex of the line.
// Every map window draws its contour lines through here, on the screen and on paper.

#include "contour/contourtypes.h"
#include "runtime/vbarray.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace strativa {

class RandomGenerator;
class Surface;

// How a level is drawn: the colour of its lines and of its labels, and whether each line's
// label goes down before the line's segments (the printed page) or after them (the picture).
struct LevelStyle {
    std::int32_t LineColour = 0;
    std::int32_t LabelColour = 0;
    bool LabelFirst = false;
};

namespace ScreenPlot {

// The vertex of each line of the level that carries its label: int(NumPoints * r + 1), one
// number of the generator per line that has a point (a line without one keeps 0).
VbArray<std::int16_t> LabelVertices(const ContourLevel& level, RandomGenerator& random);

// Every line of the level: each segment clipped to the surface and drawn in the line colour;
// the label, trimmed, in the label colour and the surface's font, its top-left corner half
// its width left of vertex labelVertices[n] of line n, printed only when that corner lies
// strictly inside the surface. The surface's colour is the line colour afterwards.
// `afterSegment(n, j)`, when given, runs after segment j (point j to j + 1) of line n is
// drawn or found outside the surface, before the line's next segment and its label.
using SegmentDrawn = std::function<void(int line, int segment)>;
void DrawContourLevel(Surface& device, const ContourLevel& level, const PlotTransform& xf, const QString& label,
                      const VbArray<std::int16_t>& labelVertices, const LevelStyle& style,
                      const SegmentDrawn& afterSegment = {});

// The level on a printed or previewed page: black, each line labelled before it is drawn,
// the labels in Times New Roman 8 bold italic; the font is Times New Roman 8 plain afterwards.
void PlotContourLevel(Surface& device, const QString& label, const PlotTransform& xf, const ContourLevel& level,
                      const VbArray<std::int16_t>& labelVertices);

}  // namespace ScreenPlot
}  // namespace strativa
