#include "contour/runtasks.h"

#include "support/raised.h"

#include <gtest/gtest.h>
#include <atomic>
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

}  // namespace
}  // namespace strativa
