// The monitoring-well print run of the receptor details window's print menu with every
// receptor and chemical marked: 150 monitoring wells sampled in 8 rounds half a year apart
// (a plume above the protected groundwater source's levels near the middle) and 50
// receptors of every granular kind, each with three T wells and two G/Sentry wells chosen
// for every chemical; the protected groundwater source has its E wells as well. The
// evaluation and the well flags run once before timing, as the details window and its
// print menu run them when they open.
//
// Timed: the run laid out with the printer's own fonts (pdf:0), and laid out and written to
// a PDF (pdf:1), as Send To Printer does. Target: the whole run, PDF included, under 2 s
// (target_ms). Counters: the wells, the receptors entered (the receptor table also holds the
// protected groundwater source), the blocks (every table element by every chemical column),
// pages and pages per second.

#include "monitoringsite.h"
#include "printjobs.h"

#include "evaluation/evalsites.h"
#include "evaluation/gwireceptors.h"
#include "plans/tgwellspage.h"
#include "processing/pipeline.h"
#include "processing/samplesites.h"
#include "processing/wellflags.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace strativa {
namespace {

using test::AppendTo;

constexpr int kWells = 150, kRounds = 8, kReceptors = 50, kChemColumns = NumChemicals - 1;

QString Conc(double v)
{
    return v < 1.0 ? QStringLiteral("<1") : QString::number(v, 'f', v < 100 ? 1 : 0);
}

// 150 wells on a 15 x 10 grid 40 ft apart, the plume falling off from its middle and a
// little lower every round.
void AddSamples(SiteData& s)
{
    const double first = test::Day(2015, 1, 1);
    std::vector<GWSample> water;
    for (int round = 0; round < kRounds; ++round)
        for (int well = 0; well < kWells; ++well) {
            const float x = static_cast<float>(well % 15 - 7) * 40, y = static_cast<float>(well / 15 - 5) * 40;
            const double peak = 2000.0 * std::exp(-std::hypot(x, y) / 150.0) * (1.0 - 0.03 * round);
            QStringList concs;
            for (int c = 1; c <= NumChemicals; ++c)
                concs << Conc(peak * c);
            water.push_back(test::WaterAt(QStringLiteral("MW-%1").arg(well + 1), first + 182 * round, x, y, concs));
        }
    test::SetGWSamples(s, water);
}

}  // namespace

const Project& bench::MonitoringSite()
{
    static const Project site = [] {
        Project p;
        AddSamples(p.site);
        test::AddReceptorRing(p.site, kReceptors, 700, 0.125f);
        Processing::RecomputeAfterLoad(p, [](const QString&) {});
        // Three T and two G/Sentry wells for every receptor and chemical, as the selection
        // window stores them.
        GWIngestion::BuildGWIReceptorTable(p);
        VbArray<GWIReceptorRecord>& table = p.results.GWIReceptorTable;
        for (int r = 1; r <= table.UBound(); ++r)
            for (int c = 1; c <= NumChemicals; ++c)
                for (int k = 0; k < 3; ++k) {
                    table[r].TWellFlags(1 + (r * 13 + k * 41) % kWells, c) = 1;
                    if (k < 2) table[r].GWellFlags(1 + (r * 29 + k * 53 + 7) % kWells, c) = 1;
                }
        GWIngestion::StoreReceptorWellPairs(p);
        GWIngestion::EvaluateGWIReceptors(p);
        return p;
    }();
    return site;
}

namespace {

using bench::MonitoringSite;

// Every receptor and chemical marked, as the print menu's grid holds them.
void MarkAll(GridText& marks, int receptors)
{
    marks.SetRows(receptors + 1);
    marks.SetCols(kChemColumns + 1);
    for (int r = 1; r <= receptors; ++r)
        for (int c = 1; c <= kChemColumns; ++c)
            marks.SetTextMatrix(r, c, QStringLiteral("YES"));
}

void BM_MonitoringWellPrintRun(benchmark::State& state)
{
    const Project& p = MonitoringSite();
    VbArray<std::int32_t> flags;
    GWTransSim::FlagReceptorWells(p, flags);
    const int receptors = p.results.GWIReceptorTable.UBound();
    GridText marks;
    MarkAll(marks, receptors);
    bench::CountingDialogs dialogs;
    InstallDialogs(&dialogs);
    bench::TimePrint(state, [&](PrintJob& job) { TGWellsPage::SendToPrinter(job, p, marks, flags); });
    InstallDialogs(nullptr);
    if (dialogs.messages > 0) state.SkipWithError(dialogs.last.toStdString().c_str());
    state.counters["wells"] = p.derived.NumMWPoints;
    state.counters["receptors"] = receptors - 1;
    state.counters["blocks"] = receptors * kChemColumns;
    state.counters["target_ms"] = 2000;
}

BENCHMARK(BM_MonitoringWellPrintRun)->ArgName("pdf")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace strativa
