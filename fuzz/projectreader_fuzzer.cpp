// Any bytes given to the project file reader: no crash, no hang, no undefined behaviour,
// no allocation beyond what the bytes themselves hold. What the reader accepted must be
// written and read again to the same file: the writer's text of a site read back is
// stable. That holds for every finite single too: its 7-digit text reads back to a single
// whose text is the same (not always to the single itself, which 7 digits cannot tell
// from its neighbours).

#include "model/projectfile/projectreader.h"
#include "model/projectfile/projectwriter.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace strativa;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    SiteData site;
    ProjectFile::ReadProject(QByteArrayView(data, static_cast<qsizetype>(size)), site);

    const QString path = QStringLiteral("fuzz.sva");
    const QByteArray written = ProjectFile::WriteProject(site, path);
    SiteData again;
    const ProjectFile::LoadReport report = ProjectFile::ReadProject(written, again);
    if (!report.messages.empty() || ProjectFile::WriteProject(again, path) != written) {
        std::fprintf(stderr, "the written file does not read back to itself\n");
        std::abort();
    }
    return 0;
}
