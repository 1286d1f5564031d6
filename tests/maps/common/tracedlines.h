#pragma once
// Traced levels written out by hand for the map tests: one level, one line per inner list,
// the vertices as (x, y) pairs in feet.

#include "contour/contourtypes.h"

#include <utility>
#include <vector>

namespace strativa::test {

using Vertices = std::vector<std::pair<float, float>>;

inline ContourLevel Level(const std::vector<Vertices>& lines)
{
    ContourLevel level;
    level.NumLines = static_cast<std::int16_t>(lines.size());
    level.Lines.Redim(level.NumLines);
    for (int n = 1; n <= level.NumLines; ++n) {
        const Vertices& points = lines[static_cast<std::size_t>(n - 1)];
        ContourLine& line = level.Lines[n];
        line.NumPoints = static_cast<std::int16_t>(points.size());
        line.X.Redim(line.NumPoints);
        line.Y.Redim(line.NumPoints);
        for (int k = 1; k <= line.NumPoints; ++k) {
            line.X[k] = points[static_cast<std::size_t>(k - 1)].first;
            line.Y[k] = points[static_cast<std::size_t>(k - 1)].second;
        }
    }
    return level;
}

// A transform that puts map feet one to one on the surface: (0, 0) at the bottom-left corner.
inline PlotTransform FeetAsTwips(float pageHeight)
{
    PlotTransform xf;
    xf.Scale = 1;
    xf.PageHeight = pageHeight;
    return xf;
}

}  // namespace strativa::test
