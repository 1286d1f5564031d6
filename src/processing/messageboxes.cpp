#include "processing/messageboxes.h"

#include "platform/dialogs.h"
#include "platform/progress.h"

namespace strativa::Processing {

Reporter MessageBoxes()
{
    return [](const QString& text) { MsgBox(text); };
}

Reporter MessageBoxes(ProgressRun& progress)
{
    return [&progress](const QString& text) {
        progress.Pause();
        MsgBox(text);
    };
}

}  // namespace strativa::Processing
