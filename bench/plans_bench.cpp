// The monitoring plans on a large plan site: 400 monitoring wells sampled in 25 rounds
// (10,000 samples) with a plume above the protected groundwater source's levels near its
// middle, and 200 receptors spread over every kind (drinking, non-drinking and public water
// supply wells, plastic water lines and the eight surface water classes), each with a T and
// a G/Sentry well chosen for every chemical; the water supply wells sampled in four rounds
// each; every third well marked not monitored and every fifth not used for the risk
// classification; a soil gas plan of long comments and 300 summary rows. The derived data
// are computed once before timing.
//
// Timed: the granular build as its callers run it (the evaluation first), the evaluation
// and the well flags alone (the evaluation's share), the build from the evaluated project
// alone, the rows of all seven columns and page 22 of every column; the non-granular masks
// alone and the non-granular rows that read them; pages 21, 22 (non-granular) and 23 laid
// out on the recording surface with fixed metrics (nothing is written to a file). The
// counters give the plans' sizes, the pages and the process's peak memory. A page that
// shows a message (its failure) ends its benchmark with an error.

#include "printjobs.h"

#include "evaluation/classcodes.h"
#include "evaluation/evalsites.h"
#include "evaluation/gwireceptors.h"
#include "plans/granplan.h"
#include "plans/granplanrows.h"
#include "plans/nongranplanpage.h"
#include "plans/nongranplanrows.h"
#include "plans/prtgrangwmonplan.h"
#include "plans/soilgasplanpage.h"
#include "plans/wssplanpage.h"
#include "platform/dialogs.h"
#include "processing/pipeline.h"
#include "processing/samplesites.h"
#include "processing/wellflags.h"
#include "support/fixedmetrics.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QStringList>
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
    test::AddReceptorRing(s, kReceptors, 600, 0.031f);
}

// Four rounds of water samples at every drinking, non-drinking and public water supply
// well, low enough to stay below the levels.
void AddWaterSupplySamples(SiteData& s)
{
    const double first = test::Day(2001, 1, 1);
    std::vector<GWSample> water;
    const std::pair<std::int16_t*, VbArray<ReceptorRecord>*> lists[] = {{&s.NumDWWReceptors, &s.DWWReceptors},
                                                                        {&s.NumNDWWReceptors, &s.NDWWReceptors},
                                                                        {&s.NumPWSWReceptors, &s.PWSWReceptors}};
    for (const auto& [count, list] : lists)
        for (int r = 1; r <= *count; ++r)
            for (int round = 0; round < 4; ++round) {
                const ReceptorRecord& well = (*list)[r];
                water.push_back(test::WaterAt(well.ShortLabel, first + 182 * round, well.X1, well.Y1,
                                              {QStringLiteral("0.2"), QStringLiteral("<1")}));
            }
    test::SetWSSSamples(s, water);
}

// The non-granular marks as the plan window stores them: the locations of every third
// well (not monitored) and every fifth (not for the risk classification) of the 40 ft
// grid, 3 ft off the well so the masks' distance test does the matching.
void AddNonGranularMarks(SiteData& s)
{
    auto marks = [](int every) {
        VbArray<XYPoint> points;
        for (int well = 0; well < kWells; well += every) {
            const int next = points.UBound() + 1;
            points.RedimPreserve(next);
            points[next] =
                XYPoint{static_cast<float>(well % 20 - 10) * 40 + 3, static_cast<float>(well / 20 - 10) * 40};
        }
        return points;
    };
    s.NonGranNotMonitoredXY = marks(3);
    s.NonGranNotRiskClassXY = marks(5);
    QStringList why;
    for (int i = 0; i < 12; ++i)
        why << QStringLiteral(
                   "Wells of row %1 stand under the canopy and are sampled with the row's other wells "
                   "in alternate years; the row's upgradient well stays in the annual round.")
                   .arg(i + 1);
    s.NonGranMonPlanJustification = why.join(QStringLiteral("\r\n\r\n"));
}

// A soil gas plan of 150 comment paragraphs (two to three lines each, several pages) and
// 300 summary rows.
void AddSoilGasPlan(SiteData& s)
{
    QStringList comments;
    for (int i = 1; i <= 150; ++i)
        comments << QStringLiteral(
                        "Probe SG-%1 is sampled in the heating season and again in late summer; a reading "
                        "above the screening level adds a sub-slab probe beside it and moves the probe to "
                        "monthly sampling until two readings fall below the level.")
                        .arg(i);
    s.SoilGasMPJustificationText = comments.join(QStringLiteral("\r\n"));
    constexpr int kRows = 300;
    s.SoilGasMPSumRows.Redim(kRows);
    for (int i = 1; i <= kRows; ++i) {
        SoilGasMPRow& row = s.SoilGasMPSumRows[i];
        row.Location = QStringLiteral("SG-%1").arg(i);
        row.Receptor = QStringLiteral("Building %1, basement").arg(1 + i / 10);
        row.Frequency = i % 4 == 0 ? QStringLiteral("Monthly") : QStringLiteral("Quarterly");
    }
}

const Project& PlanSite()
{
    static const Project site = [] {
        Project p;
        AddSamples(p.site);
        AddReceptors(p.site);
        AddWaterSupplySamples(p.site);
        AddNonGranularMarks(p.site);
        AddSoilGasPlan(p.site);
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

// The two masks of the non-granular plan, as its rows read them.
void BM_NonGranMasks(benchmark::State& state)
{
    const Project& p = PlanSite();
    VbArray<std::int32_t> monitored, forRiskClass;
    for (auto _ : state) {
        GridTools::MaskNotMonitorLocations(p, monitored);
        GridTools::MaskNotRiskClassMonitorLocations(p, forRiskClass);
        benchmark::DoNotOptimize(monitored);
        benchmark::DoNotOptimize(forRiskClass);
    }
    int notMonitored = 0, notForRiskClass = 0;
    for (int w = 1; w <= monitored.UBound(); ++w) {
        notMonitored += monitored[w] == 0 ? 1 : 0;
        notForRiskClass += forRiskClass[w] == 0 ? 1 : 0;
    }
    state.counters["wells"] = monitored.UBound();
    state.counters["not_monitored"] = notMonitored;
    state.counters["not_risk_class"] = notForRiskClass;
}

// The non-granular plan's rows: both masks and the well texts.
void BM_NonGranPlanRows(benchmark::State& state)
{
    const Project& p = PlanSite();
    int rows = 0;
    for (auto _ : state) {
        const VbArray<NonGranPlan::WellPlanRow> planRows = NonGranPlan::WellPlanRows(p);
        rows = planRows.UBound();
        benchmark::DoNotOptimize(planRows);
    }
    state.counters["rows"] = rows;
}

// Lays a page out on a new recording job each time; the counter gives its pages.
template <typename PrintPage>
void TimePage(benchmark::State& state, PrintPage print)
{
    test::FixedMetrics metrics;
    bench::CountingDialogs dialogs;
    InstallDialogs(&dialogs);
    std::size_t pages = 0;
    for (auto _ : state) {
        RecordingJob job(11520, 15120, metrics);
        print(job);
        pages = job.Jobs().empty() ? 0 : job.Jobs()[0].size();
    }
    InstallDialogs(nullptr);
    if (dialogs.messages > 0) state.SkipWithError(dialogs.last.toStdString().c_str());
    state.counters["pages"] = static_cast<double>(pages);
}

void BM_SoilGasPlanPage(benchmark::State& state)
{
    const Project& p = PlanSite();
    TimePage(state, [&p](RecordingJob& job) { PrtSoilGasMonPlanSum::PrintSoilGasMonPlan(job, p.site); });
}

void BM_NonGranPlanPage(benchmark::State& state)
{
    const Project& p = PlanSite();
    TimePage(state, [&p](RecordingJob& job) { PrtNonGranGWMonPlan::PrtNonGranGWMonPlan(job, p); });
}

// Page 23 regroups the water supply wells' sampling points and builds their risk table
// before it prints, as a print run does.
void BM_WSSPlanPage(benchmark::State& state)
{
    Project p = PlanSite();
    int reported = 0;
    TimePage(state, [&p, &reported](RecordingJob& job) {
        PrtWSSGWMonitoringPlan::PrintWSSMonitoringPlan(job, p, [&reported](const QString&) { ++reported; });
    });
    if (reported > 0) state.SkipWithError("the water supply wells' regrouping reported a message");
    state.counters["receptors"] = p.site.NumDWWReceptors + p.site.NumNDWWReceptors + p.site.NumPWSWReceptors;
    state.counters["wss_points"] = p.derived.NumWSSPoints;
}

BENCHMARK(BM_GranPlanBuildWithEvaluation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GranPlanEvaluationAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GranPlanBuildFromEvaluation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GranPlanRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GranPlanPages)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NonGranMasks)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NonGranPlanRows)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SoilGasPlanPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NonGranPlanPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WSSPlanPage)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace strativa
