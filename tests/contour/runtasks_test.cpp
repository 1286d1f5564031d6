#include "contour/runtasks.h"

#include "support/raised.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <atomic>
#include <chrono>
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
        Contour::RunTasks(c.tasks, c.threads, [&](int t) { ++runs[static_cast<std::size_t>(t)]; });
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
    if (Contour::TaskThreads(2) < 2) GTEST_SKIP() << "One processor: no worker to throw.";
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<bool> thrown{false};
    std::atomic<int> running{0};
    const int number = test::RaisedNumber([&] {
        Contour::RunTasks(2, 2, [&](int) {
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
            Contour::RunTasks(1000, threads, [&](int) {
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
    if (Contour::TaskThreads(2) < 2) GTEST_SKIP() << "One processor: the caller runs every task.";
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<int> mostCalls{0};
    for (int call = 0; call < 20; ++call) {
        Contour::RunTasks(8, 0, [&](int) {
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
    Contour::RunTasks(8, 0, [&](int outer) {
        Contour::RunTasks(8, 0, [&](int inner) { ++runs[static_cast<std::size_t>(outer * 8 + inner)]; });
    });
    for (std::size_t t = 0; t < runs.size(); ++t)
        EXPECT_EQ(runs[t], 1) << t;
}

}  // namespace
}  // namespace strativa
