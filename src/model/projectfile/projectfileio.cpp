#include "model/projectfile/projectfileio.h"

#include "model/projectfile/filereplace.h"
#include "model/projectfile/projectwriter.h"
#include "runtime/errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace strativa::ProjectFile {

namespace {

// Why a file could not be opened for reading.
[[noreturn]] void RaiseOpenError(const QString& path)
{
    const QFileInfo info(path);
    if (!info.dir().exists()) Raise(err::PathNotFound);
    if (!info.exists()) Raise(err::FileNotFound);
    if (info.isDir()) Raise(err::PathFileAccess);
    if (!info.isReadable()) Raise(err::PermissionDenied);
    Raise(err::PathFileAccess);
}

void OpenForReading(QFile& file)
{
    if (QFileInfo(file.fileName()).isDir() || !file.open(QIODevice::ReadOnly)) RaiseOpenError(file.fileName());
}

}  // namespace

void SaveProject(const SiteData& site, const QString& path)
{
    SaveBytes(path, WriteProject(site, path));
}

void SaveBytes(const QString& path, const QByteArray& bytes)
{
    ReplaceFile(path, bytes);
}

QByteArray ReadFirstLine(const QString& path)
{
    QFile file(path);
    OpenForReading(file);
    if (file.atEnd()) Raise(err::InputPastEndOfFile);
    QByteArray line = file.read(kFirstLineLimit);
    if (file.error() != QFileDevice::NoError) Raise(err::DeviceIO);
    const qsizetype end = line.indexOf('\r'), lf = line.indexOf('\n');
    const qsizetype cut = end < 0 ? lf : lf < 0 ? end : std::min(end, lf);
    if (cut >= 0) line.truncate(cut);
    return line;
}

QByteArray ReadAllBytes(const QString& path, qint64 maxBytes)
{
    QFile file(path);
    OpenForReading(file);
    if (file.size() > maxBytes) throw FileTooLarge(file.size(), maxBytes);
    // One byte more than the size taken, so that a file that grew since is refused too,
    // without ever holding more than the limit and one byte.
    QByteArray bytes = file.read(file.size() + 1);
    if (bytes.size() > maxBytes) throw FileTooLarge(bytes.size(), maxBytes);
    if (file.error() != QFileDevice::NoError) Raise(err::DeviceIO);
    return bytes;
}

}  // namespace strativa::ProjectFile
