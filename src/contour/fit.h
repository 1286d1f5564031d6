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
#include <exception>
#include <optional>
#include <span>
#include <vector>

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

// The most points a data set may have to be fitted: the elimination of 5,000 points needs
// 200 MB in double and 100 MB for the matrix, and about a second on eight cores.
inline constexpr int kMaxFitPoints = 5000;

// One data set to fit: n points of X and Y (the range is taken over X's upper bound, as
// GetCorrelationRange takes it) and the values to fit.
struct FitInput {
    std::int16_t n = 0;
    const VbArray<float>* X = nullptr;
    const VbArray<float>* Y = nullptr;
    const VbArray<float>* values = nullptr;
    VbArray<float>* weights = nullptr;  // where the weights go; none: into the result's own list
};

// What the fit of one set gave, as FitWeights gives it.
struct FitResult {
    std::optional<float> range;  // the range, when it was taken
    VbArray<float> weights;      // 0..n, when the input named no list of its own
    SolveOutcome outcome;        // the solve's residual or error
    std::exception_ptr failure;  // the range or the matrix failed: the error FitWeights throws
};

// Fits each set as FitWeights would, one set after another, with one elimination for all
// sets that have the same points in the same order (the matrix and its pivots depend on
// the points alone; the values of each set go through the same row operations). The
// results are in the order of the sets, up to and including the first set whose range or
// matrix failed; the sets after it are not fitted. The work matrix of a group of sets is
// freed before the next group is eliminated. threads = 0: one per processor.
std::vector<FitResult> FitWeightsShared(std::span<const FitInput> sets, int threads = 0);

// The three steps for one data set of n >= 3 points: the range, the matrix and the weights.
SolveOutcome FitWeights(std::int16_t n, const VbArray<float>& X, const VbArray<float>& Y, const VbArray<float>& values,
                        float& range, VbArray<float>& weights);

}  // namespace strativa::Contour
