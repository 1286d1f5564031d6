#pragma once
// The two pieces of arithmetic that every distance-weighted sum of the engine shares: the
// plane distance (single differences squared and summed in double, the sum rounded to
// single, its square root taken in double) and the exponential in double.
//
// The exponential is our own, built from additions, multiplications and bit operations
// only, so that it gives the same bits on every machine, in scalar code and in every vector
// width (the build never contracts to fused multiply-add). Its error is below one unit in
// the last place of a double; rounded to single it agrees with a correctly rounded
// exponential but for values within 2^-29 of a halfway point.

#include <bit>
#include <cmath>
#include <cstdint>

namespace strativa::kernel {

inline float SquaredDistance(float x1, float y1, float x2, float y2)
{
    const float dx = x1 - x2;
    const float dy = y1 - y2;
    return static_cast<float>(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
}

inline double Distance(float x1, float y1, float x2, float y2)
{
    return std::sqrt(static_cast<double>(SquaredDistance(x1, y1, x2, y2)));
}

// The parts of the exponential below, for the vector forms that must repeat it step by step.
namespace exponential {
inline constexpr double kLowest = -120.0;  // arguments below give exp(-120), whose single is 0
inline constexpr double kHighest = 700.0;  // arguments above give exp(700), beyond every single
inline constexpr double kLog2e = 1.4426950408889634;
inline constexpr double kLn2Hi = 6.93147180369123816490e-01;  // 32 significant bits: k * kLn2Hi is exact
inline constexpr double kLn2Lo = 1.90821492927058770002e-10;
inline constexpr double kShift = 6755399441055744.0;  // 1.5 * 2^52: adding it rounds to a whole number
// 1 / n!, the coefficients of the series.
inline constexpr double kInverseFactorial[14] = {
    1.0,        1.0,         1.0 / 2,      1.0 / 6,       1.0 / 24,       1.0 / 120,       1.0 / 720,
    1.0 / 5040, 1.0 / 40320, 1.0 / 362880, 1.0 / 3628800, 1.0 / 39916800, 1.0 / 479001600, 1.0 / 6227020800};
}  // namespace exponential

// exp(x) in double. Arguments below -120 give exp(-120), whose single is 0, and arguments
// above 700 give exp(700), beyond every single: both sides of the range end the same way
// in the single-precision sums that use it. A negated distance over a positive range is
// never above 0, so the interpolation's sum can leave out the upper bound.
// exp(x) for x <= 700, and for NaN; ExpDouble below for every x.
inline double ExpUpTo700(double x)
{
    using namespace exponential;
    constexpr const double* f = kInverseFactorial;
    x = x < kLowest ? kLowest : x;
    const double shifted = x * kLog2e + kShift;
    const double k = shifted - kShift;
    const double r = (x - k * kLn2Hi) - k * kLn2Lo;  // |r| <= ln 2 / 2
    // Taylor series to r^13 / 13!: the remainder is below 2^-56 of the result. The terms
    // from r^2 on are summed in Estrin's order, in pairs, so that few steps wait on others.
    const double r2 = r * r;
    const double r4 = r2 * r2;
    const double r8 = r4 * r4;
    const double p01 = f[2] + r * f[3];
    const double p23 = f[4] + r * f[5];
    const double p45 = f[6] + r * f[7];
    const double p67 = f[8] + r * f[9];
    const double p89 = f[10] + r * f[11];
    const double p1011 = f[12] + r * f[13];
    const double p03 = p01 + r2 * p23;
    const double p47 = p45 + r2 * p67;
    const double p811 = p89 + r2 * p1011;
    const double q = (p03 + r4 * p47) + r8 * p811;
    const double er = 1.0 + (r + r2 * q);
    // 2^k from the low bits of the shifted value.
    const std::int64_t ki = std::bit_cast<std::int64_t>(shifted) - std::bit_cast<std::int64_t>(kShift);
    const double twoK = std::bit_cast<double>(static_cast<std::int64_t>(static_cast<std::uint64_t>(ki + 1023) << 52));
    return er * twoK;
}

// The error of dividing a distance by a range of 0: 0 / 0 overflows, anything else divides by zero.
inline int ZeroRangeError(double distance)
{
    return distance == 0.0 ? 6 : 11;
}

inline double ExpDouble(double x)
{
    return ExpUpTo700(x > exponential::kHighest ? exponential::kHighest : x);
}

// One term of the interpolation sum: the weight times the exponential of the negated
// distance over the range, the exponential rounded to single, added to the single sum.
inline float AddTerm(float sum, double distance, float range, float weight)
{
    const float e = static_cast<float>(ExpDouble(-distance / static_cast<double>(range)));
    return static_cast<float>(static_cast<double>(sum) + static_cast<double>(e) * static_cast<double>(weight));
}

}  // namespace strativa::kernel
