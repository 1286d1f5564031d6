#include "contour/runtasks.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace strativa::Contour {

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

class Pool {
public:
    static Pool& Instance()
    {
        static Pool pool;
        return pool;
    }

    static int Processors() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

    void Run(Job& job, int helpers)
    {
        helpers = std::min(helpers, static_cast<int>(workers_.size()));
        if (helpers > 0) {
            {
                const std::lock_guard<std::mutex> lock(mutex_);
                job.wanted = helpers;
                jobs_.push_back(&job);
                queued_.store(static_cast<int>(jobs_.size()), std::memory_order_release);
            }
            // As many sleeping workers woken as the call wants; the ones watching for work
            // see it without being woken.
            const int sleeping = sleeping_.load(std::memory_order_acquire);
            for (int i = 0; i < std::min(helpers, sleeping); ++i)
                wake_.notify_one();
        }
        job.Work();
        if (helpers > 0) {
            std::unique_lock<std::mutex> lock(mutex_);
            const auto it = std::find(jobs_.begin(), jobs_.end(), &job);
            if (it != jobs_.end()) jobs_.erase(it);
            queued_.store(static_cast<int>(jobs_.size()), std::memory_order_release);
            job.left.wait(lock, [&] { return job.joined == 0; });
        }
    }

private:
    // How long an idle worker watches for the next call before it sleeps: the calls of one
    // piece of work (the panels of an elimination) follow one another closely.
    static constexpr std::chrono::microseconds kWatch{200};

    Pool()
    {
        const int count = Processors() - 1;
        for (int i = 0; i < count; ++i)
            workers_.emplace_back([this] { Serve(); });
    }

    ~Pool()
    {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& worker : workers_)
            worker.join();
    }

    void Serve()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            if (jobs_.empty() && !stopping_) {
                lock.unlock();
                const auto until = std::chrono::steady_clock::now() + kWatch;
                while (queued_.load(std::memory_order_acquire) == 0 && std::chrono::steady_clock::now() < until)
                    std::this_thread::yield();
                lock.lock();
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
            lock.unlock();
            job->Work();
            lock.lock();
            if (--job->joined == 0) job->left.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job*> jobs_;         // the calls that want workers, oldest first
    std::atomic<int> queued_{0};    // their count, watched without the lock
    std::atomic<int> sleeping_{0};  // workers waiting on wake_
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace

int TaskThreads(int threads)
{
    const int processors = Pool::Processors();
    return threads <= 0 ? processors : std::min(threads, processors);
}

void RunTasks(int tasks, int threads, const std::function<void(int)>& task)
{
    if (tasks <= 0) return;
    Job job;
    job.tasks = tasks;
    job.task = &task;
    const int helpers = std::min(TaskThreads(threads), tasks) - 1;
    if (helpers <= 0) {
        job.Work();
    } else {
        Pool::Instance().Run(job, helpers);
    }
    if (job.failed) std::rethrow_exception(job.failed);
}

}  // namespace strativa::Contour
