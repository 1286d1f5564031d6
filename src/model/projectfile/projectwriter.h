#pragma once
// Writes a site as a project file: the two header lines, then every section in the
// fixed file order.

#include "model/sitedata.h"

#include <QByteArray>
#include <QString>

namespace strativa::ProjectFile {

// The file's bytes; line 2 names `path`. Raises a RuntimeError when a record cannot be
// written (a date outside the calendar, a count beyond its list).
QByteArray WriteProject(const SiteData& site, const QString& path);

}  // namespace strativa::ProjectFile
