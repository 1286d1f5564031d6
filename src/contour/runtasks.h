#pragma once
// Tasks shared among threads, each task run once on whichever thread takes it next.

#include <functional>

namespace strativa::Contour {

// Runs task(t) for t = 0..tasks-1 on up to `threads` threads (0 = one per processor), the
// calling thread among them. When a task throws, no task starts after it, the tasks already
// running finish, and the first exception caught is thrown again here once every thread is
// joined.
void RunTasks(int tasks, int threads, const std::function<void(int)>& task);

}  // namespace strativa::Contour
