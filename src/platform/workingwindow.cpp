/*
 * Implements the base window's closing rules, the main-window link and the error traps. Unload
 * sets programClose_ before close() so closeEvent treats the closing as the program's, and
 * unloading_ so a refusal from Form_QueryUnload is overridden and a second Unload returns at once.
 * Guarded runs an action through Trapped and, after a failure, hands over to AfterError, which by
 * default shows the main window and unloads this one.
 */
#include "platform/workingwindow.h"

#include "platform/busycursor.h"
#include "platform/dialogs.h"
#include "platform/windowlayout.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>

namespace strativa {

namespace {
// The one installed link, not owned; ShowMainWindow and HideMainWindow do nothing while it is
// null.
MainWindowLink* installedLink = nullptr;
}  // namespace

void InstallMainWindowLink(MainWindowLink* link)
{
    installedLink = link;
}

WorkingWindow::WorkingWindow(QWidget* parent) : QMainWindow(parent) {}

WorkingWindow::WorkingWindow(const QString& name, const QString& caption)
{
    setObjectName(name);
    setWindowTitle(caption);
}

void WorkingWindow::Unload()
{
    // A second call, e.g. from ShutDown during an error path, returns at once.
    if (unloading_) return;
    unloading_ = true;
    programClose_ = true;
    close();
    hide();
    // Destroyed once control returns to the event loop, so callers still on the stack may go on
    // using the window.
    deleteLater();
}

void WorkingWindow::ShutDown()
{
    ShowMainWindow();
    Unload();
}

void WorkingWindow::ShowMainWindow()
{
    if (MainWindowLink* link = installedLink) link->Show();
}

void WorkingWindow::HideMainWindow()
{
    if (MainWindowLink* link = installedLink) link->Hide();
}

bool WorkingWindow::Guarded(ErrorForm form, const std::function<void()>& action)
{
    return Guarded(form, QString(), action);
}

bool WorkingWindow::Guarded(ErrorForm form, const QString& prefix, const std::function<void()>& action)
{
    if (Trapped(form, prefix, action)) return true;
    AfterError();
    return false;
}

bool WorkingWindow::Trapped(ErrorForm form, const std::function<void()>& action)
{
    return Trapped(form, QString(), action);
}

bool WorkingWindow::Trapped(ErrorForm form, const QString& prefix, const std::function<void()>& action)
{
    try {
        action();
        return true;
    } catch (const std::exception& e) {
        // Only std::exception is caught here; cursors are restored before the error is reported.
        RestoreAllCursors(this);
        ReportError(e, form, prefix);
        return false;
    }
}

bool WorkingWindow::StoreAndShutDown(ErrorForm form, const std::function<void()>& store)
{
    // store is captured by reference, which holds because Guarded runs the lambda before
    // returning; the busy cursor ends with the lambda, also when it throws.
    return Guarded(form, [this, &store] {
        BusyCursor busy(this);
        store();
        ShutDown();
    });
}

void WorkingWindow::AfterError()
{
    ShowMainWindow();
    Unload();
}

QAction* WorkingWindow::AddMenuCommand(const QString& name, const QString& caption, std::function<void()> action)
{
    QAction* command = menuBar()->addAction(caption);
    command->setObjectName(name);
    // The action is moved into the slot; the connection ends with the window since it is its
    // context.
    connect(command, &QAction::triggered, this, [action = std::move(action)] { action(); });
    return command;
}

QWidget* WorkingWindow::Client()
{
    // Made on the first call and owned by the window as its central widget.
    if (!client_) {
        client_ = new QWidget(this);
        setCentralWidget(client_);
    }
    return client_;
}

QLabel* WorkingWindow::AddLabel(const QString& name, const QString& caption, QWidget* parent)
{
    auto* label = new QLabel(caption, parent ? parent : Client());
    label->setObjectName(name);
    return label;
}

FlexGrid* WorkingWindow::AddGrid(const QString& name, FlexGrid::EditStyle style, QWidget* parent)
{
    auto* grid = new FlexGrid(parent ? parent : Client(), style);
    grid->setObjectName(name);
    return grid;
}

void WorkingWindow::PlaceControlTwips(QWidget* control, double left, double top, double width, double height)
{
    WindowMetrics::Place(control, left, top, width, height);
}

void WorkingWindow::closeEvent(QCloseEvent* event)
{
    // The flag is read and cleared, so a later click on the close box counts as the user's again.
    const bool byUser = !programClose_;
    programClose_ = false;
    // The closing is cancelled only when the window asks for it and no Unload is under way.
    if (Form_QueryUnload(byUser) && !unloading_) {
        event->ignore();
        return;
    }
    event->accept();
}

}  // namespace strativa
