#pragma once
// Tasks shared among threads, each task run once on whichever thread takes it next. The
// threads are the calling thread and the workers of a pool. The program's pool starts its
// workers at the first call that asks for more than one thread and keeps them for the rest
// of the program, so that a call does not pay for starting threads.

#include <functional>
#include <memory>
#include <thread>

namespace strativa {

// Runs task(t) for t = 0..tasks-1 on up to `threads` threads (0 = one per processor; never
// more than one per processor), the calling thread among them. Tasks start in the order of
// t. The workers that are idle join in; a call made while every worker is busy (from a task,
// or from another thread) runs on the threads it finds, at the least on the calling thread.
// When a task throws, no task starts after it, the tasks already running finish, and the
// first exception caught is thrown again here once every thread has left the call.
void RunTasks(int tasks, int threads, const std::function<void(int)>& task);

// The threads a call with `threads` runs on at most: one per processor for 0, and never more
// than the processors. The processors are counted once, when the program first asks.
int TaskThreads(int threads);

// How a pool starts a worker: a thread that runs `body`. A start that fails throws as
// std::thread's constructor does (std::system_error when the system has no thread to give,
// std::bad_alloc when memory is short), so a test hands a pool one that fails.
class ThreadStarter {
public:
    virtual ~ThreadStarter() = default;
    virtual std::thread Start(std::function<void()> body);
};

// The starts of the operating system.
ThreadStarter& SystemThreads();

// The calling thread and up to processors - 1 workers. A call that wants workers starts the
// ones missing; a worker that cannot start leaves the pool smaller, the call runs on the
// threads there are (at the least on the calling thread), and a later call tries again.
// RunTasks runs on the program's pool, which is never ended; any other pool ends its workers
// when it is destroyed, which must be after its last call.
class TaskPool {
public:
    explicit TaskPool(int processors, ThreadStarter& starter = SystemThreads());
    ~TaskPool();
    TaskPool(const TaskPool&) = delete;
    TaskPool& operator=(const TaskPool&) = delete;

    // RunTasks on this pool.
    void Run(int tasks, int threads, const std::function<void(int)>& task);
    // TaskThreads for this pool's processors.
    int Threads(int threads) const;
    // The workers started so far.
    int Workers() const;

    // The program's pool, one thread per processor.
    static TaskPool& Shared();

private:
    class State;
    int processors_;
    std::unique_ptr<State> state_;
};

}  // namespace strativa
