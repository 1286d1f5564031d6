#pragma once
// The progress display for tests: a clock that the test moves on, and a log of what the
// box did. The scripted dialogs note every message box in the same log, so a test sees
// steps and messages in the order the user would; a message shown while the box is on the
// screen, or a box left on the screen, fails the test.

#include "platform/progress.h"

#include <vector>

namespace strativa::test {

class ScriptedProgress : public ProgressDisplay {
public:
    ScriptedProgress();
    ~ScriptedProgress() override;
    ScriptedProgress(const ScriptedProgress&) = delete;
    ScriptedProgress& operator=(const ScriptedProgress&) = delete;

    // Every reading of the clock moves it on by `ms`: 0 (the default) for a run that takes
    // no time, 1000 for one whose every step takes a second.
    void SetTick(qint64 ms) { tick_ = ms; }

    qint64 Milliseconds() override;
    void ShowStep(const QString& step) override;  // logs "show: <step>"
    void Hide() override;                         // logs "hide"
    void KeepPainted() override;                  // logs "paint"
    void NoteMessage(const QString& text);        // logs "message: <text>"

    bool Shown() const { return shown_; }
    // The log since the last call.
    std::vector<QString> TakeLog();

    // The one installed by the running test, if any.
    static ScriptedProgress* Current();

private:
    std::vector<QString> log_;
    qint64 now_ = 0;
    qint64 tick_ = 0;
    bool shown_ = false;
    ProgressDisplay* previous_ = nullptr;
    ScriptedProgress* previousScripted_ = nullptr;
};

}  // namespace strativa::test
