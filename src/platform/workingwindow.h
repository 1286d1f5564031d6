#pragma once
// The base of every window of the program. A click on the close box (or the control
// menu's Close) is refused unless the window says otherwise; closings by the program
// itself always go through. Unload() is the program's closing: it closes the window and
// destroys it.
//
// It also holds what every window writes the same way: its client area, menu commands
// found by name, controls placed in twips, ShutDown back to the main window, and the error
// trap of its commands.

#include "platform/flexgrid.h"
#include "runtime/errors.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <functional>

class QAction;
class QLabel;

namespace strativa {

// How a window reaches the main window without knowing it: the shell installs the link at
// start-up. Without one, hiding and showing do nothing.
class MainWindowLink {
public:
    virtual ~MainWindowLink() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

// Installing replaces the previous link (not owned); nullptr removes it.
void InstallMainWindowLink(MainWindowLink* link);

class WorkingWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit WorkingWindow(QWidget* parent = nullptr);
    // A window named (objectName) and captioned as the system names it.
    WorkingWindow(const QString& name, const QString& caption);

    // Closes and destroys the window (a closing by the program, never refused).
    void Unload();
    bool IsUnloading() const { return unloading_; }

    // Back to the main window: it is shown and this window unloaded. A window with more to
    // release overrides it and calls the base.
    virtual void ShutDown();

    // The window's trap: runs the action; a failure resets every pointer, is reported in the
    // form (after the prefix) and ends in AfterError(). False after a failure.
    bool Guarded(ErrorForm form, const std::function<void()>& action);
    bool Guarded(ErrorForm form, const QString& prefix, const std::function<void()>& action);
    // The same trap without AfterError(): the handler returns to its caller and the window
    // stays open.
    bool Trapped(ErrorForm form, const std::function<void()>& action);
    bool Trapped(ErrorForm form, const QString& prefix, const std::function<void()>& action);

    // OK/Back's course under the trap: with the window's hourglass on, the window stores what
    // it holds, then ShutDown.
    bool StoreAndShutDown(ErrorForm form, const std::function<void()>& store);

    static void ShowMainWindow();
    static void HideMainWindow();

protected:
    // Asked before a closing. byUser is true for the close box and the control menu.
    // Return true to cancel the closing. By default the user's closings are refused.
    virtual bool Form_QueryUnload(bool byUser) { return byUser; }

    // What Guarded does once the failure is reported: by default the main window is shown
    // and this window unloaded.
    virtual void AfterError();

    // A command of the menu bar, its objectName `name`, running `action` when chosen.
    QAction* AddMenuCommand(const QString& name, const QString& caption, std::function<void()> action);

    // The client area under the menu bar (created on first use).
    QWidget* Client();
    // A label and a grid named as the system names them, in parent or else the client area.
    QLabel* AddLabel(const QString& name, const QString& caption, QWidget* parent = nullptr);
    FlexGrid* AddGrid(const QString& name, FlexGrid::EditStyle style, QWidget* parent = nullptr);
    // The control placed at a rectangle in twips in its parent (sizes below 0 count as 0).
    template <class W>
    static W* PlaceTwips(W* control, double left, double top, double width, double height)
    {
        PlaceControlTwips(control, left, top, width, height);
        return control;
    }

    void closeEvent(QCloseEvent* event) override;

private:
    static void PlaceControlTwips(QWidget* control, double left, double top, double width, double height);

    QWidget* client_ = nullptr;
    bool programClose_ = false;
    bool unloading_ = false;
};

// The single instance of a window class: created on first use, gone once unloaded.
template <class W>
class SingleInstance {
public:
    static W& Get()
    {
        if (!instance_ || instance_->IsUnloading()) instance_ = new W;
        return *instance_;
    }
    // The loaded instance, or nullptr.
    static W* Loaded() { return instance_ && !instance_->IsUnloading() ? instance_.data() : nullptr; }

private:
    static inline QPointer<W> instance_;
};

}  // namespace strativa
