// The grid control under the loads the windows put on it, on a shown grid of data-entry
// shape (headings in row 0, the Count column frozen, 19 columns):
//  - AddItem: 5,000 rows appended one by one, as the sample grids grow;
//  - Load: a 5,000 x 19 grid, Rows and Cols set and every cell filled through TextMatrix;
//  - RemoveItem: 5,000 rows deleted one by one from the first data row on.
// Each case ends with the events the changes left pending handled, so the view's own
// layout and painting are counted. Building, showing and destroying the grid are not.

#include "platform/flexgrid.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStringList>
#include <memory>

namespace strativa {
namespace {

constexpr int kRows = 5000;
constexpr int kCols = 19;

QString RowItem(int row)
{
    QStringList cells;
    for (int c = 0; c < kCols; ++c)
        cells << (c == 0 ? QString::number(row) : QStringLiteral("%1.%2").arg(row).arg(c));
    return cells.join(QLatin1Char('\t'));
}

std::unique_ptr<FlexGrid> ShownGrid(int rows)
{
    auto grid = std::make_unique<FlexGrid>();
    grid->SetCols(kCols);
    grid->SetRows(rows);
    grid->resize(900, 600);
    grid->show();
    QApplication::processEvents();
    return grid;
}

void BM_AddItem(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto grid = ShownGrid(1);
        state.ResumeTiming();
        for (int r = 1; r <= kRows; ++r)
            grid->AddItem(RowItem(r));
        QApplication::processEvents();
        state.PauseTiming();
        grid.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AddItem)->Unit(benchmark::kMillisecond);

void BM_Load(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto grid = ShownGrid(2);
        state.ResumeTiming();
        grid->SetRows(kRows + 1);
        grid->SetCols(kCols);
        for (int r = 1; r <= kRows; ++r)
            for (int c = 0; c < kCols; ++c)
                grid->SetTextMatrix(r, c, QStringLiteral("%1.%2").arg(r).arg(c));
        QApplication::processEvents();
        state.PauseTiming();
        grid.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond);

void BM_RemoveItem(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto grid = ShownGrid(1);
        for (int r = 1; r <= kRows; ++r)
            grid->AddItem(RowItem(r));
        grid->AddItem(QString());  // the grid keeps one data row
        QApplication::processEvents();
        state.ResumeTiming();
        for (int r = 0; r < kRows; ++r)
            grid->RemoveItem(1);
        QApplication::processEvents();
        state.PauseTiming();
        grid.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RemoveItem)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace strativa

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
