#include "model/projectfile/projectfileio.h"

#include "model/projectfile/filereplace.h"
#include "model/projectfile/projectwriter.h"
#include "runtime/errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
    ReplaceFile(path, bytes);
}

QByteArray ReadFirstLine(const QString& path)
{
    QFile file(path);
    OpenForReading(file);
    if (file.atEnd()) Raise(err::InputPastEndOfFile);
    QByteArray line;
    char c = 0;
    while (file.getChar(&c) && c != '\r' && c != '\n')
        line += c;
    if (file.error() != QFileDevice::NoError) Raise(kDeviceIO);
    return line;
}

QByteArray ReadAllBytes(const QString& path)
{
    QFile file(path);
    OpenForReading(file);
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) Raise(kDeviceIO);
    return bytes;
}

}  // namespace strativa::ProjectFile
