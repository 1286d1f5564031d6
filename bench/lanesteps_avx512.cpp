// The lane steps in AVX-512: eight lanes a register, V registers side by side, each step
// written for all V registers before the next, built with the options of the AVX-512 lane sums.

#include "lanesteps.h"

#include "contour/lanesums_avx512.h"

#include <immintrin.h>

#include <utility>

namespace strativa::lanesteps {

namespace lanes = Contour::lanes;

namespace {

// GCC 12 warns of the deliberately undefined register inside its own intrinsics.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#define STRATIVA_AVX512 __attribute__((target("arch=x86-64-v4")))
#define EACH for (int v = 0; v < V; ++v)

template <int V, Step S>
STRATIVA_AVX512 void Wide(const lanes::Points& p, const double* __restrict dy2, float x, double* __restrict out)
{
    const __m512d negated = _mm512_set1_pd(-p.range);
    __m512d s[V];
    EACH s[v] = _mm512_setzero_pd();
    for (std::size_t k = 0; k < p.count; ++k) {
        const float dx = x - p.x[k];
        const __m512d dx2 = _mm512_set1_pd(static_cast<double>(dx) * dx);
        const double* d2 = dy2 + k * lanes::kBlock;
        __m512d t[V];
        EACH t[v] = _mm512_add_pd(dx2, _mm512_loadu_pd(d2 + 8 * v));
        if constexpr (S == Step::Sqrt || S == Step::SqrtDivide) {
            EACH t[v] = _mm512_sqrt_pd(t[v]);
        }
        if constexpr (S == Step::Divide || S == Step::SqrtDivide) {
            EACH t[v] = _mm512_div_pd(t[v], negated);
        }
        EACH s[v] = _mm512_add_pd(s[v], t[v]);
    }
    EACH _mm512_storeu_pd(out + 8 * v, s[v]);
}

#undef EACH

template <Step S, int... V>
STRATIVA_AVX512 void WideLanes(const lanes::Points& p, const double* dy2, float x, int lanes, double* out,
                               std::integer_sequence<int, V...>)
{
    ((lanes == 8 * (V + 1) ? Wide<V + 1, S>(p, dy2, x, out) : void()), ...);
}

template <Step S>
STRATIVA_AVX512 void WideSteps(const lanes::Points& p, const double* dy2, float x, int lanes, double* out)
{
    WideLanes<S>(p, dy2, x, lanes, out, std::make_integer_sequence<int, lanes::kBlock / lanes::kGranule>());
}

#undef STRATIVA_AVX512
#pragma GCC diagnostic pop

// The roots of the rest alone: the squared distance times -1 / range^2, terms of the size of
// the real ones without the divider.
struct ScaledRoots {
    static double Factor(double range) { return -1.0 / (range * range); }
    __attribute__((target("arch=x86-64-v4"), always_inline)) static __m512d Of(__m512d squared, __m512d factor)
    {
        return _mm512_mul_pd(squared, factor);
    }
};

__attribute__((target("arch=x86-64-v4"))) void WideRest(const lanes::Points& p, const double* dy2, float x, int lanes,
                                                        double* out)
{
    float sums[lanes::kBlock];
    lanes::wide::SumLanes<ScaledRoots>(p, dy2, x, lanes, sums);
    for (int l = 0; l < lanes; ++l)
        out[l] = sums[l];
}

}  // namespace

void RunAvx512(Step step, const lanes::Points& p, const double* dy2, float x, int lanes, double* out)
{
    // In the order of Step.
    using Steps = void (*)(const lanes::Points&, const double*, float, int, double*);
    static constexpr Steps steps[] = {WideSteps<Step::Frame>, WideSteps<Step::Sqrt>, WideSteps<Step::Divide>,
                                      WideSteps<Step::SqrtDivide>, WideRest};
    steps[static_cast<int>(step)](p, dy2, x, lanes, out);
}

}  // namespace strativa::lanesteps
