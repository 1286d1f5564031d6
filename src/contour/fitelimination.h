#pragma once
// The elimination of the weight solve, done once for a matrix and used for any number of
// right-hand sides. Every element receives the updates of the plain right-looking
// elimination, one rounded subtraction of one product at a time, in pivot order and with
// the same pivot choice; only the order in which elements are visited differs: pivots are
// applied in panels, the trailing rows and columns in cache-sized tiles split among threads
// in fixed blocks, so the bits depend neither on the tiling nor on the thread count.

#include "contour/fit.h"

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

namespace strativa::Contour {

class Elimination {
public:
    // Eliminates A(1..n, 1..n) with row exchanges, in double. A zero pivot raises error 11;
    // an index outside A raises error 9. threads = 0: one per processor.
    void Factor(int n, const VbArray2<float>& A, int threads = 0);

    // For each right-hand side b[k] of the factored A: x[k](1..n) and its outcome, as
    // LUsolve gives them (the residual taken against A, which must be the matrix factored).
    void Solve(const VbArray2<float>& A, std::span<const VbArray<float>* const> b, std::span<VbArray<float>* const> x,
               std::span<SolveOutcome> outcomes, int threads = 0) const;

    // Frees the work matrix.
    void Release();

private:
    double& At(int r, int c) { return base_[static_cast<std::size_t>(r) * ld_ + static_cast<std::size_t>(c)]; }
    double At(int r, int c) const { return base_[static_cast<std::size_t>(r) * ld_ + static_cast<std::size_t>(c)]; }
    void SolveLanes(const VbArray2<float>& A, const VbArray<float>* const* b, VbArray<float>* const* x,
                    SolveOutcome* outcomes, int lanes) const;

    int n_ = 0;
    std::size_t ld_ = 0;           // row stride, a multiple of 8
    std::unique_ptr<double[]> w_;  // the work matrix, from its first 64-byte boundary on
    std::size_t wSize_ = 0;        // its elements
    double* base_ = nullptr;       // row 0 at that boundary: no cache line holds two tasks' columns
    std::vector<int> exchange_;    // the row exchanged with row p at step p
    // The multipliers of the panel being applied and of the next one, row by row.
    std::array<std::vector<double>, 2> multipliers_;
};

}  // namespace strativa::Contour
