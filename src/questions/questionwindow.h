#pragma once
// The base of the question windows: opened over a hidden main window, left only through
// OK/Back (store the answers, show the main window, close) or Next (store, open the next
// window of the chain, close); the close box is refused. A failure of either shows the
// error text, ", " and the number, shows the main window and closes this window (and, for
// Next, the next one).

#include "platform/workingwindow.h"

#include <QString>

namespace strativa {

class QuestionWindow : public WorkingWindow {
    Q_OBJECT
public:
    QuestionWindow(const QString& name, const QString& caption);

    void mnuOKBack_Click();
    void mnuNext_Click();

    // Writes the answers into the site data.
    virtual void UpDate() = 0;

protected:
    // The window's own check before OK/Back or Next stores; false keeps the window open (its
    // message shown). None by default.
    virtual bool CheckAnswers() { return true; }
    // The menu bar's ways out: OK/Back (named and captioned as the window has it) and, for a
    // window that has a next one in the chain, Next.
    void AddWaysOut(const QString& okBackName, const QString& okBackCaption, bool next = true);
    // Shows the window (its size and place set by the window) and hides the main window.
    void ShowOverMainWindow();
    // The window as high as a control's bottom edge plus `margin` twips and the frame.
    void SizeToBottomOf(const QWidget* control, double margin);
    void CentreOnScreen();
    // The trap of a handler that reports a failure (the error text, ", " and the number) and
    // returns to its caller, leaving the window open. False after a failure.
    bool Trapped(const std::function<void()>& action);
};

}  // namespace strativa
