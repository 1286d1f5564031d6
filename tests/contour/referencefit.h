#pragma once
// The weight solve as it was before the shared and tiled elimination: one plain
// right-looking elimination per data set, kept so that tests can compare every bit of the
// fast solve against it.

#include "contour/fit.h"

namespace strativa::ReferenceFit {

Contour::SolveOutcome LUsolve(std::int16_t n, const VbArray2<float>& A, const VbArray<float>& b, VbArray<float>& x);

Contour::SolveOutcome FitWeights(std::int16_t n, const VbArray<float>& X, const VbArray<float>& Y,
                                 const VbArray<float>& values, float& range, VbArray<float>& weights);

}  // namespace strativa::ReferenceFit
