#include "questions/questionwindow.h"

#include "platform/busycursor.h"
#include "platform/dialogs.h"
#include "platform/twips.h"
#include "platform/windowlayout.h"
#include "questions/questionchain.h"

#include <QApplication>

namespace strativa {

namespace WM = WindowMetrics;

QuestionWindow::QuestionWindow(const QString& name, const QString& caption) : WorkingWindow(name, caption) {}

void QuestionWindow::AddWaysOut(const QString& okBackName, const QString& okBackCaption, bool next)
{
    AddMenuCommand(okBackName, okBackCaption, [this] { mnuOKBack_Click(); });
    if (next) AddMenuCommand(QStringLiteral("mnuNext"), QStringLiteral("Next"), [this] { mnuNext_Click(); });
}

void QuestionWindow::mnuOKBack_Click()
{
    Guarded(ErrorForm::TextCommaNumber, [this] {
        if (!CheckAnswers()) return;
        UpDate();
        ShutDown();
    });
}

void QuestionWindow::mnuNext_Click()
{
    const QString next = QuestionChain::After(objectName());
    const bool done = Guarded(ErrorForm::TextCommaNumber, [this] {
        if (!CheckAnswers()) return;
        BusyCursor busy(this);
        UpDate();
        Unload();
        if (!QuestionChain::StartAfter(objectName())) ShowMainWindow();
    });
    // A failed Next closes the next window too, if it had opened.
    if (!done) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == next)
                if (auto* window = qobject_cast<WorkingWindow*>(w)) window->Unload();
    }
}

void QuestionWindow::ShowOverMainWindow()
{
    show();
    HideMainWindow();
}

void QuestionWindow::SizeToBottomOf(const QWidget* control, double margin)
{
    // The client area ends `margin` below the control; the menu bar comes on top of it. The
    // client widget is not measured: before the window is first shown it has no size yet.
    const double menuBar = PixelsToTwipsY(height()) - WM::InnerHeight(this);
    ResizeClientTwips(this, PixelsToTwipsX(width()), WM::Bottom(control) + margin + menuBar);
}

void QuestionWindow::CentreOnScreen()
{
    WM::CentreOnScreen(this);
}

bool QuestionWindow::Trapped(const std::function<void()>& action)
{
    return WorkingWindow::Trapped(ErrorForm::TextCommaNumber, action);
}

}  // namespace strativa
