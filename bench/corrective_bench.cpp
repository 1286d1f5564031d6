// The monitoring-well selection window and the soil leaching corrective-action map at work,
// offscreen:
//  - SelectionStart: on a site of 150 monitoring wells (four rounds, every chemical
//    reported) with 50 granular receptors (20 drinking water wells, 15 plastic water lines,
//    15 surface water bodies), a T-well selection started for a line receptor: the grid
//    loaded for its levels, the labels coloured, the full-screen range and the map drawn,
//    until the picture is painted; counter draw_s, the redraw of the map alone.
//  - CorrectivePlot: on a site of 500 soil sampling locations with all seven chemicals
//    reported, Plot on a grid of 200 x 200 intervals: every chemical interpolated and traced
//    at its leaching default (or listed), and the map drawn, until the picture is painted;
//    counter draw_s, the redraw alone, and the lines traced.
// Message boxes are answered by a stand-in installed by main(); a message that a case does
// not expect ends the case with an error.

#include "evaluation/evalsites.h"
#include "maps/corrective/frmslcorrectiveactionmap.h"
#include "maps/wellselect/frmpgwsmwselect.h"
#include "model/project.h"
#include "platform/dialogs.h"
#include "platform/picturebox.h"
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
#include <QPushButton>
#include <chrono>
#include <cmath>
#include <random>
#include <vector>

namespace strativa {
namespace {

using bench::Stopwatch;
using bench::TheDialogs;

// A plume at (x, y) that peaks at 1 at the source (400, 450) and fades east over some 400 ft.
double Plume(double x, double y)
{
    const double dx = x - 400, dy = y - 450;
    const double along = dx * 0.97 + dy * 0.25, across = -dx * 0.25 + dy * 0.97;
    const double spread = 60.0 + 0.25 * std::max(0.0, along);
    return std::exp(-std::fabs(along) / 400.0 - across * across / (2 * spread * spread));
}

QString LabText(double value)
{
    if (value < 0.01) return QStringLiteral("<0.01");
    return QString::number(value, 'g', 3);
}

// Points at least `gap` ft apart over 1,000 x 1,000 ft, by a fixed random sequence.
std::vector<std::pair<float, float>> Places(int count, float gap, unsigned seed)
{
    std::mt19937 random(seed);
    auto uniform = [&random] { return static_cast<double>(random()) / 4294967296.0; };
    std::vector<std::pair<float, float>> places;
    while (static_cast<int>(places.size()) < count) {
        const float x = std::round(static_cast<float>(1000.0 * uniform()) * 10.0f) / 10.0f;
        const float y = std::round(static_cast<float>(1000.0 * uniform()) * 10.0f) / 10.0f;
        bool clear = true;
        for (const auto& [px, py] : places)
            clear = clear && std::hypot(px - x, py - y) >= gap;
        if (clear) places.emplace_back(x, y);
    }
    return places;
}

const SiteData& WellSite()
{
    static const SiteData site = [] {
        Project p;
        ResetProjectData(p);
        SiteData s = p.site;
        s.GeneralOptions.OptBedrockCategory = 1;
        const auto places = Places(150, 25, 20240611u);
        std::vector<GWSample> samples;
        for (int r = 0; r < 4; ++r)
            for (std::size_t w = 0; w < places.size(); ++w) {
                const auto [x, y] = places[w];
                const double b = 9000 * Plume(x, y) * std::pow(0.9, r);
                samples.push_back(test::WaterAt(QStringLiteral("MW-%1").arg(w + 1), test::Day(2021, 1, 12) + 91 * r, x,
                                                y,
                                                {LabText(b), LabText(1.4 * b), LabText(0.25 * b), LabText(0.9 * b),
                                                 LabText(8 * b), LabText(0.5 * b), LabText(0.05 * b)}));
            }
        test::SetGWSamples(s, samples);
        for (int i = 0; i < 20; ++i)
            test::AppendTo(s.NumDWWReceptors, s.DWWReceptors,
                           test::WellReceptor(QStringLiteral("DW-%1").arg(i + 1), 1100 + 10 * i, 50 * i));
        for (int i = 0; i < 15; ++i)
            test::AppendTo(s.NumPWLReceptors, s.PWLReceptorList,
                           test::LineReceptor(QStringLiteral("PWL-%1").arg(i + 1), -50, 60 * i, 1050, 60 * i + 30));
        for (int i = 0; i < 15; ++i)
            test::AppendTo(s.NumSWBDUCReceptors, s.SWBDUCReceptors,
                           test::SurfaceWater(QStringLiteral("C-%1").arg(i + 1), 70 * i, 1100, 70 * i + 50, 1150));
        return s;
    }();
    return site;
}

const SiteData& SoilSite()
{
    static const SiteData site = [] {
        Project p;
        ResetProjectData(p);
        SiteData s = p.site;
        const auto places = Places(500, 12, 20241213u);
        const double peaks[7] = {60, 900, 400, 500, 30000, 9000, 80};
        std::vector<SoilSample> samples;
        for (std::size_t i = 0; i < places.size(); ++i) {
            const auto [x, y] = places[i];
            const double f = Plume(x, y);
            QStringList concs;
            for (double peak : peaks)
                concs.append(LabText(peak * f));
            samples.push_back(test::SoilAt(QStringLiteral("B-%1").arg(i + 1), test::Day(2022, 5, 3), x, y, concs));
        }
        test::SetSoilSamples(s, samples);
        return s;
    }();
    return site;
}

void Load(const SiteData& site)
{
    Project& p = CurrentProject();
    p.site = site;
    Processing::RecomputeAfterLoad(p);
}

class TimedSelect : public FrmPGWSMWSelect {
public:
    double drawSeconds = 0;

protected:
    void Scaling_PlotOnScreen(std::int16_t mode) override
    {
        Stopwatch watch(drawSeconds);
        FrmPGWSMWSelect::Scaling_PlotOnScreen(mode);
    }
};

void BM_SelectionStart(benchmark::State& state)
{
    Load(WellSite());
    auto* w = new TimedSelect;
    w->StartUp();
    QApplication::processEvents();
    auto* receptors = w->findChild<QComboBox*>(QStringLiteral("CmboReceptor"));
    receptors->setCurrentIndex(receptors->count() - 20);  // a plastic water line
    auto* start = w->findChild<QPushButton*>(QStringLiteral("CmdSelectTWells"));
    auto* done = w->findChild<QPushButton*>(QStringLiteral("CmdWellSelectDone"));
    double draw = 0;
    for (auto _ : state) {
        start->click();
        w->Picture().repaint();
        state.PauseTiming();
        done->click();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    draw = w->drawSeconds;
    state.counters["draw_s"] = benchmark::Counter(draw, benchmark::Counter::kAvgIterations);
    if (!TheDialogs().texts.empty()) state.SkipWithError(TheDialogs().texts.front().toStdString().c_str());
    w->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_SelectionStart)->Unit(benchmark::kMillisecond);

class TimedCorrective : public FrmSLCorrectiveActionMap {
public:
    double drawSeconds = 0;

protected:
    void Scaling_PlotOnScreen(std::int16_t mode) override
    {
        Stopwatch watch(drawSeconds);
        FrmSLCorrectiveActionMap::Scaling_PlotOnScreen(mode);
    }
};

void BM_CorrectivePlot(benchmark::State& state)
{
    Load(SoilSite());
    auto* w = new TimedCorrective;
    w->StartUp();
    QApplication::processEvents();
    const char* boxes[6][2] = {{"Text2_0", "0"},    {"Text2_1", "1000"}, {"Text2_2", "0"},
                               {"Text2_3", "1000"}, {"Text2_5", "5"},    {"Text2_7", "5"}};
    for (const auto& [name, text] : boxes)
        w->findChild<QLineEdit*>(QString::fromLatin1(name))->setText(QString::fromLatin1(text));
    auto* plot = w->findChild<QPushButton*>(QStringLiteral("cmdcontinue"));
    auto* back = w->findChild<QPushButton*>(QStringLiteral("cmdOkayBack"));
    for (auto _ : state) {
        plot->click();
        w->Picture().repaint();
        state.PauseTiming();
        back->click();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    int lines = 0;
    for (int n = 1; n <= w->Plot().NumPlumes; ++n)
        lines += w->Plot().PlumeLevels[n].NumLines;
    state.counters["draw_s"] = benchmark::Counter(w->drawSeconds, benchmark::Counter::kAvgIterations);
    state.counters["contoured"] = w->Plot().NumPlumes;
    state.counters["lines"] = lines;
    if (!TheDialogs().texts.empty()) state.SkipWithError(TheDialogs().texts.front().toStdString().c_str());
    w->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_CorrectivePlot)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace strativa
