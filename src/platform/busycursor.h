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

}  // namespace strativa
