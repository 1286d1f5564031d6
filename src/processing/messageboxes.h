#pragma once
// The processing routines' messages as the windows show them: one message box each, OK
// button, default title.

#include "processing/pipeline.h"
#include "processing/reporter.h"

#include <functional>

namespace strativa::Processing {

Reporter MessageBoxes();

// A recompute that a window runs: its messages in message boxes, its steps in the progress
// box (platform/progress.h), which leaves the screen before each message so that no message
// hides under it, and when the recompute ends, on every path.
void RunShowingProgress(const std::function<void(const Reporter& report, const StepObserver& steps)>& recompute);

}  // namespace strativa::Processing
