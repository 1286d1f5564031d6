// The granular monitoring plan on a large plan site: 400 monitoring wells sampled in 25
// rounds (10,000 samples) with a plume above the protected groundwater source's levels
// near its middle, and 200 receptors spread over every kind (drinking, non-drinking and
// public water supply wells, plastic water lines and the eight surface water classes),
// each with a T and a G/Sentry well chosen for every chemical. The derived data are
// computed once before timing. Timed: the build as its callers run it (the evaluation
// first), the evaluation and the well flags alone (the evaluation's share), the build from
// the evaluated project alone, the rows of all seven columns, and page 22 of every column
// laid out on the recording surface. The counters give the plan's size and the process's
// peak memory.

#include "evaluation/classcodes.h"
#include "evaluation/evalsites.h"
#include "evaluation/gwireceptors.h"
#include "plans/granplan.h"
#include "plans/granplanrows.h"
#include "plans/prtgrangwmonplan.h"
#include "processing/pipeline.h"
#include "processing/samplesites.h"
#include "processing/wellflags.h"
#include "support/fixedmetrics.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cmath>

namespace strativa {
namespace {

using test::AppendTo;

constexpr int kWells = 400, kRounds = 25, kReceptors = 200;

double Plume(float x, float y, double peak)
{
    return peak * std::exp(-std::sqrt(double(x) * x + double(y) * y) / 250.0);
}

void AddSamples(SiteData& s)
{
    const double first = test::Day(2000, 1, 1);
    std::vector<GWSample> water;
    for (int i = 0; i < kWells * kRounds; ++i) {
        const int well = i % kWells;
        const float x = static_cast<float>(well % 20 - 10) * 40, y = static_cast<float>(well / 20 - 10) * 40;
        QStringList concs;
        for (int c = 1; c <= NumChemicals; ++c)
            concs << QString::number(Plume(x, y, 3000.0 * c) * (1.0 - 0.01 * (i / kWells)) + 0.1, 'f', 2);
        water.push_back(test::WaterAt(QStringLiteral("MW-%1").arg(well), first + 91 * (i / kWells), x, y, concs));
    }
    test::SetGWSamples(s, water);
}

// 200 receptors on a ring around the wells, every kind of the granular table.
void AddReceptors(SiteData& s)
{
    auto at = [](int i) { return std::pair<float, float>(600 * std::cos(i * 0.031f), 600 * std::sin(i * 0.031f)); };
    const std::pair<std::int16_t*, VbArray<SWBReceptorRecord>*> surface[] = {
        {&s.NumSWBDUBCWReceptors, &s.SWBDUBCWReceptors}, {&s.NumSWBDUBWWReceptors, &s.SWBDUBWWReceptors},
        {&s.NumSWBDUBLRReceptors, &s.SWBDUBLRReceptors}, {&s.NumSWBDUBLWReceptors, &s.SWBDUBLWReceptors},
        {&s.NumSWBDUCReceptors, &s.SWBDUCReceptors},     {&s.NumSWBDUSOLReceptors, &s.SWBDUSOLReceptors},
        {&s.NumSWBGUASWReceptors, &s.SWBGUASWReceptors}, {&s.NumSWBGUPLReceptors, &s.SWBGUPLReceptors}};
    for (int i = 0; i < kReceptors; ++i) {
        auto [x, y] = at(i);
        const QString label = QStringLiteral("R-%1").arg(i);
        switch (i % 12) {
            case 0:
                AppendTo(s.NumDWWReceptors, s.DWWReceptors, test::WellReceptor(label, x, y));
                break;
            case 1:
                AppendTo(s.NumNDWWReceptors, s.NDWWReceptors, test::WellReceptor(label, x, y));
                break;
            case 2:
                AppendTo(s.NumPWSWReceptors, s.PWSWReceptors, test::WellReceptor(label, x, y));
                break;
            case 3:
                AppendTo(s.NumPWLReceptors, s.PWLReceptorList, test::LineReceptor(label, x, y, x + 100, y));
                break;
            default:
                AppendTo(*surface[i % 12 - 4].first, *surface[i % 12 - 4].second,
                         test::SurfaceWater(label, x, y, x + 200, y + 20));
                break;
        }
    }
}

const Project& PlanSite()
{
    static const Project site = [] {
        Project p;
        AddSamples(p.site);
        AddReceptors(p.site);
        Processing::RecomputeAfterLoad(p, [](const QString&) {});
        // A T and a G/Sentry well for every receptor and chemical, as the selection window
        // stores them.
        GWIngestion::BuildGWIReceptorTable(p);
        VbArray<GWIReceptorRecord>& table = p.results.GWIReceptorTable;
        const int wells = p.derived.NumMWPoints;
        for (int r = 1; r <= table.UBound(); ++r)
            for (int c = 1; c <= NumChemicals; ++c) {
                table[r].TWellFlags(1 + (r * 13) % wells, c) = 1;
                table[r].GWellFlags(1 + (r * 29 + 7) % wells, c) = 1;
            }
        GWIngestion::StoreReceptorWellPairs(p);
        return p;
    }();
    return site;
}

std::int64_t PlanBytes(const GranPlan& plan)
{
    std::int64_t bytes = 0;
    for (int w = 0; w <= plan.UBound(1); ++w)
        for (int c = 0; c <= plan.UBound(2); ++c)
            bytes +=
                static_cast<std::int64_t>(sizeof(GranPlanCell) + plan(w, c).Entries.Held().capacity() *
                                                                     sizeof(std::pair<int, GranPlanReceptorEntry>));
    return bytes;
}

void PlanCounters(benchmark::State& state, const Project& p, const GranPlan& plan)
{
    std::int64_t held = 0;
    for (int w = 1; w <= plan.UBound(1); ++w)
        for (int c = 0; c <= plan.UBound(2); ++c)
            held += static_cast<std::int64_t>(plan(w, c).Entries.Held().size());
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["wells"] = p.derived.NumMWPoints;
    state.counters["receptors"] = p.results.GWIReceptorTable.UBound();
    state.counters["listed_wells"] = plan(0, 0).Used;
    state.counters["entries"] = static_cast<double>(held);
    state.counters["plan_KiB"] = static_cast<double>(PlanBytes(plan)) / 1024.0;
    state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_GranPlanBuildWithEvaluation(benchmark::State& state)
{
    Project p = PlanSite();
    GranPlan plan;
    for (auto _ : state) {
        ModGranGWMonPlan::BuildGranGWMonPlan(p, plan);
        benchmark::ClobberMemory();
    }
    PlanCounters(state, p, plan);
}

void BM_GranPlanEvaluationAlone(benchmark::State& state)
{
    Project p = PlanSite();
    for (auto _ : state) {
        GWIngestion::EvaluateGWIReceptors(p);
        VbArray<std::int32_t> flags;
        GWTransSim::FlagReceptorWells(p, flags);
        benchmark::DoNotOptimize(flags);
    }
}

void BM_GranPlanBuildFromEvaluation(benchmark::State& state)
{
    Project p = PlanSite();
    GWIngestion::EvaluateGWIReceptors(p);
    VbArray<std::int32_t> flags;
    GWTransSim::FlagReceptorWells(p, flags);
    GranPlan plan;
    for (auto _ : state) {
        ModGranGWMonPlan::BuildFromEvaluation(p.derived, p.results, flags, plan);
        benchmark::ClobberMemory();
    }
    PlanCounters(state, p, plan);
}

void BM_GranPlanRows(benchmark::State& state)
{
    Project p = PlanSite();
    GranPlan plan;
    ModGranGWMonPlan::BuildGranGWMonPlan(p, plan);
    int rows = 0;
    for (auto _ : state) {
        rows = 0;
        for (int c = 0; c <= kGranPlanLastColumn; ++c)
            rows += GranPlanRows(plan, c).UBound();
    }
    state.counters["rows"] = rows;
}

// Page 22 of all seven columns on the recording surface (the plan built as a print run
// builds it).
void BM_GranPlanPages(benchmark::State& state)
{
    Project p = PlanSite();
    test::FixedMetrics metrics;
    VbArray<std::int32_t> selection(kGranPlanLastColumn);
    for (int c = 0; c <= kGranPlanLastColumn; ++c)
        selection[c] = 1;
    std::size_t pages = 0;
    for (auto _ : state) {
        RecordingJob job(11520, 15120, metrics);
        PrtGranGWMonPlan::PrintGranGWMonPlan(job, p, selection);
        pages = job.Jobs().empty() ? 0 : job.Jobs()[0].size();
    }
    state.counters["pages"] = static_cast<double>(pages);
}

BENCHMARK(BM_GranPlanBuildWithEvaluation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GranPlanEvaluationAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GranPlanBuildFromEvaluation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GranPlanRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GranPlanPages)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace strativa
