// The whole report as the print menu prints it, and its data tables one by one.
//
// WholeReport: every built section of the menu ticked and Print pressed, on the large site
// below (site:0) and on the consultant-size report site of the tests (site:1): the engines
// run again, every page laid out with the printer's fonts, one PDF written in reading order.
// Its parts alone: ReportEngines (the pathway summary's engines and the preliminary
// evaluation), ReportLayout (every section recorded, no PDF) and ReportPdf (the recorded
// report written as one PDF).
//
// The data tables of the large site, each laid out with the printer's own fonts and
// written to a PDF as the print menu does: page 10 (400 monitoring wells sampled in 25
// rounds, 10,000 samples, a few values ignored), page 11 (the same 10,000 samples as water
// supply well samples at 400 points), page 12 (2,500 borings of 4 samples), page 13 (100
// soil gas locations of 4 events, the receptors wrapped over two or three lines, and the
// sampling texts) and page 24 (200 receptors of every kind). The derived data are computed
// once before timing; the sections that regroup their samples do it inside the timing, as
// they do when printed. pdf:0 times the layout alone, pdf:1 the layout and the PDF.
// The data summary alone: item 4 of the same site with both visual inspection texts long
// enough for pages 4a to 4c, its soil gas data rebuilt inside the timing as when printed.
// Counters: the pages of each section and pages per second.

#include "evaluation/evalsites.h"
#include "evaluation/prelimeval.h"
#include "plans/nongranplanpage.h"
#include "plans/soilgasplanpage.h"
#include "plans/wssplanpage.h"
#include "platform/dialogs.h"
#include "platform/printerdevice.h"
#include "processing/pipeline.h"
#include "processing/samplesites.h"
#include "report/summaries/datasummarypage.h"
#include "report/summaries/frmmainformprintmenu.h"
#include "report/summaries/pathwayevaluationspage.h"
#include "report/summaries/pathwaysummary.h"
#include "report/summaries/prelimevalpage.h"
#include "report/tables/gwdatapage.h"
#include "report/tables/receptorlistpage.h"
#include "report/tables/soildatapage.h"
#include "report/tables/soilgasdatapage.h"
#include "report/tables/wssdatapage.h"
#include "shell/mainglobal.h"
#include "shell/reportprintorder.h"
#include "support/reportsite.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cmath>
#include <functional>

namespace strativa {
namespace {

using test::AppendTo;

constexpr int kWells = 400, kRounds = 25, kBorings = 2500, kBoringSamples = 4, kGasPoints = 100, kGasEvents = 4,
              kReceptors = 200;

QString Conc(double v)
{
    return v < 1.0 ? QStringLiteral("<1") : QString::number(v, 'f', v < 100 ? 1 : 0);
}

void AddSamples(SiteData& s)
{
    const double first = test::Day(2000, 1, 1);
    std::vector<GWSample> water;
    for (int i = 0; i < kWells * kRounds; ++i) {
        const int well = i % kWells;
        const float x = static_cast<float>(well % 20 - 10) * 40, y = static_cast<float>(well / 20 - 10) * 40;
        const double peak = 3000.0 * std::exp(-std::hypot(x, y) / 250.0) * (1.0 - 0.01 * (i / kWells));
        QStringList concs;
        for (int c = 1; c <= NumChemicals; ++c)
            concs << Conc(peak * c);
        water.push_back(test::WaterAt(QStringLiteral("MW-%1").arg(well + 1), first + 91 * (i / kWells), x, y, concs,
                                      well % 50 == 0 ? QStringLiteral("G") : QStringLiteral("N")));
    }
    test::SetGWSamples(s, water);
    test::SetWSSSamples(s, water);
    for (int i = 1; i <= s.NumGWSamples; i += 97)
        test::Ignore(s.GWIgnoreLists, 1 + i % 8, s.GWSamples[i].SampleKey);

    std::vector<SoilSample> soil;
    for (int i = 0; i < kBorings * kBoringSamples; ++i) {
        const int boring = i / kBoringSamples;
        const float x = static_cast<float>(boring % 50) * 20, y = static_cast<float>(boring / 50) * 20;
        const double peak = 40.0 * std::exp(-std::hypot(x - 500, y - 500) / 150.0) / (1 + i % kBoringSamples);
        soil.push_back(test::SoilAt(QStringLiteral("SB-%1").arg(boring + 1), first + i % kBoringSamples, x, y,
                                    {Conc(peak), Conc(peak * 1.6), Conc(peak * 0.3), Conc(peak * 1.1)},
                                    QString::number(1000.0 - i % kBoringSamples * 4.5, 'f', 2)));
    }
    test::SetSoilSamples(s, soil);
    for (int i = 1; i <= s.NumSoilSamples; i += 131)
        test::Ignore(s.SoilIgnoreLists, 1 + i % 7, s.SoilSamples[i].SampleKey);

    std::vector<SoilGasSample> gas;
    for (int e = 0; e < kGasEvents; ++e)
        for (int p = 0; p < kGasPoints; ++p) {
            const float x = static_cast<float>(p % 10) * 50, y = static_cast<float>(p / 10) * 50;
            SoilGasSample g = test::GasAt(QStringLiteral("SG-%1").arg(p + 1), first + 180 * e, x, y,
                                          QString::number(50000.0 * std::exp(-std::hypot(x, y) / 200.0), 'f', 0),
                                          QStringLiteral("<500"));
            g.ReceptorsEvaluated =
                p % 3 == 0 ? QStringLiteral("Basement, %1 Elm Street, sewer lateral, %1 Elm Street").arg(100 + p)
                           : QStringLiteral("Crawl space, %1 Oak Road").arg(100 + p);
            gas.push_back(g);
        }
    test::SetSoilGasSamples(s, gas);
    QStringList methods;
    for (int i = 1; i <= 30; ++i)
        methods << QStringLiteral(
                       "Event %1: the wells were purged of three casing volumes and sampled into Summa "
                       "canisters under a helium shroud; the canisters went to the laboratory for TO-15.")
                       .arg(i);
    s.SoilGasSamplingMethods = methods.join(QStringLiteral("\r\n"));
    s.SoilGasSampLocJustification = methods.mid(0, 10).join(QStringLiteral("\r\n"));
}

void AddReceptors(SiteData& s)
{
    for (int i = 0; i < kReceptors; ++i) {
        const float x = 600 * std::cos(i * 0.031f), y = 600 * std::sin(i * 0.031f);
        const QString label = QStringLiteral("R-%1").arg(i);
        VESReceptorRecord vapour = test::VapourReceptor(label, x, y, x + 30, y + 40);
        switch (i % 10) {
            case 0:
                AppendTo(s.NumDWWReceptors, s.DWWReceptors, test::WellReceptor(label, x, y));
                break;
            case 1:
                AppendTo(s.NumPWSWReceptors, s.PWSWReceptors, test::WellReceptor(label, x, y));
                break;
            case 2:
                AppendTo(s.NumPWLReceptors, s.PWLReceptorList, test::LineReceptor(label, x, y, x + 100, y));
                break;
            case 3:
                AppendTo(s.NumPCSRReceptors, s.PCSRReceptors, vapour);
                break;
            case 4:
                AppendTo(s.NumACSNRReceptors, s.ACSNRReceptors, vapour);
                break;
            case 5:
                AppendTo(s.NumASSRReceptors, s.ASSRReceptors, vapour);
                break;
            case 6:
                AppendTo(s.NumSWBDUBCWReceptors, s.SWBDUBCWReceptors, test::SurfaceWater(label, x, y, x + 200, y));
                break;
            default:
                AppendTo(s.NumSWBGUPLReceptors, s.SWBGUPLReceptors, test::SurfaceWater(label, x, y, x + 200, y));
                break;
        }
    }
}

const Project& LargeSite()
{
    static const Project site = [] {
        Project p;
        AddSamples(p.site);
        AddReceptors(p.site);
        p.site.SiteInfo.LustNumber = QStringLiteral("LUST-8812");
        Processing::RecomputeAfterLoad(p, [](const QString&) {});
        return p;
    }();
    return site;
}

// A job on the printer's page size and fonts that keeps its pages for the PDF.
class PdfJob : public RecordingJob {
public:
    PdfJob()
        : RecordingJob(static_cast<float>(PrinterDevice::Instance().PrintableAreaTwips().width()),
                       static_cast<float>(PrinterDevice::Instance().PrintableAreaTwips().height()),
                       PrinterDevice::Instance().Metrics())
    {
    }
};

void TimeSection(benchmark::State& state, const std::function<void(PrintJob&, Project&)>& section)
{
    Project p = LargeSite();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.pdf"));
    const bool writePdf = state.range(0) == 1;
    std::size_t pages = 0;
    for (auto _ : state) {
        PdfJob job;
        section(job, p);
        QString error;
        if (job.Jobs().size() != 1 || (writePdf && !PrinterDevice::Instance().WritePdf(job.Jobs()[0], path, &error))) {
            state.SkipWithError(("no PDF: " + error).toStdString().c_str());
            break;
        }
        pages = job.Jobs()[0].size();
    }
    state.counters["pages"] = static_cast<double>(pages);
    state.counters["pages_per_s"] = benchmark::Counter(
        static_cast<double>(pages) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void Quiet(const QString&) {}

void BM_Page10GroundwaterData(benchmark::State& state)
{
    TimeSection(state, [](PrintJob& job, Project& p) { PrtGwData::PrintGwData(job, p); });
}

void BM_Page11WaterSupplyWellData(benchmark::State& state)
{
    TimeSection(state, [](PrintJob& job, Project& p) { PrtWSSGWData::PrintWSSGWData(job, p, Quiet); });
}

void BM_Page12SoilData(benchmark::State& state)
{
    TimeSection(state, [](PrintJob& job, Project& p) { PrtSoilData::PrintSoilData(job, p); });
}

void BM_Page13SoilGasData(benchmark::State& state)
{
    TimeSection(state, [](PrintJob& job, Project& p) { PrtSoilGasData::PrintSoilGasData(job, p, Quiet); });
}

void BM_Page24ReceptorList(benchmark::State& state)
{
    TimeSection(state, [](PrintJob& job, Project& p) { PrtReceptors::PrintReceptorList(job, p.site); });
}

const Project& ConsultantSite()
{
    static const Project site = [] {
        Project p;
        p.site = test::ReportSite();
        Processing::RecomputeAfterLoad(p, [](const QString&) {});
        return p;
    }();
    return site;
}

const Project& Site(const benchmark::State& state)
{
    return state.range(0) == 0 ? LargeSite() : ConsultantSite();
}

// The answers of a report run: the PDF file given, replaced without asking twice.
class RunDialogs : public Dialogs {
public:
    explicit RunDialogs(QString path) : path_(std::move(path)) { InstallDialogs(this); }
    ~RunDialogs() override { InstallDialogs(nullptr); }
    MsgResult Message(const MessageRequest& request) override
    {
        if (request.buttons == MsgButtons::YesNo) return MsgResult::Yes;  // replace the file
        messages.push_back(request.text);
        return MsgResult::OK;
    }
    std::optional<QString> OpenFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<QString> SaveFile(const FileDialogRequest&) override { return path_; }
    bool PrinterSetup(const PrinterSetupRequest&) override { return false; }
    std::vector<QString> messages;

private:
    QString path_;
};

void BM_WholeReport(benchmark::State& state)
{
    CurrentProject() = Site(state);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    RunDialogs dialogs(path);
    PrinterDevice::Instance().Reset();
    FrmMainFormPrintMenu menu;
    menu.SetItems(ReportPrintOrder());
    menu.CmdSelectAll_Click();
    for (auto _ : state) {
        menu.cmdPrint_Click();
        if (!dialogs.messages.empty() || !QFile::exists(path)) {
            state.SkipWithError(dialogs.messages.empty() ? "no PDF" : dialogs.messages.front().toStdString().c_str());
            break;
        }
    }
    state.counters["bytes"] = static_cast<double>(QFileInfo(path).size());
}

void BM_ReportEngines(benchmark::State& state)
{
    Project p = Site(state);
    VbArray<PathwayEvalRow> rows;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PrtPathwayEvaluations::GetPathwayEvaluationData(p, Quiet));
        PrelimEval::PreliminaryEvaluation(p, rows, Quiet);
    }
}

// The report's built sections recorded with the printer's fonts in the menu's order, and
// their pages in reading order.
std::vector<RecordedPage> RecordReport()
{
    PdfJob job;
    Project& p = CurrentProject();
    PrtReceptors::PrintReceptorList(job, p.site);
    PrtWSSGWMonitoringPlan::PrintWSSMonitoringPlan(job, p, Quiet);
    PrtNonGranGWMonPlan::PrtNonGranGWMonPlan(job, p);
    PrtSoilGasMonPlanSum::PrintSoilGasMonPlan(job, p.site);
    PrtSoilGasData::PrintSoilGasData(job, p, Quiet);
    PrtSoilData::PrintSoilData(job, p);
    PrtWSSGWData::PrintWSSGWData(job, p, Quiet);
    PrtGwData::PrintGwData(job, p);
    PrtPathwayEvaluations::PrtPathwayEvaluations(job, p, Quiet);
    PrtPrelimEval::PrintPrelimEval(job, p, Quiet);
    PrtStrativaDataSummary::PrintDataSummary(job, p, Quiet);
    std::vector<RecordedPage> pages;
    for (auto j = job.Jobs().rbegin(); j != job.Jobs().rend(); ++j)
        pages.insert(pages.end(), j->begin(), j->end());
    return pages;
}

void BM_ReportLayout(benchmark::State& state)
{
    CurrentProject() = Site(state);
    std::size_t pages = 0;
    for (auto _ : state)
        pages = RecordReport().size();
    state.counters["pages"] = static_cast<double>(pages);
}

void BM_ReportPdf(benchmark::State& state)
{
    CurrentProject() = Site(state);
    const std::vector<RecordedPage> pages = RecordReport();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    for (auto _ : state) {
        QString error;
        if (!PrinterDevice::Instance().WritePdf(pages, path, &error)) {
            state.SkipWithError(error.toStdString().c_str());
            break;
        }
    }
    state.counters["pages"] = static_cast<double>(pages.size());
}

BENCHMARK(BM_WholeReport)->ArgName("site")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReportEngines)->ArgName("site")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportLayout)->ArgName("site")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportPdf)->ArgName("site")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Page4DataSummary(benchmark::State& state)
{
    QStringList paragraphs;
    for (int i = 1; i <= 60; ++i)
        paragraphs << QStringLiteral(
                          "Inspection %1: the film on the ditch broke into plates when stirred, as iron "
                          "bacteria do; no odour, no rainbow sheen, none downstream of the culvert.")
                          .arg(i);
    const QString text = paragraphs.join(QStringLiteral("\r\n"));
    TimeSection(state, [&](PrintJob& job, Project& p) {
        p.site.SWBSheenJustification = text;
        p.site.SWBLabTestJustification = text;
        PrtStrativaDataSummary::PrintDataSummary(job, p, Quiet);
    });
}

BENCHMARK(BM_Page4DataSummary)->ArgName("pdf")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Page10GroundwaterData)->ArgName("pdf")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Page11WaterSupplyWellData)->ArgName("pdf")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Page12SoilData)->ArgName("pdf")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Page13SoilGasData)->ArgName("pdf")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Page24ReceptorList)->ArgName("pdf")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace strativa

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    strativa::MainGlobal::RegisterFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
