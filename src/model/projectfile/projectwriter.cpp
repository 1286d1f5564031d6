/*
 * Serializes a site into a project file's bytes, built wholly in memory.
 */
#include "model/projectfile/projectwriter.h"

#include "model/projectfile/fieldwriter.h"
#include "model/projectfile/sectiontable.h"

namespace strativa::ProjectFile {

QByteArray WriteProject(const SiteData& site, const QString& path)
{
    QByteArray out;
    out.reserve(64 * 1024);
    FieldWriter w(out);
    w.Text(kHeaderKeyword);
    w.Text(kHeaderVersion);
    w.EndLine();
    // The reader takes this line as a third header field and discards it.
    w.Text(QStringLiteral("Data File for: ") + path);
    w.EndLine();
    for (const Section& section : Sections())
        section.write(w, site);
    return out;
}

}  // namespace strativa::ProjectFile
