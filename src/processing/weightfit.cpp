#include "processing/weightfit.h"

#include "runtime/errors.h"
#include "runtime/numbertext.h"
#include "runtime/rounding.h"

#include <cmath>
#include <vector>

namespace strativa::Processing {

// Interim copy of the interpolation fit until the contouring module provides it; it
// follows the same arithmetic and is replaced by calls to that module.
namespace {

double PointDistance(const VbArray<float>& X, const VbArray<float>& Y, int i, int j)
{
    const float dx = X[i] - X[j];
    const float dy = Y[i] - Y[j];
    const float squared = static_cast<float>(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
    return std::sqrt(static_cast<double>(squared));
}

// A division of the runtime: 0/0 overflows, x/0 divides by zero.
double Divide(double a, double b)
{
    if (b == 0) Raise(a == 0 ? err::Overflow : err::DivisionByZero);
    const double q = a / b;
    if (!std::isfinite(q)) Raise(err::Overflow);
    return q;
}

float CorrelationRange(const VbArray<float>& X, const VbArray<float>& Y)
{
    const int n = X.UBound();
    float dmax = 0;
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j) {
            const float d = static_cast<float>(PointDistance(X, Y, i, j));
            if (d > dmax) dmax = d;
        }
    return CSng(static_cast<double>(dmax) * 4.0);
}

void Covariance(int n, const VbArray<float>& X, const VbArray<float>& Y, float range, VbArray2<float>& A)
{
    for (int i = 1; i <= n; ++i) {
        A(i, i) = 1.0f;
        for (int j = i + 1; j <= n; ++j) {
            const float e = static_cast<float>(std::exp(Divide(-PointDistance(X, Y, i, j), range)));
            A(i, j) = e;
            A(j, i) = e;
        }
    }
}

void Solve(int n, const VbArray2<float>& A, const VbArray<float>& b, VbArray<float>& x, const Reporter& report)
{
    RunHandled(QStringLiteral("Contour.LUsolve: "), report, [&] {
        const auto N = static_cast<std::size_t>(n) + 1;
        std::vector<double> W(N * N), B(N);
        auto w = [&](int r, int c) -> double& { return W[static_cast<std::size_t>(r) * N + static_cast<std::size_t>(c)]; };
        for (int r = 1; r <= n; ++r) {
            for (int c = 1; c <= n; ++c)
                w(r, c) = A(r, c);
            B[static_cast<std::size_t>(r)] = b[r];
        }
        for (int p = 1; p <= n - 1; ++p) {
            int pivot = p;
            for (int r = p + 1; r <= n; ++r)
                if (w(r, p) > w(pivot, p)) pivot = r;
            if (pivot != p) {
                for (int c = 1; c <= n; ++c)
                    std::swap(w(p, c), w(pivot, c));
                std::swap(B[static_cast<std::size_t>(p)], B[static_cast<std::size_t>(pivot)]);
            }
            const double* rowP = &w(p, 0);
            for (int r = p + 1; r <= n; ++r) {
                double* row = &w(r, 0);
                const double f = Divide(row[p], rowP[p]);
                for (int c = p + 1; c <= n; ++c)
                    row[c] = row[c] - f * rowP[c];
                row[p] = f;
            }
        }
        std::vector<double> V(N), Z(N);
        V[1] = B[1];
        for (int i = 2; i <= n; ++i) {
            double s = B[static_cast<std::size_t>(i)];
            for (int j = 1; j <= i - 1; ++j)
                s = s - w(i, j) * V[static_cast<std::size_t>(j)];
            V[static_cast<std::size_t>(i)] = s;
        }
        for (int i = n; i >= 1; --i) {
            double s = V[static_cast<std::size_t>(i)];
            for (int j = i + 1; j <= n; ++j)
                s = s - w(i, j) * Z[static_cast<std::size_t>(j)];
            Z[static_cast<std::size_t>(i)] = Divide(s, w(i, i));
            x[i] = CSng(Z[static_cast<std::size_t>(i)]);
        }
        double residual = 0;
        for (int i = 1; i <= n; ++i) {
            double s = 0;
            for (int j = 1; j <= n; ++j)
                s = s + static_cast<double>(A(i, j)) * Z[static_cast<std::size_t>(j)];
            residual = std::max(residual, std::fabs(s - static_cast<double>(b[i])));
        }
        if (residual > 0.01 && report) report(QStringLiteral("Error in linear solution ") + DoubleText(residual));
    });
}

}  // namespace

void FitContourWeights(int n, const VbArray<float>& X, const VbArray<float>& Y, const VbArray<float>& values,
                       VbArray<float>& weights, float& range, const Reporter& report)
{
    range = CorrelationRange(X, Y);
    VbArray2<float> M(n, n);
    Covariance(n, X, Y, range, M);
    Solve(n, M, values, weights, report);
}

}  // namespace strativa::Processing
