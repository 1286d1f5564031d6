// The groundwater sample window at work, offscreen, on a site of 200 wells sampled in 25
// rounds (5,000 valid samples, every field filled), through the window's own commands:
//  - Open: StartUp on the stored samples, until the window is shown and the events its
//    showing left are handled (closing it again is not counted);
//  - Paste: a 5,000 x 19 block (TAB between cells, CR after each row) pasted at the first
//    data cell through the clipboard, onto the empty grid, which grows (Stored:0), and over
//    the 5,000 loaded rows (Stored:1);
//  - OKBack: the whole OK/Back on the 5,000 rows; counters split it: check_s (the row
//    check and the duplicate search), store_s (the stored list replaced) and recompute_s
//    (the derived data of the new list);
//  - DeleteRows: rows 1 to 5,000 selected and deleted after a Yes;
//  - SoilGasOKBack: the soil gas window's OK/Back on 5,000 rows (200 sampling points in 25
//    events), with the same counters;
//  - VapourOKBack: the vapour receptor window's OK/Back with 1,000 valid receptors in each of
//    its 8 classes; counters split it: check_s (every class checked) and store_s (the eight
//    lists built and swapped in);
//  - ReceptorPaste: a 5,000 x 7 block of plastic water lines pasted at the first data cell of
//    the window's empty grid, which grows;
//  - LongCellRepaint: a repaint of the soil gas grid with a text of 1 or 10 MB (characters)
//    pasted into one "Receptor(s) Evaluated" cell; a cell draws only what can show, so a
//    repaint stays in milliseconds (under 50 ms at 10 MB);
//  - LongCellOKBack: the soil gas window's OK/Back on that one row, the long text checked
//    and stored (under 1 s at 10 MB);
//  - LongCellOpen: the soil gas window opened on that stored row, its columns fitted.
// Message boxes, the clipboard and the progress box are small stand-ins installed by main();
// a message that a case does not expect ends the case with an error.

#include "entry/receptors/pwlreceptors.h"
#include "entry/receptors/receptorrows.h"
#include "entry/receptors/vesreceptors.h"
#include "entry/samples/gwrows.h"
#include "entry/samples/lgwdata.h"
#include "entry/samples/lsoilgasdata.h"
#include "entry/samples/soilgasrows.h"
#include "model/constants.h"
#include "model/project.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/flexgrid_view.h"
#include "processing/pipeline.h"
#include "processing/samplesites.h"
#include "shell/frmmain.h"
#include "shell/mainglobal.h"
#include "windowbench.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <functional>
#include <vector>

namespace strativa {
namespace {

using bench::Stopwatch;
using bench::TheClipboard;
using bench::TheDialogs;

constexpr int kWells = 200;
constexpr int kRounds = 25;
constexpr int kSamples = kWells * kRounds;

// 200 wells on a 20 x 10 lattice, each sampled every 91 days; every field valid.
const SiteData& BenchSite()
{
    static const SiteData site = [] {
        SiteData s;
        std::vector<GWSample> samples;
        samples.reserve(kSamples);
        for (int w = 0; w < kWells; ++w)
            for (int r = 0; r < kRounds; ++r) {
                const int i = w * kRounds + r;
                GWSample g =
                    test::WaterAt(QStringLiteral("MW-%1").arg(w + 1), test::Day(2000, 1, 15) + 91 * r,
                                  50.0f * float(w % 20), 50.0f * float(w / 20),
                                  {QString::number(1 + i % 500), r % 4 ? "12.5" : "N", "<1", "3", "N", "N", "0.4"});
                g.UseFPDefaultsCode = 2;
                g.UseFPDefaultsText = QStringLiteral("N");
                for (ValueTriple* v : {&g.StaticWaterElevation, &g.GroundSurfaceElevation, &g.TopOfScreenElevation,
                                       &g.TopOfCasingElevation, &g.HydraulicConductivity, &g.TDS})
                    *v = {1, QStringLiteral("100.00"), 100.0f};
                samples.push_back(g);
            }
        test::SetGWSamples(s, samples);
        return s;
    }();
    return site;
}

// 5,000 soil gas samples: 200 sampling points on a 20 x 10 lattice, 25 events each; every
// field valid.
const SiteData& SoilGasBenchSite()
{
    static const SiteData site = [] {
        SiteData s;
        std::vector<SoilGasSample> samples;
        samples.reserve(kSamples);
        for (int p = 0; p < kWells; ++p)
            for (int e = 0; e < kRounds; ++e) {
                SoilGasSample g = test::GasAt(QStringLiteral("SG-%1").arg(p + 1), test::Day(2000, 1, 15) + 91 * e,
                                              50.0f * float(p % 20), 50.0f * float(p / 20),
                                              QString::number(1 + (p * kRounds + e) % 700), e % 3 ? "N" : "<5");
                for (ValueTriple* v : {&g.SampleElevation, &g.StaticWaterElevation, &g.GroundSurfaceElevation,
                                       &g.TopOfScreenElevation, &g.TopOfCasingElevation})
                    *v = {1, QStringLiteral("100.00"), 100.0f};
                g.SampleKey = BuildSampleKey(g);
                samples.push_back(g);
            }
        test::SetSoilGasSamples(s, samples);
        return s;
    }();
    return site;
}

// The site's samples as a block of grid columns 1 to 19, as a spreadsheet would hold them.
const QString& BlockText()
{
    static const QString text = [] {
        const EntryLayout& layout = GWRows::Layout();
        const SiteData& site = BenchSite();
        QString out;
        for (int i = 1; i <= site.NumGWSamples; ++i) {
            const std::vector<QString> fields = GWRows::FieldTexts(site.GWSamples[i]);
            std::vector<QString> cells(static_cast<std::size_t>(layout.Cols()));
            for (int k = 1; k < layout.Cols(); ++k)
                cells[static_cast<std::size_t>(layout.Column(k))] = fields[static_cast<std::size_t>(k)];
            for (int c = 1; c < layout.Cols(); ++c) {
                out += cells[static_cast<std::size_t>(c)];
                out += QLatin1Char(c + 1 < layout.Cols() ? '\t' : '\r');
            }
        }
        return out;
    }();
    return text;
}

// The project holds the bench site (or nothing) with its derived data, as after a load.
void LoadSite(bool withSamples)
{
    Project& p = CurrentProject();
    p.site = withSamples ? BenchSite() : SiteData();
    Processing::RecomputeAfterLoad(p);
}

template <class W>
W& OpenWindow()
{
    std::int16_t mode = 1;
    W& w = SingleInstance<W>::Get();
    w.StartUp(mode);
    QApplication::processEvents();
    return w;
}

void CloseWindow(SampleGridWindow& w)
{
    if (!w.IsUnloading()) w.ShutDown();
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

void BM_Open(benchmark::State& state)
{
    LoadSite(true);
    TheDialogs().texts.clear();
    for (auto _ : state) {
        LGWData& w = OpenWindow<LGWData>();
        state.PauseTiming();
        const bool loaded = w.isVisible() && w.Grid1->Rows() == kSamples + 26 &&
                            w.Grid1->TextMatrix(kSamples, 1) == QStringLiteral("MW-200");
        CloseWindow(w);
        state.ResumeTiming();
        if (!NoMessage(state)) break;
        if (!loaded) {
            state.SkipWithError("the grid does not show the stored samples");
            break;
        }
    }
}
BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond);

void BM_Paste(benchmark::State& state)
{
    const bool stored = state.range(0) != 0;
    LoadSite(stored);
    TheClipboard().SetText(BlockText());
    TheDialogs().texts.clear();
    for (auto _ : state) {
        state.PauseTiming();
        LGWData& w = OpenWindow<LGWData>();
        FlexGrid& g = *w.Grid1;
        g.Select(1, 1);
        state.ResumeTiming();
        w.Entry().Paste();
        QApplication::processEvents();
        state.PauseTiming();
        const bool pasted = g.TextMatrix(kSamples, 1) == QStringLiteral("MW-200") &&
                            g.TextMatrix(kSamples, 0) == QStringLiteral("5000") && g.Rows() >= kSamples + 1;
        CloseWindow(w);
        state.ResumeTiming();
        if (!NoMessage(state)) break;
        if (!pasted) {
            state.SkipWithError("the block was not pasted");
            break;
        }
    }
}
BENCHMARK(BM_Paste)->ArgName("Stored")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The groundwater window with its OK/Back's steps timed.
class TimedGWData : public LGWData {
public:
    double checkSeconds = 0, storeSeconds = 0, recomputeSeconds = 0;

protected:
    bool CheckRows() override
    {
        Stopwatch watch(checkSeconds);
        return LGWData::CheckRows();
    }
    QString DuplicateMessage() const override
    {
        Stopwatch watch(const_cast<TimedGWData*>(this)->checkSeconds);
        return LGWData::DuplicateMessage();
    }
    void StoreWorking() override
    {
        Stopwatch watch(storeSeconds);
        LGWData::StoreWorking();
    }
    void Recompute() override
    {
        Stopwatch watch(recomputeSeconds);
        LGWData::Recompute();
    }
};

void BM_OKBack(benchmark::State& state)
{
    TheDialogs().texts.clear();
    TheDialogs().answer = MsgResult::No;  // a duplicate pair would be let pass
    double check = 0, store = 0, recompute = 0;
    for (auto _ : state) {
        state.PauseTiming();
        LoadSite(true);
        TimedGWData& w = OpenWindow<TimedGWData>();
        state.ResumeTiming();
        w.mnuOKBack_Click();
        QApplication::processEvents();
        state.PauseTiming();
        check += w.checkSeconds;
        store += w.storeSeconds;
        recompute += w.recomputeSeconds;
        const bool closed = SingleInstance<TimedGWData>::Loaded() == nullptr;
        const bool kept = CurrentProject().site.NumGWSamples == kSamples &&
                          CurrentProject().site.GWSamples[kSamples].Label == QStringLiteral("MW-200");
        CloseWindow(w);
        state.ResumeTiming();
        if (!NoMessage(state)) break;
        if (!closed || !kept) {
            state.SkipWithError("OK/Back did not store the rows and close");
            break;
        }
    }
    TheDialogs().answer = MsgResult::OK;
    state.counters["check_s"] = benchmark::Counter(check, benchmark::Counter::kAvgIterations);
    state.counters["store_s"] = benchmark::Counter(store, benchmark::Counter::kAvgIterations);
    state.counters["recompute_s"] = benchmark::Counter(recompute, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OKBack)->Unit(benchmark::kMillisecond);

// The soil gas window with its OK/Back's steps timed.
class TimedSoilGasData : public LSoilGasData {
public:
    double checkSeconds = 0, storeSeconds = 0, recomputeSeconds = 0;

protected:
    bool CheckRows() override
    {
        Stopwatch watch(checkSeconds);
        return LSoilGasData::CheckRows();
    }
    void StoreWorking() override
    {
        Stopwatch watch(storeSeconds);
        LSoilGasData::StoreWorking();
    }
    void Recompute() override
    {
        Stopwatch watch(recomputeSeconds);
        LSoilGasData::Recompute();
    }
};

// OK/Back of the soil gas window that `open` opens, its steps counted; `kept` tells whether
// the stored samples are those expected.
void TimeSoilGasOKBack(benchmark::State& state, const std::function<TimedSoilGasData&()>& open,
                       const std::function<bool(const SiteData&)>& kept)
{
    TheDialogs().texts.clear();
    double check = 0, store = 0, recompute = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TimedSoilGasData& w = open();
        state.ResumeTiming();
        w.mnuOKBack_Click();
        QApplication::processEvents();
        state.PauseTiming();
        check += w.checkSeconds;
        store += w.storeSeconds;
        recompute += w.recomputeSeconds;
        const bool closed = SingleInstance<TimedSoilGasData>::Loaded() == nullptr;
        const bool stored = kept(CurrentProject().site);
        CloseWindow(w);
        state.ResumeTiming();
        if (!NoMessage(state)) break;
        if (!closed || !stored) {
            state.SkipWithError("OK/Back did not store the rows and close");
            break;
        }
    }
    state.counters["check_s"] = benchmark::Counter(check, benchmark::Counter::kAvgIterations);
    state.counters["store_s"] = benchmark::Counter(store, benchmark::Counter::kAvgIterations);
    state.counters["recompute_s"] = benchmark::Counter(recompute, benchmark::Counter::kAvgIterations);
}

void BM_SoilGasOKBack(benchmark::State& state)
{
    TimeSoilGasOKBack(
        state,
        []() -> TimedSoilGasData& {
            CurrentProject().site = SoilGasBenchSite();
            Processing::RecomputeAfterLoad(CurrentProject());
            return OpenWindow<TimedSoilGasData>();
        },
        [](const SiteData& s) { return s.NumSoilGasSamples == kSamples; });
}
BENCHMARK(BM_SoilGasOKBack)->Unit(benchmark::kMillisecond);

void BM_DeleteRows(benchmark::State& state)
{
    LoadSite(true);
    TheDialogs().texts.clear();
    TheDialogs().answer = MsgResult::Yes;
    for (auto _ : state) {
        state.PauseTiming();
        LGWData& w = OpenWindow<LGWData>();
        FlexGrid& g = *w.Grid1;
        g.Select(1, 1);
        g.SetSelection({1, 1, kSamples, 1});
        state.ResumeTiming();
        w.Entry().DeleteRows();
        QApplication::processEvents();
        state.PauseTiming();
        const bool deleted =
            g.Rows() == 26 && g.TextMatrix(1, 1).isEmpty() && g.TextMatrix(25, 0) == QStringLiteral("25");
        const bool asked = TheDialogs().texts.size() == 1;
        TheDialogs().texts.clear();
        CloseWindow(w);
        state.ResumeTiming();
        if (!deleted || !asked) {
            state.SkipWithError("the rows were not deleted after one question");
            break;
        }
    }
    TheDialogs().answer = MsgResult::OK;
}
BENCHMARK(BM_DeleteRows)->Unit(benchmark::kMillisecond);

constexpr int kVapourPerClass = 1000;

// 1,000 vapour receptors in each class on a 40 x 25 lattice; potential classes carry the
// model's foundation depth and volume/area ratio, as a store gives them.
const SiteData& VapourBenchSite()
{
    static const SiteData site = [] {
        SiteData s;
        const std::vector<SiteList<VESReceptorRecord>> lists = ReceptorRows::VapourLists(s);
        const ModelConstantsRecord& model = Consts().ModelConstants;
        for (int c = 1; c <= ReceptorRows::kVapourClasses; ++c) {
            const bool residential = c % 2 == 1;
            VbArray<VESReceptorRecord>& list = *lists[static_cast<std::size_t>(c - 1)].list;
            list = VbArray<VESReceptorRecord>(kVapourPerClass);
            *lists[static_cast<std::size_t>(c - 1)].count = kVapourPerClass;
            for (int i = 1; i <= kVapourPerClass; ++i) {
                VESReceptorRecord& r = list[i];
                r.ShortLabel = QStringLiteral("C%1-%2").arg(c).arg(i);
                r.Description = QStringLiteral("Building %1, basement").arg(i);
                r.X1 = 20.0f * float(i % 40);
                r.Y1 = 20.0f * float(i / 40);
                r.X2 = r.X1 + 15;
                r.Y2 = r.Y1 + 10.5f;
                r.DepthToGW = 12.5f;
                if (ReceptorRows::IsActual(c)) {
                    r.DepthToFoundation = 6;
                    r.VolumeToArea = 2.5f;
                } else {
                    r.DepthToFoundation = residential ? model.ResDepthToFoundation : model.NonResDepthToFoundation;
                    r.VolumeToArea = residential ? model.ResVolumeToArea : model.NonResVolumeToArea;
                }
                r.Key = BuildReceptorKey(r);
            }
        }
        return s;
    }();
    return site;
}

// The vapour receptor window with its OK/Back's steps timed.
class TimedVESReceptors : public VESReceptors {
public:
    double checkSeconds = 0, storeSeconds = 0;

protected:
    bool ValidateAll() override
    {
        Stopwatch watch(checkSeconds);
        return VESReceptors::ValidateAll();
    }
    void SaveGridsToGlobals() override
    {
        Stopwatch watch(storeSeconds);
        VESReceptors::SaveGridsToGlobals();
    }
};

void BM_VapourOKBack(benchmark::State& state)
{
    TheDialogs().texts.clear();
    double check = 0, store = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CurrentProject().site = VapourBenchSite();
        TimedVESReceptors& w = SingleInstance<TimedVESReceptors>::Get();
        w.StartUp();
        QApplication::processEvents();
        state.ResumeTiming();
        w.mnuOKBack_Click();
        QApplication::processEvents();
        state.PauseTiming();
        check += w.checkSeconds;
        store += w.storeSeconds;
        const bool closed = SingleInstance<TimedVESReceptors>::Loaded() == nullptr;
        const SiteData& s = CurrentProject().site;
        const bool kept = s.NumPCSRReceptors == kVapourPerClass && s.NumASSNRReceptors == kVapourPerClass &&
                          s.ASSNRReceptors == VapourBenchSite().ASSNRReceptors &&
                          s.PCSRReceptors == VapourBenchSite().PCSRReceptors;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        state.ResumeTiming();
        if (!NoMessage(state)) break;
        if (!closed || !kept) {
            state.SkipWithError("OK/Back did not store the receptors and close");
            break;
        }
    }
    state.counters["check_s"] = benchmark::Counter(check, benchmark::Counter::kAvgIterations);
    state.counters["store_s"] = benchmark::Counter(store, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_VapourOKBack)->Unit(benchmark::kMillisecond);

// 5,000 plastic water lines as a block of the grid's 7 data columns.
const QString& LineBlockText()
{
    static const QString text = [] {
        QString out;
        for (int i = 1; i <= kSamples; ++i)
            out += QStringLiteral("L%1\tservice line %1\t%2\t%3\t%4\t%5\t%6\r")
                       .arg(i)
                       .arg(i % 3 ? QStringLiteral("Y") : QStringLiteral("N"))
                       .arg(10 * (i % 50))
                       .arg(10 * (i / 50))
                       .arg(10 * (i % 50) + 40)
                       .arg(10.5 * (i / 50));
        return out;
    }();
    return text;
}

void BM_ReceptorPaste(benchmark::State& state)
{
    CurrentProject().site = SiteData();
    TheClipboard().SetText(LineBlockText());
    TheDialogs().texts.clear();
    for (auto _ : state) {
        state.PauseTiming();
        PWLReceptors& w = SingleInstance<PWLReceptors>::Get();
        w.StartUp();
        QApplication::processEvents();
        FlexGrid& g = *w.Grid1[0];
        g.Select(1, 1);
        state.ResumeTiming();
        w.mnuPaste_Click();
        QApplication::processEvents();
        state.PauseTiming();
        const bool pasted = g.TextMatrix(kSamples, 1) == QStringLiteral("L5000") &&
                            g.TextMatrix(kSamples, 0) == QStringLiteral("5000") && g.Rows() == kSamples + 1;
        w.Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        state.ResumeTiming();
        if (!NoMessage(state)) break;
        if (!pasted) {
            state.SkipWithError("the block was not pasted");
            break;
        }
    }
}
BENCHMARK(BM_ReceptorPaste)->Unit(benchmark::kMillisecond);

// One soil gas sample whose "Receptor(s) Evaluated" cell holds a text of `megabytes` MB,
// pasted into the cell through the clipboard as a user would.
TimedSoilGasData& OpenWithLongCell(int megabytes)
{
    CurrentProject().site = SiteData();
    Processing::RecomputeAfterLoad(CurrentProject());
    TimedSoilGasData& w = OpenWindow<TimedSoilGasData>();
    const EntryLayout& layout = SoilGasRows::Layout();
    const std::vector<QString> fields =
        SoilGasRows::FieldTexts(test::GasAt(QStringLiteral("SG-1"), test::Day(2020, 1, 15), 10, 20, "5", "N"));
    FlexGrid& g = *w.Grid1;
    for (int k = 1; k < layout.Cols(); ++k)
        g.SetTextMatrix(1, layout.Column(k), fields[static_cast<std::size_t>(k)]);
    for (const int k : {5, 8, 9, 10, 11})
        g.SetTextMatrix(1, layout.Column(k), QStringLiteral("100"));
    QString text = QStringLiteral("building ");
    text = text.repeated(megabytes * 1024 * 1024 / text.size());
    TheClipboard().SetText(text + QLatin1Char('\r'));
    g.Select(1, layout.Column(12));
    w.Entry().Paste();
    QApplication::processEvents();
    return w;
}

// A repaint of the soil gas grid with a text of 1 or 10 MB in one cell shown.
void BM_LongCellRepaint(benchmark::State& state)
{
    TheDialogs().texts.clear();
    TimedSoilGasData& w = OpenWithLongCell(static_cast<int>(state.range(0)));
    QWidget* viewport = w.Grid1->MainView()->viewport();
    const bool pasted = w.Grid1->TextMatrix(1, SoilGasRows::Layout().Column(12)).size() >= (state.range(0) << 20) - 16;
    for (auto _ : state)
        viewport->repaint();
    CloseWindow(w);
    if (!NoMessage(state) || !pasted) state.SkipWithError("the long text was not pasted");
}
BENCHMARK(BM_LongCellRepaint)->ArgName("MB")->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// OK/Back of the soil gas window with a text of 1 or 10 MB in one cell: checked, stored,
// the window closed.
void BM_LongCellOKBack(benchmark::State& state)
{
    const int megabytes = static_cast<int>(state.range(0));
    TimeSoilGasOKBack(
        state, [megabytes]() -> TimedSoilGasData& { return OpenWithLongCell(megabytes); },
        [megabytes](const SiteData& s) {
            return s.NumSoilGasSamples == 1 && s.SoilGasSamples[1].ReceptorsEvaluated.size() >= (megabytes << 20) - 16;
        });
}
BENCHMARK(BM_LongCellOKBack)->ArgName("MB")->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// The soil gas window opened on that stored sample: the columns fitted to the long text
// measure only what can show.
void BM_LongCellOpen(benchmark::State& state)
{
    TheDialogs().texts.clear();
    TimedSoilGasData& stored = OpenWithLongCell(static_cast<int>(state.range(0)));
    stored.mnuOKBack_Click();
    CloseWindow(stored);
    const bool kept = CurrentProject().site.NumSoilGasSamples == 1;
    for (auto _ : state) {
        TimedSoilGasData& w = OpenWindow<TimedSoilGasData>();
        state.PauseTiming();
        CloseWindow(w);
        state.ResumeTiming();
    }
    if (!NoMessage(state) || !kept) state.SkipWithError("the long text was not stored");
}
BENCHMARK(BM_LongCellOpen)->ArgName("MB")->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace strativa
