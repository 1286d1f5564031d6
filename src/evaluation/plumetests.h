#pragma once
// The geometry shared by the receptor tests of the soil vapour and groundwater vapour
// pathways: the interpolated value of a fitted point set, the test points along a
// receptor and the points of a ring around a test point.

#include "contour/kernel.h"
#include "processing/locations.h"
#include "runtime/rounding.h"

#include <cmath>
#include <cstdint>

namespace strativa {

struct PlanePoint {
    float x = 0, y = 0;
};

// The interpolated value of a fitted point set at (x, y): the sum over the points of
// Weight(i) × exp(−distance / Range), in single precision with the arithmetic of the
// contour maps, so a receptor is judged on the plume the maps draw. A set without a
// fitted surface (Range not above 0, as after a failed fit) gives 0, so no interpolation
// test can exceed a level with it.
template <class Set>
float InterpolatedValue(const Set& set, float x, float y)
{
    if (!(set.Range > 0)) return 0.0f;
    float sum = 0.0f;
    for (int i = 1; i <= set.Count; ++i)
        sum = kernel::AddTerm(sum, kernel::Distance(x, y, set.X[i], set.Y[i]), set.Range, set.Weight[i]);
    return sum;
}

// The angle step of the 36 ring directions, 2 × 3.141592 / 36 in single precision.
inline constexpr float kRingAngleStep = static_cast<float>(2.0 * 3.141592 / 36.0);

// The point of direction j (0 to 35, from +X towards +Y) at the given radius around p.
inline PlanePoint RingPoint(PlanePoint p, int j, float radius)
{
    const double angle = static_cast<float>(j) * kRingAngleStep;
    return {static_cast<float>(p.x + std::cos(angle) * radius), static_cast<float>(p.y + std::sin(angle) * radius)};
}

// Runs `fails` on the test points of the segment (x1, y1)-(x2, y2) in order and stops at
// the first that fails. A segment no longer than `step` is tested at its midpoint only;
// a longer one at n + 1 points from the first end, n = Int((L + step − 0.01) / step),
// t accumulated in single precision by steps of 1 / n. The count is held in 32 bits.
template <class Fails>
bool AnySegmentPointFails(float x1, float y1, float x2, float y2, float step, Fails&& fails)
{
    const float length = SingleDistance(x1, y1, x2, y2);
    if (length <= step) return fails(PlanePoint{(x1 + x2) / 2, (y1 + y2) / 2});
    const std::int32_t n =
        ToInt32Checked(static_cast<long long>(std::floor((static_cast<double>(length + step) - 0.01) / step)));
    const float dt = static_cast<float>(1.0 / n);
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    float t = 0;
    for (std::int32_t k = 0; k <= n; ++k) {
        if (fails(PlanePoint{x1 + dx * t, y1 + dy * t})) return true;
        t = t + dt;
    }
    return false;
}

}  // namespace strativa
