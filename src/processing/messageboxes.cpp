#include "processing/messageboxes.h"

#include "platform/dialogs.h"

namespace strativa::Processing {

Reporter MessageBoxes()
{
    return [](const QString& text) { MsgBox(text); };
}

}  // namespace strativa::Processing
