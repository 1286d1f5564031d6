// The derived-data recompute and the weight fits behind it:
//  - recompute after a load, after a stored groundwater edit and after a stored soil edit,
//    on sites sampled in rounds: small (20 wells x 8 rounds, 40 borings), consultant
//    (150 wells x 20 rounds, 300 borings x 3), 400 wells (400 x 25, 2,500 borings x 4);
//    after a load on groundwater sets of 1,000, 2,000, 4,000 and 5,000 (the bound)
//    distinct points, and on the project-file benchmark's large site (8,633 distinct
//    positions: its groundwater and soil sets are over the bound and not fitted);
//    counters: seconds per routine, the share of the fits, the peak resident memory of
//    the process during the run (the site itself included) and its growth over the
//    resident memory at the start of the run;
//  - a run of 1,000 recomputes after a load of the consultant site, one after the other;
//    counters: the processor time per recompute of the calling thread and of the pool's
//    workers (idle watching included), and their ratio;
//  - the elimination alone at n = 500, 1,000, 2,000 on 1, 2, 4 and 8 threads, and
//    OpenBLAS's dgesv on the same matrices and threads where the library was found (Debian's
//    libopenblas-dev); counters: GFLOP/s counted as 2/3 n^3, for the elimination vs_1thread,
//    its median time on one thread over this case's, and for dgesv vs_dgesv, the median
//    time of the elimination of the same case over dgesv's;
//  - a whole Open (read and recompute) of a project file of 32,767 groundwater samples at
//    distinct locations, the most a file can hold: its sets are over the bound, so the
//    load names every parameter in one message and fits nothing; counters: the file's
//    size, the peak resident memory and its growth, the messages naming the bound (must
//    be 1) and the sets named in it;
//  - the fits of the rounds sites and of the 1,000- and 2,000-point sets (larger ones take
//    minutes in the single solve) compared bit for bit with the single solve; counter:
//    mismatches (must be 0).

#include "contour/fit.h"
#include "contour/fitelimination.h"
#include "contour/referencefit.h"
#include "model/bedrockcategory.h"
#include "model/projectfile/projectfileio.h"
#include "processing/groundwaterprep.h"
#include "processing/gwcontourdata.h"
#include "processing/pipeline.h"
#include "processing/roundsites.h"
#include "processing/soilchain.h"
#include "processing/soilgasdata.h"
#include "processing/wellseries.h"
#include "shell/projectload.h"
#include "support/sitefixtures.h"

#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <thread>

#ifdef STRATIVA_HAVE_OPENBLAS
extern "C" void dgesv_(const int* n, const int* nrhs, double* a, const int* lda, int* ipiv, double* b, const int* ldb,
                       int* info);
extern "C" void openblas_set_num_threads(int threads);
#endif

namespace strativa {
namespace {

// The resident set of the process, in MB.
double ResidentMB()
{
    std::ifstream statm("/proc/self/statm");
    double size = 0, resident = 0;
    statm >> size >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The largest resident set seen while it lives, sampled every millisecond.
class PeakSampler {
public:
    PeakSampler() : start_(ResidentMB()), peak_(start_)
    {
        thread_ = std::thread([this] {
            while (!stop_) {
                peak_ = std::max(peak_.load(), ResidentMB());
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
    }
    ~PeakSampler() { Stop(); }
    void Stop()
    {
        if (thread_.joinable()) {
            stop_ = true;
            thread_.join();
            peak_ = std::max(peak_.load(), ResidentMB());
        }
    }
    double start() const { return start_; }
    double peak() const { return peak_; }

private:
    double start_;
    std::atomic<double> peak_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

const Processing::Reporter quiet = [](const QString&) {};
using Step = std::pair<const char*, std::function<void(Project&)>>;

const std::vector<Step>& GWSteps()
{
    static const std::vector<Step> steps = {
        {"GW_sum", [](Project& p) { GWTransSim::SetGWFPSumBTEX(p, quiet); }},
        {"GW_sort", [](Project& p) { GWTransSim::GWLocationDateSort(p, quiet); }},
        {"GW_series", [](Project& p) { GWTransSim::GWMWData(p, quiet); }},
        {"GW_fits", [](Project& p) { GWTransSim::SetGWConData(p, quiet); }},
        {"GW_maxima", [](Project& p) { GWTransSim::SetGWSourceArray(p, quiet); }},
    };
    return steps;
}

const std::vector<Step>& SoilSteps()
{
    static const std::vector<Step> steps = {
        {"soil_sum", [](Project& p) { GWTransSim::SetSoilSumBTEX(p); }},
        {"soil_sort", [](Project& p) { GWTransSim::SoilLocationDateSort(p, quiet); }},
        {"soil_series", [](Project& p) { GWTransSim::BuildSoilLocationSeries(p); }},
        {"soil_fits", [](Project& p) { GWTransSim::SetSoilConData(p, quiet); }},
        {"soil_maxima", [](Project& p) { GWTransSim::SetSoilSourceArray(p); }},
    };
    return steps;
}

const std::vector<Step>& OtherSteps()
{
    static const std::vector<Step> steps = {
        {"gas_sort", [](Project& p) { SoilGasData::SoilGasLocationDateSort(p, quiet); }},
        {"gas_values", [](Project& p) { SoilGasData::GetSoilGasLocationValues(p); }},
        {"gas_fits", [](Project& p) { SoilGasData::GetSoilGasContourData(p, quiet); }},
        {"WSS_series", [](Project& p) { Processing::RecomputeWSSData(p, quiet); }},
    };
    return steps;
}

enum class Event { Load, GWEdit, SoilEdit };

// One recompute per iteration, timed routine by routine into the state's counters. An edit
// changes the first sample's benzene in the loaded project and runs that kind's sequence.
void TimedRecompute(benchmark::State& state, const SiteData& site, Event event)
{
    std::vector<Step> steps;
    if (event != Event::SoilEdit) steps.insert(steps.end(), GWSteps().begin(), GWSteps().end());
    if (event != Event::GWEdit) steps.insert(steps.end(), SoilSteps().begin(), SoilSteps().end());
    if (event == Event::Load) steps.insert(steps.end(), OtherSteps().begin(), OtherSteps().end());
    std::map<std::string, double> seconds;
    double total = 0, fits = 0, peak = 0, growth = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Project p;
        p.site = site;
        if (event != Event::Load) {
            Processing::RecomputeAfterLoad(p, quiet);
            if (event == Event::GWEdit && p.site.NumGWSamples > 0) {
                p.site.GWSamples[1].ConcText[1] = QStringLiteral("17");
                p.site.GWSamples[1].ConcValue[1] = 17;
            }
            if (event == Event::SoilEdit && p.site.NumSoilSamples > 0) {
                p.site.SoilSamples[1].ConcText[1] = QStringLiteral("1.7");
                p.site.SoilSamples[1].ConcValue[1] = 1.7f;
            }
        }
        PeakSampler sampler;
        state.ResumeTiming();
        if (event == Event::Load) {
            BedrockCategorySoilSourceWell::SetBedrockCategory(p.site);
            BedrockCategorySoilSourceWell::SetSoilSourceWell(p.site);
        }
        for (const Step& s : steps) {
            const auto t0 = std::chrono::steady_clock::now();
            s.second(p);
            const double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            seconds[s.first] += t;
            total += t;
            if (std::string(s.first).ends_with("_fits")) fits += t;
        }
        state.PauseTiming();
        sampler.Stop();
        peak = std::max(peak, sampler.peak());
        growth = std::max(growth, sampler.peak() - sampler.start());
        state.ResumeTiming();
        state.counters["GW_wells"] = p.derived.NumMWPoints;
        state.counters["soil_locations"] = p.derived.NumSoilLocations;
    }
    const double n = static_cast<double>(state.iterations());
    for (const auto& [name, t] : seconds)
        state.counters[name + "_s"] = t / n;
    state.counters["fit_share"] = total > 0 ? fits / total : 0;
    state.counters["peak_MB"] = peak;
    state.counters["peak_growth_MB"] = growth;
}

const SiteData& Site(int which)
{
    static std::map<int, SiteData> sites;
    auto it = sites.find(which);
    if (it != sites.end()) return it->second;
    SiteData site;
    switch (which) {
        case 0:
            site = test::RoundsSite(20, 8, 40, 1);
            break;
        case 1:
            site = test::RoundsSite(150, 20, 300, 3);
            break;
        case 2:
            site = test::RoundsSite(400, 25, 2500, 4);
            break;
        case 3:
            site = test::LargeSite();
            break;
        default:
            site = test::DistinctPointsSite(which);
            break;
    }
    return sites.emplace(which, std::move(site)).first->second;
}

void BM_Recompute(benchmark::State& state)
{
    TimedRecompute(state, Site(static_cast<int>(state.range(0))), static_cast<Event>(state.range(1)));
}

void SiteArguments(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"site", "event"});
    for (int site : {0, 1, 2})
        for (int event : {0, 1, 2})
            b->Args({site, event});
    for (int points : {1000, 2000, 4000, Contour::kMaxFitPoints})
        b->Args({points, 0});
    b->Args({3, 0});
}
// site: 0 small, 1 consultant, 2 400 wells, 3 the large site, else that many distinct
// points; event: 0 load, 1 groundwater edit, 2 soil edit.
BENCHMARK(BM_Recompute)->Apply(SiteArguments)->Unit(benchmark::kMillisecond)->Iterations(3);

double CpuSeconds(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// A run of small calls: the consultant site recomputed after a load, one recompute after the
// other. Counters per recompute: the processor time of the calling thread in the recompute,
// and of the pool's workers over the whole run (the process's less the caller's), the
// time they spend watching for the next call after the recompute included; their ratio.
void BM_RecomputeRunWorkers(benchmark::State& state)
{
    const SiteData& site = Site(1);
    {
        Project warm;
        warm.site = site;
        Processing::RecomputeAfterLoad(warm, quiet);  // the pool started
    }
    double caller = 0, callerRun = 0;
    const double process0 = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID), thread0 = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    for (auto _ : state) {
        state.PauseTiming();
        Project p;
        p.site = site;
        state.ResumeTiming();
        const double t0 = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        Processing::RecomputeAfterLoad(p, quiet);
        caller += CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - t0;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));  // the last watch ended
    callerRun = CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - thread0;
    const double workers = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - process0 - callerRun;
    const double n = static_cast<double>(state.iterations());
    state.counters["caller_cpu_ms"] = 1e3 * caller / n;
    state.counters["workers_cpu_ms"] = 1e3 * workers / n;
    state.counters["workers_per_caller"] = caller > 0 ? workers / caller : 0;
}
BENCHMARK(BM_RecomputeRunWorkers)->Unit(benchmark::kMillisecond)->Iterations(1000)->UseRealTime();

// The covariance matrix of n points at random positions.
VbArray2<float> Covariance(int n)
{
    std::mt19937 rng(static_cast<unsigned>(n));
    std::uniform_real_distribution<float> d(0, 3000);
    VbArray<float> X(n), Y(n);
    for (int i = 1; i <= n; ++i) {
        X[i] = d(rng);
        Y[i] = d(rng);
    }
    float L = 0;
    Contour::GetCorrelationRange(X, Y, L);
    VbArray2<float> A(n, n);
    Contour::BuildCovarianceMatrix(static_cast<std::int16_t>(n), X, Y, L, A);
    return A;
}

void Rate(benchmark::State& state, int n)
{
    const double flops = 2.0 / 3.0 * n * static_cast<double>(n) * n;
    state.counters["GFLOPs"] = benchmark::Counter(flops / 1e9, benchmark::Counter::kIsIterationInvariantRate);
}

// The seconds of each elimination case, for the dgesv case of the same size and threads
// (the eliminations run first).
std::map<std::pair<int, int>, double>& EliminationSeconds()
{
    static std::map<std::pair<int, int>, double> seconds;
    return seconds;
}

// Arguments: n, threads.
void BM_Elimination(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const int threads = static_cast<int>(state.range(1));
    const VbArray2<float> A = Covariance(n);
    Contour::Elimination e;
    e.Factor(n, A, threads);  // the pool started, the work matrix touched
    std::vector<double> seconds;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        e.Factor(n, A, threads);
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(seconds.begin(), seconds.end());
    EliminationSeconds()[{n, threads}] = seconds[seconds.size() / 2];
    Rate(state, n);
    const auto one = EliminationSeconds().find({n, 1});
    if (one != EliminationSeconds().end()) state.counters["vs_1thread"] = one->second / seconds[seconds.size() / 2];
}
BENCHMARK(BM_Elimination)
    ->ArgNames({"n", "threads"})
    ->ArgsProduct({{500, 1000, 2000}, {1, 2, 4, 8}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

#ifdef STRATIVA_HAVE_OPENBLAS
// Arguments: n, threads. Counter vs_dgesv: the median time of the elimination of the same
// size on the same threads over dgesv's, when the elimination ran in this run.
void BM_OpenBlasDgesv(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const int threads = static_cast<int>(state.range(1));
    openblas_set_num_threads(threads);
    const VbArray2<float> A = Covariance(n);
    std::vector<double> a0(static_cast<std::size_t>(n) * n), a, b(static_cast<std::size_t>(n), 1.0);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            a0[static_cast<std::size_t>(c) * n + r] = A(r + 1, c + 1);
    std::vector<int> pivots(static_cast<std::size_t>(n));
    std::vector<double> seconds;
    for (auto _ : state) {
        state.PauseTiming();
        a = a0;
        std::fill(b.begin(), b.end(), 1.0);
        state.ResumeTiming();
        const int one = 1;
        int info = 0;
        const auto t0 = std::chrono::steady_clock::now();
        dgesv_(&n, &one, a.data(), &n, pivots.data(), b.data(), &n, &info);
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        benchmark::DoNotOptimize(info);
    }
    Rate(state, n);
    std::sort(seconds.begin(), seconds.end());
    const auto ours = EliminationSeconds().find({n, threads});
    if (ours != EliminationSeconds().end()) state.counters["vs_dgesv"] = ours->second / seconds[seconds.size() / 2];
}
BENCHMARK(BM_OpenBlasDgesv)
    ->ArgNames({"n", "threads"})
    ->ArgsProduct({{500, 1000, 2000}, {1, 2, 4, 8}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
#endif

void BM_LoadFileAtListCap(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("cap.sva"));
    ProjectFile::SaveProject(test::DistinctPointsSite(32767), path);
    double peak = 0, growth = 0;
    int boundMessages = 0, boundLines = 0;
    for (auto _ : state) {
        Project p;
        PeakSampler sampler;
        const ProjectFile::LoadReport report = ProjectFile::LoadProject(p, path);
        sampler.Stop();
        peak = std::max(peak, sampler.peak());
        growth = std::max(growth, sampler.peak() - sampler.start());
        boundMessages = boundLines = 0;
        for (const QString& message : report.messages)
            if (const qsizetype lines = message.count(QStringLiteral("32,767 data points; at most"))) {
                ++boundMessages;
                boundLines += static_cast<int>(lines);
            }
        state.counters["GW_samples"] = p.site.NumGWSamples;
    }
    state.counters["file_MB"] = static_cast<double>(QFileInfo(path).size()) / (1024.0 * 1024.0);
    state.counters["peak_MB"] = peak;
    state.counters["peak_growth_MB"] = growth;
    state.counters["bound_messages"] = boundMessages;
    state.counters["sets_named"] = boundLines;
    if (boundMessages != 1 || boundLines == 0)
        state.SkipWithError("the load did not name the sets over the bound once");
}
BENCHMARK(BM_LoadFileAtListCap)->Unit(benchmark::kMillisecond)->Iterations(2);

// Every fitted set of a recomputed site against the same set fitted alone by the single
// solve: the count of sets whose range or any weight differs in any bit.
template <class Set>
int Mismatches(const VbArray<Set>& sets, const VbArray<float> Set::*values)
{
    int mismatches = 0;
    for (int k = 1; k <= sets.UBound(); ++k) {
        const Set& set = sets[k];
        if (set.Count <= 2 || set.Count > Contour::kMaxFitPoints) continue;
        VbArray<float> weights(set.Count);
        float range = 0;
        ReferenceFit::FitWeights(set.Count, set.X, set.Y, set.*values, range, weights);
        if (std::memcmp(&range, &set.Range, sizeof range) != 0 || set.Weight.UBound() != set.Count ||
            std::memcmp(&weights[0], &set.Weight[0], sizeof(float) * (set.Count + 1u)) != 0)
            ++mismatches;
    }
    return mismatches;
}

void BM_FitsMatchSingleSolve(benchmark::State& state)
{
    int mismatches = 0, sets = 0;
    for (auto _ : state) {
        for (int site : {0, 1, 2, 1000, 2000}) {
            Project p;
            p.site = Site(site);
            Processing::RecomputeAfterLoad(p, quiet);
            mismatches += Mismatches(p.derived.GWContourData, &ContourDataSet::FitValue) +
                          Mismatches(p.derived.SoilContourData, &SoilContourDataSet::FitValue) +
                          Mismatches(p.derived.SoilGasContourData, &ContourDataSet::FlooredValue);
            sets += kGWParameters + kSoilParameters;
        }
    }
    state.counters["sets"] = sets;
    state.counters["mismatches"] = mismatches;
    if (mismatches != 0) state.SkipWithError("fits differ from the single solve");
}
BENCHMARK(BM_FitsMatchSingleSolve)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace strativa
