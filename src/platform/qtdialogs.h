#pragma once
// The Dialogs of the running application: Qt message boxes, file dialogs and the
// printer setup dialog.

#include "platform/dialogs.h"

#include <memory>

class QFileDialog;
class QPrintDialog;
class QPrinter;
class QWidget;

namespace strativa {

class QtDialogs : public Dialogs {
public:
    MsgResult Message(const MessageRequest& request) override;
    std::optional<QString> OpenFile(const FileDialogRequest& request) override;
    std::optional<QString> SaveFile(const FileDialogRequest& request) override;
    bool PrinterSetup(const PrinterSetupRequest& request) override;
};

// The open and save dialogs of a request, set up but not shown. Where Qt's own dialog is
// shown, a file it lists, completes or proposes is judged by its name and kind, never read.
std::unique_ptr<QFileDialog> MakeOpenDialog(const FileDialogRequest& request, QWidget* parent);
std::unique_ptr<QFileDialog> MakeSaveDialog(const FileDialogRequest& request, QWidget* parent);

// The printer choice over the printer, set up but not shown: nothing is printed there, so
// its confirming button says OK and it asks for no pages or copies; a PDF file chosen
// there is proposed as pdfFile. Its file name box lists files as the file dialogs do.
std::unique_ptr<QPrintDialog> MakePrinterChoice(QPrinter& printer, const QString& pdfFile, QWidget* parent);

// "Desc|*.sva|All Files (*.*)|*.*" -> "Desc (*.sva);;All Files (*.*)"; the 1-based index
// of the pair to select comes back in selected.
QStringList QtFilters(const QString& pipeFilter);

}  // namespace strativa
