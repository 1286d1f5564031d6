#pragma once
// Tasks shared among threads, each task run once on whichever thread takes it next. The
// threads are the calling thread and the workers of one pool, created at the first call that
// asks for more than one thread and kept for the rest of the program, so that a call does
// not pay for starting threads.

#include <functional>

namespace strativa::Contour {

// Runs task(t) for t = 0..tasks-1 on up to `threads` threads (0 = one per processor; never
// more than one per processor), the calling thread among them. Tasks start in the order of
// t. The workers that are idle join in; a call made while every worker is busy (from a task,
// or from another thread) runs on the threads it finds, at the least on the calling thread.
// When a task throws, no task starts after it, the tasks already running finish, and the
// first exception caught is thrown again here once every thread has left the call.
void RunTasks(int tasks, int threads, const std::function<void(int)>& task);

// The threads a call with `threads` runs on at most: one per processor for 0, and never more
// than the processors.
int TaskThreads(int threads);

}  // namespace strativa::Contour
