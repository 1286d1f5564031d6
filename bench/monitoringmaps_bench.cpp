// The two monitoring maps on the monitoring benchmarks' site (150 wells, 50 receptors),
// offscreen:
//  - MapOpen: StartUp of the window (the granular map re-runs the receptor evaluation and
//    the well flags; the non-granular map lists the receptors and masks the wells), then
//    Plot (the granular map of the protected groundwater source and benzene, the
//    non-granular map with every receptor ticked), until the picture is painted; unloading
//    the window is not counted;
//  - MapRedraw: Full Screen on the plotted map, until the picture is painted.
// Arg 0 the granular map, 1 the non-granular map. Counters: the wells and receptors drawn.
// A message shown (a failure) ends the case with an error.

#include "monitoringsite.h"
#include "printjobs.h"

#include "maps/monitoring/frmgranreceptormonitoringmap.h"
#include "maps/monitoring/frmnongranularmonitoringmap.h"
#include "model/project.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>

namespace strativa {
namespace {

void Settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// The window of the case opened and plotted.
MonitoringMapWindow& OpenPlotted(bool granular)
{
    if (granular) {
        FrmGranReceptorMonitoringMap& w = SingleInstance<FrmGranReceptorMonitoringMap>::Get();
        w.StartUp();
        w.CmdPlot_Click();
        Settle();
        return w;
    }
    FrmNonGranularMonitoringMap& w = SingleInstance<FrmNonGranularMonitoringMap>::Get();
    w.StartUp();
    w.CmdSelectAll_Click();
    w.CmdPlot_Click();
    Settle();
    return w;
}

void Unload(MonitoringMapWindow& w)
{
    w.Unload();
    Settle();
}

// The site as the current project, dialogs that count messages; false (the case ended in
// an error) when a message was shown.
class MapCase {
public:
    MapCase()
    {
        CurrentProject() = bench::MonitoringSite();
        InstallDialogs(&dialogs_);
    }
    ~MapCase() { InstallDialogs(nullptr); }
    bool Quiet(benchmark::State& state)
    {
        if (dialogs_.messages == 0) return true;
        state.SkipWithError(("unexpected message: " + dialogs_.last.toStdString()).c_str());
        return false;
    }
    static void Count(benchmark::State& state, const MonitoringMapWindow& w)
    {
        state.counters["wells"] = static_cast<double>(w.Plot().Wells.size());
        state.counters["receptors"] = static_cast<double>(w.Plot().Receptors.size());
    }

private:
    bench::CountingDialogs dialogs_;
};

void BM_MapOpen(benchmark::State& state)
{
    MapCase c;
    const bool granular = state.range(0) == 0;
    for (auto _ : state) {
        MonitoringMapWindow& w = OpenPlotted(granular);
        state.PauseTiming();
        const bool plotted = w.PlottedFlag() == 1 && !w.Plot().Wells.empty();
        if (plotted) MapCase::Count(state, w);
        Unload(w);
        state.ResumeTiming();
        if (!c.Quiet(state)) break;
        if (!plotted) {
            state.SkipWithError("the map was not plotted");
            break;
        }
    }
}
BENCHMARK(BM_MapOpen)->ArgName("nongranular")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_MapRedraw(benchmark::State& state)
{
    MapCase c;
    MonitoringMapWindow& w = OpenPlotted(state.range(0) == 0);
    auto* fullScreen = w.findChild<QPushButton*>(QStringLiteral("CmdFullScreen"));
    for (auto _ : state) {
        fullScreen->click();
        QApplication::processEvents();
        if (!c.Quiet(state)) break;
    }
    MapCase::Count(state, w);
    Unload(w);
}
BENCHMARK(BM_MapRedraw)->ArgName("nongranular")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace strativa
