// The lane sums in AVX-512, for the processors that have it.

#include "contour/lanesums.h"

#include "contour/kernel.h"

#include <immintrin.h>

#include <cstdint>
#include <utility>

namespace strativa::Contour::lanes {

namespace {

// Eight lanes a register, V registers side by side. Each step is written for
// all V registers before the next step, so that the long chain of one term (square root,
// division, exponential, two roundings) of several registers is in flight at once; the
// compiler keeps this order. The operations are those of the portable form, one for one (no
// fused multiply-add), so the bits are the same. Intrinsics rather than plain loops: GCC 12
// vectorised the same steps more slowly and, for eight lanes, dropped the sum's rounding to
// single.

// GCC 12 warns of the deliberately undefined register inside its own conversion intrinsics.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#define STRATIVA_AVX512 __attribute__((target("arch=x86-64-v4")))
#define EACH for (int v = 0; v < V; ++v)

STRATIVA_AVX512 inline __m512d All(double value)
{
    return _mm512_set1_pd(value);
}

STRATIVA_AVX512 inline __m512d ToSingle(__m512d value)
{
    return _mm512_cvtps_pd(_mm512_cvtpd_ps(value));
}

// a + b * c, rounded twice as written.
STRATIVA_AVX512 inline __m512d AddProduct(__m512d a, __m512d b, __m512d c)
{
    return _mm512_add_pd(a, _mm512_mul_pd(b, c));
}

template <int V, bool PositiveRange>
STRATIVA_AVX512 void SumWide(const Points& p, const double* __restrict dy2, float x, float* __restrict out)
{
    using namespace kernel::exponential;  // the steps of kernel::ExpUpTo700
    constexpr const double* f = kInverseFactorial;
    const __m512d log2e = All(kLog2e), ln2Hi = All(kLn2Hi), ln2Lo = All(kLn2Lo), shift = All(kShift);
    const __m512d negated = All(-p.range);
    __m512d s[V];
    EACH s[v] = _mm512_setzero_pd();
    for (std::size_t k = 0; k < p.count; ++k) {
        const float dx = x - p.x[k];
        const __m512d dx2 = All(static_cast<double>(dx) * dx);
        const __m512d w = All(p.w[k]);
        const double* d2 = dy2 + k * kBlock;
        __m512d t[V], sh[V], r[V], r2[V], r4[V], a[V], b[V], c[V];
        // t = -sqrt(q) / range, within the exponential's bounds
        EACH t[v] = ToSingle(_mm512_add_pd(dx2, _mm512_loadu_pd(d2 + 8 * v)));
        EACH t[v] = _mm512_div_pd(_mm512_sqrt_pd(t[v]), negated);
        if constexpr (!PositiveRange) {
            EACH t[v] = _mm512_min_pd(All(kHighest), t[v]);  // NaN stays NaN, as in the scalar form
        }
        EACH t[v] = _mm512_max_pd(All(kLowest), t[v]);
        // t = k ln 2 + r
        EACH sh[v] = _mm512_add_pd(_mm512_mul_pd(t[v], log2e), shift);
        EACH a[v] = _mm512_sub_pd(sh[v], shift);
        EACH r[v] = _mm512_sub_pd(_mm512_sub_pd(t[v], _mm512_mul_pd(a[v], ln2Hi)), _mm512_mul_pd(a[v], ln2Lo));
        // exp(r) by the series, in the same pairs and order
        EACH r2[v] = _mm512_mul_pd(r[v], r[v]);
        EACH r4[v] = _mm512_mul_pd(r2[v], r2[v]);
        EACH a[v] = AddProduct(All(f[2]), r[v], All(f[3]));
        EACH b[v] = AddProduct(All(f[4]), r[v], All(f[5]));
        EACH a[v] = AddProduct(a[v], r2[v], b[v]);  // p03
        EACH b[v] = AddProduct(All(f[6]), r[v], All(f[7]));
        EACH c[v] = AddProduct(All(f[8]), r[v], All(f[9]));
        EACH b[v] = AddProduct(b[v], r2[v], c[v]);  // p47
        EACH a[v] = AddProduct(a[v], r4[v], b[v]);  // p03 + r4 p47
        EACH b[v] = AddProduct(All(f[10]), r[v], All(f[11]));
        EACH c[v] = AddProduct(All(f[12]), r[v], All(f[13]));
        EACH b[v] = AddProduct(b[v], r2[v], c[v]);  // p811
        EACH r4[v] = _mm512_mul_pd(r4[v], r4[v]);   // r8
        EACH a[v] = AddProduct(a[v], r4[v], b[v]);  // q
        EACH a[v] = _mm512_add_pd(All(1.0), AddProduct(r[v], r2[v], a[v]));
        // times 2^k, rounded to single; the term added to the single sum
        EACH
        {
            const __m512i ki = _mm512_sub_epi64(_mm512_castpd_si512(sh[v]), _mm512_castpd_si512(shift));
            b[v] = _mm512_castsi512_pd(_mm512_slli_epi64(_mm512_add_epi64(ki, _mm512_set1_epi64(1023)), 52));
        }
        EACH a[v] = ToSingle(_mm512_mul_pd(a[v], b[v]));
        EACH s[v] = ToSingle(AddProduct(s[v], a[v], w));
    }
    EACH _mm256_storeu_ps(out + 8 * v, _mm512_cvtpd_ps(s[v]));
}

#undef EACH

template <int V>
STRATIVA_AVX512 void SumWideOf(const Points& p, const double* dy2, float x, float* out)
{
    if (p.range > 0) {
        SumWide<V, true>(p, dy2, x, out);
    } else {
        SumWide<V, false>(p, dy2, x, out);
    }
}

template <int... V>
STRATIVA_AVX512 void SumWideLanes(const Points& p, const double* dy2, float x, int lanes, float* out,
                                  std::integer_sequence<int, V...>)
{
    // One call for the whole block: the instance of lanes / 8 registers.
    ((lanes == 8 * (V + 1) ? SumWideOf<V + 1>(p, dy2, x, out) : void()), ...);
}

#undef STRATIVA_AVX512
#pragma GCC diagnostic pop

}  // namespace

bool HasAvx512()
{
    // Every extension the code above is compiled for (F, BW, CD, DQ, VL), with the system's support.
    static const bool has = __builtin_cpu_supports("x86-64-v4");
    return has;
}

void SumAvx512(const Points& p, const double* dy2, float x, int lanes, float* out)
{
    SumWideLanes(p, dy2, x, lanes, out, std::make_integer_sequence<int, kBlock / kGranule>());
}

}  // namespace strativa::Contour::lanes
