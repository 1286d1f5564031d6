/*
 * Computes the lane sums. SquaredDy lays out each data point's squared Y differences for a block's
 * lanes, and Sum walks the points for one column X, adding each term to every lane with
 * kernel::AddTerm's roundings. Sum uses the AVX-512 form when HasAvx512 reports it and the plain
 * loops otherwise; the plain loops are cloned for x86-64-v3 and a default target, and SumPortable
 * always takes them.
 */
#include "contour/lanesums.h"

#include "contour/kernel.h"

namespace strativa::Contour::lanes {

void SquaredDy(const float* pointY, std::size_t count, const float* ys, int lanes, double* dy2)
{
    for (std::size_t k = 0; k < count; ++k) {
        for (int l = 0; l < lanes; ++l) {
            const float dy = ys[l] - pointY[k];
            // The stride is kBlock per point whatever lanes is, so the sum loops find point k's
            // lanes at dy2 + k * kBlock.
            dy2[k * kBlock + static_cast<std::size_t>(l)] = static_cast<double>(dy) * dy;
        }
    }
}

namespace {

// The portable form: plain loops over the lanes, which the compiler turns into vector
// instructions. The sums are kept in double variables but rounded to single at every step.

template <int L, bool PositiveRange>
inline void SumPlain(const Points& p, const double* __restrict dy2, float x, float* __restrict out)
{
    double s[L] = {};
    const double negated = -p.range;  // (-d) / L is d / (-L), bit for bit
    for (std::size_t k = 0; k < p.count; ++k) {
        const float dx = x - p.x[k];
        const double dx2 = static_cast<double>(dx) * dx;
        const double w = p.w[k];
        const double* d2 = dy2 + k * kBlock;
        for (int l = 0; l < L; ++l) {
            // The squared distance is rounded to single before the root, as
            // kernel::SquaredDistance does.
            const float q = static_cast<float>(dx2 + d2[l]);
            const double d = __builtin_sqrt(static_cast<double>(q));
            const double t = d / negated;
            // With a positive range t is never above 0, so ExpDouble's upper clamp can be left
            // out.
            const float e = static_cast<float>(PositiveRange ? kernel::ExpUpTo700(t) : kernel::ExpDouble(t));
            // Rounding to single after every term makes the double accumulator give AddTerm's
            // bits.
            s[l] = static_cast<float>(s[l] + static_cast<double>(e) * w);
        }
    }
    for (int l = 0; l < L; ++l)
        out[l] = static_cast<float>(s[l]);
}

template <int L>
inline void SumPlainOf(const Points& p, const double* dy2, float x, float* out)
{
    if (p.range > 0) {
        SumPlain<L, true>(p, dy2, x, out);
    } else {
        SumPlain<L, false>(p, dy2, x, out);
    }
}

__attribute__((target_clones("arch=x86-64-v3", "default"))) void SumPlainLanes(const Points& p, const double* dy2,
                                                                               float x, int lanes, float* out)
{
    // Runs of 32 lanes, then the rest in granules.
    int l = 0;
    for (; l + 32 <= lanes; l += 32)
        SumPlainOf<32>(p, dy2 + l, x, out + l);
    // lanes is a multiple of 8 up to 64, so the rest here is 0, 8, 16 or 24, and 0 falls to
    // default; for example, 56 lanes run as 32 and then 24.
    switch (lanes - l) {
        case 24:
            SumPlainOf<24>(p, dy2 + l, x, out + l);
            break;
        case 16:
            SumPlainOf<16>(p, dy2 + l, x, out + l);
            break;
        case 8:
            SumPlainOf<8>(p, dy2 + l, x, out + l);
            break;
        default:
            break;
    }
}

}  // namespace

void Sum(const Points& p, const double* dy2, float x, int lanes, float* out)
{
    if (HasAvx512()) {
        SumAvx512(p, dy2, x, lanes, out);
    } else {
        SumPlainLanes(p, dy2, x, lanes, out);
    }
}

void SumPortable(const Points& p, const double* dy2, float x, int lanes, float* out)
{
    SumPlainLanes(p, dy2, x, lanes, out);
}

}  // namespace strativa::Contour::lanes
