// The entry point of the window benchmarks (see windowbench.h).

#include "windowbench.h"

#include "platform/progress.h"
#include "shell/frmmain.h"
#include "shell/mainglobal.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

namespace strativa::bench {

// One instance for the whole run, shared by every benchmark; benchmarks set its answer and read
// its texts.
AnsweringDialogs& TheDialogs()
{
    static AnsweringDialogs dialogs;
    return dialogs;
}

MemoryClipboard& TheClipboard()
{
    static MemoryClipboard clipboard;
    return clipboard;
}

namespace {

// A progress box that is never drawn, on the real clock.
class QuietProgress : public ProgressDisplay {
public:
    QuietProgress() { clock_.start(); }
    qint64 Milliseconds() override { return clock_.elapsed(); }
    void ShowStep(const QString&) override {}
    void Hide() override {}
    void KeepPainted() override {}

private:
    QElapsedTimer clock_;
};

}  // namespace
}  // namespace strativa::bench

int main(int argc, char** argv)
{
    using namespace strativa;
    // The platform must be chosen before the QApplication is made; a QT_QPA_PLATFORM already set
    // is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Dialogs, clipboard and progress are installed before MainGlobal::StartUp and before any
    // benchmark runs.
    InstallDialogs(&bench::TheDialogs());
    InstallClipboard(&bench::TheClipboard());
    // Lives on main's stack, so it stays installed until after the shutdown below.
    bench::QuietProgress progress;
    InstallProgress(&progress);
    MainGlobal::StartUp();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (FrmMain* main = SingleInstance<FrmMain>::Loaded()) main->ShutDownTheProgram();
    // Destroys windows scheduled for deletion while the QApplication still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
