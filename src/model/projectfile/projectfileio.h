#pragma once
// The project file on disk. Every failure is raised as a RuntimeError with the number
// and description of the runtime's file errors (53 file not found, 57 device I/O error,
// 61 disk full, 62 input past end of file, 70 permission denied, 75 path/file access
// error, 76 path not found); a failed save adds the file, the folder and the reason.

#include "model/sitedata.h"

#include <QByteArray>
#include <QString>

namespace strativa::ProjectFile {

// Writes the site to `path` through a temporary file that replaces the old one only when
// everything was written and flushed to the disk (ReplaceFile): a save that fails leaves
// the previous file as it was.
void SaveProject(const SiteData& site, const QString& path);
void SaveBytes(const QString& path, const QByteArray& bytes);

// The first line, up to its line end (raises 62 for an empty file).
QByteArray ReadFirstLine(const QString& path);
QByteArray ReadAllBytes(const QString& path);

}  // namespace strativa::ProjectFile
