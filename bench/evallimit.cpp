/*
 * Computes, for every point of every row, the weighted sum over all samples of
 * exp(-distance/range), four points at a time with AVX2, FMA and glibc's four-wide vector
 * exponential. Evaluate sizes out to the total point count and passes it to Rows, which fills one
 * slice per row in row order. Callers check Runs first, because Rows executes AVX2 and FMA
 * instructions whatever the processor.
 */
#include "evallimit.h"

#include <immintrin.h>

#include <cstddef>

// glibc's vector exponential of four doubles (libmvec, the AVX2 variant).
extern "C" __m256d _ZGVdN4v_exp(__m256d);

namespace strativa::evallimit {

namespace {

#define STRATIVA_AVX2 __attribute__((target("avx2,fma")))

// Expects x, y and w to have equal length and out to hold every row's points; each row writes to
// out starting at the running offset at.
STRATIVA_AVX2 void Rows(const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& w,
                        double range, const std::vector<Row>& rows, std::vector<double>& out)
{
    // One multiply by -1/range per pair replaces a division.
    const double negatedInverse = -1.0 / range;
    std::size_t at = 0;
    for (const Row& row : rows) {
        const std::vector<double>& px = *row.px;
        const std::size_t m = px.size();
        double* acc = out.data() + at;
        // Zeroed first because every sample adds into these slots.
        for (std::size_t j = 0; j < m; ++j)
            acc[j] = 0;
        for (std::size_t i = 0; i < x.size(); ++i) {
            const double dy = row.py - y[i];
            const __m256d dy2 = _mm256_set1_pd(dy * dy), xi = _mm256_set1_pd(x[i]), wi = _mm256_set1_pd(w[i]);
            const __m256d scale = _mm256_set1_pd(negatedInverse);
            std::size_t j = 0;
            // A row of 7 points runs one four-wide block here and leaves three points for the tail
            // loop.
            for (; j + 4 <= m; j += 4) {
                const __m256d dx = _mm256_sub_pd(_mm256_loadu_pd(px.data() + j), xi);
                const __m256d d = _mm256_sqrt_pd(_mm256_fmadd_pd(dx, dx, dy2));
                const __m256d e = _ZGVdN4v_exp(_mm256_mul_pd(d, scale));
                _mm256_storeu_pd(acc + j, _mm256_fmadd_pd(wi, e, _mm256_loadu_pd(acc + j)));
            }
            // Tail points go through the same vector exponential with the other three lanes zero
            // and only lane 0 kept, so they match the block results.
            for (; j < m; ++j) {
                double lane[4] = {px[j] - x[i], 0, 0, 0};
                const __m256d dx = _mm256_loadu_pd(lane);
                const __m256d d = _mm256_sqrt_pd(_mm256_fmadd_pd(dx, dx, dy2));
                _mm256_storeu_pd(lane, _ZGVdN4v_exp(_mm256_mul_pd(d, scale)));
                acc[j] += w[i] * lane[0];
            }
        }
        at += m;
    }
}

#undef STRATIVA_AVX2

}  // namespace

void Evaluate(const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& w, double range,
              const std::vector<Row>& rows, std::vector<double>& out)
{
    // The output length is the sum of all rows' point counts.
    std::size_t size = 0;
    for (const Row& row : rows)
        size += row.px->size();
    out.resize(size);
    Rows(x, y, w, range, rows, out);
}

bool Runs()
{
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
}

}  // namespace strativa::evallimit
