#pragma once
// The weight fit of contour data sets, through the contouring module: the correlation
// range, the covariance matrix of the points and the solve of the matrix times the
// weights equal to the values. Every data-set builder of the processing fits through
// this module, which shows the solver's messages (a residual warning or its failure).

#include "processing/reporter.h"
#include "runtime/vbarray.h"

#include <QString>
#include <vector>

namespace strativa::Processing {

// Fits the n points (1..n of X, Y and values; n >= 3) and writes weights(1..n) and range.
// The solve reports its own numerical failures to `report` and returns with the weights
// it had written; a failure of the range or the matrix (a range of 0) propagates.
void FitContourWeights(int n, const VbArray<float>& X, const VbArray<float>& Y, const VbArray<float>& values,
                       VbArray<float>& weights, float& range, const Reporter& report);

// One data set of a batch: its n points and values, where its weights and range go, and
// the name of its parameter for the message about a set too large to fit.
struct ContourFit {
    int n = 0;
    const VbArray<float>* X = nullptr;
    const VbArray<float>* Y = nullptr;
    const VbArray<float>* values = nullptr;
    VbArray<float>* weights = nullptr;
    float* range = nullptr;
    QString parameter;
};

// The sets in order, each with its weights dimensioned 0..n (all 0) and, with three points
// or more, fitted as FitContourWeights fits it; sets with the same points share one
// elimination. A set of more points than Contour::kMaxFitPoints is not fitted (zero
// weights, the range as it was), and all such sets of the batch are reported in one
// message before any other. A failure of a set's range or matrix propagates after the
// sets before it are done; the sets after it are left as they were.
void FitContourSets(const std::vector<ContourFit>& fits, const Reporter& report);

// The line of that message for one set: "Benzene: 32,767 data points; at most 5,000 can be
// contoured."
QString TooManyPointsLine(const QString& parameter, int count);

// The name of parameter k of a data-set kind with `parameters` parameters: the chemicals
// 1..7, then free product (groundwater) and the sum of BTEX.
QString ParameterName(int k, int parameters);

}  // namespace strativa::Processing
