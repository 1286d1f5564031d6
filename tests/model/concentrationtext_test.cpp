/*
 * Checks how stored concentration texts are printed: spaces are trimmed, text that is not a number
 * and a leading "<" are kept, thousands get commas, trailing zeros are dropped, whole numbers keep
 * a trailing point and a tiny value prints as "0.".
 */
#include "model/concentrationtext.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace strativa {
namespace {

TEST(FormatConcentration, PrintsStoredConcentrationTexts)
{
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"N", "N"},
        {" N ", "N"},
        {"", ""},
        {"   ", ""},
        {"<0.001", "<0.001"},
        {"1234.5", "1,234.5"},
        {"abc", "abc"},
        {" n ", "n"},
        {"1,234", "1,234."},
        {"12", "12."},
        {"0.50", "0.5"},
        {"<0.50", "<0.5"},
        {"0.00000000001", "0."},
        {"<abc", "<abc"},
        {"1E400", "1E400"},
    };
    for (auto [stored, printed] : cases)
        EXPECT_EQ(PrtGwData::FormatConcentration(QString::fromLatin1(stored)).toStdString(), printed)
            << "stored \"" << stored << "\"";
}

}  // namespace
}  // namespace strativa
