#pragma once
// The hourglass for the duration of a command: either one window's own pointer or the
// application-wide one. Restored when the guard ends, on every path.

class QWidget;

namespace strativa {

class BusyCursor {
public:
    explicit BusyCursor(QWidget* window);  // the window's own pointer
    BusyCursor();                          // the application-wide pointer
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

    // Back to the default before the guard ends (for example before a question).
    void Restore();

private:
    QWidget* window_ = nullptr;
    bool active_ = true;
};

// Every pointer back to the default: the application-wide hourglass however often it was
// set, and the window's own pointer (when a window is given). Used where an error ends a
// command that set pointers without a guard.
void RestoreAllCursors(QWidget* window = nullptr);

}  // namespace strativa
