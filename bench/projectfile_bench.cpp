// Saving and opening the project file of a large site: 10,000 soil, 10,000 groundwater
// and 2,000 soil gas samples and 1,000 receptors. Throughput is the file's size per
// second. Open is without the recomputation of the derived data; FieldsOnly reads the
// file's bytes and splits its fields, the floor under any reader.

#include "model/projectfile/fieldreader.h"
#include "model/projectfile/projectfileio.h"
#include "model/projectfile/projectreader.h"
#include "model/projectfile/projectwriter.h"
#include "support/sitefixtures.h"

#include <benchmark/benchmark.h>
#include <QTemporaryDir>

namespace strativa {
namespace {

struct LargeFile {
    SiteData site = test::LargeSite();
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("large.sva"));
    QByteArray bytes = ProjectFile::WriteProject(site, path);
};

const LargeFile& Large()
{
    static const LargeFile file;
    return file;
}

// The file's size per second of wall time (saving and opening wait for the disk).
void Throughput(benchmark::State& state)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * Large().bytes.size());
    state.counters["file_MB"] = static_cast<double>(Large().bytes.size()) / 1e6;
}

void BM_WriteProject(benchmark::State& state)
{
    Large();
    for (auto _ : state)
        benchmark::DoNotOptimize(ProjectFile::WriteProject(Large().site, Large().path));
    Throughput(state);
}

void BM_SaveProject(benchmark::State& state)
{
    Large();
    for (auto _ : state)
        ProjectFile::SaveProject(Large().site, Large().path);
    Throughput(state);
}

void BM_ReadProject(benchmark::State& state)
{
    Large();
    for (auto _ : state) {
        SiteData site;
        benchmark::DoNotOptimize(ProjectFile::ReadProject(Large().bytes, site));
    }
    Throughput(state);
}

void BM_OpenProject(benchmark::State& state)
{
    ProjectFile::SaveBytes(Large().path, Large().bytes);
    for (auto _ : state) {
        SiteData site;
        benchmark::DoNotOptimize(
            ProjectFile::ReadProject(ProjectFile::ReadAllBytes(Large().path, ProjectFile::kMaxProjectFileBytes), site));
    }
    Throughput(state);
}

void BM_FieldsOnly(benchmark::State& state)
{
    ProjectFile::SaveBytes(Large().path, Large().bytes);
    for (auto _ : state) {
        const QByteArray bytes = ProjectFile::ReadAllBytes(Large().path, ProjectFile::kMaxProjectFileBytes);
        ProjectFile::FieldReader reader(bytes);
        std::size_t fields = 0;
        while (!reader.AtEnd()) {
            benchmark::DoNotOptimize(reader.Next());
            ++fields;
        }
        state.counters["fields"] = static_cast<double>(fields);
    }
    Throughput(state);
}

BENCHMARK(BM_WriteProject)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadProject)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenProject)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FieldsOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace strativa
