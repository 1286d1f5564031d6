#pragma once
// The pair rate the grid evaluation is held against: the loop of the peers' probe
// "limit-vec256-f64" (shared/peers/native/exp_limit.c: rows outer, samples middle, a row's
// points inner; glibc's vector exponential of four doubles), without the single-precision
// roundings, the mandated square root and division and the fixed order of the sums. Built
// where glibc's vector math library was found.

#include <vector>

namespace strativa::evallimit {

// value[j] = sum over i of w[i] exp(-sqrt((px[j] - x[i])^2 + (py - y[i])^2) / range) for
// each of the rows py (each with its own points px), written row after row into out.
struct Row {
    double py;
    const std::vector<double>* px;
};
void Evaluate(const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& w, double range,
              const std::vector<Row>& rows, std::vector<double>& out);

// Whether this processor runs it (AVX2 and FMA).
bool Runs();

}  // namespace strativa::evallimit
