#pragma once
// The base of every window of the program. A click on the close box (or the control
// menu's Close) is refused unless the window says otherwise; closings by the program
// itself always go through. Unload() is the program's closing: it closes the window and
// destroys it.

#include <QMainWindow>
#include <QPointer>

namespace strativa {

class WorkingWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit WorkingWindow(QWidget* parent = nullptr);

    // Closes and destroys the window (a closing by the program, never refused).
    void Unload();
    bool IsUnloading() const { return unloading_; }

protected:
    // Asked before a closing. byUser is true for the close box and the control menu.
    // Return true to cancel the closing. By default the user's closings are refused.
    virtual bool Form_QueryUnload(bool byUser) { return byUser; }

    void closeEvent(QCloseEvent* event) override;

private:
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
