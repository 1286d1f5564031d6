#pragma once
// The progress display of the running application: a modal progress box without a cancel
// button, timed by a QElapsedTimer.

#include "platform/progress.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QProgressDialog>

namespace strativa {

class QtProgress : public ProgressDisplay {
public:
    QtProgress();
    ~QtProgress() override;

    qint64 Milliseconds() override;
    void ShowStep(const QString& step) override;
    void Hide() override;
    void KeepPainted() override;

    // The box while it is shown, else null.
    QProgressDialog* Box() const { return box_; }

private:
    QElapsedTimer clock_;
    QPointer<QProgressDialog> box_;
};

}  // namespace strativa
