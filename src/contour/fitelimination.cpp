#include "contour/fitelimination.h"

#include "platform/runtasks.h"
#include "runtime/rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

namespace strativa::Contour {

namespace {

#define STRATIVA_FIT_CLONES __attribute__((target_clones("arch=x86-64-v4", "arch=x86-64-v3", "default")))

constexpr int kPanel = 32;           // pivots eliminated and applied in one pass
constexpr int kColumnBlock = 64;     // most columns of one task right of the panel (a multiple of 8)
constexpr int kTasksPerThread = 4;   // column tasks per thread at the least, while blocks are wider than 8
constexpr int kExchangeBlock = 512;  // columns of one task of row exchanges left of the panel
constexpr int kCopyRows = 64;        // rows of one task of the copy into the work matrix
// Below this many multiply-subtracts a panel's trailing update stays on the calling thread.
constexpr double kThreadedWork = 2.0e6;

typedef double v8d __attribute__((vector_size(64)));
typedef double v4d __attribute__((vector_size(32)));
typedef std::int64_t v8l __attribute__((vector_size(64)));
constexpr v8l kLane = {0, 1, 2, 3, 4, 5, 6, 7};

// The vector helpers are always inlined into the kernels, so no vector crosses a call.
#pragma GCC diagnostic ignored "-Wpsabi"

// By reference rather than by value, so that no vector crosses a call in any build (clang
// refuses a vector return in the default clone).
__attribute__((always_inline)) inline void Load8(v8d& v, const double* p)
{
    std::memcpy(&v, p, sizeof v);
}

__attribute__((always_inline)) inline void Store8(double* p, const v8d& v)
{
    std::memcpy(p, &v, sizeof v);
}

// A divisor of the elimination; zero stops the solve with the division-by-zero error.
double Pivot(double value)
{
    if (value == 0.0) Raise(err::DivisionByZero);
    return value;
}

// The row below `from` whose entry in column `column` is the largest with its sign; the
// uppermost of equal ones. The largest so far is kept beside its row, so that no comparison
// waits for a load.
int PivotRow(const double* W, std::size_t ld, int n, int from, int column)
{
    int best = from;
    double largest = W[static_cast<std::size_t>(from) * ld + static_cast<std::size_t>(column)];
    for (int r = from + 1; r < n; ++r) {
        const double v = W[static_cast<std::size_t>(r) * ld + static_cast<std::size_t>(column)];
        if (v > largest) {
            best = r;
            largest = v;
        }
    }
    return best;
}

// Step p inside the panel of columns k0..k0+kPanel-1 (a whole panel, k0 a multiple of 8):
// rows p + 1..n-1 less their multiple of row p in columns p + 1 on, the multipliers stored in
// column p. Each row's panel columns are taken by whole cache lines from the line of column
// p + 1 on, the columns up to p kept as they are, so that the loop runs in whole vectors.
// Returns the pivot row of the next column (p + 1), found among the rows as they are updated.
STRATIVA_FIT_CLONES int EliminatePanelStep(double* W, std::size_t ld, int n, int p, int k0, double pivot)
{
    const double* pivotRow = W + static_cast<std::size_t>(p) * ld + k0;
    const int first = p + 1 - k0;         // the first column updated, within the panel
    const int firstLine = first / 8 * 8;  // the first cache line of the row that changes
    int best = p + 1;
    double largest = 0;
    for (int r = p + 1; r < n; ++r) {
        double* row = W + static_cast<std::size_t>(r) * ld + k0;
        const double f = row[p - k0] / pivot;
        for (int c = firstLine; c < kPanel; c += 8) {
            v8d a, u;
            Load8(a, row + c);
            Load8(u, pivotRow + c);
            const v8d updated = a - f * u;
            Store8(row + c, kLane + c < first ? a : updated);
        }
        row[p - k0] = f;
        if (first < kPanel && (r == p + 1 || row[first] > largest)) {
            best = r;
            largest = row[first];
        }
    }
    return best;
}

// The same for a panel narrower than kPanel (the last one), columns p + 1..end-1.
void EliminateNarrowPanelStep(double* W, std::size_t ld, int n, int p, int end, double pivot)
{
    const double* pivotRow = W + static_cast<std::size_t>(p) * ld;
    for (int r = p + 1; r < n; ++r) {
        double* row = W + static_cast<std::size_t>(r) * ld;
        const double f = row[p] / pivot;
        for (int c = p + 1; c < end; ++c)
            row[c] = row[c] - f * pivotRow[c];
        row[p] = f;
    }
}

// The panel's own rows k0..k1-1 in columns c0..c1-1 right of the panel: the updates of the
// panel's pivots, in pivot order.
STRATIVA_FIT_CLONES void UpdatePanelRows(double* W, std::size_t ld, int k0, int k1, int c0, int c1)
{
    for (int p = k0; p < k1; ++p) {
        const double* pivotRow = W + static_cast<std::size_t>(p) * ld;
        for (int i = p + 1; i < k1; ++i) {
            double* row = W + static_cast<std::size_t>(i) * ld;
            const double f = row[p];
            for (int c = c0; c < c1; ++c)
                row[c] = row[c] - f * pivotRow[c];
        }
    }
}

// Rows r0..r1-1 and columns c0..c1-1 (c1 - c0 a multiple of 8) below and right of the
// panel k0..k1-1: each element less the product of its row's multiplier and the pivot row's
// entry, pivot by pivot. Four rows by eight columns are held in registers across the panel.
STRATIVA_FIT_CLONES void UpdateTrailingTile(double* W, std::size_t ld, int k0, int k1, int r0, int r1, int c0, int c1,
                                            const double* L, std::size_t ldL)
{
    const int nb = k1 - k0;
    const double* u0 = W + static_cast<std::size_t>(k0) * ld;
    int r = r0;
    for (; r + 4 <= r1; r += 4) {
        double* a0 = W + static_cast<std::size_t>(r) * ld;
        double* a1 = a0 + ld;
        double* a2 = a1 + ld;
        double* a3 = a2 + ld;
        const double* l0 = L + static_cast<std::size_t>(r - r0) * ldL;
        const double *l1 = l0 + ldL, *l2 = l1 + ldL, *l3 = l2 + ldL;
        for (int c = c0; c < c1; c += 8) {
            v8d s0, s1, s2, s3;
            Load8(s0, a0 + c);
            Load8(s1, a1 + c);
            Load8(s2, a2 + c);
            Load8(s3, a3 + c);
            const double* u = u0 + c;
            for (int p = 0; p < nb; ++p, u += ld) {
                v8d uv;
                Load8(uv, u);
                s0 = s0 - l0[p] * uv;
                s1 = s1 - l1[p] * uv;
                s2 = s2 - l2[p] * uv;
                s3 = s3 - l3[p] * uv;
            }
            Store8(a0 + c, s0);
            Store8(a1 + c, s1);
            Store8(a2 + c, s2);
            Store8(a3 + c, s3);
        }
    }
    for (; r < r1; ++r) {
        double* a = W + static_cast<std::size_t>(r) * ld;
        const double* l = L + static_cast<std::size_t>(r - r0) * ldL;
        for (int c = c0; c < c1; c += 8) {
            v8d s;
            Load8(s, a + c);
            const double* u = u0 + c;
            for (int p = 0; p < nb; ++p, u += ld) {
                v8d uv;
                Load8(uv, u);
                s = s - l[p] * uv;
            }
            Store8(a + c, s);
        }
    }
}

int Blocks(int count, int block)
{
    return (count + block - 1) / block;
}

}  // namespace

void Elimination::Release()
{
    w_.reset();
    wSize_ = 0;
    std::vector<int>().swap(exchange_);
    for (std::vector<double>& m : multipliers_)
        std::vector<double>().swap(m);
    base_ = nullptr;
    n_ = 0;
    ld_ = 0;
}

void Elimination::Factor(int n, const VbArray2<float>& A, int threads)
{
    n_ = std::max(n, 0);
    ld_ = (static_cast<std::size_t>(n_) + 7) / 8 * 8;
    // Every element the elimination reads is written below, so the matrix is not cleared
    // first; each thread copies its own rows in, which also places their pages.
    const std::size_t size = static_cast<std::size_t>(n_) * ld_ + 8;
    if (size != wSize_) {
        w_.reset();
        w_.reset(new double[size]);
        wSize_ = size;
    }
    const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(w_.get());
    base_ = w_.get() + ((64 - address % 64) % 64) / sizeof(double);
    exchange_.assign(static_cast<std::size_t>(n_), 0);
    for (int p = 0; p < n_; ++p)
        exchange_[static_cast<std::size_t>(p)] = p;
    for (std::vector<double>& m : multipliers_)
        m.resize(static_cast<std::size_t>(n_) * kPanel);
    if (n_ > 0 && (A.LBound(1) > 1 || A.UBound(1) < n_ || A.LBound(2) > 1 || A.UBound(2) < n_))
        Raise(err::SubscriptOutOfRange);
    const double copyWork = static_cast<double>(n_) * n_;
    RunTasks(Blocks(n_, kCopyRows), copyWork < kThreadedWork ? 1 : threads, [&](int t) {
        for (int r = t * kCopyRows; r < std::min(n_, (t + 1) * kCopyRows); ++r) {
            const float* from = &A(r + 1, 1);
            double* to = base_ + static_cast<std::size_t>(r) * ld_;
            for (int c = 0; c < n_; ++c)
                to[c] = from[c];
            std::fill(to + n_, to + ld_, 0.0);
        }
    });

    double* W = base_;
    const int cols = static_cast<int>(ld_);
    const std::size_t ld = ld_;
    const int* exchange = exchange_.data();
    // The row exchanges of pivots k0..k1-1, in pivot order, in columns c0..c1-1 only: each
    // part of a row is exchanged just before the next arithmetic on it, so every element
    // sees the same values, in the same rows, as with whole rows exchanged at each step.
    auto exchangeRows = [=](int k0, int k1, int c0, int c1) {
        for (int p = k0; p < k1; ++p) {
            const int q = exchange[p];
            if (q != p)
                std::swap_ranges(W + static_cast<std::size_t>(p) * ld + c0, W + static_cast<std::size_t>(p) * ld + c1,
                                 W + static_cast<std::size_t>(q) * ld + c0);
        }
    };
    // The pivots k0..k1-1 brought to columns c0..c1-1 (c0 a multiple of 8): their row
    // exchanges, the panel's own rows, then every row below. The 8-column steps of the tiles
    // may pass n; they stop at the stride, in columns no result reads.
    auto updateBlock = [=, this](int k0, int k1, int c0, int c1) {
        exchangeRows(k0, k1, c0, c1);
        UpdatePanelRows(W, ld, k0, k1, c0, c1);
        if (k1 - k0 == kPanel)
            UpdateTrailingTile(W, ld, k0, k1, k1, n_, c0, c1, multipliers_[(k0 / kPanel) % 2].data(), kPanel);
        else
            UpdateTrailingTile(W, ld, k0, k1, k1, n_, c0, c1, W + static_cast<std::size_t>(k1) * ld + k0, ld);
    };
    // The panel of columns k0..k1-1 eliminated step by step, its row exchanges made in its
    // own columns only.
    auto factorPanel = [=, this](int k0, int k1) {
        int best = k0 < n_ - 1 ? PivotRow(W, ld, n_, k0, k0) : k0;
        for (int p = k0; p < std::min(k1, n_ - 1); ++p) {
            exchange_[static_cast<std::size_t>(p)] = best;
            exchangeRows(p, p + 1, k0, k1);
            if (k1 - k0 == kPanel) {
                best = EliminatePanelStep(W, ld, n_, p, k0, Pivot(At(p, p)));
            } else {
                EliminateNarrowPanelStep(W, ld, n_, p, k1, Pivot(At(p, p)));
                best = p + 1 < n_ ? PivotRow(W, ld, n_, p + 1, p + 1) : p + 1;
            }
        }
        // A whole panel's multipliers of the rows below it, copied out for the trailing
        // update, so that the threads that read them never touch the cache lines of the
        // next panel while it is being eliminated.
        if (k1 - k0 == kPanel) {
            double* to = multipliers_[(k0 / kPanel) % 2].data();
            for (int r = k1; r < n_; ++r, to += kPanel)
                std::memcpy(to, W + static_cast<std::size_t>(r) * ld + k0, kPanel * sizeof(double));
        }
    };
    // Panel by panel, with a look-ahead: the threads bring the pivots of panel k0..k1-1 to
    // every column right of it, and the one that takes the next panel's columns first
    // eliminates that panel as soon as they have them, so that the elimination, the one part
    // that is not shared, runs beside the shared work. The threads meet once per panel. Every
    // column receives the pivots of one panel before those of the next, and the columns left
    // of a panel receive its row exchanges in the same call.
    const int threadCount = TaskThreads(threads);
    if (n_ > 0) factorPanel(0, std::min(kPanel, n_));
    for (int k0 = 0; k0 < n_; k0 += kPanel) {
        const int k1 = std::min(k0 + kPanel, n_);
        const int k2 = std::min(k1 + kPanel, n_);
        // The next panel's columns, to the stride when it is the last.
        const int nextEnd = k2 >= n_ ? cols : k2;
        // Narrower column blocks as the trailing matrix shrinks, so that every thread has work
        // to the end of the panel.
        const int block = std::clamp(
            (cols - nextEnd + 8 * kTasksPerThread * threadCount - 1) / (8 * kTasksPerThread * threadCount) * 8, 8,
            kColumnBlock);
        const int right = k1 < n_ ? Blocks(cols - nextEnd, block) : 0;
        const int left = Blocks(k0, kExchangeBlock);
        const double work = static_cast<double>(n_ - k1) * static_cast<double>(n_ - k1) * (k1 - k0);
        // Task 0: the next panel's columns and its elimination; then the column blocks right
        // of it; then the row exchanges left of this panel.
        RunTasks((k1 < n_ ? 1 : 0) + right + left, work < kThreadedWork ? 1 : threads, [&](int t) {
            if (k1 < n_ && t == 0) {
                updateBlock(k0, k1, k1, nextEnd);
                factorPanel(k1, k2);
                return;
            }
            if (k1 < n_) --t;
            if (t < right) {
                const int c0 = nextEnd + t * block;
                updateBlock(k0, k1, c0, std::min(c0 + block, cols));
            } else {
                const int c0 = (t - right) * kExchangeBlock;
                exchangeRows(k0, k1, c0, std::min(c0 + kExchangeBlock, k0));
            }
        });
    }
}

void Elimination::SolveLanes(const VbArray2<float>& A, const VbArray<float>* const* b, VbArray<float>* const* x,
                             SolveOutcome* outcomes, int lanes) const
{
    constexpr int kLanes = 4;
    const int n = n_;
    const std::size_t un = static_cast<std::size_t>(n);
    std::vector<v4d> B(un), V(un), Z(un);
    bool alive[kLanes] = {false, false, false, false};
    for (int l = 0; l < lanes; ++l) {
        try {
            for (int i = 0; i < n; ++i)
                B[static_cast<std::size_t>(i)][l] = (*b[l])[i + 1];
            alive[l] = true;
        } catch (const std::exception& e) {
            outcomes[l].error = AsRuntimeError(e);
        }
    }
    for (int p = 0; p < n - 1; ++p) {
        const int q = exchange_[static_cast<std::size_t>(p)];
        if (q != p) std::swap(B[static_cast<std::size_t>(p)], B[static_cast<std::size_t>(q)]);
    }
    if (n >= 1) V[0] = B[0];
    for (int i = 1; i < n; ++i) {
        const double* row = base_ + static_cast<std::size_t>(i) * ld_;
        v4d sum = {0, 0, 0, 0};
        for (int j = 0; j < i; ++j)
            sum = sum + row[j] * V[static_cast<std::size_t>(j)];
        V[static_cast<std::size_t>(i)] = B[static_cast<std::size_t>(i)] - sum;
    }
    for (int i = n - 1; i >= 0; --i) {
        const double* row = base_ + static_cast<std::size_t>(i) * ld_;
        v4d sum = {0, 0, 0, 0};
        for (int j = i + 1; j < n; ++j)
            sum = sum + row[j] * Z[static_cast<std::size_t>(j)];
        if (row[i] == 0.0) {
            for (int l = 0; l < lanes; ++l)
                if (alive[l]) {
                    outcomes[l].error = RuntimeError(err::DivisionByZero);
                    alive[l] = false;
                }
            return;
        }
        const v4d zi = (V[static_cast<std::size_t>(i)] - sum) / row[i];
        for (int l = 0; l < lanes; ++l) {
            if (!alive[l]) continue;
            try {
                if (!std::isfinite(zi[l])) Raise(err::Overflow);
                (*x[l])[i + 1] = CSng(zi[l]);
            } catch (const std::exception& e) {
                outcomes[l].error = AsRuntimeError(e);
                alive[l] = false;
            }
        }
        Z[static_cast<std::size_t>(i)] = zi;
    }
    // The residual against the single-precision matrix: its entries widened to double are
    // the double copy's.
    v4d residual = {0, 0, 0, 0};
    for (int i = 0; i < n; ++i) {
        const float* a = &A(i + 1, 1);
        v4d sum = {0, 0, 0, 0};
        for (int j = 0; j < n; ++j)
            sum = sum + static_cast<double>(a[j]) * Z[static_cast<std::size_t>(j)];
        for (int l = 0; l < lanes; ++l) {
            if (!alive[l]) continue;
            const double r = std::fabs(sum[l] - static_cast<double>((*b[l])[i + 1]));
            if (r > residual[l]) residual[l] = r;
        }
    }
    for (int l = 0; l < lanes; ++l)
        if (alive[l]) outcomes[l].residual = residual[l];
}

void Elimination::Solve(const VbArray2<float>& A, std::span<const VbArray<float>* const> b,
                        std::span<VbArray<float>* const> x, std::span<SolveOutcome> outcomes, int threads) const
{
    constexpr int kLanes = 4;
    const int count = static_cast<int>(b.size());
    const double work = static_cast<double>(n_) * n_ * count;
    RunTasks(Blocks(count, kLanes), work < kThreadedWork ? 1 : threads, [&](int t) {
        const int first = t * kLanes;
        SolveLanes(A, b.data() + first, x.data() + first, outcomes.data() + first, std::min(kLanes, count - first));
    });
}

}  // namespace strativa::Contour
