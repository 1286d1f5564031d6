/*
 * Walks each traced line of a level segment by segment, carrying the lengths in feet and setting a
 * circle where the carried length meets the step as the parameters decide. One template walk does
 * all the counting. The surface form clips each segment to the window in device units to find
 * where a circle may go. The feet form takes every segment's second vertex unclipped. OnSurface
 * and InFeet drop the line and segment numbers from the walk's records.
 */
#include "maps/common/bufferwalk.h"

#include "contour/clipping.h"

#include <cmath>

namespace strativa::BufferWalk {

namespace {

// The segment's length in feet: the squares summed in single precision, the root in double,
// the carried length kept in single.
float SegmentLength(const ContourLine& line, int j)
{
    const float dx = line.X[j] - line.X[j + 1];
    const float dy = line.Y[j] - line.Y[j + 1];
    const float squared = dx * dx + dy * dy;
    return static_cast<float>(std::sqrt(static_cast<double>(squared)));
}

// With AtStep a carried length equal to the step sets a circle; with PastStep it must exceed it,
// so two 10 ft segments against a 20 ft step set a circle at the second end only under AtStep.
bool CircleDue(float carried, const Parameters& walk)
{
    return walk.CircleAt == Reached::AtStep ? carried >= walk.Step : carried > walk.Step;
}

// The one walk: `clip` gives the visible part of segment j..j+1 of a line (false when none),
// its second end where a circle would go.
template <class Clip>
std::vector<SetAt> Walk(const ContourLevel& level, const Parameters& walk, Clip clip)
{
    std::vector<SetAt> circles;
    for (int n = 1; n <= level.NumLines; ++n) {
        const ContourLine& line = level.Lines[n];
        // Reset for each line, so no length crosses from one line to the next.
        float carried = 0;
        // Points are numbered from 1, so j stops at NumPoints - 1 and j + 1 is always the
        // segment's far vertex.
        for (int j = 1; j < line.NumPoints; ++j) {
            Centre end;
            const bool visible = clip(line, j, end);
            // Under VisibleSegments a hidden segment adds nothing; under EverySegment its length
            // is still carried, but only a visible segment can receive the circle.
            if (!visible && walk.Counting == Counted::VisibleSegments) continue;
            // The full length between the unclipped ends in feet, never the length of the clipped
            // piece.
            carried += SegmentLength(line, j);
            if (visible && CircleDue(carried, walk)) {
                circles.push_back({n, j, end});
                // Counting restarts from zero, so the excess past the step is dropped, not carried
                // toward the next circle.
                carried = 0;
            }
        }
    }
    return circles;
}

std::vector<Centre> Centres(const std::vector<SetAt>& circles)
{
    std::vector<Centre> centres;
    centres.reserve(circles.size());
    for (const SetAt& c : circles)
        centres.push_back(c.At);
    return centres;
}

}  // namespace

std::vector<Centre> OnSurface(const ContourLevel& level, const Parameters& walk, const PlotTransform& xf, float W,
                              float H)
{
    return Centres(SegmentsOnSurface(level, walk, xf, W, H));
}

std::vector<SetAt> SegmentsOnSurface(const ContourLevel& level, const Parameters& walk, const PlotTransform& xf,
                                     float W, float H)
{
    // Both ends are turned into device X and upward Y before clipping against 0..W by 0..H; the
    // clipped second end is written straight into the circle's centre.
    return Walk(level, walk, [&xf, W, H](const ContourLine& line, int j, Centre& end) {
        std::int16_t visible = 0;
        float cx1 = 0, cy1 = 0;
        ScreenPlot::ClipLineToWindow(0, W, 0, H, xf.DeviceX(line.X[j]), xf.UpwardY(line.Y[j]),
                                     xf.DeviceX(line.X[j + 1]), xf.UpwardY(line.Y[j + 1]), visible, cx1, cy1, end.X,
                                     end.Y);
        return visible != 0;
    });
}

std::vector<Centre> InFeet(const ContourLevel& level, const Parameters& walk)
{
    return Centres(Walk(level, walk, [](const ContourLine& line, int j, Centre& end) {
        // Nothing is clipped, so every segment is visible, Counting has no effect and each circle
        // sits on a real vertex.
        end = {line.X[j + 1], line.Y[j + 1]};
        return true;
    }));
}

}  // namespace strativa::BufferWalk
