#pragma once
// Fitting the interpolation weights of a data set: the correlation range, the covariance
// matrix of the points and the solution of the matrix times the weights equal to the
// values. Processing calls the three in this order for every data set of three points or
// more; the solver's messages are returned, not shown, so that the caller reports them
// (contour/fitreport.h shows them in message boxes).

#include "runtime/errors.h"
#include "runtime/vbarray.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace strativa::Contour {

// L = 4 x the largest distance between two points of the set (the count is X's upper bound).
void GetCorrelationRange(const VbArray<float>& X, const VbArray<float>& Y, float& L);

// A(1..n, 1..n): 1 on the diagonal, exp(-distance / L) elsewhere. L = 0 with a distance to
// divide raises error 11 (error 6 when that distance is 0 too: 0 / 0 overflows).
void BuildCovarianceMatrix(std::int16_t n, const VbArray<float>& X, const VbArray<float>& Y, float L,
                           VbArray2<float>& A);

// What LUsolve did: the largest residual of the solution, or the error that stopped it.
struct SolveOutcome {
    double residual = 0;
    std::optional<RuntimeError> error;

    // The residual above 0.01 is worth a warning.
    bool ResidualTooLarge() const { return !error && residual > 0.01; }
    // The messages to show, in order: the residual warning, or the failure.
    std::optional<QString> Message() const;
};

// Solves A x = b for x(1..n) by elimination with row exchanges in double, then checks the
// residual. A and b are unchanged. A zero pivot, an overflow or a bad index stops it with
// the error in the outcome; weights written before that stay.
SolveOutcome LUsolve(std::int16_t n, const VbArray2<float>& A, const VbArray<float>& b, VbArray<float>& x);

// The three steps for one data set of n >= 3 points: the range, the matrix and the weights.
SolveOutcome FitWeights(std::int16_t n, const VbArray<float>& X, const VbArray<float>& Y, const VbArray<float>& values,
                        float& range, VbArray<float>& weights);

}  // namespace strativa::Contour
