#pragma once
// What the benchmarks of printed pages share: a job on the program's printer (its page
// size and fonts) that keeps its pages for a PDF, the timing of one print on such a job,
// and dialogs that count the messages a page shows (one is its failure) instead of asking
// anyone.

#include "platform/dialogs.h"
#include "platform/printerdevice.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <functional>

namespace strativa::bench {

class PdfJob : public RecordingJob {
public:
    PdfJob()
        : RecordingJob(static_cast<float>(PrinterDevice::Instance().PrintableAreaTwips().width()),
                       static_cast<float>(PrinterDevice::Instance().PrintableAreaTwips().height()),
                       PrinterDevice::Instance().Metrics())
    {
    }
};

// Prints on a new job each time, with range(0) = 1 also writing the job to a PDF; a print
// that does not make one job, or a PDF that fails, ends the benchmark with an error. The
// counters give the pages and pages per second.
inline void TimePrint(benchmark::State& state, const std::function<void(PrintJob&)>& print)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("print.pdf"));
    const bool writePdf = state.range(0) == 1;
    std::size_t pages = 0;
    for (auto _ : state) {
        PdfJob job;
        print(job);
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

class CountingDialogs : public Dialogs {
public:
    MsgResult Message(const MessageRequest& request) override
    {
        ++messages;
        last = request.text;
        return MsgResult::OK;
    }
    std::optional<QString> OpenFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<QString> SaveFile(const FileDialogRequest&) override { return std::nullopt; }
    bool PrinterSetup(const PrinterSetupRequest&) override { return false; }

    int messages = 0;
    QString last;
};

}  // namespace strativa::bench
