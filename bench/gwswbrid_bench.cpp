// The groundwater to plastic water line and surface water receptor-identification map at
// work, offscreen, on a site of 150 monitoring wells on a jittered 15 x 10 grid over
// 1,500 x 1,000 ft, sampled in two rounds, with a petroleum plume in which all six chemicals
// of the map pass the plastic water line levels; twelve plastic water lines and twelve ponds
// cross the field, and the soil sources of four chemicals lie at the tank pit.
//  - Plot: a granular Plot for plastic water lines, the range typed over the whole field at
//    10 ft (150 x 100 intervals), until the picture is painted; every chemical is traced at
//    its level; counters: the grid's nodes, the lines traced and their vertices, the zones;
//  - Redraw: Full Screen after a Plot (Arg 1 granular, plastic water lines: the contours with
//    their circles and the well zones; Arg 0 non-granular, ponds: the well and soil-source
//    zones), until the picture is painted.
// Message boxes are answered by a stand-in installed by main(); a message ends the case.

#include "maps/receptorid/gwswbridwindow.h"
#include "model/project.h"
#include "model/reset.h"
#include "platform/dialogs.h"
#include "processing/deriveddata.h"
#include "processing/pipeline.h"
#include "processing/samplesites.h"
#include "shell/frmmain.h"
#include "shell/mainglobal.h"
#include "windowbench.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <cmath>
#include <random>
#include <vector>

namespace strativa {
namespace {

using bench::TheDialogs;

// Benzene in ug/L: a plume of 20,000 at the tank pit (500, 450) stretched east.
double Plume(double x, double y)
{
    const double dx = (x - 500) / 260, dy = (y - 450) / 140;
    return 20000.0 * std::exp(-(dx * dx + dy * dy));
}

QString Lab(double v)
{
    return v < 1 ? QStringLiteral("<1") : QString::number(v, 'f', 0);
}

SiteData BenchSite(bool granular)
{
    Project p;
    ResetProjectData(p);
    SiteData s = p.site;
    std::mt19937 random(31u);
    std::uniform_real_distribution<float> jitter(-30.0f, 30.0f);
    std::vector<GWSample> samples;
    for (int round = 0; round < 2; ++round) {
        std::mt19937 place(7u);
        std::uniform_real_distribution<float> offset(-30.0f, 30.0f);
        for (int i = 0; i < 15; ++i)
            for (int j = 0; j < 10; ++j) {
                const float x = 50.0f + 100.0f * i + offset(place), y = 50.0f + 100.0f * j + offset(place);
                const double b = Plume(x, y) * (round == 0 ? 1.0 : 0.9) * (0.9 + 0.2 * (jitter(random) + 30) / 60);
                samples.push_back(test::WaterAt(
                    QStringLiteral("MW-%1").arg(i * 10 + j + 1), test::Day(2022, 3 + 6 * round, 1), x, y,
                    {Lab(b), Lab(1.4 * b), Lab(0.5 * b), Lab(5 * b), Lab(8 * b), Lab(4 * b), Lab(0.05 * b)}));
            }
    }
    test::SetGWSamples(s, samples);
    s.NumPWLReceptors = 12;
    s.PWLReceptorList.Redim(12);
    s.NumSWBGUPLReceptors = 12;
    s.SWBGUPLReceptors.Redim(12);
    for (int i = 1; i <= 12; ++i) {
        ReceptorRecord& line = s.PWLReceptorList[i];
        line.ShortLabel = QStringLiteral("PWL-%1").arg(i);
        line.X1 = 0;
        line.X2 = 1500;
        line.Y1 = line.Y2 = 80.0f * i;
        SWBReceptorRecord& pond = s.SWBGUPLReceptors[i];
        pond.ShortLabel = QStringLiteral("P-%1").arg(i);
        pond.X1 = pond.X2 = 120.0f * i;
        pond.Y1 = 0;
        pond.Y2 = 1000;
    }
    s.BedrockGranular = granular ? 1 : 0;
    s.GeneralOptions.OptBedrockCategory = granular ? 1 : 0;
    return s;
}

void LoadSite(bool granular)
{
    Project& p = CurrentProject();
    p.site = BenchSite(granular);
    Processing::RecomputeAfterLoad(p);
    // Soil sources at the tank pit above the leaching defaults.
    for (int c = 1; c <= 5; ++c)
        p.derived.SoilMaxima[c] = {1, 1, 500, 450, QStringLiteral("5000"), 5000, QString(), 0, QString()};
}

bool NoMessage(benchmark::State& state)
{
    std::vector<QString>& texts = TheDialogs().texts;
    if (texts.empty()) return true;
    state.SkipWithError(("unexpected message: " + texts.front().toStdString()).c_str());
    texts.clear();
    return false;
}

// The window open on the site with the whole field typed as range at 10 ft and type k chosen.
GWtoPWLSWBReceptID& OpenOn(bool granular, int k)
{
    LoadSite(granular);
    TheDialogs().texts.clear();
    GWtoPWLSWBReceptID& w = SingleInstance<GWtoPWLSWBReceptID>::Get();
    w.StartUp();
    const char* names[] = {"Text2_0", "Text2_1", "Text2_2", "Text2_3", "Text2_5", "Text2_7"};
    const char* texts[] = {"0", "1500", "0", "1000", "10", "10"};
    for (int i = 0; i < 6; ++i)
        w.findChild<QLineEdit*>(QString::fromLatin1(names[i]))->setText(QString::fromLatin1(texts[i]));
    auto* list = w.findChild<QComboBox*>(QStringLiteral("CmbReceptor"));
    list->setCurrentIndex(k - 1);
    w.CmbReceptor_Click();
    QApplication::processEvents();
    return w;
}

void Unload()
{
    if (GWtoPWLSWBReceptID* w = SingleInstance<GWtoPWLSWBReceptID>::Loaded()) w->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

int Zones(const GWSWBPlot& plot)
{
    int n = 0;
    for (int c = 1; c <= GWtoPWLSWB::kMapChems; ++c)
        n += plot.ExceedingWells[c].PointIndex.UBound() + plot.SoilSourceZones[c];
    return n;
}

void BM_Plot(benchmark::State& state)
{
    GWtoPWLSWBReceptID& w = OpenOn(true, 1);
    for (auto _ : state) {
        w.cmdcontinue_Click();
        QApplication::processEvents();
        if (!NoMessage(state)) break;
        if (w.GetPlotDone() != 1 || w.Plot().Plumes.NumPlumes != 6) {
            state.SkipWithError("the Plot did not trace the six chemicals");
            break;
        }
        state.PauseTiming();
        w.cmdOkayBack_Click();
        state.ResumeTiming();
    }
    const ReceptorPlumes& plumes = w.Plot().Plumes;
    double lines = 0, vertices = 0;
    for (int n = 1; n <= plumes.NumPlumes; ++n) {
        lines += plumes.PlumeLevels[n].NumLines;
        for (int l = 1; l <= plumes.PlumeLevels[n].NumLines; ++l)
            vertices += plumes.PlumeLevels[n].Lines[l].NumPoints;
    }
    state.counters["nodes"] = static_cast<double>(plumes.PlumeGrid.X.UBound()) * plumes.PlumeGrid.Y.UBound();
    state.counters["lines"] = lines;
    state.counters["vertices"] = vertices;
    state.counters["zones"] = Zones(w.Plot());
    Unload();
}
BENCHMARK(BM_Plot)->Unit(benchmark::kMillisecond);

void BM_Redraw(benchmark::State& state)
{
    const bool granular = state.range(0) == 1;
    GWtoPWLSWBReceptID& w = OpenOn(granular, granular ? 1 : 9);
    w.cmdcontinue_Click();
    QApplication::processEvents();
    if (NoMessage(state)) {
        for (auto _ : state) {
            w.cmdFulScrn_Click();
            QApplication::processEvents();
        }
    }
    state.counters["zones"] = Zones(w.Plot());
    state.counters["plumes"] = w.Plot().Plumes.NumPlumes;
    Unload();
}
BENCHMARK(BM_Redraw)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace strativa
