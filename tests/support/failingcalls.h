#pragma once
// The system calls of a file replacement, one of which fails with a given error, so that
// a test can make a step fail as a real disk cannot be made to.

#include "model/projectfile/filereplace.h"

#include <fcntl.h>
#include <cerrno>

namespace strativa::test {

enum class Step { None, Access, Write, Sync, Close, Rename, FolderSync };

// The system's calls, except that one step fails with `error`; a "crash" also keeps the
// temporary file that a failed save would remove, as an interrupted save leaves it.
class FailingCalls : public ProjectFile::FileSystemCalls {
    using Base = ProjectFile::FileSystemCalls;

public:
    FailingCalls(Step step, int error, bool crash = false) : step_(step), error_(error), crash_(crash) {}

    int Access(const char* path, int mode) override
    {
        return step_ == Step::Access ? Failed() : Base::Access(path, mode);
    }
    int Open(const char* path, int flags, mode_t mode) override
    {
        const int fd = Base::Open(path, flags, mode);
        if ((flags & O_DIRECTORY) != 0) folder_ = fd;
        return fd;
    }
    ssize_t Write(int fd, const void* data, size_t size) override
    {
        if (step_ == Step::Write) return Failed();
        // A short write: the rest must follow.
        return Base::Write(fd, data, size > 1 ? size / 2 : size);
    }
    int Sync(int fd) override
    {
        if (step_ == (fd == folder_ ? Step::FolderSync : Step::Sync)) return Failed();
        return Base::Sync(fd);
    }
    int Close(int fd) override
    {
        const int result = Base::Close(fd);
        return step_ == Step::Close && fd != folder_ ? Failed() : result;
    }
    int Rename(const char* from, const char* to) override
    {
        return step_ == Step::Rename ? Failed() : Base::Rename(from, to);
    }
    int Remove(const char* path) override { return crash_ ? 0 : Base::Remove(path); }

private:
    int Failed() const
    {
        errno = error_;
        return -1;
    }

    Step step_;
    int error_;
    bool crash_;
    int folder_ = -1;
};

}  // namespace strativa::test
