#include "platform/runtasks.h"

#include "support/failingstarts.h"
#include "support/raised.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace strativa {
namespace {

TEST(RunTasksTest, EveryTaskRunsOnce)
{
    const struct {
        int tasks, threads;
    } cases[] = {{0, 4}, {1, 4}, {7, 1}, {7, 3}, {100, 0}, {100, 8}, {3, 16}};
    for (const auto& c : cases) {
        std::vector<std::atomic<int>> runs(static_cast<std::size_t>(c.tasks));
        RunTasks(c.tasks, c.threads, [&](int t) { ++runs[static_cast<std::size_t>(t)]; });
        for (int t = 0; t < c.tasks; ++t) {
            EXPECT_EQ(runs[static_cast<std::size_t>(t)], 1)
                << c.tasks << " tasks on " << c.threads << " threads, task " << t;
        }
    }
}

// A task that throws on a worker thread: the exception comes back to the caller after the
// other threads are joined, and no task is still running then.
TEST(RunTasksTest, ExceptionOfAWorkerReachesTheCaller)
{
    if (TaskThreads(2) < 2) GTEST_SKIP() << "One processor: no worker to throw.";
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<bool> thrown{false};
    std::atomic<int> running{0};
    const int number = test::RaisedNumber([&] {
        RunTasks(2, 2, [&](int) {
            ++running;
            if (std::this_thread::get_id() == caller) {
                thrown.wait(false);  // the worker takes the other task and throws
                --running;
                return;
            }
            --running;
            thrown = true;
            thrown.notify_all();
            throw RuntimeError(err::DivisionByZero);
        });
    });
    EXPECT_EQ(number, err::DivisionByZero);
    EXPECT_EQ(running, 0);
}

TEST(RunTasksTest, AfterAFailureNoFurtherTaskStarts)
{
    for (const int threads : {1, 4}) {
        std::atomic<int> started{0};
        const int number = test::RaisedNumber([&] {
            RunTasks(1000, threads, [&](int) {
                ++started;
                throw RuntimeError(err::Overflow);
            });
        });
        EXPECT_EQ(number, err::Overflow) << threads << " threads";
        EXPECT_LE(started, threads) << "each thread stops after its first failure";
    }
}

// The workers outlive a call: over a run of calls whose tasks take long enough for every
// idle worker to join, some thread other than the caller works in more than one call.
TEST(RunTasksTest, WorkersAreKeptBetweenCalls)
{
    if (TaskThreads(2) < 2) GTEST_SKIP() << "One processor: the caller runs every task.";
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<int> mostCalls{0};
    for (int call = 0; call < 20; ++call) {
        RunTasks(8, 0, [&](int) {
            thread_local int lastCall = -1, calls = 0;
            if (lastCall != call) {
                lastCall = call;
                ++calls;
            }
            if (std::this_thread::get_id() != caller) mostCalls = std::max(mostCalls.load(), calls);
            const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(2);
            while (std::chrono::steady_clock::now() < until) {
            }
        });
    }
    EXPECT_GE(mostCalls, 2);
}

// A task that shares tasks of its own: the inner calls run on whichever threads are free,
// at the least on the thread of the outer task, and every task of both runs once.
TEST(RunTasksTest, CallsFromTasksRunEveryTask)
{
    std::vector<std::atomic<int>> runs(64);
    RunTasks(8, 0, [&](int outer) {
        RunTasks(8, 0, [&](int inner) { ++runs[static_cast<std::size_t>(outer * 8 + inner)]; });
    });
    for (std::size_t t = 0; t < runs.size(); ++t)
        EXPECT_EQ(runs[t], 1) << t;
}

// Workers that cannot start, as when memory is short at the first parallel work of a session:
// every call runs each task once on the threads there are, the calling thread at the least,
// every later call meets the failure the same way, and once the system gives threads again
// a call starts the workers missing.
TEST(TaskPoolTest, WorkersThatCannotStartLeaveThePoolSmaller)
{
    using Failure = test::FailingStarts::Failure;
    const struct {
        const char* name;
        int starts;
        Failure failure;
    } cases[] = {
        {"no thread for any worker", 0, Failure::NoThread},
        {"no memory for any worker", 0, Failure::NoMemory},
        {"threads for two of three", 2, Failure::NoThread},
        {"memory for one of three", 1, Failure::NoMemory},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::FailingStarts starts(c.starts, c.failure);
        TaskPool pool(4, starts);
        std::vector<std::atomic<int>> runs(64);
        std::mutex mutex;
        std::set<std::thread::id> threads;
        for (int call = 0; call < 3; ++call) {
            pool.Run(64, 0, [&](int t) {
                ++runs[static_cast<std::size_t>(t)];
                const std::lock_guard<std::mutex> lock(mutex);
                threads.insert(std::this_thread::get_id());
            });
        }
        for (std::size_t t = 0; t < runs.size(); ++t)
            EXPECT_EQ(runs[t], 3) << "task " << t;
        EXPECT_EQ(pool.Workers(), c.starts);
        EXPECT_LE(threads.size(), static_cast<std::size_t>(c.starts) + 1);

        starts.Allow(3);
        pool.Run(4, 0, [&](int t) { ++runs[static_cast<std::size_t>(t)]; });
        EXPECT_EQ(pool.Workers(), 3);
        EXPECT_EQ(runs[0], 4);
    }
}

}  // namespace
}  // namespace strativa
