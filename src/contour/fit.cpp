/*
 * Fits interpolation weights for data sets in three steps: a correlation range from the points, a
 * covariance matrix built from that range, and an elimination that solves the matrix against each
 * set's values. FitWeightsShared groups sets whose point lists match bit for bit. It builds the
 * range and matrix once per group and passes every member's values to one Elimination, whose
 * Factor runs before Solve. Solve errors stay per set in SolveOutcome, while a range or matrix
 * failure is kept as an exception that ends the run. LUsolve and FitWeights wrap the same steps
 * for a single system or set.
 */
#include "contour/fit.h"

#include "contour/fitelimination.h"
#include "contour/kernel.h"
#include "runtime/numbertext.h"
#include "runtime/rounding.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <exception>
#include <utility>
#include <vector>

namespace strativa::Contour {

void GetCorrelationRange(const VbArray<float>& X, const VbArray<float>& Y, float& L)
{
    // The count is X's upper bound, not a passed n; with fewer than two points there is no pair
    // and L stays 0.
    const int n = X.UBound();
    double dmax = 0;
    for (int i = 1; i <= n; ++i) {
        for (int j = i + 1; j <= n; ++j) {
            const double d = kernel::Distance(X[i], Y[i], X[j], Y[j]);
            if (d > dmax) dmax = d;
        }
    }
    // For example, a farthest pair 250 feet apart gives L = 1000.
    L = static_cast<float>(dmax * 4.0);
}

void BuildCovarianceMatrix(std::int16_t n, const VbArray<float>& X, const VbArray<float>& Y, float L,
                           VbArray2<float>& A)
{
    for (int i = 1; i <= n; ++i) {
        A(i, i) = 1.0f;
        for (int j = i + 1; j <= n; ++j) {
            const double d = kernel::Distance(X[i], Y[i], X[j], Y[j]);
            // The check sits inside the pair loop, so n = 1 with L = 0 raises nothing.
            if (L == 0.0f) Raise(kernel::ZeroRangeError(d));
            // A pair exactly L apart gets exp(-1), about 0.368; coincident points get 1, like the
            // diagonal.
            const float e = static_cast<float>(kernel::ExpDouble(-d / static_cast<double>(L)));
            A(i, j) = e;
            A(j, i) = e;
        }
    }
}

std::optional<QString> SolveOutcome::Message() const
{
    if (error) return ErrorMessage(*error, ErrorForm::NumberBlankText, QStringLiteral("Contour.LUsolve: "));
    if (ResidualTooLarge()) return QStringLiteral("Error in linear solution ") + DoubleText(residual);
    return std::nullopt;
}

SolveOutcome LUsolve(std::int16_t n, const VbArray2<float>& A, const VbArray<float>& b, VbArray<float>& x)
{
    SolveOutcome outcome;
    try {
        Elimination elimination;
        elimination.Factor(n, A);
        const VbArray<float>* bs[] = {&b};
        VbArray<float>* xs[] = {&x};
        // There is one right-hand side and one outcome, and any exception from Factor or Solve
        // goes into outcome.error instead of escaping.
        elimination.Solve(A, bs, xs, std::span<SolveOutcome>(&outcome, 1));
    } catch (const std::exception& e) {
        outcome.error = AsRuntimeError(e);
    }
    return outcome;
}

namespace {

bool SamePoints(const FitInput& a, const FitInput& b)
{
    if (a.n != b.n || a.X->UBound() != b.X->UBound()) return false;
    // Lists that are the same by address skip the element checks.
    if (a.X == b.X && a.Y == b.Y) return true;
    if (a.Y->UBound() != b.Y->UBound()) return false;
    // Bit patterns are compared, not float equality, so 0.0 and -0.0 count as different points and
    // such sets get separate eliminations.
    for (int i = 1; i <= a.X->UBound(); ++i)
        if (std::bit_cast<std::uint32_t>((*a.X)[i]) != std::bit_cast<std::uint32_t>((*b.X)[i])) return false;
    for (int i = 1; i <= a.Y->UBound(); ++i)
        if (std::bit_cast<std::uint32_t>((*a.Y)[i]) != std::bit_cast<std::uint32_t>((*b.Y)[i])) return false;
    return true;
}

}  // namespace

std::vector<FitResult> FitWeightsShared(std::span<const FitInput> sets, int threads)
{
    std::vector<FitResult> results(sets.size());
    std::vector<bool> done(sets.size(), false);
    // stop shrinks to just past a set whose range or matrix fails, which also ends the outer loop.
    std::size_t stop = sets.size();
    for (std::size_t first = 0; first < stop; ++first) {
        if (done[first]) continue;
        const FitInput& set = sets[first];
        std::vector<std::size_t> members{first};
        for (std::size_t k = first + 1; k < stop; ++k)
            if (!done[k] && SamePoints(set, sets[k])) members.push_back(k);
        for (std::size_t k : members) {
            done[k] = true;
            // Sets without a weights list of their own get one sized 0..n in their result.
            if (!sets[k].weights) results[k].weights.Redim(set.n);
        }

        VbArray2<float> A;
        try {
            float range = 0;
            GetCorrelationRange(*set.X, *set.Y, range);
            // Every member receives the range before the matrix is built, so the range is still
            // reported when the matrix fails.
            for (std::size_t k : members)
                results[k].range = range;
            A.Redim(set.n, set.n);
            BuildCovarianceMatrix(set.n, *set.X, *set.Y, range, A);
        } catch (...) {
            // The range and the matrix depend on the points alone: every set of the group
            // would fail the same way, and the first of them ends the run.
            results[first].failure = std::current_exception();
            stop = first + 1;
            break;
        }

        const std::size_t count = members.size();
        std::vector<const VbArray<float>*> b(count);
        std::vector<VbArray<float>*> x(count);
        std::vector<SolveOutcome> outcomes(count);
        for (std::size_t m = 0; m < count; ++m) {
            b[m] = sets[members[m]].values;
            const FitInput& member = sets[members[m]];
            x[m] = member.weights ? member.weights : &results[members[m]].weights;
        }
        try {
            // A value list too short fails its own solve before the elimination, as the
            // single solve reads the values before it eliminates.
            Elimination elimination;
            std::vector<std::size_t> readable;
            for (std::size_t m = 0; m < count; ++m) {
                // For example, n = 10 needs values covering 1..10; a list ending at 9 gets the
                // subscript error while the other members are still solved.
                if (b[m]->LBound() <= 1 && b[m]->UBound() >= set.n)
                    readable.push_back(m);
                else
                    outcomes[m].error = RuntimeError(err::SubscriptOutOfRange);
            }
            std::vector<const VbArray<float>*> rb;
            std::vector<VbArray<float>*> rx;
            std::vector<SolveOutcome> ro(readable.size());
            for (std::size_t m : readable) {
                rb.push_back(b[m]);
                rx.push_back(x[m]);
            }
            if (!readable.empty()) {
                try {
                    elimination.Factor(set.n, A, threads);
                    elimination.Solve(A, rb, rx, ro, threads);
                } catch (const std::exception& e) {
                    // A Factor failure such as a zero pivot hits every readable set alike, since
                    // they all share the matrix.
                    for (SolveOutcome& o : ro)
                        o.error = AsRuntimeError(e);
                }
            }
            for (std::size_t r = 0; r < readable.size(); ++r)
                outcomes[readable[r]] = ro[r];
        } catch (const std::exception& e) {
            for (SolveOutcome& o : outcomes)
                o.error = AsRuntimeError(e);
        }
        for (std::size_t m = 0; m < count; ++m)
            results[members[m]].outcome = outcomes[m];
    }
    // Drops the unfitted sets after a failure; without one, stop is still sets.size().
    results.resize(stop);
    return results;
}

SolveOutcome FitWeights(std::int16_t n, const VbArray<float>& X, const VbArray<float>& Y, const VbArray<float>& values,
                        float& range, VbArray<float>& weights)
{
    const FitInput set{n, &X, &Y, &values, &weights};
    FitResult result = std::move(FitWeightsShared(std::span<const FitInput>(&set, 1)).front());
    // The range is written before the failure is rethrown, so the caller sees it even when the
    // matrix failed.
    if (result.range) range = *result.range;
    if (result.failure) std::rethrow_exception(result.failure);
    return result.outcome;
}

}  // namespace strativa::Contour
