#include "model/projectfile/projectfileio.h"

#include "model/projectfile/filereplace.h"
#include "model/projectfile/projectwriter.h"
#include "runtime/errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
    QByteArray line;
    char c = 0;
    while (file.getChar(&c) && c != '\r' && c != '\n')
        line += c;
    if (file.error() != QFileDevice::NoError) Raise(err::DeviceIO);
    return line;
}

QByteArray ReadAllBytes(const QString& path)
{
    QFile file(path);
    OpenForReading(file);
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) Raise(err::DeviceIO);
    return bytes;
}

}  // namespace strativa::ProjectFile
