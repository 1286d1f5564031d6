/*
 * Sets the wait cursor on construction, either on one window or as an application-wide override,
 * and undoes it once, through Restore or the destructor.
 */
#include "platform/busycursor.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace strativa {

BusyCursor::BusyCursor(QWidget* window) : window_(window)
{
    if (window_) window_->setCursor(Qt::WaitCursor);
}

BusyCursor::BusyCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyCursor::~BusyCursor()
{
    Restore();
}

void BusyCursor::Restore()
{
    // active_ makes any second call do nothing, including the destructor's call after an explicit
    // Restore.
    if (!active_) return;
    active_ = false;
    if (window_)
        window_->unsetCursor();
    else
        QApplication::restoreOverrideCursor();
}

void RestoreAllCursors(QWidget* window)
{
    // Override cursors stack, so they are popped one by one until none is left.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    if (window) window->unsetCursor();
}

}  // namespace strativa
