// The contouring engine's speed: the weight fit, the grid evaluation beside the peers' limit
// loop and the share of its division and square root, the tracing of 14 levels and the
// memory of an 800 x 800 map.
//
//   contour_bench [Google Benchmark options]   the benchmark table
//   contour_bench --peers DATA_DIR             the peers' inputs (points_n*.csv, nodes800_n100.f32,
//                                              centres800_n100.f32, levels.txt), timed as CSV rows
//                                              tool,step,n,grid,rep,seconds,note

#include "contour/cellcases.h"
#include "contour/fit.h"
#include "contour/gridinterp.h"
#include "contour/gridrange.h"
#include "contour/lanesums.h"
#include "contour/linking.h"
#ifdef STRATIVA_HAVE_LIBMVEC
#include "evallimit.h"
#endif
#include "lanesteps.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace strativa {
namespace {

struct Points {
    VbArray<float> X, Y, Z;
    int Count() const { return X.UBound(); }
};

// Uniform points in the 1000 ft square with a smooth surface, as the peers use.
Points RandomPoints(int n)
{
    std::mt19937 rng(20240611);
    std::uniform_real_distribution<float> at(0.0f, 1000.0f);
    Points p;
    p.X.Redim(n);
    p.Y.Redim(n);
    p.Z.Redim(n);
    for (int k = 1; k <= n; ++k) {
        p.X[k] = at(rng);
        p.Y[k] = at(rng);
        p.Z[k] =
            100.0f + 0.012f * p.X[k] - 0.008f * p.Y[k] + 6.0f * std::sin(p.X[k] / 111.4f) * std::cos(p.Y[k] / 87.5f);
    }
    return p;
}

MapContourData Fit(const Points& p)
{
    MapContourData d;
    d.Count = static_cast<std::int16_t>(p.Count());
    d.X = p.X;
    d.Y = p.Y;
    d.Weight.Redim(d.Count);
    Contour::FitWeights(d.Count, d.X, d.Y, p.Z, d.Range, d.Weight);
    return d;
}

// The fitted points' X, Y and weights as lists from index 0.
template <class T>
void PointLists(const MapContourData& d, std::vector<T>& x, std::vector<T>& y, std::vector<T>& w)
{
    for (int k = 1; k <= d.Count; ++k) {
        x.push_back(d.X[k]);
        y.push_back(d.Y[k]);
        w.push_back(d.Weight[k]);
    }
}

// g x g nodes over the 1000 ft square.
InterpolationGrid SquareGrid(int g)
{
    InterpolationGrid grid;
    const float spacing = 1000.0f / static_cast<float>(g - 1);
    ScreenPlot::SetGridRange(grid, 0, 1000, 0, 1000, spacing, spacing);
    return grid;
}

double Pairs(int g, int n)
{
    return (static_cast<double>(g) * g + static_cast<double>(g - 1) * (g - 1)) * n;
}

int Cores()
{
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

// Tracing: every level cells then lines, the work arrays reused.
struct Tracer {
    CellCases cases;
    CellSegments segments;
    ContourLevel level;
    long long points = 0;
    void Trace(const InterpolationGrid& r, const ContourGrid& g, const std::vector<float>& levels)
    {
        points = 0;
        for (const float v : levels) {
            ScreenPlot::ContourGridCells(r.NumIntervalsX, r.NumIntervalsY, v, g.X, g.Y, g.Z, g.Zc, cases, segments);
            ScreenPlot::LinkContourSegments(r.NumIntervalsX, r.NumIntervalsY, cases, segments, level);
            for (int k = 1; k <= level.NumLines; ++k)
                points += level.Lines[k].NumPoints;
        }
    }
};

std::vector<float> Levels(const ContourGrid& g, int count)
{
    float zmin, zmax;
    Contour::GetGridMinMax(g, zmin, zmax);
    std::vector<float> levels;
    for (int k = 1; k <= count; ++k)
        levels.push_back(zmin + (zmax - zmin) * static_cast<float>(k) / (count + 1));
    return levels;
}

long PeakKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    }
    return 0;
}

// ---- Google Benchmark table ----

void BM_MapMemory800(benchmark::State& state)
{
    // First in the table, so that the process peak is this map's: a fit of 100 points, the
    // 800 x 800 grid and 14 traced levels.
    const long before = PeakKilobytes();
    for (auto _ : state) {
        const MapContourData d = Fit(RandomPoints(100));
        const InterpolationGrid r = SquareGrid(800);
        ContourGrid g;
        Contour::InterpolateGrid(d, r, g);
        Tracer t;
        t.Trace(r, g, Levels(g, 14));
        benchmark::DoNotOptimize(t.points);
    }
    state.counters["peak_MB"] = static_cast<double>(PeakKilobytes()) / 1024.0;
    state.counters["map_MB"] = static_cast<double>(PeakKilobytes() - before) / 1024.0;
}
BENCHMARK(BM_MapMemory800)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Fit(benchmark::State& state)
{
    const Points p = RandomPoints(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Fit(p));
}
BENCHMARK(BM_Fit)->Arg(20)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

double ThreadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Thread seconds per pair of the limit of each case, for BM_Eval's case of the same points and
// grid on one thread (the limit runs first).
std::map<std::pair<int, int>, double>& LimitSeconds()
{
    static std::map<std::pair<int, int>, double> seconds;
    return seconds;
}

#ifdef STRATIVA_HAVE_LIBMVEC
// Arguments: points, nodes per side. The peers' "limit-vec256-f64" loop (evallimit.h) on the
// same points, weights and grid as BM_Eval; counters per_pair and cpu_per_pair as
// BM_EvalSteps'.
void BM_EvalLimit(benchmark::State& state)
{
    if (!evallimit::Runs()) return state.SkipWithError("this processor lacks AVX2 and FMA");
    const int n = static_cast<int>(state.range(0)), g = static_cast<int>(state.range(1));
    const MapContourData d = Fit(RandomPoints(n));
    std::vector<double> x, y, w;
    PointLists(d, x, y, w);
    const double spacing = 1000.0 / (g - 1);
    std::vector<double> nodes, centres;
    for (int j = 0; j < g; ++j)
        nodes.push_back(j * spacing);
    for (int j = 0; j + 1 < g; ++j)
        centres.push_back((j + 0.5) * spacing);
    std::vector<evallimit::Row> rows;
    for (int r = 0; r < g; ++r)
        rows.push_back({r * spacing, &nodes});
    for (int r = 0; r + 1 < g; ++r)
        rows.push_back({(r + 0.5) * spacing, &centres});
    std::vector<double> values;
    const double start = ThreadSeconds();
    for (auto _ : state) {
        evallimit::Evaluate(x, y, w, d.Range, rows, values);
        benchmark::DoNotOptimize(values.data());
    }
    const double perPair = (ThreadSeconds() - start) / (static_cast<double>(state.iterations()) * Pairs(g, n));
    LimitSeconds()[{n, g}] = perPair;
    state.counters["per_pair"] =
        benchmark::Counter(Pairs(g, n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["cpu_per_pair"] = perPair;
    state.SetLabel("limit-vec256-f64 loop, 1 thread");
}
BENCHMARK(BM_EvalLimit)
    ->ArgsProduct({{20, 100, 500}, {200, 800}})
    ->ArgNames({"n", "grid"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
#endif

// Arguments: points, nodes per side, threads (0 = every core). On one thread, where the limit
// ran: cpu_per_pair, the thread's own time per pair, and vs_limit, that over the limit's.
void BM_Eval(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0)), g = static_cast<int>(state.range(1));
    const int threads = static_cast<int>(state.range(2));
    const MapContourData d = Fit(RandomPoints(n));
    const InterpolationGrid r = SquareGrid(g);
    ContourGrid grid;
    const double start = ThreadSeconds();
    for (auto _ : state) {
        Contour::InterpolateGrid(d, r, grid, threads);
        benchmark::DoNotOptimize(grid.Z(1, 1));
    }
    // Seconds per (grid point, sample) pair: shown as e.g. "1.8n".
    state.counters["per_pair"] =
        benchmark::Counter(Pairs(g, n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    const auto limit = LimitSeconds().find({n, g});
    if (threads == 1 && limit != LimitSeconds().end()) {
        const double perPair = (ThreadSeconds() - start) / (static_cast<double>(state.iterations()) * Pairs(g, n));
        state.counters["cpu_per_pair"] = perPair;
        state.counters["vs_limit"] = perPair / limit->second;
    }
    state.SetLabel(threads == 1 ? "1 thread" : std::to_string(Cores()) + " threads");
}
BENCHMARK(BM_Eval)
    ->ArgsProduct({{20, 100, 500}, {200, 800}, {1, 0}})
    ->ArgNames({"n", "grid", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The grid evaluation's pairs, one thread, with only some steps of each term (lanesteps.h),
// then with the whole term (the lane sums themselves): what the correctly rounded square root
// and division cost of the per-pair time, and how far the lane sums overlap them with the
// rest of the term. The squared Y differences are made once, outside
// the timing; the per-pair counter is BM_Eval's.
struct StepBlock {
    int lanes;
    std::vector<double> dy2;
    std::vector<float> xs;
};

std::vector<StepBlock> StepBlocks(const std::vector<float>& pointY, int g)
{
    const float spacing = 1000.0f / static_cast<float>(g - 1);
    std::vector<StepBlock> blocks;
    for (const float offset : {0.0f, 0.5f}) {  // nodes, then cell centres
        const int rows = offset == 0.0f ? g : g - 1;
        std::vector<float> at;
        for (int i = 0; i < rows; ++i)
            at.push_back((static_cast<float>(i) + offset) * spacing);
        at.resize((at.size() + Contour::lanes::kBlock - 1) / Contour::lanes::kBlock * Contour::lanes::kBlock);
        for (int row0 = 0; row0 < rows; row0 += Contour::lanes::kBlock) {
            StepBlock b;
            const int inBlock = std::min(Contour::lanes::kBlock, rows - row0);
            b.lanes = (inBlock + Contour::lanes::kGranule - 1) / Contour::lanes::kGranule * Contour::lanes::kGranule;
            b.dy2.resize(pointY.size() * Contour::lanes::kBlock);
            Contour::lanes::SquaredDy(pointY.data(), pointY.size(), at.data() + row0, b.lanes, b.dy2.data());
            b.xs.assign(at.begin(), at.begin() + rows);
            blocks.push_back(std::move(b));
        }
    }
    return blocks;
}

// Seconds of thread time per pair of each step case, for the whole term's case of the same
// points and grid (the steps run first).
std::map<std::tuple<int, int, int>, double>& StepSeconds()
{
    static std::map<std::tuple<int, int, int>, double> seconds;
    return seconds;
}

// Arguments: step (lanesteps::Step, then the whole term), points, nodes per side. Counters:
// per_pair as BM_Eval's; cpu_per_pair, the thread's own time per pair (a shared machine takes
// the processor away now and then: that time is left out); for the whole term, the divider
// alone (sqrt+divide) and the rest alone from the same run, and overlap: the whole term over
// the larger of the two (1 when the two parts overlap perfectly, up to 2 when they add up).
void BM_EvalSteps(benchmark::State& state)
{
    static const char* const names[] = {"frame", "sqrt", "divide", "sqrt+divide", "rest", "whole term"};
    constexpr int kWhole = 5;
    const int step = static_cast<int>(state.range(0));
    const int n = static_cast<int>(state.range(1)), g = static_cast<int>(state.range(2));
    const MapContourData d = Fit(RandomPoints(n));
    std::vector<float> x, y, w;
    PointLists(d, x, y, w);
    const Contour::lanes::Points points{x.data(), w.data(), x.size(), d.Range};
    const std::vector<StepBlock> blocks = StepBlocks(y, g);
    double sums[Contour::lanes::kBlock];
    float terms[Contour::lanes::kBlock];
    const double start = ThreadSeconds();
    for (auto _ : state) {
        for (const StepBlock& b : blocks) {
            for (const float column : b.xs) {
                if (step == kWhole) {
                    Contour::lanes::Sum(points, b.dy2.data(), column, b.lanes, terms);
                    benchmark::DoNotOptimize(terms);
                } else {
                    lanesteps::Run(static_cast<lanesteps::Step>(step), points, b.dy2.data(), column, b.lanes, sums);
                    benchmark::DoNotOptimize(sums);
                }
            }
        }
    }
    const double perPair = (ThreadSeconds() - start) / (static_cast<double>(state.iterations()) * Pairs(g, n));
    StepSeconds()[{step, n, g}] = perPair;
    state.counters["per_pair"] =
        benchmark::Counter(Pairs(g, n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["cpu_per_pair"] = perPair;
    const auto divider = StepSeconds().find({static_cast<int>(lanesteps::Step::SqrtDivide), n, g});
    const auto rest = StepSeconds().find({static_cast<int>(lanesteps::Step::Rest), n, g});
    if (step == kWhole && divider != StepSeconds().end() && rest != StepSeconds().end()) {
        state.counters["divider"] = divider->second;
        state.counters["rest"] = rest->second;
        state.counters["overlap"] = perPair / std::max(divider->second, rest->second);
    }
    state.SetLabel(std::string(names[step]) + (Contour::lanes::HasAvx512() ? ", AVX-512" : ", portable"));
}
BENCHMARK(BM_EvalSteps)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {20, 100, 500}, {200, 800}})
    ->ArgNames({"step", "n", "grid"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_Trace14(benchmark::State& state)
{
    const MapContourData d = Fit(RandomPoints(100));
    const InterpolationGrid r = SquareGrid(800);
    ContourGrid g;
    Contour::InterpolateGrid(d, r, g);
    const std::vector<float> levels = Levels(g, 14);
    Tracer t;
    for (auto _ : state) {
        t.Trace(r, g, levels);
        benchmark::DoNotOptimize(t.points);
    }
    state.counters["points"] = static_cast<double>(t.points);
}
BENCHMARK(BM_Trace14)->Unit(benchmark::kMillisecond);

// ---- the peers' inputs ----

Points ReadPoints(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        std::exit(1);
    }
    std::vector<float> x, y, z;
    f.readLine();  // header
    while (!f.atEnd()) {
        const QStringList cells = QString::fromLatin1(f.readLine()).trimmed().split(QLatin1Char(','));
        if (cells.size() != 3) continue;
        x.push_back(cells[0].toFloat());
        y.push_back(cells[1].toFloat());
        z.push_back(cells[2].toFloat());
    }
    Points p;
    const int n = static_cast<int>(x.size());
    p.X.Redim(n);
    p.Y.Redim(n);
    p.Z.Redim(n);
    for (int k = 1; k <= n; ++k) {
        p.X[k] = x[static_cast<std::size_t>(k - 1)];
        p.Y[k] = y[static_cast<std::size_t>(k - 1)];
        p.Z[k] = z[static_cast<std::size_t>(k - 1)];
    }
    return p;
}

std::vector<float> ReadFloats(const QString& path, std::size_t count)
{
    std::vector<float> v(count);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) ||
        f.read(reinterpret_cast<char*>(v.data()), static_cast<qint64>(count * sizeof(float))) !=
            static_cast<qint64>(count * sizeof(float))) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        std::exit(1);
    }
    return v;
}

template <class F>
double Seconds(const F& f)
{
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void Row(const char* tool, const char* step, const QString& n, const QString& grid, int rep, double seconds,
         const char* note)
{
    std::printf("%s,%s,%s,%s,%d,%.6f,%s\n", tool, step, qPrintable(n), qPrintable(grid), rep, seconds, note);
}

int Peers(const QString& data)
{
    std::printf("tool,step,n,grid,rep,seconds,note\n");
    const std::string cores = std::to_string(Cores()) + " threads";
    const struct {
        const char* tool;
        int threads;
        const char* note;
    } tools[] = {{"strativa", 0, cores.c_str()}, {"strativa-1thread", 1, "1 thread"}};
    for (const int n : {20, 100, 500}) {
        const Points p = ReadPoints(data + QStringLiteral("/points_n%1.csv").arg(n));
        const int fitReps = n == 500 ? 5 : 20;
        for (const auto& tool : tools) {
            for (int rep = 0; rep < fitReps; ++rep) {
                MapContourData d;
                Row(tool.tool, "fit", QString::number(n), QString(), rep, Seconds([&] { d = Fit(p); }), "");
            }
        }
        const MapContourData d = Fit(p);
        for (const int g : {200, 800}) {
            const InterpolationGrid r = SquareGrid(g);
            const int reps = g == 200 ? 5 : 3;
            for (const auto& tool : tools) {
                ContourGrid grid;
                Contour::InterpolateGrid(d, r, grid, tool.threads);  // warm
                for (int rep = 0; rep < reps; ++rep) {
                    Row(tool.tool, "eval", QString::number(n), QString::number(g), rep,
                        Seconds([&] { Contour::InterpolateGrid(d, r, grid, tool.threads); }), tool.note);
                }
            }
        }
    }

    // The peers' 800 x 800 surface of n = 100, nodes and centres as they computed them.
    const int g = 800;
    const std::vector<float> nodes =
        ReadFloats(data + QStringLiteral("/nodes800_n100.f32"), static_cast<std::size_t>(g * g));
    const std::vector<float> centres =
        ReadFloats(data + QStringLiteral("/centres800_n100.f32"), static_cast<std::size_t>((g - 1) * (g - 1)));
    std::vector<float> levels;
    QFile lf(data + QStringLiteral("/levels.txt"));
    if (lf.open(QIODevice::ReadOnly | QIODevice::Text)) {
        while (!lf.atEnd()) {
            bool ok = false;
            const float v = QString::fromLatin1(lf.readLine()).trimmed().toFloat(&ok);
            if (ok) levels.push_back(v);
        }
    }
    const InterpolationGrid r = SquareGrid(g);
    ContourGrid grid;
    grid.X.Redim(g);
    grid.Y.Redim(g);
    for (int i = 0; i <= g; ++i)
        grid.X[i] = grid.Y[i] = static_cast<float>((i - 1) * 1000.0 / (g - 1));
    grid.Z.Redim(g, g);
    grid.Zc.Redim(g - 1, g - 1);
    for (int j = 1; j <= g; ++j)
        for (int i = 1; i <= g; ++i)
            grid.Z(i, j) = nodes[static_cast<std::size_t>((j - 1) * g + (i - 1))];
    for (int j = 1; j < g; ++j)
        for (int i = 1; i < g; ++i)
            grid.Zc(i, j) = centres[static_cast<std::size_t>((j - 1) * (g - 1) + (i - 1))];
    Tracer t;
    t.Trace(r, grid, levels);  // warm
    const std::string note =
        std::to_string(levels.size()) + " levels; nodes and centres; " + std::to_string(t.points) + " points";
    for (int rep = 0; rep < 5; ++rep) {
        Row("strativa", "contour14", QStringLiteral("100"), QStringLiteral("800"), rep,
            Seconds([&] { t.Trace(r, grid, levels); }), note.c_str());
    }
    return 0;
}

}  // namespace
}  // namespace strativa

int main(int argc, char** argv)
{
    if (argc >= 3 && std::string(argv[1]) == "--peers") return strativa::Peers(QString::fromLocal8Bit(argv[2]));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
