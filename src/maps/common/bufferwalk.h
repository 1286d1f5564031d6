#pragma once
// The buffer of circles set down along traced lines: a walk along each line that carries
// the length of its segments and sets a circle at the end of the segment that takes the
// carried length past the step, then starts counting again. The same walk serves the
// picture, the printed page (segments clipped to the surface) and the DXF file (in feet,
// nothing clipped, so every segment counts there).
//
// Worked example, step 20 ft: a line of segments 12, 12 and 20 ft long gets one circle at
// the end of its second segment (24 > 20) and none after the third (20 is not past 20).
// Each line starts from 0; nothing is carried from one line to the next.

#include "contour/contourtypes.h"

#include <vector>

namespace strativa::BufferWalk {

// Which segments add their length on a surface: only those with a visible part (the walk
// pauses while the line is outside the surface), or every one of them.
enum class Counted { VisibleSegments, EverySegment };

// When a circle is set: once the carried length is past the step, or once it reaches it.
enum class Reached { PastStep, AtStep };

struct Parameters {
    float Radius = 0;  // feet
    float Step = 0;    // feet
    Counted Counting = Counted::VisibleSegments;
    Reached CircleAt = Reached::PastStep;
};

// The buffers of the receptor-identification maps: the soil vapour map's four vapour
// receptor types, its plastic water line type and the soil gas map.
inline constexpr Parameters kSoilVapour{50.0f, 20.0f};
inline constexpr Parameters kPlasticWaterLine{10.0f, 4.0f};
inline constexpr Parameters kSoilGas{50.0f, 25.0f};

// A circle's centre: on a surface in twips (X from the left edge, Y upwards from the bottom
// edge, as the transform gives them), in the file in feet.
struct Centre {
    float X = 0, Y = 0;
    bool operator==(const Centre&) const = default;
};

// The circles along every line of the level on a surface of W by H twips through xf: each
// segment is clipped to 0..W by 0..H, its full length in feet (from its unclipped ends) is
// counted as the parameters say, and a circle is set only at the second end of a visible
// part.
std::vector<Centre> OnSurface(const ContourLevel& level, const Parameters& walk, const PlotTransform& xf, float W,
                              float H);

// A circle of that walk with the segment it ends: line Line of the level (from 1), from its
// point Segment to point Segment + 1. A drawing that sets each circle right after its
// segment reads them in this order.
struct SetAt {
    int Line = 0;
    int Segment = 0;
    Centre At;
};
std::vector<SetAt> SegmentsOnSurface(const ContourLevel& level, const Parameters& walk, const PlotTransform& xf,
                                     float W, float H);

// The circles along every line of the level in feet: every segment counts, and a circle
// goes on the segment's second vertex.
std::vector<Centre> InFeet(const ContourLevel& level, const Parameters& walk);

}  // namespace strativa::BufferWalk
