#include "platform/workingwindow.h"

#include <QCloseEvent>

namespace strativa {

WorkingWindow::WorkingWindow(QWidget* parent) : QMainWindow(parent) {}

void WorkingWindow::Unload()
{
    if (unloading_) return;
    unloading_ = true;
    programClose_ = true;
    close();
    hide();
    deleteLater();
}

void WorkingWindow::closeEvent(QCloseEvent* event)
{
    const bool byUser = !programClose_;
    programClose_ = false;
    if (Form_QueryUnload(byUser) && !unloading_) {
        event->ignore();
        return;
    }
    event->accept();
}

}  // namespace strativa
