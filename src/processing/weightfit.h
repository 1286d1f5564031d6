#pragma once
// The weight fit of a contour data set, through the contouring module: the correlation
// range, the covariance matrix of the points and the solve of the matrix times the
// weights equal to the values. Every data-set builder of the processing fits through
// this one call, which shows the solver's message (a residual warning or its failure).

#include "processing/reporter.h"
#include "runtime/vbarray.h"

namespace strativa::Processing {

// Fits the n points (1..n of X, Y and values; n >= 3) and writes weights(1..n) and range.
// The solve reports its own numerical failures to `report` and returns with the weights
// it had written; a failure of the range or the matrix (a range of 0) propagates.
void FitContourWeights(int n, const VbArray<float>& X, const VbArray<float>& Y, const VbArray<float>& values,
                       VbArray<float>& weights, float& range, const Reporter& report);

}  // namespace strativa::Processing
