#pragma once
// The progress of a long load or recompute. A run that lasts longer than half a second
// shows a modal box with the name of the step under way and lets every window repaint
// between steps; a quicker run shows nothing and handles no event at all. The application
// installs the Qt form, tests a scripted one that records the box and runs on a clock of
// their own. The interface and the run need QtCore only.

#include "platform/installed.h"

#include <QString>
#include <QtGlobal>
#include <functional>

namespace strativa {

class ProgressDisplay {
public:
    virtual ~ProgressDisplay() = default;
    // Milliseconds on a steady clock.
    virtual qint64 Milliseconds() = 0;
    // Shows the box with the name of the step, or puts the new name into the box shown.
    virtual void ShowStep(const QString& step) = 0;
    // Takes the box off the screen.
    virtual void Hide() = 0;
    // Lets every window repaint; user input waits until the run is over.
    virtual void KeepPainted() = 0;
};

// The installed implementation. Installing replaces the previous one, which is returned
// (neither is owned).
inline ProgressDisplay& Progress()
{
    return Installed<ProgressDisplay>::Get();
}
inline ProgressDisplay* InstallProgress(ProgressDisplay* progress)
{
    return Installed<ProgressDisplay>::Install(progress);
}

// One load or recompute, from construction to destruction. The box leaves the screen
// when the run ends, on every path, errors included.
class ProgressRun {
public:
    static constexpr qint64 kShowAfterMs = 500;

    explicit ProgressRun(ProgressDisplay& display = Progress());
    ~ProgressRun();
    ProgressRun(const ProgressRun&) = delete;
    ProgressRun& operator=(const ProgressRun&) = delete;

    // A step begins: from half a second after the run began on, the box shows its name
    // and every window is repainted.
    void Step(const QString& name);
    // A message box is about to be shown: the box leaves the screen until the next step,
    // so the message never hides under it.
    void Pause();
    // Step() as the observer that a recompute reports its steps to.
    std::function<void(const QString&)> Observer();

private:
    ProgressDisplay& display_;
    qint64 start_ = 0;
    bool shown_ = false;
};

}  // namespace strativa
