#include "platform/progress.h"
#include "support/scriptedprogress.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace strativa::test {
namespace {

// A run of steps ("-" a message about to be shown) on a clock that moves on by `tick`
// milliseconds at every reading; the run reads it once as it begins and at every step
// until the box is shown.
TEST(ProgressRun, ShowsTheStepsOnlyOnceHalfASecondHasPassed)
{
    struct Case {
        const char* name;
        qint64 tick;
        std::vector<QString> actions;
        std::vector<QString> log;
    };
    const Case cases[] = {
        {"a quick run shows nothing and handles no event", 0, {"A", "B", "-", "C"}, {}},
        {"just under half a second", 249, {"A", "B"}, {}},
        {"from the first step at half a second on",
         250,
         {"A", "B", "C"},
         {"show: B", "paint", "show: C", "paint", "hide"}},
        {"a message takes the box away until the next step",
         1000,
         {"A", "-", "-", "B"},
         {"show: A", "paint", "hide", "show: B", "paint", "hide"}},
        {"a message ends the run", 1000, {"A", "-"}, {"show: A", "paint", "hide"}},
    };
    for (const Case& c : cases) {
        ScriptedProgress progress;
        progress.SetTick(c.tick);
        {
            ProgressRun run(progress);
            const auto step = run.Observer();
            for (const QString& action : c.actions)
                if (action == QLatin1String("-"))
                    run.Pause();
                else
                    step(action);
        }
        EXPECT_EQ(progress.TakeLog(), c.log) << c.name;
    }
}

TEST(ProgressRun, AFailureTakesTheBoxOffTheScreen)
{
    ScriptedProgress progress;
    progress.SetTick(1000);
    try {
        ProgressRun run(progress);
        run.Step(QStringLiteral("A"));
        throw std::runtime_error("failed");
    } catch (const std::runtime_error&) {
        EXPECT_FALSE(progress.Shown());
    }
    EXPECT_EQ(progress.TakeLog(), (std::vector<QString>{"show: A", "paint", "hide"}));
}

}  // namespace
}  // namespace strativa::test
