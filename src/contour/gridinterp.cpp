#include "contour/gridinterp.h"

#include "contour/kernel.h"
#include "contour/lanesums.h"
#include "platform/runtasks.h"
#include "runtime/errors.h"
#include "runtime/format.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace strativa::Contour {

namespace {

// Columns of one task: at most 64, fewer (down to 16) while that leaves fewer than eight tasks
// a thread, so that the threads finish together (each task takes the squared Y differences
// of its rows anew: a task of 16 columns spends about a sixtieth of its time on them).
constexpr int kMostColumns = 64, kFewestColumns = 16;
// Below this many (grid point, data point) pairs, about a fifth of a millisecond, a grid is
// evaluated on the calling thread: waking the workers would cost more than they save.
constexpr double kThreadedPairs = 262144;
// The parts a paced grid is computed in.
constexpr int kPaceParts = 32;

struct Points {
    std::vector<float> x, y, w;
    float range = 0;
};

// The values of columns [first, last) of one set of nodes (Z or Zc) over one block of rows.
struct Block {
    VbArray2<float>* values;
    const std::vector<float>* xs;  // column X coordinates, from index 1
    const std::vector<float>* ys;  // row Y coordinates padded to whole granules, from index 0
    int rows;                      // rows of the block, at most lanes::kBlock
    int row0;                      // first row of the block, 0-based
    int first, last;               // columns, 1-based
};

void SumBlock(const Points& p, const Block& b)
{
    thread_local std::vector<double> dy2;
    const int lanes = (b.rows + lanes::kGranule - 1) / lanes::kGranule * lanes::kGranule;
    dy2.resize(p.y.size() * lanes::kBlock);
    lanes::SquaredDy(p.y.data(), p.y.size(), b.ys->data() + b.row0, lanes, dy2.data());
    const lanes::Points points{p.x.data(), p.w.data(), p.x.size(), p.range};
    float sums[lanes::kBlock];
    for (int i = b.first; i < b.last; ++i) {
        lanes::Sum(points, dy2.data(), (*b.xs)[static_cast<std::size_t>(i)], lanes, sums);
        std::copy_n(sums, b.rows, &(*b.values)(i, b.row0 + 1));
    }
}

// Y coordinates padded to whole granules of lanes (the padding repeats the last one).
std::vector<float> Padded(const std::vector<float>& ys)
{
    std::vector<float> v = ys;
    const float last = v.empty() ? 0.0f : v.back();
    while (v.size() % lanes::kGranule != 0 || v.empty())
        v.push_back(last);
    return v;
}

void CheckSize(const InterpolationGrid& range)
{
    const long long nodes = static_cast<long long>(range.NumNodesX) * range.NumNodesY;
    if (nodes > kMaxGridNodes) {
        throw RuntimeError(7, QStringLiteral("The interpolation grid would have %1 nodes; at most %2 are allowed")
                                  .arg(Format(static_cast<double>(nodes), QStringLiteral("###,###,###,##0")),
                                       Format(static_cast<double>(kMaxGridNodes), QStringLiteral("###,###,###,##0"))));
    }
}

// Re-dimensions a value array unless it already has the bounds; the border row and column
// are zero either way.
void Prepare(VbArray2<float>& a, int upper1, int upper2)
{
    if (a.UBound(1) != upper1 || a.UBound(2) != upper2 || a.LBound(1) != 0 || a.LBound(2) != 0) {
        a.Redim(upper1, upper2);
        return;
    }
    if (upper1 < 0 || upper2 < 0) return;
    for (int j = 0; j <= upper2; ++j)
        a(0, j) = 0;
    for (int i = 0; i <= upper1; ++i)
        a(i, 0) = 0;
}

void RaiseOnOverflow(const VbArray2<float>& a)
{
    if (a.UBound(1) < 0 || a.UBound(2) < 0) return;
    const float* v = &a(0, 0);
    const std::size_t count = static_cast<std::size_t>(a.UBound(1) + 1) * static_cast<std::size_t>(a.UBound(2) + 1);
    for (std::size_t i = 0; i < count; ++i) {
        if (!std::isfinite(v[i])) Raise(err::Overflow);
    }
}

}  // namespace

void InterpolateGrid(const MapContourData& data, const InterpolationGrid& range, ContourGrid& grid, int threads,
                     const std::function<void()>& pace)
{
    CheckSize(range);
    const int nx = range.NumNodesX;
    const int ny = range.NumNodesY;
    grid.X.Redim(nx);
    grid.Y.Redim(ny);
    grid.X[0] = range.MinX - range.DX;
    for (int i = 1; i <= nx; ++i)
        grid.X[i] = grid.X[i - 1] + range.DX;
    grid.Y[0] = range.MinY - range.DY;
    for (int j = 1; j <= ny; ++j)
        grid.Y[j] = grid.Y[j - 1] + range.DY;
    Points p;
    p.range = data.Range;
    for (int k = 1; k <= data.Count; ++k) {
        p.x.push_back(data.X[k]);
        p.y.push_back(data.Y[k]);
        p.w.push_back(data.Weight[k]);
    }
    if (p.x.empty()) {  // a grid of zeros
        grid.Z.Redim(nx, ny);
        grid.Zc.Redim(nx - 1, ny - 1);
        return;
    }
    Prepare(grid.Z, nx, ny);
    Prepare(grid.Zc, nx - 1, ny - 1);
    if (p.range == 0.0f && nx > 0 && ny > 0) {
        Raise(kernel::ZeroRangeError(kernel::Distance(grid.X[1], grid.Y[1], p.x[0], p.y[0])));
    }

    std::vector<float> nodeY(static_cast<std::size_t>(std::max(ny, 0)));
    for (int j = 1; j <= ny; ++j)
        nodeY[static_cast<std::size_t>(j - 1)] = grid.Y[j];
    std::vector<float> centreY(static_cast<std::size_t>(std::max(ny - 1, 0)));
    for (int j = 1; j <= ny - 1; ++j)
        centreY[static_cast<std::size_t>(j - 1)] = (grid.Y[j] + grid.Y[j + 1]) / 2;
    const std::vector<float> nodeLanes = Padded(nodeY), centreLanes = Padded(centreY);
    std::vector<float> nodeX(static_cast<std::size_t>(nx) + 1), centreX(static_cast<std::size_t>(std::max(nx, 1)));
    for (int i = 1; i <= nx; ++i)
        nodeX[static_cast<std::size_t>(i)] = grid.X[i];
    for (int i = 1; i <= nx - 1; ++i)
        centreX[static_cast<std::size_t>(i)] = (grid.X[i] + grid.X[i + 1]) / 2;

    if (ny <= 0) return;
    // Tasks of a block of rows by a run of columns, first of the nodes, then of the centres.
    const auto taskCount = [&](int columns) {
        const auto tasks = [&](int rows, int cols) {
            return static_cast<long long>((rows + lanes::kBlock - 1) / lanes::kBlock) *
                   ((cols + columns - 1) / columns);
        };
        return tasks(ny, nx) + tasks(ny - 1, nx - 1);
    };
    const double pairs =
        (static_cast<double>(nx) * ny + static_cast<double>(nx - 1) * (ny - 1)) * static_cast<double>(p.x.size());
    if (pairs < kThreadedPairs) threads = 1;
    int columnsPerTask = kMostColumns;
    while (columnsPerTask > kFewestColumns && taskCount(columnsPerTask) < 8LL * TaskThreads(threads))
        columnsPerTask /= 2;
    std::vector<Block> blocks;
    auto split = [&](VbArray2<float>& values, const std::vector<float>& xs, const std::vector<float>& ys, int columns,
                     int rows) {
        for (int row0 = 0; row0 < rows; row0 += lanes::kBlock)
            for (int first = 1; first <= columns; first += columnsPerTask)
                blocks.push_back({&values, &xs, &ys, std::min(lanes::kBlock, rows - row0), row0, first,
                                  std::min(first + columnsPerTask, columns + 1)});
    };
    split(grid.Z, nodeX, nodeLanes, nx, ny);
    split(grid.Zc, centreX, centreLanes, nx - 1, ny - 1);
    // Each block stands alone, so running them in parts gives the same grid.
    const int total = static_cast<int>(blocks.size());
    const int part = pace ? std::max(8 * TaskThreads(threads), (total + kPaceParts - 1) / kPaceParts) : total;
    for (int first = 0; first < total; first += part) {
        if (first > 0) pace();
        RunTasks(std::min(part, total - first), threads,
                 [&](int t) { SumBlock(p, blocks[static_cast<std::size_t>(first + t)]); });
    }

    // A sum beyond the single range is the overflow of the conversion to single.
    RaiseOnOverflow(grid.Z);
    RaiseOnOverflow(grid.Zc);
}

float InterpolateAt(const MapContourData& data, float x, float y)
{
    float s = 0;
    for (int k = 1; k <= data.Count; ++k) {
        const double d = kernel::Distance(x, y, data.X[k], data.Y[k]);
        if (data.Range == 0.0f) Raise(kernel::ZeroRangeError(d));
        s = kernel::AddTerm(s, d, data.Range, data.Weight[k]);
    }
    return s;
}

void GetGridMinMax(const ContourGrid& grid, float& zmin, float& zmax)
{
    zmin = 1.0e6f;
    zmax = -1.0e6f;
    bool first = true;
    auto scan = [&](const VbArray2<float>& a) {
        for (int i = 1; i <= a.UBound(1); ++i) {
            for (int j = 1; j <= a.UBound(2); ++j) {
                const float v = a(i, j);
                if (first) {
                    zmin = zmax = v;
                    first = false;
                } else if (v < zmin) {
                    zmin = v;
                } else if (v > zmax) {
                    zmax = v;
                }
            }
        }
    };
    scan(grid.Z);
    scan(grid.Zc);
}

}  // namespace strativa::Contour
