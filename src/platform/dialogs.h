#pragma once
// Every message box, question, file dialog and printer setup of the program goes through
// Dialogs. The application installs the Qt implementation; tests install a scripted one
// that records each request and answers from a script.

#include "runtime/errors.h"

#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <optional>

namespace strativa {

enum class MsgButtons { OK, OKCancel, YesNo, YesNoCancel };
enum class MsgResult { OK, Cancel, Yes, No };
enum class MsgIcon { None, Information, Question, Exclamation, Critical };

inline constexpr const char* kDefaultTitle = "Strativa";  // the title of a box shown without one

struct MessageRequest {
    QString text;
    QString title;  // never empty: the default title is filled in by MsgBox()
    MsgButtons buttons = MsgButtons::OK;
    int defaultButton = 0;  // 0 = first button, 1 = second, 2 = third
    MsgIcon icon = MsgIcon::None;
};

struct FileDialogRequest {
    QString title;
    QString filter;       // "Strativa Files (*.sva)|*.sva|All Files (*.*)|*.*" style pairs
    int filterIndex = 1;  // 1-based, as the pairs are counted
    QString fileName;     // proposed name or starting folder
    QString defaultExt;
    bool overwritePrompt = false;
    bool fileMustExist = false;
    bool pathMustExist = false;
    bool hideReadOnly = false;
};

struct PrinterSetupRequest {
    QString pdfFile;  // the PDF file proposed when the destination is a file
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual MsgResult Message(const MessageRequest& request) = 0;
    // The chosen path; nothing when the user cancels.
    virtual std::optional<QString> OpenFile(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> SaveFile(const FileDialogRequest& request) = 0;
    // The printer setup dialog: the choice of the destination of later printing (a PDF
    // file or a system printer); false when the user cancels.
    virtual bool PrinterSetup(const PrinterSetupRequest& request) = 0;
};

// The installed implementation. Installing replaces the previous one (not owned).
Dialogs& Dlg();
void InstallDialogs(Dialogs* dialogs);

// A message box; an empty title gives the default title.
MsgResult MsgBox(const QString& text, MsgButtons buttons = MsgButtons::OK, const QString& title = QString(),
                 int defaultButton = 0, MsgIcon icon = MsgIcon::None);

// A failure in one message (OK only, default title): the error's number and description
// joined in the form, after the prefix.
void ReportError(const std::exception& error, ErrorForm form, const QString& prefix = QString());

// A procedure with an error handler of its own: a failure is reported in the form and the
// caller goes on. False after a failure.
bool RunReported(ErrorForm form, const std::function<void()>& procedure);

}  // namespace strativa
