#include "runtime/numbertext.h"
#include "runtime/numparse.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace strativa {
namespace {

TEST(SingleText, SevenSignificantDigitsGeneralForm)
{
    struct Case {
        float value;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {0.1f, "0.1"},    // not 0.100000001
        {5.01f, "5.01"},  // not 5.01000023
        {123456.7f, "123456.7"},
        {1234567.0f, "1234567"},
        {9999999.0f, "9999999"},  // largest whole number without an exponent
        {12345678.0f, "1.234568E+07"},
        {10000000.0f, "1E+07"},
        {1e20f, "1E+20"},
        {0.0001f, "0.0001"},  // 1E-04 is still written out
        {0.00001f, "1E-05"},
        {0.000001f, "1E-06"},
        {0.00012345f, "0.00012345"},
        {-2.5f, "-2.5"},
        {-12345678.0f, "-1.234568E+07"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {1.0f / 3.0f, "0.3333333"},
        {2.0f / 3.0f, "0.6666667"},
        {1e-30f, "1E-30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(SingleText(c.value).toStdString(), c.expected);
    }
}

// The singles whose plain 7-digit text reads back to a single with another text: each is
// written as the text of that neighbour, so the text stays the same through reads and
// writes; the singles beside them keep their texts.
TEST(SingleText, ReadsBackToASingleWithTheSameText)
{
    struct Case {
        std::uint32_t bits;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {0x6e013f3a, "9.999999E+27"},  // 1.00000006E+28, whose 7 digits "1E+28" read back below 1E+28
        {0x6e013f3b, "9.999999E+27"},  // 1.00000018E+28
        {0x6e013f3c, "9.999999E+27"},  {0x6e013f3d, "9.999999E+27"},
        {0xee013f3b, "-9.999999E+27"}, {0x006ce3ef, "9.999999E-39"},  // 1.00000008E-38, a denormal
        {0x006ce3f2, "9.999999E-39"},  {0x806ce3f0, "-9.999999E-39"},
        {0x6e013f39, "9.999999E+27"},  // the single "1E+28" reads back to keeps its text
        {0x6e013f3e, "1.000001E+28"},  // the neighbours outside keep theirs
        {0x006ce3ee, "9.999999E-39"},  {0x006ce3f3, "1.000001E-38"},
        {0x00000001, "1.401298E-45"},  // the smallest denormal
        {0x7f7fffff, "3.402823E+38"},  // the largest single
    };
    for (const Case& c : cases) {
        const float value = std::bit_cast<float>(c.bits);
        SCOPED_TRACE(c.expected);
        const QString text = SingleText(value);
        EXPECT_EQ(text.toStdString(), c.expected);
        // As the project reader reads it.
        EXPECT_EQ(SingleText(ToSingle(text)), text);
    }
}

TEST(DoubleText, FifteenSignificantDigitsGeneralForm)
{
    struct Case {
        double value;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {123456789012345.0, "123456789012345"},
        {1234567890123456.0, "1.23456789012346E+15"},
        {1e15, "1E+15"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {-1234.5, "-1234.5"},
        {0.0, "0"},
        {-0.0, "0"},
        {1e-300, "1E-300"},
        {static_cast<double>(0.1f), "0.100000001490116"},  // a single widened keeps its binary tail
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(DoubleText(c.value).toStdString(), c.expected);
    }
}

TEST(StrText, LeadingBlankAndNoZeroBeforeThePoint)
{
    struct Case {
        double value;
        bool single;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {0.5, false, " .5"},
        {-0.25, false, "-.25"},
        {12, false, " 12"},
        {-12, false, "-12"},
        {0, false, " 0"},
        {-0.0, false, " 0"},
        {10.5, false, " 10.5"},  // only a zero standing alone before the point goes
        {0.00001, false, " 1E-05"},
        {1.0 / 3.0, false, " .333333333333333"},
        {0.1, true, " .1"},
        {-0.75, true, "-.75"},
        {1.0 / 3.0, true, " .3333333"},
        {12345678, true, " 1.234568E+07"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        const QString text = c.single ? StrText(static_cast<float>(c.value)) : StrText(c.value);
        EXPECT_EQ(text.toStdString(), c.expected);
    }
}

TEST(ToDecimalDigits, DigitsAndPointPosition)
{
    struct Case {
        double value;
        int significant;
        bool negative;
        const char* digits;
        int exponent;
    };
    const std::vector<Case> cases = {
        {static_cast<double>(123456.7f), 7, false, "1234567", 6},
        {static_cast<double>(123456.7f), 15, false, "123456703125", 6},
        {-2.5, 15, true, "25", 1},
        {0.000123, 15, false, "123", -3},
        {0.54, 15, false, "54", 0},
        {1000.0, 15, false, "1", 4},
        {9.9999999, 7, false, "1", 2},  // rounding carries into the exponent
        {9.995, 15, false, "9995", 1},  // binary 9.99499999... is 9.995 at 15 digits
        {0.0, 15, false, "", 0},
        {-0.0, 15, false, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " at " << c.significant);
        const DecimalDigits d = ToDecimalDigits(c.value, c.significant);
        EXPECT_EQ(d.negative, c.negative);
        EXPECT_EQ(d.digits.toStdString(), c.digits);
        EXPECT_EQ(d.exponent, c.exponent);
    }
}

}  // namespace
}  // namespace strativa
