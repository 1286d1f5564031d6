/*
 * Solves the square system of a weight fit in double precision by Gaussian elimination with row
 * swaps. The float matrix and right side are copied into 1-based work arrays, and the matrix is
 * reduced in place to a unit lower and an upper factor. Forward and back substitution then give
 * the solution, stored as floats, and the largest absolute residual is measured against the
 * untouched copy. LUsolve turns any raised error into the outcome, and FitWeights builds the
 * covariance matrix from the correlation range before solving.
 */
#include "contour/referencefit.h"

#include "runtime/rounding.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace strativa::ReferenceFit {

namespace {

// A divisor of the elimination; zero stops the solve with the division-by-zero error.
double Pivot(double value)
{
    if (value == 0.0) Raise(err::DivisionByZero);
    return value;
}

// Rows p + 1..n less their multiple of row p, the multipliers stored in column p. Each
// element is one subtraction of one product, so every vector width gives the same bits.
void EliminateBelow(double* W, std::size_t m, int n, int p, double pivot)
{
    const double* pivotRow = W + static_cast<std::size_t>(p) * m;
    for (int r = p + 1; r <= n; ++r) {
        double* row = W + static_cast<std::size_t>(r) * m;
        // The multiplier is kept in the eliminated column, where forward substitution reads it as
        // the lower factor.
        const double f = row[p] / pivot;
        for (int c = p + 1; c <= n; ++c)
            row[c] = row[c] - f * pivotRow[c];
        row[p] = f;
    }
}

void Solve(int n, const VbArray2<float>& A, const VbArray<float>& b, VbArray<float>& x, double& residual)
{
    // Work copies in double, row-major, 1-based (row and column 0 unused).
    const std::size_t m = static_cast<std::size_t>(n) + 1;
    std::vector<double> W, S, B, V, Z;
    for (auto* v : {&W, &S})
        v->resize(m * m);
    for (auto* v : {&B, &V, &Z})
        v->assign(m, 0.0);
    auto w = [&](int r, int c) -> double& { return W[static_cast<std::size_t>(r) * m + static_cast<std::size_t>(c)]; };
    for (int r = 1; r <= n; ++r) {
        for (int c = 1; c <= n; ++c)
            w(r, c) = A(r, c);
        B[static_cast<std::size_t>(r)] = b[r];
    }
    // The copy is taken before any swap, so the residual uses the rows in their given order.
    std::copy(W.begin(), W.end(), S.begin());

    for (int p = 1; p <= n - 1; ++p) {
        // The largest entry with its sign; the uppermost of equal ones.
        int best = p;
        for (int r = p + 1; r <= n; ++r) {
            // The comparison is signed: of -5 and 2, the 2 is taken.
            if (w(r, p) > w(best, p)) best = r;
        }
        if (best != p) {
            // The whole row moves, stored multipliers included, and the right side moves with it,
            // so the factors and B keep the same order.
            for (int c = 1; c <= n; ++c)
                std::swap(w(p, c), w(best, c));
            std::swap(B[static_cast<std::size_t>(p)], B[static_cast<std::size_t>(best)]);
        }
        EliminateBelow(W.data(), m, n, p, Pivot(w(p, p)));
    }

    V[1] = B[1];
    for (int i = 2; i <= n; ++i) {
        double sum = 0;
        for (int j = 1; j <= i - 1; ++j)
            sum += w(i, j) * V[static_cast<std::size_t>(j)];
        V[static_cast<std::size_t>(i)] = B[static_cast<std::size_t>(i)] - sum;
    }

    for (int i = n; i >= 1; --i) {
        double sum = 0;
        for (int j = i + 1; j <= n; ++j)
            sum += w(i, j) * Z[static_cast<std::size_t>(j)];
        // The last diagonal is never a pivot of the elimination loop, so its zero check happens
        // here.
        const double zi = (V[static_cast<std::size_t>(i)] - sum) / Pivot(w(i, i));
        if (!std::isfinite(zi)) Raise(err::Overflow);
        Z[static_cast<std::size_t>(i)] = zi;
        x[i] = CSng(zi);
    }

    residual = 0;
    for (int i = 1; i <= n; ++i) {
        double sum = 0;
        for (int j = 1; j <= n; ++j)
            sum += S[static_cast<std::size_t>(i) * m + static_cast<std::size_t>(j)] * Z[static_cast<std::size_t>(j)];
        // Measured with the double solution Z against the original b, not with the rounded x.
        const double r = std::fabs(sum - static_cast<double>(b[i]));
        if (r > residual) residual = r;
    }
}

}  // namespace

Contour::SolveOutcome LUsolve(std::int16_t n, const VbArray2<float>& A, const VbArray<float>& b, VbArray<float>& x)
{
    Contour::SolveOutcome outcome;
    try {
        // When an error is raised partway through, the entries of x from n down past the failing
        // one have already been written.
        Solve(n, A, b, x, outcome.residual);
    } catch (const std::exception& e) {
        outcome.error = AsRuntimeError(e);
    }
    return outcome;
}

Contour::SolveOutcome FitWeights(std::int16_t n, const VbArray<float>& X, const VbArray<float>& Y,
                                 const VbArray<float>& values, float& range, VbArray<float>& weights)
{
    VbArray2<float> A;
    if (A.UBound(1) != n || A.UBound(2) != n) A.Redim(n, n);
    Contour::GetCorrelationRange(X, Y, range);
    Contour::BuildCovarianceMatrix(n, X, Y, range, A);
    return LUsolve(n, A, values, weights);
}

}  // namespace strativa::ReferenceFit
