// The entry point of the benchmarks that lay pages out with the program's printer fonts: a
// QApplication (offscreen unless QT_QPA_PLATFORM says otherwise) with the program's font
// substitutions, then the benchmarks.

#include "shell/mainglobal.h"

#include <benchmark/benchmark.h>

#include <QApplication>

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
