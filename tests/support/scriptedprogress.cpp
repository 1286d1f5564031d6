/*
 * Scripted progress display kept on two chains: the platform chain through InstallProgress, and a
 * file-local pointer that Current reports. Both are restored on destruction. The shown_ flag
 * checks the order of calls: Hide and KeepPainted expect the box to be up, and NoteMessage expects
 * it to be down.
 */
#include "support/scriptedprogress.h"

#include <gtest/gtest.h>

namespace strativa::test {

namespace {
ScriptedProgress* current = nullptr;
}

ScriptedProgress::ScriptedProgress() : previous_(InstallProgress(this)), previousScripted_(current)
{
    current = this;
}

ScriptedProgress::~ScriptedProgress()
{
    EXPECT_FALSE(shown_) << "progress box left on the screen";
    current = previousScripted_;
    InstallProgress(previous_);
}

ScriptedProgress* ScriptedProgress::Current()
{
    return current;
}

qint64 ScriptedProgress::Milliseconds()
{
    // The reading is taken before the clock moves, so with a tick of 1000 successive calls return
    // 0, 1000 and 2000.
    const qint64 now = now_;
    now_ += tick_;
    return now;
}

void ScriptedProgress::ShowStep(const QString& step)
{
    shown_ = true;
    log_.push_back(QStringLiteral("show: ") + step);
}

void ScriptedProgress::Hide()
{
    EXPECT_TRUE(shown_) << "progress box hidden twice";
    shown_ = false;
    log_.push_back(QStringLiteral("hide"));
}

void ScriptedProgress::KeepPainted()
{
    EXPECT_TRUE(shown_) << "events handled without the progress box";
    log_.push_back(QStringLiteral("paint"));
}

void ScriptedProgress::NoteMessage(const QString& text)
{
    EXPECT_FALSE(shown_) << "message under the progress box: " << text.toStdString();
    log_.push_back(QStringLiteral("message: ") + text);
}

std::vector<QString> ScriptedProgress::TakeLog()
{
    std::vector<QString> taken;
    taken.swap(log_);
    return taken;
}

}  // namespace strativa::test
