#include "platform/qtprogress.h"

#include "platform/dialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QProgressDialog>

namespace strativa {

QtProgress::QtProgress()
{
    clock_.start();
}

QtProgress::~QtProgress()
{
    Hide();
}

qint64 QtProgress::Milliseconds()
{
    return clock_.elapsed();
}

void QtProgress::ShowStep(const QString& step)
{
    if (!box_) {
        // Made afresh for every showing, over the window active at the time.
        box_ = new QProgressDialog(QApplication::activeWindow());
        box_->setObjectName(QStringLiteral("ProgressBox"));
        box_->setWindowTitle(QString::fromLatin1(kDefaultTitle));
        box_->setWindowModality(Qt::ApplicationModal);
        box_->setCancelButton(nullptr);
        box_->setRange(0, 0);  // a busy bar: the steps take unequal times
        box_->setMinimumDuration(0);
        box_->setAutoClose(false);
        box_->setAutoReset(false);
        box_->setMinimumWidth(300);
        box_->setCursor(Qt::WaitCursor);  // the busy pointer stays over the box too
    }
    box_->setLabelText(step);
    if (!box_->isVisible()) box_->show();
}

void QtProgress::Hide()
{
    delete box_.data();
}

void QtProgress::KeepPainted()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace strativa
