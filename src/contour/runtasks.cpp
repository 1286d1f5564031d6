#include "contour/runtasks.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace strativa::Contour {

void RunTasks(int tasks, int threads, const std::function<void(int)>& task)
{
    if (threads <= 0) threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    threads = std::min(threads, tasks);
    if (threads <= 1) {
        for (int t = 0; t < tasks; ++t)
            task(t);
        return;
    }
    std::atomic<int> next{0};
    std::mutex failedMutex;
    std::exception_ptr failed;
    auto worker = [&] {
        for (int t = next++; t < tasks; t = next++) {
            try {
                task(t);
            } catch (...) {
                const std::lock_guard<std::mutex> lock(failedMutex);
                if (!failed) failed = std::current_exception();
                next = tasks;  // no further task starts
            }
        }
    };
    std::vector<std::thread> pool;
    for (int i = 1; i < threads; ++i)
        pool.emplace_back(worker);
    worker();
    for (auto& th : pool)
        th.join();
    if (failed) std::rethrow_exception(failed);
}

}  // namespace strativa::Contour
