/*
 * Classifies, for one contour level, the cells of a grid whose four corner nodes and centre value
 * lie on both sides of the level, and stores each such cell's pieces of line. ContourGridCells
 * resets CellCases to the grid's bounds and points CellSegments at it, then CellScan works column
 * by column. CrossedCells flags a column's crossed cells from five signs each, and Classify gives
 * each flagged cell a record through Slots. Classify writes the cell's case and sides into that
 * record and its points into the CellSegments record of the same number. Both read back through
 * their call operators, which give 0 wherever no record exists.
 */
#include "contour/cellcases.h"

#include "runtime/errors.h"

#include <cmath>
#include <cstring>

namespace strativa {

// Cells lie in runs of ny + 1, so with ny = 4 cell (2, 1) is 2 * 5 + 1 = 11; an index outside
// 0..nx or 0..ny raises error 9 before the product is formed.
std::size_t CellCases::Cell(int i, int j) const
{
    if (i < 0 || i > nx_ || j < 0 || j > ny_) Raise(err::SubscriptOutOfRange);
    return static_cast<std::size_t>(i) * static_cast<std::size_t>(ny_ + 1) + static_cast<std::size_t>(j);
}

void CellCases::Reset(int nx, int ny)
{
    if (nx < 0 || ny < 0) Raise(err::SubscriptOutOfRange);
    const std::size_t cells = static_cast<std::size_t>(nx + 1) * static_cast<std::size_t>(ny + 1);
    // A different shape or size refills the whole index with -1; the same shape clears only the
    // entries of the cells the last level recorded, so resetting costs what the last level's
    // crossed cells cost.
    if (nx != nx_ || ny != ny_ || index_.size() != cells) {
        nx_ = nx;
        ny_ = ny;
        index_.assign(cells, -1);
    } else {
        // This must run before cellOf_ is cleared below, as cellOf_ is the only list of which
        // entries are set.
        for (const std::int32_t cell : cellOf_)
            index_[static_cast<std::size_t>(cell)] = -1;
    }
    cellOf_.clear();
    slots_.clear();
}

std::int16_t CellCases::operator()(int i, int j, int k) const
{
    // k is checked here, i and j by Cell; a cell without a record reads 0 in every slot, as a
    // freshly reset dense array would.
    if (k < 0 || k > 6) Raise(err::SubscriptOutOfRange);
    const int r = index_[Cell(i, j)];
    return r < 0 ? std::int16_t{0} : slots_[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)];
}

std::array<std::int16_t, 7>& CellCases::Slots(int i, int j)
{
    const std::size_t cell = Cell(i, j);
    // A first call gives the cell the next record number, a zeroed slot array and an entry in
    // cellOf_, so records count up in order of first use; the reference returned holds only until
    // another cell gets a record, as push_back may move slots_.
    if (index_[cell] < 0) {
        index_[cell] = static_cast<std::int32_t>(slots_.size());
        cellOf_.push_back(static_cast<std::int32_t>(cell));
        slots_.push_back({});
    }
    return slots_[static_cast<std::size_t>(index_[cell])];
}

void CellSegments::Reset(const CellCases& cases)
{
    // Only the pointer is kept, so cases must outlive every later read; the last level's points
    // are dropped.
    cases_ = &cases;
    points_.clear();
}

CellSegments::Points& CellSegments::OfRecord(int record)
{
    // The points grow to cover the record asked for, new entries all zero.
    if (points_.size() <= static_cast<std::size_t>(record)) points_.resize(static_cast<std::size_t>(record) + 1);
    return points_[static_cast<std::size_t>(record)];
}

float CellSegments::operator()(int i, int j, int p, int c) const
{
    // Before any Reset the array reads as the single cell (0, 0).
    if (p < 0 || p > 6 || c < 0 || c > 2) Raise(err::SubscriptOutOfRange);
    if (!cases_) {
        if (i != 0 || j != 0) Raise(err::SubscriptOutOfRange);
        return 0;
    }
    const int r = cases_->Record(i, j);
    // Coordinate 0, a cell without a record and a record with no points read 0; coordinate 1 is x,
    // 2 is y.
    if (r < 0 || static_cast<std::size_t>(r) >= points_.size() || c == 0) return 0;
    const Point& pt = points_[static_cast<std::size_t>(r)][static_cast<std::size_t>(p)];
    return c == 1 ? pt.x : pt.y;
}

namespace {

struct Vertex {
    float x, y, z;
};

// The crossing of the level between a and b, measured from a.
CellSegments::Point Crossing(const Vertex& a, const Vertex& b, float level)
{
    // t is (level - a.z) / (b.z - a.z), worked in double and clamped to 0..1: with a.z = 1, b.z =
    // 3 and level 2 it is 0.5, the point halfway from a to b.
    const double den = static_cast<double>(b.z) - a.z;
    // Only the middle point of an adjacent-sides cell whose corner and centre were both
    // nudged to the same value meets a zero denominator: it is put halfway.
    float t = den == 0.0 ? 0.5f : static_cast<float>((static_cast<double>(level) - a.z) / den);
    if (t < 0.0f) t = 0.0f;
    if (t > 1.0f) t = 1.0f;
    return {(b.x - a.x) * t + a.x, (b.y - a.y) * t + a.y};
}

// A value within 0.001 of the level counts as 0.01 below it.
inline unsigned Above(float z, float level)
{
    // The two 0-or-1 tests are joined by &, which, unlike &&, always works both; a value counted
    // below here is one Nudged moves below, so this count and Classify's signs agree.
    return static_cast<unsigned>(z > level) & static_cast<unsigned>(!(std::fabs(z - level) < 0.001f));
}

float Nudged(float z, float level)
{
    // No vertex is left on the level, so every sign in Classify is +1 or -1.
    return std::fabs(z - level) < 0.001f ? static_cast<float>(static_cast<double>(level) - 0.01) : z;
}

// flags[j] = 1 when cell j + 1 of a column is crossed: its five signs do not all agree.
// left and right are the node values of the column's two sides, centre its centre values.
__attribute__((target_clones("arch=x86-64-v4", "arch=x86-64-v3", "default"))) void CrossedCells(
    const float* left, const float* right, const float* centre, int count, float level, std::uint8_t* flags)
{
    // Each cell reads nodes j and j + 1 of both sides, so left and right hold count + 1 values and
    // centre count; the clones build the loop for three instruction levels, one chosen when the
    // program loads.
    for (int j = 0; j < count; ++j) {
        const unsigned sum = 0u + Above(left[j], level) + Above(left[j + 1], level) + Above(right[j], level) +
                             Above(right[j + 1], level) + Above(centre[j], level);
        // sum - 1 wraps for a sum of 0, so the test holds for 1 to 4 alone: 0 (all below) and 5
        // (all above) are uncrossed.
        flags[j] = static_cast<std::uint8_t>(sum - 1u < 4u);
    }
}

}  // namespace

// The scan of one level: which cells the level crosses, then their pieces.
class CellScan {
public:
    // Holds references to the caller's arrays, which must outlive Run; ContourGridCells makes and
    // runs the scan in one expression.
    CellScan(int nx, int ny, float level, const VbArray<float>& X, const VbArray<float>& Y, const VbArray2<float>& Z,
             const VbArray2<float>& Zc, CellCases& cases, CellSegments& segments)
        : nx_(nx), ny_(ny), level_(level), X_(X), Y_(Y), Z_(Z), Zc_(Zc), cases_(cases), segments_(segments)
    {
    }

    void Run()
    {
        if (nx_ < 1 || ny_ < 1) return;
        // Reading past the grid is the error of the first cell that would do so.
        if (X_.UBound() < nx_ + 1 || Y_.UBound() < ny_ + 1 || Z_.UBound(1) < nx_ + 1 || Z_.UBound(2) < ny_ + 1 ||
            Zc_.UBound(1) < nx_ || Zc_.UBound(2) < ny_ || Z_.LBound(1) > 1 || Z_.LBound(2) > 1 || Zc_.LBound(1) > 1 ||
            Zc_.LBound(2) > 1 || X_.LBound() > 1 || Y_.LBound() > 1) {
            Raise(err::SubscriptOutOfRange);
        }
        // One flag per cell of a column, reused for every column.
        std::vector<std::uint8_t> crossed(static_cast<std::size_t>(ny_) + 8);
        std::uint8_t* f = crossed.data();
        // Columns run in i, cells in j, which gives the records the order i, then j.
        for (int i = 1; i <= nx_; ++i) {
            // Starts of node columns i and i + 1 and of centre column i; CrossedCells reads ny + 1
            // consecutive floats from each node pointer and ny from the centre one.
            CrossedCells(&Z_(i, 1), &Z_(i + 1, 1), &Zc_(i, 1), ny_, level_, f);
            for (int j = 0; j < ny_;) {
                // Eight flags are read as one word and skipped together when all are clear; a
                // nonzero word, or fewer than eight flags left, falls to a single flag's test, and
                // the next pass reads a word again from j + 1.
                std::uint64_t word = 0;
                if (j + 8 <= ny_) {
                    std::memcpy(&word, f + j, 8);
                    if (word == 0) {
                        j += 8;
                        continue;
                    }
                }
                // Flag j is cell j + 1, as cells are numbered from 1.
                if (f[j]) Classify(i, j + 1);
                ++j;
            }
        }
    }

private:
    void Classify(int i, int j)
    {
        const float level = level_;
        const float xl = X_[i], xr = X_[i + 1], yb = Y_[j], yt = Y_[j + 1];
        // Vertex 1 is the bottom-left node, 2 bottom-right, 3 top-left, 4 top-right and 5 the
        // centre at the cell's middle; entry 0 is unused so the numbers match s.
        const Vertex v[6] = {
            {0, 0, 0},
            {xl, yb, Nudged(Z_(i, j), level)},
            {xr, yb, Nudged(Z_(i + 1, j), level)},
            {xl, yt, Nudged(Z_(i, j + 1), level)},
            {xr, yt, Nudged(Z_(i + 1, j + 1), level)},
            {(xl + xr) / 2, (yb + yt) / 2, Nudged(Zc_(i, j), level)},
        };
        int s[6];
        int sum = 0;
        for (int k = 1; k <= 5; ++k) {
            s[k] = v[k].z > level ? 1 : -1;
            sum += s[k];
        }
        if (sum == 5 || sum == -5) return;

        // half(k) is the crossing on the line from corner k to the centre.
        auto half = [&](int corner) { return Crossing(v[corner], v[5], level); };
        const auto bottom = [&] { return Crossing(v[1], v[2], level); };
        const auto left = [&] { return Crossing(v[1], v[3], level); };
        const auto top = [&] { return Crossing(v[3], v[4], level); };
        const auto right = [&] { return Crossing(v[2], v[4], level); };

        // The record is created before Record is asked for it, so the points land in the record of
        // the same number; sl stays valid, as only points_ grows after this.
        std::array<std::int16_t, 7>& sl = cases_.Slots(i, j);
        CellSegments::Points& p = segments_.OfRecord(cases_.Record(i, j));
        // Slot 0 holds the case (-1 closed figure, 1 one piece, 2 two); slots 1 and 2 the sides
        // the first piece runs from and to (1 bottom, 2 left, 3 top, 4 right), slot 3 its point
        // count, in points 1 on; slots 4 to 6 do the same for a second piece of 3 points, in
        // points 4 to 6.
        auto piece1 = [&](std::int16_t from, std::int16_t to, std::initializer_list<CellSegments::Point> pts) {
            sl[1] = from;
            sl[2] = to;
            sl[3] = static_cast<std::int16_t>(pts.size());
            std::size_t k = 1;
            for (const auto& pt : pts)
                p[k++] = pt;
        };
        auto piece2 = [&](std::int16_t from, std::int16_t to, std::initializer_list<CellSegments::Point> pts) {
            sl[4] = from;
            sl[5] = to;
            sl[6] = 3;
            std::size_t k = 4;
            for (const auto& pt : pts)
                p[k++] = pt;
        };

        // Only the centre differs from four equal corners (corners +1 and centre -1 sum to 3): the
        // line closes around the centre through the four half-diagonals, taken around the cell
        // from bottom-left, and slots 1 to 6 stay 0.
        if ((s[5] == 1 && sum == -3) || (s[5] == -1 && sum == 3)) {
            sl[0] = -1;
            p[1] = half(1);
            p[2] = half(2);
            p[3] = half(4);
            p[4] = half(3);
            return;
        }
        const bool cb = s[1] != s[2], cl = s[1] != s[3], ct = s[3] != s[4], cr = s[2] != s[4];
        // Four crossed sides mean corners 1 and 4 agree against 2 and 3; when the centre sides
        // with 1 and 4, corners 2 and 3 are cut off, else 1 and 4.
        if (cb && cl && ct && cr) {
            sl[0] = 2;
            if (s[1] + s[5] + s[4] == 3 || s[1] + s[5] + s[4] == -3) {
                piece1(1, 4, {bottom(), half(2), right()});
                piece2(2, 3, {left(), half(3), top()});
            } else {
                piece1(1, 2, {bottom(), half(1), left()});
                piece2(3, 4, {top(), half(4), right()});
            }
            return;
        }
        sl[0] = 1;
        // Two adjacent crossed sides cut off their shared corner, and the piece bends through that
        // corner's half-diagonal.
        if (cb && cl) {
            piece1(1, 2, {bottom(), half(1), left()});
        } else if (cb && cr) {
            piece1(1, 4, {bottom(), half(2), right()});
        } else if (cl && ct) {
            piece1(2, 3, {left(), half(3), top()});
        } else if (ct && cr) {
            piece1(3, 4, {top(), half(4), right()});
        } else if (cb && ct) {
            // Bottom and top crossed split corners 1 and 3 from 2 and 4; the piece passes between
            // the centre and the pair the centre differs from.
            if (s[5] != s[1]) {
                piece1(1, 3, {bottom(), half(1), half(3), top()});
            } else {
                piece1(1, 3, {bottom(), half(2), half(4), top()});
            }
        } else {
            // Left and right crossed split corners 1 and 2 from 3 and 4, by the same rule.
            if (s[5] != s[3]) {
                piece1(2, 4, {left(), half(3), half(4), right()});
            } else {
                piece1(2, 4, {left(), half(1), half(2), right()});
            }
        }
    }

    int nx_, ny_;
    float level_;
    const VbArray<float>& X_;
    const VbArray<float>& Y_;
    const VbArray2<float>& Z_;
    const VbArray2<float>& Zc_;
    CellCases& cases_;
    CellSegments& segments_;
};

namespace ScreenPlot {

void ContourGridCells(std::int16_t nx, std::int16_t ny, float level, const VbArray<float>& X, const VbArray<float>& Y,
                      const VbArray2<float>& Z, const VbArray2<float>& Zc, CellCases& cases, CellSegments& segments)
{
    // cases is reset first, as segments takes its record numbers from it.
    cases.Reset(nx, ny);
    segments.Reset(cases);
    CellScan(nx, ny, level, X, Y, Z, Zc, cases, segments).Run();
}

}  // namespace ScreenPlot
}  // namespace strativa
