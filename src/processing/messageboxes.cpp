/*
 * Routes processing messages to message boxes, and for window recomputes pairs them with a
 * progress box.
 */
#include "processing/messageboxes.h"

#include "platform/dialogs.h"
#include "platform/progress.h"

namespace strativa::Processing {

Reporter MessageBoxes()
{
    return [](const QString& text) { MsgBox(text); };
}

void RunShowingProgress(const std::function<void(const Reporter& report, const StepObserver& steps)>& recompute)
{
    ProgressRun progress;
    const Reporter report = [&progress](const QString& text) {
        // The progress box is paused before each message, so no message appears under it.
        progress.Pause();
        MsgBox(text);
    };
    recompute(report, progress.Observer());
}

}  // namespace strativa::Processing
