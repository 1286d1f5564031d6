#pragma once
// The steps of the AVX-512 lane sums, for the lane sums (lanesums_avx512.cpp) and for the
// benchmark that times the parts of a term with the same instructions. Include it only in
// files built with the lane sums' options; the functions carry their own target.

#include "contour/lanesums.h"

#include "contour/kernel.h"

#include <immintrin.h>

#include <bit>
#include <cstddef>
#include <cstdint>

namespace strativa::Contour::lanes::wide {

// Eight lanes a register. The operations are those of the portable form, one for one (no
// fused multiply-add), so the bits are the same. Intrinsics rather than plain loops: GCC 12
// vectorised the same steps more slowly and, for eight lanes, dropped the sum's rounding to
// single.
//
// A term has two parts that run on different units of the processor: the square root and
// the division ("roots"), which the divider takes one after another, and the rest (the
// exponential, two roundings and the sum), which the multipliers and adders take. The loop
// is software-pipelined so that the two overlap: the registers of a block are taken in
// groups, and the roots of a group's next points are issued just before the rest of the
// group's current points, so the divider has work queued while the rest of the group before
// runs. Within a group the rest is written step by step for all its registers and points, so
// that several independent chains are in flight; the compiler keeps this order. Each lane
// still receives its terms in point order.

// GCC 12 warns of the deliberately undefined register inside its own conversion intrinsics.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#define STRATIVA_AVX512 __attribute__((target("arch=x86-64-v4")))
#define STRATIVA_AVX512_INLINE __attribute__((target("arch=x86-64-v4"), always_inline)) inline
#define EACH                    \
    for (int q = 0; q < P; ++q) \
        for (int v = 0; v < G; ++v)

STRATIVA_AVX512_INLINE __m512d All(double value)
{
    return _mm512_set1_pd(value);
}

STRATIVA_AVX512_INLINE __m512d ToSingle(__m512d value)
{
    return _mm512_cvtps_pd(_mm512_cvtpd_ps(value));
}

// a + b * c, rounded twice as written.
STRATIVA_AVX512_INLINE __m512d AddProduct(__m512d a, __m512d b, __m512d c)
{
    return _mm512_add_pd(a, _mm512_mul_pd(b, c));
}

// The roots of the lane sums: the square root of the squared distance over the negated
// range ((-d) / L is d / (-L), bit for bit).
struct ExactRoots {
    static double Factor(double range) { return -range; }
    STRATIVA_AVX512_INLINE static __m512d Of(__m512d squared, __m512d factor)
    {
        return _mm512_div_pd(_mm512_sqrt_pd(squared), factor);
    }
};

// The roots of P points from point k on, for registers G0..G0+G-1 of a block of V:
// t[q][G0 + v] = R::Of(q, factor), q the squared distance rounded to single.
template <class R, int V, int P, int G0, int G>
STRATIVA_AVX512_INLINE void Roots(const Points& p, const double* dy2, float x, __m512d factor, std::size_t k,
                                  __m512d (&t)[P][V])
{
    for (int q = 0; q < P; ++q) {
        const float dx = x - p.x[k + static_cast<std::size_t>(q)];
        const __m512d dx2 = All(static_cast<double>(dx) * dx);
        const double* d2 = dy2 + (k + static_cast<std::size_t>(q)) * kBlock + 8 * G0;
        for (int v = 0; v < G; ++v)
            t[q][G0 + v] = ToSingle(_mm512_add_pd(dx2, _mm512_loadu_pd(d2 + 8 * v)));
        for (int v = 0; v < G; ++v)
            t[q][G0 + v] = R::Of(t[q][G0 + v], factor);
    }
}

// The rest of the terms of P points from point k on, for registers G0..G0+G-1: the
// exponential of each root within its bounds (the steps of kernel::ExpUpTo700), rounded to
// single, times the point's weight added to the lane's single sum, point after point.
template <int V, int P, int G0, int G, bool PositiveRange>
STRATIVA_AVX512_INLINE void Rest(const Points& p, std::size_t k, const __m512d (&roots)[P][V], __m512d (&s)[V])
{
    using namespace kernel::exponential;
    constexpr const double* f = kInverseFactorial;
    const __m512d log2e = All(kLog2e), ln2Hi = All(kLn2Hi), ln2Lo = All(kLn2Lo), shift = All(kShift);
    __m512d t[P][G], sh[P][G], r[P][G], r2[P][G], r4[P][G], a[P][G], b[P][G], c[P][G];
    EACH t[q][v] = roots[q][G0 + v];
    if constexpr (!PositiveRange) {
        EACH t[q][v] = _mm512_min_pd(All(kHighest), t[q][v]);  // NaN stays NaN, as in the scalar form
    }
    EACH t[q][v] = _mm512_max_pd(All(kLowest), t[q][v]);
    // t = k ln 2 + r
    EACH sh[q][v] = _mm512_add_pd(_mm512_mul_pd(t[q][v], log2e), shift);
    EACH a[q][v] = _mm512_sub_pd(sh[q][v], shift);
    EACH r[q][v] = _mm512_sub_pd(_mm512_sub_pd(t[q][v], _mm512_mul_pd(a[q][v], ln2Hi)), _mm512_mul_pd(a[q][v], ln2Lo));
    // exp(r) by the series, in the same pairs and order
    EACH r2[q][v] = _mm512_mul_pd(r[q][v], r[q][v]);
    EACH r4[q][v] = _mm512_mul_pd(r2[q][v], r2[q][v]);
    EACH a[q][v] = AddProduct(All(f[2]), r[q][v], All(f[3]));
    EACH b[q][v] = AddProduct(All(f[4]), r[q][v], All(f[5]));
    EACH a[q][v] = AddProduct(a[q][v], r2[q][v], b[q][v]);  // p03
    EACH b[q][v] = AddProduct(All(f[6]), r[q][v], All(f[7]));
    EACH c[q][v] = AddProduct(All(f[8]), r[q][v], All(f[9]));
    EACH b[q][v] = AddProduct(b[q][v], r2[q][v], c[q][v]);  // p47
    EACH a[q][v] = AddProduct(a[q][v], r4[q][v], b[q][v]);  // p03 + r4 p47
    EACH b[q][v] = AddProduct(All(f[10]), r[q][v], All(f[11]));
    EACH c[q][v] = AddProduct(All(f[12]), r[q][v], All(f[13]));
    EACH b[q][v] = AddProduct(b[q][v], r2[q][v], c[q][v]);  // p811
    EACH r4[q][v] = _mm512_mul_pd(r4[q][v], r4[q][v]);      // r8
    EACH a[q][v] = AddProduct(a[q][v], r4[q][v], b[q][v]);  // q
    EACH a[q][v] = _mm512_add_pd(All(1.0), AddProduct(r[q][v], r2[q][v], a[q][v]));
    // times 2^k, k from the low bits of the shifted value: (bits - shift's bits + 1023) << 52,
    // the two constants joined (the integer sums wrap alike in either order)
    const __m512i bias = _mm512_set1_epi64(1023 - std::bit_cast<std::int64_t>(kShift));
    EACH b[q][v] = _mm512_castsi512_pd(_mm512_slli_epi64(_mm512_add_epi64(_mm512_castpd_si512(sh[q][v]), bias), 52));
    EACH a[q][v] = ToSingle(_mm512_mul_pd(a[q][v], b[q][v]));
    // the terms added to the single sums in point order
    for (int q = 0; q < P; ++q) {
        const __m512d w = All(p.w[k + static_cast<std::size_t>(q)]);
        for (int v = 0; v < G; ++v)
            s[G0 + v] = ToSingle(AddProduct(s[G0 + v], a[q][v], w));
    }
}

#undef EACH

// The pipeline's shape for a block of V registers: groups of G registers by P points, four
// to six registers' terms at a time (enough chains to fill the units, few enough to stay in
// registers), the groups of a block as even as they can be.
template <int V>
struct Shape {
    static constexpr int G = (V + (V + 3) / 4 - 1) / ((V + 3) / 4);  // 1, 2, 3, 4, 3, 3, 4, 4
    static constexpr int P = V >= 4 ? 1 : V == 1 ? 4 : 2;
};

// One step of the pipeline for the groups of registers from G0 on: for each group, the roots
// of points k + P.. (when Next), then the rest of points k.. into the sums.
template <class R, int V, int P, int G, bool PositiveRange, bool Next, int G0 = 0>
STRATIVA_AVX512_INLINE void Step(const Points& p, const double* dy2, float x, __m512d negated, std::size_t k,
                                 __m512d (&t)[P][V], __m512d (&s)[V])
{
    if constexpr (G0 < V) {
        constexpr int GN = V - G0 < G ? V - G0 : G;
        __m512d next[P][V];
        if constexpr (Next) Roots<R, V, P, G0, GN>(p, dy2, x, negated, k + P, next);
        Rest<V, P, G0, GN, PositiveRange>(p, k, t, s);
        if constexpr (Next) {
            for (int q = 0; q < P; ++q)
                for (int v = 0; v < GN; ++v)
                    t[q][G0 + v] = next[q][G0 + v];
        }
        Step<R, V, P, G, PositiveRange, Next, G0 + GN>(p, dy2, x, negated, k, t, s);
    }
}

// The roots of points k.. for the groups from G0 on.
template <class R, int V, int P, int G, int G0 = 0>
STRATIVA_AVX512_INLINE void FirstRoots(const Points& p, const double* dy2, float x, __m512d negated, std::size_t k,
                                       __m512d (&t)[P][V])
{
    if constexpr (G0 < V) {
        constexpr int GN = V - G0 < G ? V - G0 : G;
        Roots<R, V, P, G0, GN>(p, dy2, x, negated, k, t);
        FirstRoots<R, V, P, G, G0 + GN>(p, dy2, x, negated, k, t);
    }
}

// The sums of a block of V registers, with the roots R.
template <class R, int V, bool PositiveRange>
STRATIVA_AVX512 void SumWide(const Points& p, const double* dy2, float x, float* out)
{
    constexpr int G = Shape<V>::G, P = Shape<V>::P;
    const __m512d negated = _mm512_set1_pd(R::Factor(p.range));
    __m512d s[V], t[P][V];
    for (int v = 0; v < V; ++v)
        s[v] = _mm512_setzero_pd();
    const std::size_t whole = p.count / P * P;
    std::size_t k = 0;
    if (whole > 0) {
        FirstRoots<R, V, P, G>(p, dy2, x, negated, 0, t);
        for (; k + P < whole; k += P)
            Step<R, V, P, G, PositiveRange, true>(p, dy2, x, negated, k, t, s);
        Step<R, V, P, G, PositiveRange, false>(p, dy2, x, negated, k, t, s);
        k += P;
    }
    // The points past the last whole P, one at a time without a pipeline.
    for (; k < p.count; ++k) {
        __m512d roots[1][V];
        FirstRoots<R, V, 1, V>(p, dy2, x, negated, k, roots);
        Step<R, V, 1, V, PositiveRange, false>(p, dy2, x, negated, k, roots, s);
    }
    for (int v = 0; v < V; ++v)
        _mm256_storeu_ps(out + 8 * v, _mm512_cvtpd_ps(s[v]));
}

// The sums of lanes (a multiple of 8, at most kBlock) with the roots R: the instance of
// lanes / 8 registers, for a range of either sign.
template <class R, int V = 1>
STRATIVA_AVX512_INLINE void SumLanes(const Points& p, const double* dy2, float x, int lanes, float* out)
{
    if constexpr (V <= kBlock / 8) {
        if (lanes == 8 * V) {
            if (p.range > 0) {
                SumWide<R, V, true>(p, dy2, x, out);
            } else {
                SumWide<R, V, false>(p, dy2, x, out);
            }
            return;
        }
        SumLanes<R, V + 1>(p, dy2, x, lanes, out);
    }
}

#undef STRATIVA_AVX512_INLINE
#undef STRATIVA_AVX512
#pragma GCC diagnostic pop

}  // namespace strativa::Contour::lanes::wide
