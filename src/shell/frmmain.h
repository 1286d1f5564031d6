#pragma once
// The main window: captioned frames of command buttons from which every window of the
// program is opened, and the file commands.

#include "platform/workingwindow.h"

#include <QString>
#include <functional>
#include <vector>

class QPushButton;
class QGroupBox;

namespace strativa {

struct SiteData;

// One command button of the main window.
struct MainCommand {
    enum class Pointer { None, Main, Screen };  // which pointer shows the hourglass
    QString control;                            // objectName of the button
    Pointer pointer = Pointer::Main;
    // Refusal message when the command does not apply now, else empty.
    std::function<QString(const SiteData&)> guard;
    // The action; empty while the window it opens does not exist yet (button disabled).
    std::function<void()> action;
};

class FrmMain : public WorkingWindow {
    Q_OBJECT
public:
    FrmMain();

    // Sizes the window from the screen's work area.
    void Form_Load();
    // Unloads every loaded window of the program, the main window included.
    void ShutDownTheProgram();
    // Caption from the project's file name, and the printer's PDF file named after it.
    void UpdateCaption();

    // Runs a command as its button does: guard, pointer, action.
    void RunCommand(const MainCommand& command);
    // The command of a button, by the button's objectName.
    const MainCommand* CommandFor(const QString& control) const;

protected:
    bool Form_QueryUnload(bool byUser) override;

private:
    void BuildLayout();
    std::vector<MainCommand> Commands();
    QGroupBox* AddFrame(const QString& name, const QString& caption, int left, int top, int width, int height);
    QPushButton* AddButton(QWidget* parent, const QString& control, const QString& caption, int left, int top,
                           int width, int height);
    void Wire(QPushButton* button, const MainCommand& command);

    void cmdNew_Click();
    void cmdExit_Click();
    void cmdAbout_Click();
    void cmdPrinterSetUp_Click();
    bool AskExit();

    QWidget* client_ = nullptr;
    std::vector<MainCommand> commands_;
};

}  // namespace strativa
