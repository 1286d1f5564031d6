/*
 * Sets up the shared client area and binds the OK/Back menu command to mnuOKBack_Click, which runs
 * ShutDown under the error guard.
 */
#include "evaluation/evaluationwindow.h"

#include "runtime/errors.h"

namespace strativa {

EvaluationWindow::EvaluationWindow(const QString& name, const QString& caption, const QString& okBackName)
    : WorkingWindow(name, caption)
{
    Client();
    AddMenuCommand(okBackName, QStringLiteral("OK/Back"), [this] { mnuOKBack_Click(); });
}

void EvaluationWindow::mnuOKBack_Click()
{
    Guarded(ErrorForm::TextCommaNumber, [this] { ShutDown(); });
}

}  // namespace strativa
