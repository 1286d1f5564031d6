#include "model/projectfile/filereplace.h"

#include "runtime/errors.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace strativa::ProjectFile {

namespace {

constexpr char kLeftoverMark[] = ".strativa-save-";
constexpr int kSuffixLength = 6;
constexpr char kSuffixCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr qsizetype kHeadBytes = 32;
constexpr int kDigestDigits = 16;
constexpr long kUsualNameMax = 255;

// The longest name, in bytes, that the folder takes.
long NameMax(const QByteArray& folder)
{
    const long max = ::pathconf(folder.constData(), _PC_NAME_MAX);
    return max > 0 ? max : kUsualNameMax;
}

// A temporary name is a stem and six letters or digits. The usual stem holds the whole
// name (as the disk sees it, in bytes); a name too long for it has a short stem instead:
// its first bytes, cut between two characters, and digits of a digest of the whole name.
QByteArray UsualStem(const QByteArray& name)
{
    return '.' + name + kLeftoverMark;
}

QByteArray ShortStem(const QByteArray& name)
{
    qsizetype head = std::min(name.size(), kHeadBytes);
    while (head > 0 && head < name.size() && (static_cast<unsigned char>(name[head]) & 0xC0) == 0x80)
        --head;  // not inside a character
    const QByteArray digest = QCryptographicHash::hash(name, QCryptographicHash::Sha256).toHex().left(kDigestDigits);
    return '.' + name.left(head) + '~' + digest + kLeftoverMark;
}

struct Reason {
    int number;
    QString words;
};

// The runtime's number for a failed system call, and what it means for the user; `retry`
// says where the user chooses another name, disk or folder.
Reason ReasonOf(int error, const QString& retry)
{
    switch (error) {
        case ENOSPC:
        case EDQUOT:
            return {err::DiskFull,
                    QStringLiteral("the disk is full; free some space or save on another disk ") + retry};
        case EACCES:
        case EPERM:
            return {err::PermissionDenied,
                    QStringLiteral("you have no permission to write there; save in another folder ") + retry};
        case EROFS:
            return {err::PermissionDenied, QStringLiteral("the disk is read-only; save on another disk ") + retry};
        case ENOENT:
        case ENOTDIR:
            return {err::PathNotFound, QStringLiteral("the folder does not exist; choose another ") + retry};
        case EISDIR:
            return {err::PathFileAccess, QStringLiteral("a folder has that name; choose another name ") + retry};
        case ENAMETOOLONG:
            return {err::PathFileAccess, QStringLiteral("the name is too long; choose a shorter one ") + retry};
        case EFBIG:
            return {err::DeviceIO,
                    QStringLiteral("the file is larger than the disk allows; save on another disk ") + retry};
        case EIO:
            return {err::DeviceIO, QStringLiteral("the disk reported a write error; save on another disk ") + retry};
        default:
            return {error == 0 ? err::PathFileAccess : err::DeviceIO, QString::fromLocal8Bit(std::strerror(error))};
    }
}

// Whether `path` still names the file that `held` describes.
bool StillNamed(const QByteArray& path, const struct stat& held)
{
    struct stat named {};
    return ::lstat(path.constData(), &named) == 0 && named.st_dev == held.st_dev && named.st_ino == held.st_ino;
}

// A folder that exists but takes no new file: no other name in it would do.
Reason FolderNotWritable(const QString& retry)
{
    return {err::PermissionDenied, QStringLiteral("the folder cannot be written; save in another folder ") + retry};
}

class Replacement {
public:
    Replacement(const QString& path, FileSystemCalls& calls, const QString& retry)
        : info_(Resolved(path)), folder_(QDir::toNativeSeparators(info_.absolutePath())), calls_(calls), retry_(retry)
    {
    }

    void Run(const QByteArray& bytes)
    {
        CheckTarget();
        OpenTemporary();
        WriteAll(bytes);
        if (calls_.Sync(fd_) != 0) Fail(errno);
        const int fd = fd_;
        fd_ = -1;
        if (calls_.Close(fd) != 0) Fail(errno);
        if (calls_.Rename(temporary_.constData(), QFile::encodeName(info_.absoluteFilePath()).constData()) != 0)
            FailToRename(errno);
        temporary_.clear();
        Release();
        SyncFolder();
        RemoveLeftovers();
    }

    ~Replacement()
    {
        if (fd_ >= 0) calls_.Close(fd_);
        if (!temporary_.isEmpty()) calls_.Remove(temporary_.constData());
        Release();  // only once the file is removed
    }

private:
    // A link is kept: the file it points to is replaced.
    static QString Resolved(const QString& path)
    {
        const QFileInfo info(path);
        if (!info.isSymLink()) return path;
        const QString target = info.canonicalFilePath();
        return target.isEmpty() ? info.symLinkTarget() : target;
    }

    [[noreturn]] void Raise(int number, const QString& reason) const
    {
        const QString outcome =
            existed_ ? QStringLiteral("The previous file is unchanged.") : QStringLiteral("No file was written.");
        throw RuntimeError(number,
                           ErrorDescription(number) + QStringLiteral("\n\n\"%1\" could not be saved in the folder "
                                                                     "\"%2\": %3. %4")
                                                          .arg(info_.fileName(), folder_, reason, outcome));
    }

    [[noreturn]] void Raise(const Reason& reason) const { Raise(reason.number, reason.words); }

    [[noreturn]] void Fail(int error) const { Raise(ReasonOf(error, retry_)); }

    // A new file refused in a folder that is there: the folder is to blame (a folder such as
    // /proc says the new file's name does not exist).
    [[noreturn]] void FailToCreate(int error) const
    {
        const bool folderThere = QFileInfo(info_.absolutePath()).isDir();
        if (error == EACCES || error == EPERM || (error == ENOENT && folderThere)) Raise(FolderNotWritable(retry_));
        Fail(error);
    }

    // The temporary file gone before the rename: a program that does not know its lock
    // removed it (a folder that is gone is named as such).
    [[noreturn]] void FailToRename(int error) const
    {
        struct stat named {};
        if (error == ENOENT && QFileInfo(info_.absolutePath()).isDir() && ::lstat(temporary_.constData(), &named) != 0)
            Raise({err::PathFileAccess,
                   QStringLiteral("the file being written was removed by another program; save again")});
        Fail(error);
    }

    // What the rename would find out only after the whole file was written.
    void CheckTarget()
    {
        existed_ = info_.exists();
        if (!info_.dir().exists()) Fail(ENOENT);
        if (info_.isDir()) Fail(EISDIR);
        if (existed_ && calls_.Access(QFile::encodeName(info_.absoluteFilePath()).constData(), W_OK) != 0) {
            if (errno == EROFS) Fail(EROFS);  // the disk, not the file
            // Another name is of use only in a folder that takes new files.
            if (calls_.Access(QFile::encodeName(info_.absolutePath()).constData(), W_OK | X_OK) != 0)
                Raise(FolderNotWritable(retry_));
            Raise(err::PermissionDenied, QStringLiteral("the file is read-only; save under another name ") + retry_);
        }
    }

    void OpenTemporary()
    {
        const QByteArray name = QFile::encodeName(info_.fileName());
        const QByteArray folder = QFile::encodeName(info_.absolutePath());
        QByteArray stem = UsualStem(name);
        if (stem.size() + kSuffixLength > NameMax(folder)) stem = ShortStem(name);
        stem.prepend(folder.endsWith('/') ? folder : folder + '/');
        const mode_t mode = 0666;  // less the umask, as any new file
        struct stat previous {};
        const bool keepMode =
            existed_ && ::stat(QFile::encodeName(info_.absoluteFilePath()).constData(), &previous) == 0;
        for (int attempt = 0; attempt < 100; ++attempt) {
            QByteArray path = stem;
            for (int i = 0; i < kSuffixLength; ++i)
                path += kSuffixCharacters[QRandomGenerator::global()->bounded(
                    static_cast<int>(sizeof kSuffixCharacters - 1))];
            fd_ = calls_.Open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            if (fd_ < 0) {
                if (errno != EEXIST) FailToCreate(errno);
                continue;
            }
            temporary_ = path;
            if (!Hold()) {  // the name was lost: the file is not ours to remove
                calls_.Close(std::exchange(fd_, -1));
                temporary_.clear();
                continue;
            }
            if (keepMode) ::fchmod(fd_, previous.st_mode & 07777);
            return;
        }
        Fail(EEXIST);
    }

    // Locks the new temporary file, so that no other save takes it for a leftover, on a
    // descriptor of its own that stays open until the file has its final name: closing the
    // written one must not release the lock. False when the file was lost before it was
    // locked: another save removed it as a leftover, or holds it to remove it. On a disk
    // without locks the file stays unlocked, and no save removes a leftover there.
    bool Hold()
    {
        struct stat created {};
        if (::fstat(fd_, &created) != 0) Fail(errno);
        if (calls_.Lock(fd_, LOCK_EX | LOCK_NB) != 0) return errno != EWOULDBLOCK;
        if (!StillNamed(temporary_, created)) return false;
        hold_ = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
        if (hold_ < 0) Fail(errno);
        return true;
    }

    void Release()
    {
        if (hold_ >= 0) calls_.Close(std::exchange(hold_, -1));
    }

    void WriteAll(const QByteArray& bytes)
    {
        const char* data = bytes.constData();
        size_t left = static_cast<size_t>(bytes.size());
        while (left > 0) {
            const ssize_t n = calls_.Write(fd_, data, left);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) Fail(n == 0 ? EIO : errno);
            data += n;
            left -= static_cast<size_t>(n);
        }
    }

    // The rename is on the disk only once the folder is: a failure here means the new file
    // is in place but may not survive a power loss, and is reported as a failed save.
    void SyncFolder() const
    {
        const int fd =
            calls_.Open(QFile::encodeName(info_.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
        if (fd < 0) return;  // a folder that cannot be opened for reading cannot be synced either
        const int synced = calls_.Sync(fd);
        const int error = errno;
        calls_.Close(fd);
        if (synced != 0 && error != EINVAL && error != EROFS) {  // EINVAL: no sync for this kind of folder
            const Reason reason = ReasonOf(error, retry_);
            throw UnconfirmedReplacement(
                reason.number,
                ErrorDescription(reason.number) +
                    QStringLiteral("\n\n\"%1\" was written in the folder \"%2\", but the disk did not confirm it: %3. "
                                   "Save again, or save on another disk.")
                        .arg(info_.fileName(), folder_, reason.words));
        }
    }

    void RemoveLeftovers() const
    {
        const QDir dir = info_.dir();
        const QStringList entries =
            dir.entryList({QStringLiteral("*") + QLatin1String(kLeftoverMark) + QStringLiteral("*")},
                          QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
        for (const QString& entry : entries)
            if (IsSaveLeftover(entry, info_.fileName()))
                RemoveIfAbandoned(QFile::encodeName(dir.absoluteFilePath(entry)));
    }

    // A leftover is removed only when no save holds it: its lock is taken first, and its
    // name must still name the locked file. Where the disk has no locks nothing is removed,
    // as a save in progress cannot be told from an interrupted one there.
    void RemoveIfAbandoned(const QByteArray& path) const
    {
        struct stat named {};
        if (::lstat(path.constData(), &named) != 0 || !S_ISREG(named.st_mode)) return;
        constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
        int fd = calls_.Open(path.constData(), O_RDONLY | kFlags, 0);
        if (fd < 0) fd = calls_.Open(path.constData(), O_WRONLY | kFlags, 0);  // a file that may not be read
        if (fd < 0) return;
        struct stat held {};
        if (::fstat(fd, &held) == 0 && calls_.Lock(fd, LOCK_EX | LOCK_NB) == 0 && StillNamed(path, held))
            calls_.Remove(path.constData());
        calls_.Close(fd);
    }

    QFileInfo info_;
    QString folder_;
    FileSystemCalls& calls_;
    QString retry_;
    bool existed_ = false;
    int fd_ = -1;
    int hold_ = -1;         // the descriptor that holds the temporary file's lock
    QByteArray temporary_;  // the temporary file's path while it is not yet in place
};

}  // namespace

int FileSystemCalls::Access(const char* path, int mode)
{
    return ::access(path, mode);
}

int FileSystemCalls::Open(const char* path, int flags, mode_t mode)
{
    int fd = 0;
    do
        fd = ::open(path, flags, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

ssize_t FileSystemCalls::Write(int fd, const void* data, size_t size)
{
    return ::write(fd, data, size);
}

int FileSystemCalls::Sync(int fd)
{
    return ::fsync(fd);
}

int FileSystemCalls::Close(int fd)
{
    return ::close(fd);
}

int FileSystemCalls::Lock(int fd, int operation)
{
    int result = 0;
    do
        result = ::flock(fd, operation);
    while (result != 0 && errno == EINTR);
    return result;
}

int FileSystemCalls::Rename(const char* from, const char* to)
{
    return ::rename(from, to);
}

int FileSystemCalls::Remove(const char* path)
{
    return ::unlink(path);
}

namespace {

FileSystemCalls*& CurrentCalls()
{
    static FileSystemCalls system;
    static FileSystemCalls* current = &system;
    return current;
}

}  // namespace

FileSystemCalls& SystemCalls()
{
    return *CurrentCalls();
}

SystemCallsForTests::SystemCallsForTests(FileSystemCalls& calls) : previous_(CurrentCalls())
{
    CurrentCalls() = &calls;
}

SystemCallsForTests::~SystemCallsForTests()
{
    CurrentCalls() = previous_;
}

void ReplaceFile(const QString& path, const QByteArray& bytes, FileSystemCalls& calls, const QString& retry)
{
    Replacement(path, calls, retry).Run(bytes);
}

bool IsSaveLeftover(const QString& entry, const QString& fileName)
{
    const QByteArray bytes = QFile::encodeName(entry), name = QFile::encodeName(fileName);
    const qsizetype stem = bytes.size() - kSuffixLength;
    if (stem <= 0) return false;
    if (bytes.left(stem) != UsualStem(name) && bytes.left(stem) != ShortStem(name)) return false;
    for (qsizetype i = stem; i < bytes.size(); ++i)
        if (bytes[i] == '\0' || !std::strchr(kSuffixCharacters, bytes[i])) return false;
    return true;
}

}  // namespace strativa::ProjectFile
