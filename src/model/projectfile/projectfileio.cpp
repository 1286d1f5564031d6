#include "model/projectfile/projectfileio.h"

#include "model/projectfile/filereplace.h"
#include "model/projectfile/projectwriter.h"
#include "runtime/errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// What a name that is neither a file nor a folder names, in a message's words.
QString SpecialKind(mode_t mode)
{
    if (S_ISFIFO(mode)) return QStringLiteral("a named pipe");
    if (S_ISCHR(mode) || S_ISBLK(mode)) return QStringLiteral("a device");
    if (S_ISSOCK(mode)) return QStringLiteral("a socket");
    return QStringLiteral("a special file");
}

void RefuseSpecial(mode_t mode)
{
    if (!S_ISREG(mode) && !S_ISDIR(mode)) throw NotARegularFile(SpecialKind(mode));
}

// Opens a regular file for reading. Its kind is judged before it is opened, and once more
// on what was opened (without waiting), should the name have been replaced meanwhile.
void OpenForReading(QFile& file)
{
    const QString path = file.fileName();
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) RaiseOpenError(path);
    RefuseSpecial(st.st_mode);
    if (S_ISDIR(st.st_mode)) RaiseOpenError(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) RaiseOpenError(path);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        RefuseSpecial(st.st_mode);
        RaiseOpenError(path);
    }
    if (const int flags = ::fcntl(fd, F_GETFL); flags != -1) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        RaiseOpenError(path);
    }
}

}  // namespace

void RefuseSpecialFile(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0) RefuseSpecial(st.st_mode);
}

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
