/*
 * Shows the step box only once a run has lasted kShowAfterMs; Pause and destruction take it off
 * the screen.
 */
#include "platform/progress.h"

namespace strativa {

ProgressRun::ProgressRun(ProgressDisplay& display) : display_(display), start_(display.Milliseconds()) {}

ProgressRun::~ProgressRun()
{
    Pause();
}

void ProgressRun::Step(const QString& name)
{
    // Elapsed time only grows, so after a Pause the next step shows the box again.
    if (!shown_ && display_.Milliseconds() - start_ < kShowAfterMs) return;
    display_.ShowStep(name);
    shown_ = true;
    display_.KeepPainted();
}

void ProgressRun::Pause()
{
    if (!shown_) return;
    shown_ = false;
    display_.Hide();
}

std::function<void(const QString&)> ProgressRun::Observer()
{
    // The lambda captures this, so the observer must not be called after the run is destroyed.
    return [this](const QString& name) { Step(name); };
}

}  // namespace strativa
