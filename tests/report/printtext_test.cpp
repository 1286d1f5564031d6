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

}  // namespace
}  // namespace strativa
