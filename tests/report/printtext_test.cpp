#include "report/common/printtext.h"

#include "runtime/errors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace strativa {
namespace {

// Every character is 100 twips wide; measuring may be made to fail.
struct FixedWidths : TextMetrics {
    mutable int measures = 0;
    int failAfter = -1;
    float TextWidth(const QString& text) const override
    {
        if (failAfter >= 0 && measures++ >= failAfter) throw RuntimeError(482);
        return 100.0f * static_cast<float>(text.size());
    }
};

TEST(FitTextToPrintWidth, KeepsTheLongestLeadingPartNarrowerThanTheWidth)
{
    struct Case {
        const char* text;
        float maxWidth;
        int failAfter;
        const char* fitted;
    };
    const std::vector<Case> cases = {
        {"abc", 350, -1, "abc"},      {"abcdef", 350, -1, "abc"}, {"abcdef", 300, -1, "ab"},
        {"ab   ", 1000, -1, "ab   "}, {"ab   ", 400, -1, "ab "},  {"   ", 1000, -1, ""},
        {"abc", 0, -1, ""},           {"abc", -5, -1, ""},        {"abcdef", 100, 2, "abcd"},
    };
    for (const Case& c : cases) {
        FixedWidths printer;
        printer.failAfter = c.failAfter;
        EXPECT_EQ(
            PrtSLT2ReceptorSummary::FitTextToPrintWidth(printer, QString::fromLatin1(c.text), c.maxWidth).toStdString(),
            c.fitted)
            << "\"" << c.text << "\" in " << c.maxWidth;
    }
}

TEST(WrapToPrintWidth, BreaksAtTheLastBlankThatFitsAndKeepsTheIndent)
{
    struct Case {
        const char* text;
        float width;
        int failAfter;
        std::vector<const char*> lines;
    };
    const std::vector<Case> cases = {
        {"  abc def", 900, -1, {"  abc def"}},                      // exactly as wide as the line
        {"  abc def", 899, -1, {"  abc", "  def"}},                 // a twip too wide
        {"  abc def ghi jk", 1000, -1, {"  abc def", "  ghi jk"}},  // the last blank that fits
        {"ab   cd ef", 500, -1, {"ab", "cd ef"}},                   // the blanks at the break dropped
        {"abc      ", 400, -1, {"abc      "}},                      // only blanks past the width
        {"", 100, -1, {""}},
        // A word wider than a whole line is cut where it stops fitting, within the indent.
        {"abcdefgh ij", 300, -1, {"abc", "def", "gh", "ij"}},
        {"  abcdefgh", 500, -1, {"  abc", "  def", "  gh"}},
        {"    ab", 300, -1, {"    a", "    b"}},  // an indent wider than the line: a character a line
        // The printer stops measuring: the rest stays on the line it is on.
        {"abc def ghi", 400, 3, {"abc", "def ghi"}},
        {"abc def ghi", 400, 0, {"abc def ghi"}},
    };
    for (const Case& c : cases) {
        FixedWidths printer;
        printer.failAfter = c.failAfter;
        QStringList expected;
        for (const char* line : c.lines)
            expected << QString::fromLatin1(line);
        EXPECT_EQ(WrapToPrintWidth(printer, QString::fromLatin1(c.text), c.width), expected)
            << "\"" << c.text << "\" in " << c.width;
    }
}

TEST(WrapToPrintWidth, NeverSplitsACharacterOutsideTheBasicPlane)
{
    // U+1D49C, two code units: the cut falls before the pair rather than inside it.
    const QString script = QString::fromUcs4(U"\U0001D49C");
    FixedWidths printer;
    const QStringList lines = WrapToPrintWidth(printer, QStringLiteral("ab") + script, 300);
    EXPECT_EQ(lines, (QStringList{QStringLiteral("ab"), script}));
}

}  // namespace
}  // namespace strativa
