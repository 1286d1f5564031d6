#pragma once
// The project file on disk. Every failure is raised as a RuntimeError with the number
// and description of the runtime's file errors (53 file not found, 57 device I/O error,
// 61 disk full, 62 input past end of file, 70 permission denied, 75 path/file access
// error, 76 path not found); a failed save adds the file, the folder and the reason.

#include "model/sitedata.h"
#include "runtime/errors.h"

#include <QByteArray>
#include <QString>
#include <stdexcept>
#include <utility>

namespace strativa::ProjectFile {

// Writes the site to `path` through a temporary file that replaces the old one only when
// everything was written and flushed to the disk (ReplaceFile): a save that fails leaves
// the previous file as it was.
void SaveProject(const SiteData& site, const QString& path);
void SaveBytes(const QString& path, const QByteArray& bytes);

// How much of the first line Open reads to check it: a line longer than this is judged by
// its beginning, so that no file's first line is held whole in memory.
inline constexpr qint64 kFirstLineLimit = 4096;

// A name that is no file on a disk (a named pipe, a device, a socket): refused before it is
// opened, since a read from a pipe or a device can wait for good. Error 75; `kind` says what
// the name is ("a named pipe").
class NotARegularFile : public RuntimeError {
public:
    explicit NotARegularFile(QString kind) : RuntimeError(err::PathFileAccess), kind(std::move(kind)) {}
    QString kind;
};

// Raises NotARegularFile when `path` names something that is neither a file nor a folder.
void RefuseSpecialFile(const QString& path);

// The first line, up to its line end or kFirstLineLimit bytes (raises 62 for an empty file).
// This and ReadAllBytes read regular files only (see NotARegularFile).
QByteArray ReadFirstLine(const QString& path);

// A file larger than the reader takes: refused before it is read.
class FileTooLarge : public std::runtime_error {
public:
    FileTooLarge(qint64 size, qint64 limit) : std::runtime_error("file too large"), size(size), limit(limit) {}
    qint64 size;
    qint64 limit;
};

// The whole file; raises FileTooLarge when it holds more than `maxBytes`.
QByteArray ReadAllBytes(const QString& path, qint64 maxBytes);

}  // namespace strativa::ProjectFile
