// Any bytes given to a whole load, the recomputation of the derived data included: no
// crash, no hang, no undefined behaviour, and a load that lost anything keeps no file name
// and says so in its first message. The recomputation grows with the square of the sample
// counts, so inputs with many samples are left to the reader's own target.

#include "fuzzinput.h"
#include "model/project.h"
#include "shell/projectload.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace strativa;

namespace {

constexpr qsizetype kMostSamples = 64;
constexpr qsizetype kLargestLoaded = 256 * 1024;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray file = fuzz::FileOf(data, size);
    if (file.size() > kLargestLoaded || file.count("SAMPLEDATA") > kMostSamples) return -1;
    const QString path = QStringLiteral("fuzz.sva");
    Project project;
    const ProjectFile::LoadReport report = ProjectFile::LoadProjectBytes(project, path, file);
    const bool named = project.ProjectFileName == path;
    if (named != report.Complete() || (!report.Complete() && report.messages.empty())) {
        std::fprintf(stderr, "a load that lost anything kept its name or said nothing\n");
        std::abort();
    }
    return 0;
}
