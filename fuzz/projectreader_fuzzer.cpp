// Any bytes given to the project file reader: no crash, no hang, no undefined behaviour,
// no allocation beyond what the bytes themselves hold. What the reader accepted must be
// written and read again to the same file: the writer's text of a site read back is
// stable, and reads back complete. A load that lost nothing has a file that ends cleanly.
// That holds for every finite single too: its 7-digit text reads back to a single whose
// text is the same (not always to the single itself, which 7 digits cannot tell from its
// neighbours).

#include "fuzzinput.h"
#include "model/projectfile/projectreader.h"
#include "model/projectfile/projectwriter.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace strativa;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray file = fuzz::FileOf(data, size);
    SiteData site;
    const ProjectFile::LoadReport first = ProjectFile::ReadProject(file, site);
    if (first.Complete() && !file.endsWith('\n')) {
        std::fprintf(stderr, "a file without its last line end read as complete\n");
        std::abort();
    }
    if (first.problems.size() > ProjectFile::LoadReport::kListed ||
        first.problemCount < static_cast<std::int64_t>(first.problems.size())) {
        std::fprintf(stderr, "the report lists more problems than it counts or keeps\n");
        std::abort();
    }

    const QString path = QStringLiteral("fuzz.sva");
    const QByteArray written = ProjectFile::WriteProject(site, path);
    SiteData again;
    const ProjectFile::LoadReport report = ProjectFile::ReadProject(written, again);
    if (!report.Complete() || ProjectFile::WriteProject(again, path) != written) {
        std::fprintf(stderr, "the written file does not read back to itself\n");
        std::abort();
    }
    return 0;
}
