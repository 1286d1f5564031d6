#pragma once
// Parts of the grid interpolation's lane sums on their own, to see what each costs: the same
// loop over the points, the same lanes and the same vector width as contour/lanesums, but
// with only some of the steps of a term. Each step's results are summed per lane in double,
// so that the compiler keeps every operation; the rest of the term is the lane sums' own
// code with another root.

#include "contour/lanesums.h"

namespace strativa::lanesteps {

enum class Step {
    Frame,       // q = dx^2 + dy^2 and the sum: the loop without the mandated operations
    Sqrt,        // sqrt(q) in double
    Divide,      // q / -range in double
    SqrtDivide,  // sqrt(q) / -range, as the lane sums take it
    Rest,        // the whole term of the lane sums with sqrt(q) / -range replaced by -q / range^2:
                 // the exponential, the roundings and the sum without the divider
};

// out[l] for l < lanes (a multiple of lanes::kGranule, at most lanes::kBlock), from the
// squared Y differences of lanes::SquaredDy; the processor's widest form, as lanes::Sum.
void Run(Step step, const Contour::lanes::Points& p, const double* dy2, float x, int lanes, double* out);

void RunPortable(Step step, const Contour::lanes::Points& p, const double* dy2, float x, int lanes, double* out);
void RunAvx512(Step step, const Contour::lanes::Points& p, const double* dy2, float x, int lanes, double* out);

}  // namespace strativa::lanesteps
