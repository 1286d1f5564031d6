// The grid control under the loads the windows put on it, on a shown grid of data-entry
// shape (headings in row 0, the Count column frozen, 19 columns):
//  - AddItem: 5,000 rows appended one by one, as the sample grids grow;
//  - Load: a 5,000 x 19 grid, Rows and Cols set and every cell filled through TextMatrix,
//    inside a bulk update as the windows load their grids (LoadUnguarded: the same without);
//  - RemoveItem: 5,000 rows deleted one by one from the first data row on (InBulkUpdate:
//    the same inside a bulk update). Qt's header views walk all their sections for every
//    row removed, twice (the frozen columns have a view of their own): the bulk update is
//    the way to delete many rows.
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

// The rows' texts, TAB between cells, made once so that only the grid is timed.
const QStringList& RowItems()
{
    static const QStringList items = [] {
        QStringList out;
        for (int r = 1; r <= kRows; ++r) {
            QStringList cells;
            for (int c = 0; c < kCols; ++c)
                cells << (c == 0 ? QString::number(r) : QStringLiteral("%1.%2").arg(r).arg(c));
            out << cells.join(QLatin1Char('\t'));
        }
        return out;
    }();
    return items;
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
        for (const QString& item : RowItems())
            grid->AddItem(item);
        QApplication::processEvents();
        state.PauseTiming();
        grid.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AddItem)->Unit(benchmark::kMillisecond);

void Load(FlexGrid& grid)
{
    grid.SetRows(kRows + 1);
    grid.SetCols(kCols);
    for (int r = 1; r <= kRows; ++r)
        for (int c = 0; c < kCols; ++c)
            grid.SetTextMatrix(r, c, QStringLiteral("%1.%2").arg(r).arg(c));
}

void BM_Load(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto grid = ShownGrid(2);
        state.ResumeTiming();
        {
            FlexGrid::BulkUpdate bulk(*grid);
            Load(*grid);
        }
        QApplication::processEvents();
        state.PauseTiming();
        grid.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond);

void BM_LoadUnguarded(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto grid = ShownGrid(2);
        state.ResumeTiming();
        Load(*grid);
        QApplication::processEvents();
        state.PauseTiming();
        grid.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadUnguarded)->Unit(benchmark::kMillisecond);

void RemoveRows(FlexGrid& grid)
{
    for (int r = 0; r < kRows; ++r)
        grid.RemoveItem(1);
}

void BM_RemoveItem(benchmark::State& state)
{
    const bool bulk = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto grid = ShownGrid(1);
        for (const QString& item : RowItems())
            grid->AddItem(item);
        grid->AddItem(QString());  // the grid keeps one data row
        QApplication::processEvents();
        state.ResumeTiming();
        if (bulk) {
            FlexGrid::BulkUpdate guard(*grid);
            RemoveRows(*grid);
        } else {
            RemoveRows(*grid);
        }
        QApplication::processEvents();
        state.PauseTiming();
        grid.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RemoveItem)->ArgName("InBulkUpdate")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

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
