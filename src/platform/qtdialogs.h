#pragma once
// The Dialogs of the running application: Qt message boxes, file dialogs and the
// printer setup dialog.

#include "platform/dialogs.h"

class QWidget;

namespace strativa {

class QtDialogs : public Dialogs {
public:
    MsgResult Message(const MessageRequest& request) override;
    std::optional<QString> OpenFile(const FileDialogRequest& request) override;
    std::optional<QString> SaveFile(const FileDialogRequest& request) override;
    bool PrinterSetup() override;
};

// "Desc|*.sva|All Files (*.*)|*.*" -> "Desc (*.sva);;All Files (*.*)"; the 1-based index
// of the pair to select comes back in selected.
QStringList QtFilters(const QString& pipeFilter);

}  // namespace strativa
