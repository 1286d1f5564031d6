#pragma once
// What every window of the evaluation windows has: a client area for its controls, named
// as the system names them, the menu command OK/Back as the only way out (the close box
// is refused), and ShutDown, which shows the main window again and unloads the window.

#include "platform/flexgrid.h"
#include "platform/workingwindow.h"

#include <QString>

namespace strativa {

class EvaluationWindow : public WorkingWindow {
    Q_OBJECT
public:
    // ShutDown; a failure shows the error text, ", " and the error number, then returns to
    // the main window all the same.
    virtual void mnuOKBack_Click();

protected:
    EvaluationWindow(const QString& name, const QString& caption, const QString& okBackName);
};

}  // namespace strativa
