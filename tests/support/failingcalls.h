#pragma once
// The system calls of a file replacement, some of which fail with a given error, so that
// a test can make a step fail as a real disk cannot be made to.

#include "model/projectfile/filereplace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <algorithm>
#include <cerrno>
#include <initializer_list>
#include <vector>

namespace strativa::test {

// Access is the file's check and FolderAccess the folder's; Open is the creation of the
// temporary file.
enum class Step { None, Access, FolderAccess, Open, Lock, Write, Sync, Close, Rename, FolderSync };

// The system's calls, except that one step (or several) fails with `error`; a "crash" also
// keeps the temporary file that a failed save would remove, as an interrupted save leaves it.
class FailingCalls : public ProjectFile::FileSystemCalls {
    using Base = ProjectFile::FileSystemCalls;

public:
    FailingCalls(Step step, int error, bool crash = false) : FailingCalls({step}, error, crash) {}
    FailingCalls(std::initializer_list<Step> steps, int error, bool crash = false)
        : steps_(steps), error_(error), crash_(crash)
    {
    }

    int Access(const char* path, int mode) override
    {
        struct stat st {};
        const bool folder = ::stat(path, &st) == 0 && S_ISDIR(st.st_mode);
        return Fails(folder ? Step::FolderAccess : Step::Access) ? Failed() : Base::Access(path, mode);
    }
    int Open(const char* path, int flags, mode_t mode) override
    {
        if (Fails(Step::Open) && (flags & O_CREAT) != 0) return Failed();
        const int fd = Base::Open(path, flags, mode);
        if ((flags & O_DIRECTORY) != 0) folder_ = fd;
        return fd;
    }
    int Lock(int fd, int operation) override { return Fails(Step::Lock) ? Failed() : Base::Lock(fd, operation); }
    ssize_t Write(int fd, const void* data, size_t size) override
    {
        if (Fails(Step::Write)) return Failed();
        // A short write: the rest must follow.
        return Base::Write(fd, data, size > 1 ? size / 2 : size);
    }
    int Sync(int fd) override
    {
        if (Fails(fd == folder_ ? Step::FolderSync : Step::Sync)) return Failed();
        return Base::Sync(fd);
    }
    int Close(int fd) override
    {
        const int result = Base::Close(fd);
        return Fails(Step::Close) && fd != folder_ ? Failed() : result;
    }
    int Rename(const char* from, const char* to) override
    {
        return Fails(Step::Rename) ? Failed() : Base::Rename(from, to);
    }
    int Remove(const char* path) override { return crash_ ? 0 : Base::Remove(path); }

private:
    bool Fails(Step step) const { return std::find(steps_.begin(), steps_.end(), step) != steps_.end(); }
    int Failed() const
    {
        errno = error_;
        return -1;
    }

    std::vector<Step> steps_;
    int error_;
    bool crash_;
    int folder_ = -1;
};

}  // namespace strativa::test
