#pragma once
// The inner loop of the grid interpolation: the sums of one column of grid points (the
// "lanes", side by side in Y) over every data point, each lane in point order with exactly
// the operations of kernel::AddTerm. The processor's widest form is chosen once; every form
// gives the same bits.

#include <cstddef>

namespace strativa::Contour::lanes {

// Lanes of one block of rows (the most one call sums), and the granule of a call.
inline constexpr int kBlock = 64;
inline constexpr int kGranule = 8;

struct Points {
    const float* x;  // data point X, in point order
    const float* w;  // weights
    std::size_t count;
    double range;  // the correlation range (never 0 here)
};

// dy2[k * kBlock + l] = (ys[l] - y[k])^2 in double, for the block's lanes ys[0..lanes).
void SquaredDy(const float* pointY, std::size_t count, const float* ys, int lanes, double* dy2);

// out[l] for l < lanes (a multiple of kGranule, at most kBlock): the sum at (x, ys[l]),
// from the squared Y differences above, in the processor's widest form.
void Sum(const Points& p, const double* dy2, float x, int lanes, float* out);

// The same in the form every processor runs (the reference of the wider forms).
void SumPortable(const Points& p, const double* dy2, float x, int lanes, float* out);

// The AVX-512 form, and whether this processor (and its system) runs it.
bool HasAvx512();
void SumAvx512(const Points& p, const double* dy2, float x, int lanes, float* out);

}  // namespace strativa::Contour::lanes
