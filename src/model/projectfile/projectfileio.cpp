#include "model/projectfile/projectfileio.h"

#include "model/projectfile/projectwriter.h"
#include "runtime/errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

namespace strativa::ProjectFile {

namespace {

constexpr int kFileNotFound = 53;
constexpr int kDeviceIO = 57;
constexpr int kPermissionDenied = 70;
constexpr int kPathFileAccess = 75;
constexpr int kPathNotFound = 76;

// Why a file could not be opened.
[[noreturn]] void RaiseOpenError(const QString& path, bool writing)
{
    const QFileInfo info(path);
    if (!info.dir().exists()) Raise(kPathNotFound);
    if (!writing && !info.exists()) Raise(kFileNotFound);
    if (info.isDir()) Raise(kPathFileAccess);
    if (writing ? (info.exists() && !info.isWritable()) || !QFileInfo(info.absolutePath()).isWritable()
                : !info.isReadable())
        Raise(kPermissionDenied);
    Raise(kPathFileAccess);
}

void OpenForReading(QFile& file)
{
    if (QFileInfo(file.fileName()).isDir() || !file.open(QIODevice::ReadOnly)) RaiseOpenError(file.fileName(), false);
}

}  // namespace

void SaveProject(const SiteData& site, const QString& path)
{
    SaveBytes(path, WriteProject(site, path));
}

void SaveBytes(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) RaiseOpenError(path, true);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        Raise(kDeviceIO);
    }
    if (!file.commit()) Raise(kPathFileAccess);
}

QByteArray ReadFirstLine(const QString& path)
{
    QFile file(path);
    OpenForReading(file);
    if (file.atEnd()) Raise(err::InputPastEndOfFile);
    QByteArray line = file.read(kFirstLineLimit);
    if (file.error() != QFileDevice::NoError) Raise(kDeviceIO);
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
    if (file.error() != QFileDevice::NoError) Raise(kDeviceIO);
    return bytes;
}

}  // namespace strativa::ProjectFile
