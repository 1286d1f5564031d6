#pragma once
// Replaces a file's contents so that a failure at any step leaves the previous file as it
// was: the bytes go to a temporary file beside it, which is flushed to the disk before it
// takes the file's name, and the folder is flushed after the rename. A failed step raises
// a RuntimeError whose description names the file, the folder and the reason in plain
// words.
//
// The temporary file is the program's own: ".<name>.strativa-save-XXXXXX" (six letters
// or digits) in the file's folder, or, where that name would be longer than the folder
// takes, ".<first bytes of the name>~<16 hexadecimal digits>.strativa-save-XXXXXX", the
// digits those of a digest of the whole name. A save that is interrupted can leave one
// behind; the next successful save of the same file removes them, and never any other file.
//
// A save holds an advisory lock (flock) on its temporary file until the file has its final
// name, and removes a leftover only when it can take the leftover's lock: so two saves of
// one file at once (two instances of the program) leave each other's file alone. On a disk
// that has no locks, leftovers are kept rather than guessed at.

#include "runtime/errors.h"

#include <sys/types.h>
#include <QByteArray>
#include <QString>

namespace strativa::ProjectFile {

// The system calls a replacement makes, so a test can make one of them fail. Each
// returns what the POSIX call returns and leaves the reason in errno.
class FileSystemCalls {
public:
    virtual ~FileSystemCalls() = default;
    virtual int Access(const char* path, int mode);
    virtual int Open(const char* path, int flags, mode_t mode);
    virtual ssize_t Write(int fd, const void* data, size_t size);
    virtual int Sync(int fd);
    virtual int Close(int fd);
    virtual int Lock(int fd, int operation);  // flock
    virtual int Rename(const char* from, const char* to);
    virtual int Remove(const char* path);
};

// The calls of the operating system, unless a test puts calls of its own in their place
// (SystemCallsForTests).
FileSystemCalls& SystemCalls();

class SystemCallsForTests {
public:
    explicit SystemCallsForTests(FileSystemCalls& calls);
    ~SystemCallsForTests();
    SystemCallsForTests(const SystemCallsForTests&) = delete;
    SystemCallsForTests& operator=(const SystemCallsForTests&) = delete;

private:
    FileSystemCalls* previous_;
};

// The failure of a replacement whose new file has its name, but whose folder the disk did
// not confirm: the file is in place and may not survive a power loss.
class UnconfirmedReplacement : public RuntimeError {
public:
    using RuntimeError::RuntimeError;
};

// `retry` ends the advice of every failure that the user can mend by choosing another
// name, folder or disk: where the user chooses it ("with Save As").
void ReplaceFile(const QString& path, const QByteArray& bytes, FileSystemCalls& calls = SystemCalls(),
                 const QString& retry = QStringLiteral("with Save As"));

// Whether `entry` (a name in the same folder) is a temporary file that a save of
// `fileName` leaves behind when it is interrupted.
bool IsSaveLeftover(const QString& entry, const QString& fileName);

}  // namespace strativa::ProjectFile
