/*
 * Tests PendingText, which gathers the keys typed into one grid cell and starts over whenever the
 * cell changes or Clear is called. Each table case replays its steps on a fresh PendingText,
 * sending keys through Key and clear steps through Clear. It then checks the value returned by the
 * last Key call and the final Text().
 */
#include "entry/common/pendingtext.h"

#include <gtest/gtest.h>

#include <vector>

namespace strativa {
namespace {

constexpr int kBackspace = 8, kEscape = 27, kCtrlJ = 10;
// Negative, so it cannot be confused with any key code a step types.
constexpr int kClear = -1;  // a step that clears instead of typing

struct Step {
    int row, col, key;  // key kClear: Clear()
};

struct Case {
    const char* name;
    std::vector<Step> steps;
    // nullopt when the last key is expected not to reach the text, as with Esc or Ctrl+J.
    std::optional<const char*> lastResult;  // what the last key gives the cell
    const char* text;                       // the pending text after the steps
};

TEST(PendingText, AccumulatesInOneCellAndStartsAnewOnEveryChange)
{
    const std::vector<Case> cases = {
        {"the first character replaces", {{1, 9, 'a'}}, "a", "a"},
        {"characters accumulate in one cell", {{1, 9, 'a'}, {1, 9, 'b'}, {1, 9, 'c'}}, "abc", "abc"},
        {"Backspace shortens what was typed", {{1, 9, 'a'}, {1, 9, 'b'}, {1, 9, kBackspace}}, "a", "a"},
        {"Backspace first empties the cell, never shortens its text", {{1, 9, kBackspace}}, "", ""},
        {"Backspace past what was typed stays empty", {{1, 9, 'a'}, {1, 9, kBackspace}, {1, 9, kBackspace}}, "", ""},
        {"Esc does not reach the text", {{1, 9, 'a'}, {1, 9, kEscape}}, std::nullopt, "a"},
        {"a control character does not reach the text", {{1, 9, 'a'}, {1, 9, kCtrlJ}}, std::nullopt, "a"},
        {"another row starts anew", {{1, 9, 'a'}, {2, 9, 'b'}}, "b", "b"},
        {"another column starts anew", {{1, 9, 'a'}, {1, 8, 'b'}}, "b", "b"},
        {"back in the first cell starts anew", {{1, 9, 'a'}, {1, 8, 'b'}, {1, 9, 'c'}}, "c", "c"},
        {"a clear in the same cell starts anew", {{1, 9, 'a'}, {0, 0, kClear}, {1, 9, 'b'}}, "b", "b"},
        {"Backspace after a clear empties the cell", {{1, 9, 'a'}, {0, 0, kClear}, {1, 9, kBackspace}}, "", ""},
        {"non-Latin characters are typed as they come",
         {{1, 9, 0x00E9}, {1, 9, 0x4E2D}},
         "\u00e9\u4e2d",
         "\u00e9\u4e2d"},
    };
    for (const Case& c : cases) {
        // A new object per case, so no text carries over from one case to the next.
        PendingText pending;
        std::optional<QString> result;
        for (const Step& s : c.steps) {
            if (s.key == kClear) {
                pending.Clear();
                // A clear drops the earlier result, so only keys typed after the clear count
                // toward lastResult.
                result.reset();
            } else {
                result = pending.Key(s.row, s.col, s.key);
            }
        }
        const std::optional<QString> expected =
            c.lastResult ? std::optional<QString>(QString::fromUtf8(*c.lastResult)) : std::nullopt;
        EXPECT_EQ(result, expected) << c.name;
        EXPECT_EQ(pending.Text(), QString::fromUtf8(c.text)) << c.name;
    }
}

}  // namespace
}  // namespace strativa
