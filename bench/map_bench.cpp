// The groundwater plume map at work, offscreen, on a consultant's site of 150 monitoring
// wells scattered over an irregular field around a petroleum plume, sampled in four rounds
// with every chemical reported:
//  - Open: StartUp of the window on the loaded site, until it is shown and the events its
//    showing left are handled (unloading it again is not counted);
//  - Plot: a level box ticked or cleared (ChkTL_2), then Plot, until the picture is
//    painted; counters: draw_s (the redraw of the picture alone), the grid's nodes, the
//    levels traced and their lines and vertices;
//  - Zoom: a box dragged over the middle of the full map with the picture's mouse events,
//    then Zoom, until the picture is painted (the full view is restored untimed);
//  - DXF: the export of a plot of benzene on a grid of 800 x 800 nodes traced at 14 levels:
//    the map's entities collected and the file written to a temporary folder; counters: the
//    polylines, their vertices and the file's bytes.
// Message boxes and the progress box are small stand-ins installed by main(); a message that
// a case does not expect ends the case with an error.

#include "contour/gridinterp.h"
#include "contour/gridrange.h"
#include "maps/common/dxfwriter.h"
#include "maps/plume/gwplumecontour.h"
#include "maps/plume/plumedxf.h"
#include "maps/plume/plumeplot.h"
#include "model/project.h"
#include "platform/dialogs.h"
#include "platform/picturebox.h"
#include "platform/progress.h"
#include "processing/deriveddata.h"
#include "processing/pipeline.h"
#include "processing/samplesites.h"
#include "shell/frmmain.h"
#include "shell/mainglobal.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <cmath>
#include <random>
#include <vector>

namespace strativa {
namespace {

constexpr int kWells = 150;
constexpr int kRounds = 4;

// Message boxes answered with OK, their texts kept.
class BenchDialogs : public Dialogs {
public:
    std::vector<QString> texts;

    MsgResult Message(const MessageRequest& request) override
    {
        texts.push_back(request.text);
        return MsgResult::OK;
    }
    std::optional<QString> OpenFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<QString> SaveFile(const FileDialogRequest&) override { return std::nullopt; }
    bool PrinterSetup(const PrinterSetupRequest&) override { return false; }
};

// A progress box that is never drawn, on the real clock.
class BenchProgress : public ProgressDisplay {
public:
    BenchProgress() { clock_.start(); }
    qint64 Milliseconds() override { return clock_.elapsed(); }
    void ShowStep(const QString&) override {}
    void Hide() override {}
    void KeepPainted() override {}

private:
    QElapsedTimer clock_;
};

BenchDialogs& TheDialogs()
{
    static BenchDialogs dialogs;
    return dialogs;
}

// Benzene in ug/L at (x, y): the source at (420, 460), the plume carried east-north-east,
// spreading as it goes and fading over about 500 ft; the up-gradient side falls off within
// a few tens of feet.
double Benzene(double x, double y)
{
    constexpr double kSourceX = 420, kSourceY = 460, kAngle = 0.25;
    const double dx = x - kSourceX, dy = y - kSourceY;
    const double along = dx * std::cos(kAngle) + dy * std::sin(kAngle);
    const double across = -dx * std::sin(kAngle) + dy * std::cos(kAngle);
    if (along < 0) return 16000.0 * std::exp(-along * along / (2 * 45.0 * 45.0) - across * across / (2 * 45.0 * 45.0));
    const double spread = 45.0 + 0.22 * along;
    return 16000.0 * std::exp(-along / 500.0 - across * across / (2 * spread * spread));
}

// A concentration as the lab reports it: whole numbers from 10 on, one decimal below, and
// below 1 not detected.
QString LabText(double value)
{
    if (value < 1.0) return QStringLiteral("<1");
    return QString::number(value, 'f', value < 10.0 ? 1 : 0);
}

// 150 wells at least 25 ft apart: 70 in the plume's corridor (denser near the source), the
// rest over a field of 1,500 x 1,000 ft, placed by a fixed random sequence. Four quarterly
// rounds; the plume shrinks a little from round to round and each result varies by up to
// 15 %; the other chemicals follow benzene in fixed ratios (waste oil not analysed in the
// second round).
const SiteData& BenchSite()
{
    static const SiteData site = [] {
        Project p;
        ResetProjectData(p);
        SiteData s = p.site;
        std::mt19937 random(20240611u);
        auto uniform = [&random] { return static_cast<double>(random()) / 4294967296.0; };
        std::vector<std::pair<float, float>> places;
        while (static_cast<int>(places.size()) < kWells) {
            double x = 0, y = 0;
            if (places.size() < 70) {
                const double along = -80.0 + 900.0 * uniform() * uniform();
                const double across = (uniform() - 0.5) * (120.0 + 0.6 * std::max(0.0, along));
                x = 420 + along * std::cos(0.25) - across * std::sin(0.25);
                y = 460 + along * std::sin(0.25) + across * std::cos(0.25);
            } else {
                x = 1500.0 * uniform();
                y = 1000.0 * uniform();
            }
            const float fx = std::round(static_cast<float>(x) * 10.0f) / 10.0f;
            const float fy = std::round(static_cast<float>(y) * 10.0f) / 10.0f;
            bool clear = true;
            for (const auto& [px, py] : places)
                clear = clear && std::hypot(px - fx, py - fy) >= 25.0f;
            if (clear) places.emplace_back(fx, fy);
        }
        std::vector<GWSample> samples;
        for (int r = 0; r < kRounds; ++r)
            for (int w = 0; w < kWells; ++w) {
                const auto [x, y] = places[static_cast<std::size_t>(w)];
                const double b = Benzene(x, y) * std::pow(0.9, r) * (0.85 + 0.3 * uniform());
                samples.push_back(
                    test::WaterAt(QStringLiteral("MW-%1").arg(w + 1), test::Day(2021, 1, 12) + 91 * r, x, y,
                                  {LabText(b), LabText(1.4 * b), LabText(0.25 * b), LabText(0.9 * b), LabText(8.0 * b),
                                   r == 1 ? QStringLiteral("N") : LabText(0.5 * b), LabText(0.05 * b)}));
            }
        test::SetGWSamples(s, samples);
        return s;
    }();
    return site;
}

// The project holds the bench site with its derived data, as after a load.
void LoadSite()
{
    Project& p = CurrentProject();
    p.site = BenchSite();
    Processing::RecomputeAfterLoad(p);
}

// Adds the seconds of its life to a total.
struct Stopwatch {
    explicit Stopwatch(double& total) : total_(total) {}
    ~Stopwatch() { total_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }
    double& total_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// The window with its redraw of the picture timed.
class TimedGWPlume : public GWPlumeContour {
public:
    double drawSeconds = 0;

protected:
    void Scaling_PlotOnScreen(std::int16_t mode) override
    {
        Stopwatch watch(drawSeconds);
        GWPlumeContour::Scaling_PlotOnScreen(mode);
    }
};

TimedGWPlume& OpenWindow()
{
    TimedGWPlume& w = SingleInstance<TimedGWPlume>::Get();
    w.StartUp();
    QApplication::processEvents();
    return w;
}

void UnloadWindow()
{
    if (TimedGWPlume* w = SingleInstance<TimedGWPlume>::Loaded()) w->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// True when no message was shown since the last call; otherwise the case ends in an error.
bool NoMessage(benchmark::State& state)
{
    std::vector<QString>& texts = TheDialogs().texts;
    if (texts.empty()) return true;
    state.SkipWithError(("unexpected message: " + texts.front().toStdString()).c_str());
    texts.clear();
    return false;
}

QCheckBox& LevelBox(TimedGWPlume& w, int level)
{
    return *w.findChild<QCheckBox*>(QStringLiteral("ChkTL_%1").arg(level));
}

// The window open on benzene with levels 0 and 1 ticked and plotted once.
TimedGWPlume& OpenPlotted()
{
    TimedGWPlume& w = OpenWindow();
    LevelBox(w, 0).setChecked(true);
    LevelBox(w, 1).setChecked(true);
    w.cmdcontinue_Click();
    QApplication::processEvents();
    return w;
}

struct LineCounts {
    double lines = 0, vertices = 0;
};

LineCounts CountLines(const PlumeMaps::PlumePlot& plot)
{
    LineCounts c;
    for (int k = 1; k <= plot.NumLevels; ++k) {
        const ContourLevel& level = plot.ContourLevels[k];
        c.lines += level.NumLines;
        for (int l = 1; l <= level.NumLines; ++l)
            c.vertices += level.Lines[l].NumPoints;
    }
    return c;
}

void BM_Open(benchmark::State& state)
{
    LoadSite();
    TheDialogs().texts.clear();
    for (auto _ : state) {
        TimedGWPlume& w = OpenWindow();
        state.PauseTiming();
        const bool opened = w.isVisible() && w.DataSets().AnyFeasible != 0 &&
                            w.PointLabels().size() == CurrentProject().derived.NumMWPoints;
        UnloadWindow();
        state.ResumeTiming();
        if (!NoMessage(state)) break;
        if (!opened) {
            state.SkipWithError("the window did not open on the wells");
            break;
        }
    }
    state.counters["wells"] = CurrentProject().derived.NumMWPoints;
}
BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond);

void BM_Plot(benchmark::State& state)
{
    LoadSite();
    TheDialogs().texts.clear();
    TimedGWPlume& w = OpenPlotted();
    QCheckBox& box = LevelBox(w, 2);
    w.drawSeconds = 0;
    for (auto _ : state) {
        box.setChecked(!box.isChecked());
        w.cmdcontinue_Click();
        QApplication::processEvents();
        if (!NoMessage(state)) break;
        if (w.GetPlotDone() != 1 || w.Plot().NumLevels != (box.isChecked() ? 3 : 2)) {
            state.SkipWithError("the Plot did not trace the ticked levels");
            break;
        }
    }
    const PlumeMaps::PlumePlot& plot = w.Plot();
    const LineCounts lines = CountLines(plot);
    state.counters["draw_s"] = benchmark::Counter(w.drawSeconds, benchmark::Counter::kAvgIterations);
    state.counters["nodes"] = static_cast<double>(plot.PlumeGrid.X.UBound()) * plot.PlumeGrid.Y.UBound();
    state.counters["levels"] = plot.NumLevels;
    state.counters["lines"] = lines.lines;
    state.counters["vertices"] = lines.vertices;
    UnloadWindow();
}
BENCHMARK(BM_Plot)->Unit(benchmark::kMillisecond);

void BM_Zoom(benchmark::State& state)
{
    LoadSite();
    TheDialogs().texts.clear();
    TimedGWPlume& w = OpenPlotted();
    const Surface& picture = w.Picture().Picture();
    const float width = picture.ScaleWidth(), height = std::fabs(picture.ScaleHeight());
    MapViewExtents full{}, zoomed{};
    for (auto _ : state) {
        state.PauseTiming();
        w.cmdFulScrn_Click();
        QApplication::processEvents();
        full = w.GetViewWindow();
        w.PlotPicture_MouseDown(PictureBox::LeftButton, 0, 0.3f * width, 0.3f * height);
        w.PlotPicture_MouseMove(PictureBox::LeftButton, 0, 0.45f * width, 0.45f * height);
        w.PlotPicture_MouseMove(PictureBox::LeftButton, 0, 0.6f * width, 0.6f * height);
        w.PlotPicture_MouseUp(PictureBox::LeftButton, 0, 0.6f * width, 0.6f * height);
        state.ResumeTiming();
        w.cmdRedraw_Click();
        QApplication::processEvents();
        state.PauseTiming();
        zoomed = w.GetViewWindow();
        state.ResumeTiming();
        if (!NoMessage(state)) break;
        if (!(zoomed.MaxX - zoomed.MinX < 0.5f * (full.MaxX - full.MinX))) {
            state.SkipWithError("Zoom did not narrow the view");
            break;
        }
    }
    state.counters["view_ft"] = zoomed.MaxX - zoomed.MinX;
    UnloadWindow();
}
BENCHMARK(BM_Zoom)->Unit(benchmark::kMillisecond);

constexpr int kDxfNodes = 800;
constexpr int kDxfLevels = 14;

// A plot of benzene over the wells' box on 800 x 800 nodes, traced at 14 levels spread
// evenly in the logarithm between 2 ug/L and nine tenths of the largest interpolated value.
struct DxfCase {
    PlumeMaps::PlumeDataSets sets;
    PlumeMaps::PlumePlot plot;
    std::vector<PlumeMaps::MapPoint> points;
};

const DxfCase& LargePlot()
{
    static const DxfCase c = [] {
        LoadSite();
        const DerivedData& derived = CurrentProject().derived;
        DxfCase d;
        d.sets = PlumeMaps::GetGlobalContourData(derived, PlumeMaps::PlumeKind::Groundwater);
        const PlumeMaps::MapChemStatus& all = d.sets.ChemStatus[0];
        InterpolationGrid grid;
        ScreenPlot::SetGridRange(grid, all.MinX, all.MaxX, all.MinY, all.MaxY, (all.MaxX - all.MinX) / (kDxfNodes - 1),
                                 (all.MaxY - all.MinY) / (kDxfNodes - 1));
        ContourGrid values;
        Contour::InterpolateGrid(d.sets.ContourData[1], grid, values);
        float zmin = 0, zmax = 0;
        Contour::GetGridMinMax(values, zmin, zmax);
        std::vector<float> levels;
        const double low = std::log(2.0), high = std::log(0.9 * zmax);
        for (int k = 0; k < kDxfLevels; ++k)
            levels.push_back(static_cast<float>(std::exp(low + (high - low) * k / (kDxfLevels - 1))));
        ExtentsList extents;
        extents.at(static_cast<std::size_t>(PlumeMaps::LocationEntry(PlumeLevels::PlumeMap::Groundwater))) =
            d.sets.Locations;
        PlumeMaps::ContourPlume(PlumeLevels::PlumeMap::Groundwater, 1, d.sets.ContourData[1], grid, levels, extents,
                                d.sets.ChemStatus[1], d.plot);
        d.points = PlumeMaps::PlumePoints(derived, PlumeLevels::PlumeMap::Groundwater, 1);
        return d;
    }();
    return c;
}

void BM_DXF(benchmark::State& state)
{
    const DxfCase& c = LargePlot();
    const LineCounts lines = CountLines(c.plot);
    if (c.plot.NumLevels != kDxfLevels || c.plot.PlumeGrid.X.UBound() != kDxfNodes ||
        c.plot.PlumeGrid.Y.UBound() != kDxfNodes) {
        state.SkipWithError("the plot is not 800 x 800 nodes traced at 14 levels");
        return;
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("plume.dxf"));
    for (auto _ : state) {
        DxfWriter dxf;
        PlumeMaps::WriteDXFEntities(dxf, PlumeLevels::PlumeMap::Groundwater, c.plot, c.sets.ContourData[1], c.points,
                                    CurrentProject().site, 50.0f);
        const DxfResult result = dxf.WriteDXFFile(path);
        if (!result.Written()) {
            state.SkipWithError(("the file was not written: " + result.description.toStdString()).c_str());
            break;
        }
    }
    state.counters["lines"] = lines.lines;
    state.counters["vertices"] = lines.vertices;
    state.counters["bytes"] = static_cast<double>(QFileInfo(path).size());
}
BENCHMARK(BM_DXF)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace strativa

int main(int argc, char** argv)
{
    using namespace strativa;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallDialogs(&TheDialogs());
    BenchProgress progress;
    InstallProgress(&progress);
    MainGlobal::StartUp();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (FrmMain* main = SingleInstance<FrmMain>::Loaded()) main->ShutDownTheProgram();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
