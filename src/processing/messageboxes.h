#pragma once
// The processing routines' messages as the windows show them: one message box each, OK
// button, default title.

#include "processing/reporter.h"

namespace strativa {
class ProgressRun;
}

namespace strativa::Processing {

Reporter MessageBoxes();
// The same during a run that shows its progress: the progress box leaves the screen
// before each message, so the message never hides under it.
Reporter MessageBoxes(ProgressRun& progress);

}  // namespace strativa::Processing
