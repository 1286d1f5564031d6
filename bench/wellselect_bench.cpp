// The monitoring-well selection window at the bound of the project file's lists, offscreen:
// a site of as many monitoring wells as a project keeps (32,767, each sampled once, 20 ft
// apart) and one plastic water line, and a site of 5,000 for the growth between them.
//  - Open: StartUp (the receptor table, the well grid's set-up, a label for every well),
//    until the window is painted;
//  - SelectionStart: a T-well selection started for the line (the well grid loaded for
//    its levels, every label coloured, the map drawn with every well and its label), until
//    the picture is painted;
//  - SelectionDone: that selection ended by its OK/Back (every label black and disabled),
//    until the picture is painted.
// Counters: the wells, and the labels the drawing showed. A message ends the case with an
// error; so does a map drawn without a label at every well.

#include "evaluation/evalsites.h"
#include "maps/wellselect/frmpgwsmwselect.h"
#include "maps/wellselect/welllabellayer.h"
#include "model/project.h"
#include "platform/picturebox.h"
#include "processing/deriveddata.h"
#include "processing/pipeline.h"
#include "processing/roundsites.h"
#include "processing/samplesites.h"
#include "windowbench.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <map>

namespace strativa {
namespace {

using bench::TheDialogs;

const SiteData& WellSite(int wells)
{
    static std::map<int, SiteData> sites;
    auto it = sites.find(wells);
    if (it != sites.end()) return it->second;
    SiteData s = test::DistinctPointsSite(wells);
    s.GeneralOptions.OptBedrockCategory = 1;
    test::AppendTo(s.NumPWLReceptors, s.PWLReceptorList,
                   test::LineReceptor(QStringLiteral("PWL-1"), -50, -40, 1300, 900));
    return sites.emplace(wells, std::move(s)).first->second;
}

void Settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// The window on the site, opened, the line chosen; nullptr after a message.
class SelectCase {
public:
    explicit SelectCase(benchmark::State& state) : state_(state)
    {
        Project& p = CurrentProject();
        p.site = WellSite(static_cast<int>(state.range(0)));
        Processing::RecomputeAfterLoad(p);
        TheDialogs().texts.clear();
    }
    ~SelectCase()
    {
        if (window_ != nullptr) window_->Unload();
        Settle();
    }
    FrmPGWSMWSelect* Open()
    {
        window_ = new FrmPGWSMWSelect;
        window_->StartUp();
        window_->repaint();
        Settle();
        auto* receptors = window_->findChild<QComboBox*>(QStringLiteral("CmboReceptor"));
        receptors->setCurrentIndex(receptors->count() - 1);
        return window_;
    }
    QPushButton* Button(const char* name) const { return window_->findChild<QPushButton*>(QString::fromLatin1(name)); }
    // False (the case ended in an error) after a message or a drawing that left a well unlabelled.
    bool Fine()
    {
        if (!TheDialogs().texts.empty()) {
            state_.SkipWithError(TheDialogs().texts.front().toStdString().c_str());
            return false;
        }
        const WellLabelLayer& labels = window_->WellLabels();
        int shown = 0;
        for (int i = 1; i <= labels.Count(); ++i)
            shown += labels.IsShown(i) ? 1 : 0;
        state_.counters["wells"] = CurrentProject().derived.NumMWPoints;
        state_.counters["labels_shown"] = shown;
        if (window_->MapPlotted() == 1 && shown != CurrentProject().derived.NumMWPoints) {
            state_.SkipWithError("a well was drawn without its label");
            return false;
        }
        return true;
    }

private:
    benchmark::State& state_;
    FrmPGWSMWSelect* window_ = nullptr;
};

void BM_Open(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        SelectCase c(state);
        state.ResumeTiming();
        c.Open();
        state.PauseTiming();
        const bool fine = c.Fine();
        state.ResumeTiming();
        if (!fine) break;
    }
}
BENCHMARK(BM_Open)->ArgName("wells")->Arg(5000)->Arg(32767)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SelectionStart(benchmark::State& state)
{
    SelectCase c(state);
    FrmPGWSMWSelect* w = c.Open();
    QPushButton* start = c.Button("CmdSelectTWells");
    QPushButton* done = c.Button("CmdWellSelectDone");
    for (auto _ : state) {
        start->click();
        w->Picture().repaint();
        state.PauseTiming();
        const bool fine = c.Fine();
        done->click();
        Settle();
        state.ResumeTiming();
        if (!fine) break;
    }
}
BENCHMARK(BM_SelectionStart)->ArgName("wells")->Arg(5000)->Arg(32767)->Unit(benchmark::kMillisecond);

void BM_SelectionDone(benchmark::State& state)
{
    SelectCase c(state);
    FrmPGWSMWSelect* w = c.Open();
    QPushButton* start = c.Button("CmdSelectTWells");
    QPushButton* done = c.Button("CmdWellSelectDone");
    for (auto _ : state) {
        state.PauseTiming();
        start->click();
        w->Picture().repaint();
        const bool fine = c.Fine();
        state.ResumeTiming();
        if (!fine) break;
        done->click();
        w->Picture().repaint();
    }
}
BENCHMARK(BM_SelectionDone)->ArgName("wells")->Arg(5000)->Arg(32767)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace strativa
