/*
 * Forwards every message box to the installed Dialogs implementation after filling in its request,
 * and wraps procedures so that a thrown error becomes a single OK box.
 */
#include "platform/dialogs.h"

#include "platform/installed.h"

namespace strativa {

Dialogs& Dlg()
{
    return Installed<Dialogs>::Get();
}

void InstallDialogs(Dialogs* dialogs)
{
    Installed<Dialogs>::Install(dialogs);
}

MsgResult MsgBox(const QString& text, MsgButtons buttons, const QString& title, int defaultButton, MsgIcon icon)
{
    MessageRequest r;
    r.text = text;
    r.title = title.isEmpty() ? QString::fromLatin1(kDefaultTitle) : title;
    r.buttons = buttons;
    r.defaultButton = defaultButton;
    r.icon = icon;
    return Dlg().Message(r);
}

void ReportError(const std::exception& error, ErrorForm form, const QString& prefix)
{
    // The error is first turned into a runtime error so that its number and description can be
    // joined in the form.
    MsgBox(ErrorMessage(AsRuntimeError(error), form, prefix));
}

bool RunReported(ErrorForm form, const std::function<void()>& procedure)
{
    try {
        procedure();
        return true;
    } catch (const std::exception& e) {
        ReportError(e, form);
        return false;
    }
}

}  // namespace strativa
