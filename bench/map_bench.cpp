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
//  - PlotLatticeFinestGrid: Plot on another site, 1,681 wells on a lattice with random
//    results, over 2,000 x 2,000 nodes (its longest traced line has about 29,000 points);
//  - DXF: the export of a plot of benzene on a grid of 800 x 800 nodes traced at 14 levels:
//    the map's entities collected and the file written to a temporary folder; counters: the
//    polylines, their vertices and the file's bytes.
// The soil gas contour map on a field of 2,000 soil gas samples (Arg 1: 2,000 probes sampled
// once; Arg 2: 1,000 probes sampled twice), benzene and toluene around and above their target
// levels, with every Tier-2 source ticked:
//  - SoilGasOpen: StartUp of the window, until it is shown; counter refresh_s, the refresh of
//    the soil gas data that StartUp begins with (locations, values and the fits, whose cost
//    is cubic in the locations), timed once more on its own after each opening;
//  - SoilGasRefresh: that refresh alone;
//  - SoilGasPlot: Plot of benzene over the field with 200 intervals each way, until the
//    picture is painted; counters draw_s, the redraw of the picture alone, and grid_s, the
//    evaluation of the grid alone (nodes and cell centres, every location a term of each);
//  - SoilGasShowSources: the groundwater "Show Sources" box ticked or cleared, until the
//    picture is painted again.
// The soil vapour receptor map on 500 soil borings spread over 1,000 x 1,000 ft, every chemical
// reported, with 25 potential and 25 actual confined space residential receptors:
//  - SoilVapourPlot: Plot for "CSR" with 200 x 200 grid intervals, until the picture is
//    painted (every chemical through its rules, the others interpolated and traced);
//    counters: the plumes, their lines and vertices, draw_s, the redraw alone;
//  - SoilVapourRedraw: Full Screen after the Plot: the picture with the buffer, the
//    borings' labels and every receptor marker placed, until the picture is painted.
// Message boxes and the progress box are small stand-ins installed by main(); a message that
// a case does not expect ends the case with an error.

#include "contour/gridinterp.h"
#include "contour/gridrange.h"
#include "contour/receptormarkers.h"
#include "maps/common/dxfwriter.h"
#include "maps/plume/gwplumecontour.h"
#include "maps/plume/plumedxf.h"
#include "maps/plume/plumeplot.h"
#include "maps/plume/soilgascontouring.h"
#include "maps/receptorid/soilvaporreceptid.h"
#include "model/constants.h"
#include "model/project.h"
#include "platform/dialogs.h"
#include "platform/picturebox.h"
#include "processing/deriveddata.h"
#include "processing/messageboxes.h"
#include "processing/pipeline.h"
#include "processing/samplesites.h"
#include "processing/soilgasdata.h"
#include "shell/frmmain.h"
#include "shell/mainglobal.h"
#include "windowbench.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <chrono>
#include <cmath>
#include <map>
#include <random>
#include <vector>

namespace strativa {
namespace {

using bench::Stopwatch;
using bench::TheDialogs;

constexpr int kWells = 150;
constexpr int kRounds = 4;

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
                            w.PointLabels().Count() == CurrentProject().derived.NumMWPoints;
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

// 1,681 wells on a lattice of 41 x 41, 50 ft apart, each with a benzene result drawn from a
// fixed random sequence between 1 and 10,000 ug/L, sampled once.
const SiteData& LatticeSite()
{
    static const SiteData site = [] {
        Project p;
        ResetProjectData(p);
        SiteData s = p.site;
        std::mt19937 random(20261213u);
        std::vector<GWSample> samples;
        for (int i = 0; i < 41; ++i)
            for (int j = 0; j < 41; ++j) {
                const double b = 1.0 + 9999.0 * static_cast<double>(random()) / 4294967296.0;
                samples.push_back(test::WaterAt(
                    QStringLiteral("MW-%1").arg(i * 41 + j + 1), test::Day(2022, 3, 1), 50.0f * static_cast<float>(i),
                    50.0f * static_cast<float>(j),
                    {LabText(b), LabText(b), LabText(b), LabText(b), LabText(b), LabText(b), LabText(b)}));
            }
        test::SetGWSamples(s, samples);
        return s;
    }();
    return site;
}

// The Plot of the lattice's benzene at the window's six default levels over 0..1999 each way
// at a spacing of 1 ft (2,000 x 2,000 nodes, the largest grid), through the window as the
// user runs it; counters: the stored lines, the most points in one of them (a traced line of
// more is stored in consecutive pieces) and the traced lines' vertices.
void BM_PlotLatticeFinestGrid(benchmark::State& state)
{
    Project& p = CurrentProject();
    p.site = LatticeSite();
    p.site.GWPlumeDefaultLevelMask[1] = 0x3F;
    Processing::RecomputeAfterLoad(p);
    TheDialogs().texts.clear();
    TimedGWPlume& w = OpenWindow();
    const char* boxes[] = {"Text2_0", "Text2_1", "Text2_2", "Text2_3", "Text2_5", "Text2_7"};
    const char* texts[] = {"0", "1999", "0", "1999", "1", "1"};
    for (int i = 0; i < 6; ++i)
        w.findChild<QLineEdit*>(QString::fromLatin1(boxes[i]))->setText(QString::fromLatin1(texts[i]));
    for (auto _ : state) {
        w.cmdcontinue_Click();
        QApplication::processEvents();
        if (!NoMessage(state)) break;
        if (w.GetPlotDone() != 1 || w.Plot().NumLevels == 0) {
            state.SkipWithError("the Plot traced nothing");
            break;
        }
    }
    const PlumeMaps::PlumePlot& plot = w.Plot();
    int most = 0;
    for (int k = 1; k <= plot.NumLevels; ++k)
        for (int l = 1; l <= plot.ContourLevels[k].NumLines; ++l)
            most = std::max<int>(most, plot.ContourLevels[k].Lines[l].NumPoints);
    const LineCounts lines = CountLines(plot);
    state.counters["nodes"] = static_cast<double>(plot.PlumeGrid.X.UBound()) * plot.PlumeGrid.Y.UBound();
    state.counters["lines"] = lines.lines;
    state.counters["most_points"] = most;
    state.counters["vertices"] = lines.vertices;
    UnloadWindow();
}
BENCHMARK(BM_PlotLatticeFinestGrid)->Iterations(1)->Unit(benchmark::kMillisecond);

constexpr int kDxfNodes = 800;
constexpr int kDxfLevels = 14;

// A plot of benzene over the wells' box on 800 x 800 nodes, traced at 14 levels spread
// evenly in the logarithm between 2 ug/L and nine tenths of the largest interpolated value.
struct DxfCase {
    MapDataSets sets;
    PlumeMaps::PlumePlot plot;
    std::vector<MapPoint> points;
};

const DxfCase& LargePlot()
{
    static const DxfCase c = [] {
        LoadSite();
        const DerivedData& derived = CurrentProject().derived;
        DxfCase d;
        d.sets = PlumeMaps::GetPlumeContourData(derived, PlumeLevels::PlumeMap::Groundwater);
        const MapChemStatus& all = d.sets.ChemStatus[0];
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

// ---- The soil gas contour map ----

constexpr int kGasSamples = 2000;
constexpr float kGasFieldX = 1500, kGasFieldY = 1200;

// Benzene and toluene in ug/m3 at (x, y): two vapour sources (the tank pit and a former
// dispenser island) over a background under the floors of 597,000 and 9,203,750,
// so that the target levels of 600,000 and 9,250,000 are crossed around both.
double GasBenzene(double x, double y)
{
    const double a = std::hypot(x - 450, y - 500), b = std::hypot(x - 1100, y - 800);
    return 450000.0 + 1800000.0 * std::exp(-a * a / (2 * 140.0 * 140.0)) +
           900000.0 * std::exp(-b * b / (2 * 90.0 * 90.0));
}
double GasToluene(double x, double y)
{
    const double a = std::hypot(x - 470, y - 520), b = std::hypot(x - 1080, y - 790);
    return 7.5e6 + 2.4e7 * std::exp(-a * a / (2 * 120.0 * 120.0)) + 1.1e7 * std::exp(-b * b / (2 * 100.0 * 100.0));
}

// 2,000 soil gas samples: `events` sampling events at 2,000 / events probes spread over a
// field of 1,500 x 1,200 ft (a jittered grid, so no two probes are within the 10.1 ft that
// makes one location of two), each result varied by up to 20 %. A few wells and borings give
// the map its Tier-2 source locations, all of them ticked.
const SiteData& GasSite(int events)
{
    static std::map<int, SiteData> sites;
    auto found = sites.find(events);
    if (found != sites.end()) return found->second;
    Project p;
    ResetProjectData(p);
    SiteData s = p.site;
    std::mt19937 random(20240917u + static_cast<unsigned>(events));
    auto uniform = [&random] { return static_cast<double>(random()) / 4294967296.0; };
    const int probes = kGasSamples / events;
    const int across = static_cast<int>(std::ceil(std::sqrt(probes * kGasFieldX / kGasFieldY)));
    const double step = kGasFieldX / across;
    std::vector<std::pair<float, float>> places;
    for (int k = 0; k < probes; ++k) {
        const double x = (k % across + 0.5 + 0.4 * (uniform() - 0.5)) * step;
        const double y = (k / across + 0.5 + 0.4 * (uniform() - 0.5)) * step;
        places.emplace_back(std::round(static_cast<float>(x) * 10.0f) / 10.0f,
                            std::round(static_cast<float>(y) * 10.0f) / 10.0f);
    }
    std::vector<SoilGasSample> gas;
    for (int e = 0; e < events; ++e)
        for (int k = 0; k < probes; ++k) {
            const auto [x, y] = places[static_cast<std::size_t>(k)];
            const double vary = 0.8 + 0.4 * uniform();
            gas.push_back(test::GasAt(QStringLiteral("SG-%1").arg(k + 1), test::Day(2022, 3, 8) + 120 * e, x, y,
                                      LabText(GasBenzene(x, y) * vary), LabText(GasToluene(x, y) * vary)));
        }
    test::SetSoilGasSamples(s, gas);
    std::vector<GWSample> wells;
    std::vector<SoilSample> borings;
    for (int w = 0; w < 8; ++w) {
        const float x = 300.0f + 120.0f * w, y = 400.0f + 60.0f * (w % 3);
        const double b = 3000.0 / (1 + w);
        wells.push_back(test::WaterAt(QStringLiteral("MW-%1").arg(w + 1), test::Day(2022, 3, 1), x, y,
                                      {LabText(b), LabText(1.4 * b), LabText(0.3 * b), LabText(0.9 * b), LabText(5 * b),
                                       LabText(0.5 * b), LabText(0.05 * b)}));
        borings.push_back(test::SoilAt(QStringLiteral("SB-%1").arg(w + 1), test::Day(2022, 3, 2), x + 40, y - 30,
                                       {LabText(b / 100), LabText(b / 50), LabText(b / 200), LabText(b / 80),
                                        LabText(b), LabText(b / 2), LabText(b / 10)}));
    }
    test::SetGWSamples(s, wells);
    test::SetSoilSamples(s, borings);
    s.SGGWSourcePlotMask = 0x3F;
    s.SGSoilSourcePlotMask = 0x3F;
    return sites.emplace(events, std::move(s)).first->second;
}

void LoadGasSite(int events)
{
    Project& p = CurrentProject();
    p.site = GasSite(events);
    Processing::RecomputeAfterLoad(p);
}

// The window with its redraw of the picture timed.
class TimedSoilGas : public SoilGasContouring {
public:
    double drawSeconds = 0;

protected:
    void Scaling_PlotOnScreen(std::int16_t mode) override
    {
        Stopwatch watch(drawSeconds);
        SoilGasContouring::Scaling_PlotOnScreen(mode);
    }
};

TimedSoilGas& OpenGasWindow()
{
    TimedSoilGas& w = SingleInstance<TimedSoilGas>::Get();
    w.StartUp();
    QApplication::processEvents();
    return w;
}

void UnloadGasWindow()
{
    if (TimedSoilGas* w = SingleInstance<TimedSoilGas>::Loaded()) w->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// The refresh of the soil gas data that the opening starts with: the locations, their values
// and the fitted point sets.
void RefreshSoilGasData()
{
    Project& p = CurrentProject();
    SoilGasData::SoilGasLocationDateSort(p, Processing::MessageBoxes());
    SoilGasData::GetSoilGasLocationValues(p);
    SoilGasData::GetSoilGasContourData(p, Processing::MessageBoxes());
}

// The range boxes typed over the whole field, 200 intervals each way, then Plot of benzene.
constexpr int kGasIntervals = 200;

TimedSoilGas& OpenGasPlotted()
{
    TimedSoilGas& w = OpenGasWindow();
    const QString texts[] = {
        QStringLiteral("0"), QString::number(kGasFieldX), QString::number(kGasFieldX / kGasIntervals),
        QStringLiteral("0"), QString::number(kGasFieldY), QString::number(kGasFieldY / kGasIntervals)};
    const int boxes[] = {0, 1, 5, 2, 3, 7};
    for (int i = 0; i < 6; ++i)
        w.findChild<QLineEdit*>(QStringLiteral("Text2_%1").arg(boxes[i]))->setText(texts[i]);
    w.CmdPlot_Click();
    QApplication::processEvents();
    return w;
}

bool GasPlotTraced(benchmark::State& state, const TimedSoilGas& w)
{
    const SoilGasMap::SoilGasPlot& plot = w.Plot();
    if (w.GetPlotDone() == 1 && plot.PlottedChem == 1 && plot.ContourDrawn == 1 &&
        plot.SurfaceGrid.X.UBound() == kGasIntervals + 1 && plot.SurfaceGrid.Y.UBound() == kGasIntervals + 1)
        return true;
    state.SkipWithError(
        ("the Plot did not trace benzene on 201 x 201 nodes: " + plot.PlotStatusText.toStdString()).c_str());
    return false;
}

void GasCounters(benchmark::State& state, const TimedSoilGas& w)
{
    const SoilGasMap::SoilGasPlot& plot = w.Plot();
    int vertices = 0;
    for (int l = 1; l <= plot.Level.NumLines; ++l)
        vertices += plot.Level.Lines[l].NumPoints;
    state.counters["locations"] = CurrentProject().derived.NumSoilGasLocations;
    state.counters["lines"] = plot.Level.NumLines;
    state.counters["vertices"] = vertices;
}

// Arg: the sampling events (2,000 probes once, or 1,000 probes twice).
void BM_SoilGasOpen(benchmark::State& state)
{
    const int events = static_cast<int>(state.range(0));
    LoadGasSite(events);
    TheDialogs().texts.clear();
    double refreshSeconds = 0;
    for (auto _ : state) {
        TimedSoilGas& w = OpenGasWindow();
        state.PauseTiming();
        const bool opened = w.isVisible() && w.GWSourceList().UBound() >= 1;
        UnloadGasWindow();
        {
            Stopwatch watch(refreshSeconds);
            RefreshSoilGasData();
        }
        state.ResumeTiming();
        if (!NoMessage(state)) break;
        if (!opened) {
            state.SkipWithError("the window did not open with its sources");
            break;
        }
    }
    state.counters["locations"] = CurrentProject().derived.NumSoilGasLocations;
    state.counters["refresh_s"] = benchmark::Counter(refreshSeconds, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SoilGasOpen)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The refresh alone, as the opening runs it.
void BM_SoilGasRefresh(benchmark::State& state)
{
    LoadGasSite(static_cast<int>(state.range(0)));
    TheDialogs().texts.clear();
    for (auto _ : state) {
        RefreshSoilGasData();
        if (!NoMessage(state)) break;
    }
    state.counters["locations"] = CurrentProject().derived.NumSoilGasLocations;
}
BENCHMARK(BM_SoilGasRefresh)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// OK/Back of the plot panel and Plot of benzene again on the same range, until the picture is
// painted; draw_s is the redraw of the picture alone, grid_s the grid evaluation alone.
void BM_SoilGasPlot(benchmark::State& state)
{
    LoadGasSite(static_cast<int>(state.range(0)));
    TheDialogs().texts.clear();
    TimedSoilGas& w = OpenGasPlotted();
    if (!GasPlotTraced(state, w)) return UnloadGasWindow();
    auto* okBack = w.findChild<QPushButton*>(QStringLiteral("CmdPlotOKBack"));
    w.drawSeconds = 0;
    for (auto _ : state) {
        okBack->click();
        w.CmdPlot_Click();
        QApplication::processEvents();
        if (!NoMessage(state) || !GasPlotTraced(state, w)) break;
    }
    state.counters["draw_s"] = benchmark::Counter(w.drawSeconds, benchmark::Counter::kAvgIterations);
    // The grid evaluation of the Plot alone, on the same data and range.
    const MapDataSets sets = PlumeMaps::GetSoilGasContourData(CurrentProject().derived, Consts().SoilGasTargetLevels);
    InterpolationGrid range;
    ScreenPlot::SetGridRange(range, 0, kGasFieldX, 0, kGasFieldY, kGasFieldX / kGasIntervals,
                             kGasFieldY / kGasIntervals);
    ContourGrid values;
    constexpr int kGridRuns = 5;
    double gridSeconds = 0;
    for (int k = 0; k < kGridRuns; ++k) {
        Stopwatch watch(gridSeconds);
        Contour::InterpolateGrid(sets.ContourData[1], range, values);
    }
    state.counters["grid_s"] = gridSeconds / kGridRuns;
    GasCounters(state, w);
    UnloadGasWindow();
}
BENCHMARK(BM_SoilGasPlot)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// A Show Sources box ticked or cleared, until the picture is painted again.
void BM_SoilGasShowSources(benchmark::State& state)
{
    LoadGasSite(static_cast<int>(state.range(0)));
    TheDialogs().texts.clear();
    TimedSoilGas& w = OpenGasPlotted();
    if (!GasPlotTraced(state, w)) return UnloadGasWindow();
    auto* box = w.findChild<QCheckBox*>(QStringLiteral("ChkPlotSources_0"));
    for (auto _ : state) {
        box->setChecked(!box->isChecked());
        w.ChkPlotSources_Click();
        QApplication::processEvents();
        if (!NoMessage(state)) break;
    }
    GasCounters(state, w);
    UnloadGasWindow();
}
BENCHMARK(BM_SoilGasShowSources)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

constexpr int kBorings = 500;
constexpr int kReceptors = 25;

// The receptor map's site: benzene in mg/kg at (x, y): 60 at the tank pit (450, 520), falling off over about 150 ft.
double SoilBenzene(double x, double y)
{
    const double d2 = (x - 450) * (x - 450) + (y - 520) * (y - 520);
    return 60.0 * std::exp(-d2 / (2 * 150.0 * 150.0));
}

QString SoilLabText(double value)
{
    if (value < 0.05) return QStringLiteral("<0.05");
    return QString::number(value, 'g', 3);
}

VESReceptorRecord Receptor(const QString& label, float x1, float y1, float x2, float y2)
{
    VESReceptorRecord r;
    r.ShortLabel = label;
    r.X1 = x1;
    r.Y1 = y1;
    r.X2 = x2;
    r.Y2 = y2;
    return r;
}

const SiteData& ReceptorBenchSite()
{
    static const SiteData site = [] {
        Project p;
        ResetProjectData(p);
        SiteData s = p.site;
        std::mt19937 random(20261213u);
        auto uniform = [&random] { return static_cast<double>(random()) / 4294967296.0; };
        std::vector<SoilSample> samples;
        for (int i = 0; i < kBorings; ++i) {
            // A lattice of 25 by 20 borings, 40 by 50 ft apart, each moved by up to 8 ft.
            const double jx = 16.0 * uniform() - 8.0, jy = 16.0 * uniform() - 8.0;
            const float x = std::round(static_cast<float>(20.0 + 40.0 * (i % 25) + jx) * 10.0f) / 10.0f;
            const float y = std::round(static_cast<float>(25.0 + 50.0 * (i / 25) + jy) * 10.0f) / 10.0f;
            const double b = SoilBenzene(x, y) * (0.85 + 0.3 * uniform());
            samples.push_back(
                test::SoilAt(QStringLiteral("SB-%1").arg(i + 1), test::Day(2024, 5, 2), x, y,
                             {SoilLabText(b), SoilLabText(1.6 * b), SoilLabText(2.0 * b), SoilLabText(1.1 * b),
                              SoilLabText(1200.0 * b), SoilLabText(40.0 * b), SoilLabText(3.0 * b)}));
        }
        test::SetSoilSamples(s, samples);
        s.NumPCSRReceptors = s.NumACSRReceptors = kReceptors;
        s.PCSRReceptors.Redim(kReceptors);
        s.ACSRReceptors.Redim(kReceptors);
        for (int i = 1; i <= kReceptors; ++i) {
            const float x = static_cast<float>(40 * i), y = static_cast<float>(1000 - 30 * i);
            s.PCSRReceptors[i] = Receptor(QStringLiteral("P-%1").arg(i), x, y, i % 2 ? x : x + 60, y);
            s.ACSRReceptors[i] = Receptor(QStringLiteral("A-%1").arg(i), y, x, y, i % 2 ? x : x + 60);
        }
        return s;
    }();
    return site;
}

class TimedSoilVapour : public SoilVaporReceptID {
public:
    double drawSeconds = 0;

protected:
    void Scaling_PlotOnScreen(std::int16_t mode) override
    {
        Stopwatch watch(drawSeconds);
        SoilVaporReceptID::Scaling_PlotOnScreen(mode);
    }
};

// The window open on the loaded site with the range over the whole field typed.
TimedSoilVapour& OpenSoilVapour()
{
    Project& p = CurrentProject();
    p.site = ReceptorBenchSite();
    Processing::RecomputeAfterLoad(p);
    TheDialogs().texts.clear();
    TimedSoilVapour& w = SingleInstance<TimedSoilVapour>::Get();
    w.StartUp();
    const char* names[] = {"Text2_0", "Text2_1", "Text2_2", "Text2_3", "Text2_5", "Text2_7"};
    const char* texts[] = {"0", "1000", "0", "1000", "5", "5"};
    for (int i = 0; i < 6; ++i)
        w.findChild<QLineEdit*>(QString::fromLatin1(names[i]))->setText(QString::fromLatin1(texts[i]));
    QApplication::processEvents();
    return w;
}

void UnloadSoilVapour()
{
    if (TimedSoilVapour* w = SingleInstance<TimedSoilVapour>::Loaded()) w->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

void BM_SoilVapourPlot(benchmark::State& state)
{
    TimedSoilVapour& w = OpenSoilVapour();
    w.drawSeconds = 0;
    for (auto _ : state) {
        w.cmdcontinue_Click();
        QApplication::processEvents();
        if (!NoMessage(state)) break;
        if (w.GetPlotDone() != 1 || w.Grid().NumIntervalsX != 200 || w.Plot().NumPlumes < 4) {
            state.SkipWithError("the Plot did not trace the chemicals on the 200 x 200 grid");
            break;
        }
    }
    double lines = 0, vertices = 0;
    for (int k = 1; k <= w.Plot().NumPlumes; ++k) {
        const ContourLevel& level = w.Plot().PlumeLevels[k];
        lines += level.NumLines;
        for (int n = 1; n <= level.NumLines; ++n)
            vertices += level.Lines[n].NumPoints;
    }
    state.counters["borings"] = CurrentProject().derived.NumSoilLocations;
    state.counters["plumes"] = w.Plot().NumPlumes;
    state.counters["lines"] = lines;
    state.counters["vertices"] = vertices;
    state.counters["draw_s"] = benchmark::Counter(w.drawSeconds, benchmark::Counter::kAvgIterations);
    UnloadSoilVapour();
}
BENCHMARK(BM_SoilVapourPlot)->Unit(benchmark::kMillisecond);

void BM_SoilVapourRedraw(benchmark::State& state)
{
    TimedSoilVapour& w = OpenSoilVapour();
    w.cmdcontinue_Click();
    QApplication::processEvents();
    for (auto _ : state) {
        w.cmdFulScrn_Click();
        QApplication::processEvents();
        if (!NoMessage(state)) break;
    }
    int shown = 0;
    for (const auto* markers : {&w.PotentialMarkers(), &w.ActualMarkers()})
        for (std::size_t i = 1; i < markers->Labels.size(); ++i)
            shown += markers->Labels[i]->isHidden() ? 0 : 1;
    state.counters["markers"] = shown;
    state.counters["labels"] = w.PointLabels().Count();
    UnloadSoilVapour();
}
BENCHMARK(BM_SoilVapourRedraw)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace strativa
