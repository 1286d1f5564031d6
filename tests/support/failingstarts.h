#pragma once
// Thread starts that fail as they do on a machine short of memory, so that a test can make a
// pool's worker fail to start as a real machine cannot be made to on cue.

#include "platform/runtasks.h"

#include <atomic>
#include <cerrno>
#include <new>
#include <system_error>

namespace strativa::test {

// The system's starts, except that every start after the first `allowed` fails: with
// std::system_error (no thread to be had) or std::bad_alloc (no memory for its state), as
// std::thread's constructor fails.
class FailingStarts : public ThreadStarter {
public:
    enum class Failure { NoThread, NoMemory };

    FailingStarts(int allowed, Failure failure) : allowed_(allowed), failure_(failure) {}

    // From now on `allowed` more starts succeed.
    void Allow(int allowed) { allowed_ = allowed; }

    std::thread Start(std::function<void()> body) override
    {
        if (allowed_.fetch_sub(1) <= 0) {
            allowed_ = 0;
            if (failure_ == Failure::NoMemory) throw std::bad_alloc();
            throw std::system_error(EAGAIN, std::generic_category(), "thread start");
        }
        return ThreadStarter::Start(std::move(body));
    }

private:
    std::atomic<int> allowed_;
    Failure failure_;
};

}  // namespace strativa::test
