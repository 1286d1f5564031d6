#include "platform/runtasks.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <new>
#include <system_error>
#include <vector>

namespace strativa {

namespace {

// One call's tasks, on the calling thread's stack while the call runs.
struct Job {
    int tasks = 0;
    const std::function<void(int)>* task = nullptr;
    std::atomic<int> next{0};
    int wanted = 0;  // workers still wanted (under the pool's lock)
    int joined = 0;  // workers in the job (under the pool's lock)
    std::condition_variable left;
    std::mutex failedMutex;
    std::exception_ptr failed;

    // Takes tasks until none is left; after a failure no task starts.
    void Work()
    {
        for (int t = next++; t < tasks; t = next++) {
            try {
                (*task)(t);
            } catch (...) {
                const std::lock_guard<std::mutex> lock(failedMutex);
                if (!failed) failed = std::current_exception();
                next = tasks;
            }
        }
    }
};

using Clock = std::chrono::steady_clock;

std::int64_t Now()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

int CountProcessors()
{
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

// The system counts them by opening and reading a file: they are counted once.
int Processors()
{
    static const int processors = CountProcessors();
    return processors;
}

}  // namespace

class TaskPool::State {
public:
    State(int workers, ThreadStarter& starter) : most_(workers), starter_(starter) {}

    ~State()
    {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& thread : threads_)
            thread.join();
    }

    int Started() const { return started_.load(std::memory_order_acquire); }

    void Run(Job& job, int helpers)
    {
        StartMissing();
        helpers = std::min(helpers, Started());
        if (helpers > 0) {
            quick_.store(Now() - lastEnd_.load(std::memory_order_relaxed) < kQuick, std::memory_order_relaxed);
            {
                const std::lock_guard<std::mutex> lock(mutex_);
                job.wanted = helpers;
                jobs_.push_back(&job);
                queued_.store(static_cast<int>(jobs_.size()), std::memory_order_release);
            }
            // One sleeping worker woken, and each that joins wakes the next while a call wants
            // workers and has tasks left: a short call is over before most could come, and a
            // worker woken for nothing costs as much processor time as a small task. The
            // workers watching for work see it without being woken.
            if (sleeping_.load(std::memory_order_acquire) > 0) wake_.notify_one();
        }
        job.Work();
        if (helpers > 0) {
            std::unique_lock<std::mutex> lock(mutex_);
            const auto it = std::find(jobs_.begin(), jobs_.end(), &job);
            if (it != jobs_.end()) jobs_.erase(it);
            queued_.store(static_cast<int>(jobs_.size()), std::memory_order_release);
            job.left.wait(lock, [&] { return job.joined == 0; });
            lastEnd_.store(Now(), std::memory_order_relaxed);
        }
    }

private:
    // How long an idle worker watches for the next call before it sleeps, and how soon
    // after the end of a call the next must begin for the calls to come in quick succession.
    // Only then does a worker watch: the calls of one piece of work (the panels of an
    // elimination) follow one another within microseconds, while a worker that watched
    // after every call of a recompute would burn more processor time than the calls use.
    static constexpr std::int64_t kWatch = 200'000;  // ns
    static constexpr std::int64_t kQuick = 200'000;  // ns

    // Starts the workers missing, as many as the system gives.
    void StartMissing()
    {
        if (Started() >= most_) return;
        const std::lock_guard<std::mutex> lock(startMutex_);
        try {
            threads_.reserve(static_cast<std::size_t>(most_));  // no thread is lost to a growing list
        } catch (const std::bad_alloc&) {
            return;
        }
        while (static_cast<int>(threads_.size()) < most_) {
            try {
                threads_.push_back(starter_.Start([this] { Serve(); }));
            } catch (const std::system_error&) {
                return;
            } catch (const std::bad_alloc&) {
                return;
            }
            started_.store(static_cast<int>(threads_.size()), std::memory_order_release);
        }
    }

    void Serve()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            if (jobs_.empty() && !stopping_) {
                if (quick_.load(std::memory_order_relaxed)) {
                    lock.unlock();
                    const std::int64_t until = Now() + kWatch;
                    while (queued_.load(std::memory_order_acquire) == 0 && Now() < until)
                        std::this_thread::yield();
                    lock.lock();
                }
                ++sleeping_;
                wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
                --sleeping_;
            }
            if (stopping_) return;
            Job* job = jobs_.front();
            ++job->joined;
            if (--job->wanted == 0) {
                jobs_.pop_front();
                queued_.store(static_cast<int>(jobs_.size()), std::memory_order_release);
            }
            const bool more =
                !jobs_.empty() && jobs_.front()->next.load(std::memory_order_relaxed) < jobs_.front()->tasks;
            lock.unlock();
            if (more && sleeping_.load(std::memory_order_acquire) > 0) wake_.notify_one();
            job->Work();
            lock.lock();
            if (--job->joined == 0) job->left.notify_all();
        }
    }

    const int most_;
    ThreadStarter& starter_;
    std::mutex startMutex_;
    std::vector<std::thread> threads_;  // under startMutex_
    std::atomic<int> started_{0};

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job*> jobs_;         // the calls that want workers, oldest first
    std::atomic<int> queued_{0};    // their count, watched without the lock
    std::atomic<int> sleeping_{0};  // workers waiting on wake_
    bool stopping_ = false;
    std::atomic<std::int64_t> lastEnd_{0};  // when the last call with workers ended
    std::atomic<bool> quick_{false};        // whether it began soon after the one before
};

std::thread ThreadStarter::Start(std::function<void()> body)
{
    return std::thread(std::move(body));
}

ThreadStarter& SystemThreads()
{
    static ThreadStarter starter;
    return starter;
}

TaskPool::TaskPool(int processors, ThreadStarter& starter)
    : processors_(std::max(1, processors)), state_(std::make_unique<State>(processors_ - 1, starter))
{
}

TaskPool::~TaskPool() = default;

int TaskPool::Threads(int threads) const
{
    return threads <= 0 ? processors_ : std::min(threads, processors_);
}

int TaskPool::Workers() const
{
    return state_->Started();
}

void TaskPool::Run(int tasks, int threads, const std::function<void(int)>& task)
{
    if (tasks <= 0) return;
    Job job;
    job.tasks = tasks;
    job.task = &task;
    const int helpers = std::min(Threads(threads), tasks) - 1;
    if (helpers <= 0) {
        job.Work();
    } else {
        state_->Run(job, helpers);
    }
    if (job.failed) std::rethrow_exception(job.failed);
}

TaskPool& TaskPool::Shared()
{
    // Never destroyed: its workers may hold thread data of libraries that end before it.
    static TaskPool* pool = new TaskPool(Processors());
    return *pool;
}

int TaskThreads(int threads)
{
    return TaskPool::Shared().Threads(threads);
}

void RunTasks(int tasks, int threads, const std::function<void(int)>& task)
{
    TaskPool::Shared().Run(tasks, threads, task);
}

}  // namespace strativa
