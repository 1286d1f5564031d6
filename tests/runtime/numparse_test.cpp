#include "runtime/numparse.h"

#include "runtime/errors.h"

#include "support/raised.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace strativa {
namespace {

using test::RaisedNumber;

TEST(IsNumeric, AcceptsTheRuntimeNumberForms)
{
    struct Case {
        const char* text;
        bool numeric;
    };
    // Only blanks may surround the number, not tabs, and none may stand inside it. Commas may fall
    // anywhere before the point but never after it; an exponent needs at least one digit, and D
    // works as E does.
    const std::vector<Case> cases = {
        {"0", true},         {"123", true},  {"  42  ", true},     {"+7", true},     {"-7", true},    {" -.5 ", true},
        {"12.", true},       {".5", true},   {"1,234.5", true},    {"12,34", true},  // grouping is not checked
        {"1,234,567", true}, {"5E-3", true}, {"5e3", true},        {"5E+03", true},  {"1.5D2", true}, {"1.5d-2", true},
        {"", false},         {"   ", false}, {".", false},         {",", false},     {",,", false},   {"-", false},
        {"+", false},        {"-.", false},  {"1.2.3", false},     {"12abc", false}, {"abc", false},  {"1E", false},
        {"1E+", false},      {"E5", false},  {"1,234.5,6", false},  // no comma after the point
        {"1.5E2.5", false},  {"1 2", false},                        // inner blanks are not skipped
        {"--5", false},      {"5-", false},  {"\t5", false},        // only blanks surround a number
        {"1E5E5", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "\"" << c.text << "\"");
        EXPECT_EQ(IsNumeric(QString::fromLatin1(c.text)), c.numeric);
    }
}

TEST(ToDouble, ValueOfANumericText)
{
    struct Case {
        const char* text;
        double expected;
    };
    // Commas are dropped, never read as a decimal point, so "12,34" is 1234; "1E-400" is below the
    // smallest double and gives zero rather than an error.
    const std::vector<Case> cases = {
        {"1,234.5", 1234.5},
        {"12,34", 1234.0},
        {" -.5 ", -0.5},
        {"12.", 12.0},
        {"5E-3", 0.005},
        {"1.5D2", 150.0},
        {"+2.5e+1", 25.0},
        {"0.1", 0.1},
        {"1E-400", 0.0},  // too small for a double: zero, not an error
        {"1.7976931348623157E308", std::numeric_limits<double>::max()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ToDouble(QString::fromLatin1(c.text)), c.expected);
    }
}

// Past a double's range the first significant digit and the exponent together decide
// between overflow and underflow, however the text spreads them.
TEST(NumericConversions, BeyondADoubleOverflowsUpwardAndUnderflowsDownward)
{
    // Four hundred zeros push the digit count far past a double's range, so only the place of the
    // first nonzero digit once the exponent is applied can decide the outcome.
    const std::string zeros(400, '0');
    struct Case {
        std::string text;
        int error;
        double value;
    };
    // For example, in "0.01E311" the first significant digit sits at 10^-2, and shifting it by
    // 10^311 gives 1E309, above the largest double, so Overflow; "0.01E310" gives 1E308, which
    // fits.
    const std::vector<Case> cases = {
        {"1" + zeros, err::Overflow, 0},
        {"1" + zeros + "E-5", err::Overflow, 0},  // a negative exponent, yet 1E395
        {"0.01E311", err::Overflow, 0},           // below one, yet 1E309
        {"1,000E306", err::Overflow, 0},
        {"1E99999999999999999999", err::Overflow, 0},  // an exponent past any integer
        {"0." + zeros + "1", 0, 0.0},
        {"0." + zeros + "1E5", 0, 0.0},  // a positive exponent, yet 1E-396
        {"100000E-330", 0, 0.0},         // above one, yet 1E-325
        {"-100000E-330", 0, -0.0},
        {"1E-99999999999999999999", 0, 0.0},
        {"4.9406564584124654E-324", 0, std::numeric_limits<double>::denorm_min()},
        {"0.01E310", 0, 1e308},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromStdString(c.text);
        EXPECT_EQ(RaisedNumber([&] { EXPECT_EQ(ToDouble(text), c.value); }), c.error);
        // -0.0 compares equal to 0.0, so only signbit shows that "-100000E-330" underflows to a
        // zero that keeps its minus sign.
        if (c.error == 0) {
            EXPECT_EQ(std::signbit(ToDouble(text)), std::signbit(c.value));
        }
    }
    // Val reads the same forms, commas excepted.
    EXPECT_EQ(RaisedNumber([&] { (void)Val(QString::fromStdString("1" + zeros + "E-5")); }), err::Overflow);
    EXPECT_EQ(Val(QString::fromStdString("0." + zeros + "1E5")), 0.0);
}

TEST(NumericConversions, RoundHalvesToEven)
{
    struct Case {
        const char* text;
        int expected;
    };
    // Exact halves go to the even neighbour: "32766.5" stays 32766 and "-32768.5" rounds to
    // -32768, inside Int16; "2.51" is above the half and goes up to 3.
    const std::vector<Case> cases = {
        {"2.5", 2},        {"3.5", 4},         {"-2.5", -2},       {"-3.5", -4},         {"0.5", 0},   {"2.51", 3},
        {"1,234.5", 1234}, {"32766.5", 32766}, {"32767.4", 32767}, {"-32768.5", -32768}, {"1E2", 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(ToInt16(text), c.expected);
        EXPECT_EQ(ToInt32(text), c.expected);
    }
    // These two lie beyond Int16, so only ToInt32 is checked; the minimum is written -2147483647 -
    // 1 because the literal 2147483648 does not fit in int.
    EXPECT_EQ(ToInt32(QStringLiteral("2147483646.5")), 2147483646);
    EXPECT_EQ(ToInt32(QStringLiteral("-2147483648.5")), -2147483647 - 1);
}

TEST(NumericConversions, RaiseTypeMismatchOrOverflow)
{
    enum Target { Double, Single, Int16, Int32 };
    struct Case {
        Target target;
        const char* text;
        int error;
    };
    // "32767.5" rounds half to even to 32768 and overflows Int16, while "-32768.5" rounds to
    // -32768 and fits. "1E-50" underflows a single to zero without raising, and "3.4E38" is still
    // below the largest single.
    const std::vector<Case> cases = {
        {Double, "", err::TypeMismatch},
        {Double, "abc", err::TypeMismatch},
        {Double, "1.2.3", err::TypeMismatch},
        {Single, "12abc", err::TypeMismatch},
        {Int16, ".", err::TypeMismatch},
        {Int32, "1E", err::TypeMismatch},
        {Double, "1E309", err::Overflow},
        {Double, "-1E309", err::Overflow},
        {Single, "1E39", err::Overflow},
        {Single, "-3.5E38", err::Overflow},
        {Single, "3.4E38", 0},
        {Single, "1E-50", 0},  // underflows to zero
        {Int16, "40000", err::Overflow},
        {Int16, "32767.5", err::Overflow},  // rounds to 32768
        {Int16, "-32769", err::Overflow},
        {Int16, "-32768.5", 0},  // rounds to -32768
        {Int16, "32767", 0},
        {Int32, "2147483647.5", err::Overflow},
        {Int32, "-2147483649", err::Overflow},
        {Int32, "2147483647", 0},
        {Int32, "1E10", err::Overflow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "target " << c.target << " \"" << c.text << "\"");
        const QString text = QString::fromLatin1(c.text);
        const int raised = RaisedNumber([&] {
            switch (c.target) {
                case Double:
                    (void)ToDouble(text);
                    break;
                case Single:
                    (void)ToSingle(text);
                    break;
                case Int16:
                    (void)ToInt16(text);
                    break;
                case Int32:
                    (void)ToInt32(text);
                    break;
            }
        });
        EXPECT_EQ(raised, c.error);
    }
}

TEST(ToSingle, NarrowsToTheNearestSingle)
{
    EXPECT_EQ(ToSingle(QStringLiteral("0.1")), 0.1f);
    // 16777217 is 2^24 + 1, which a single cannot hold; it lies halfway between 16777216 and
    // 16777218, and the tie goes to 16777216, whose last mantissa bit is even.
    EXPECT_EQ(ToSingle(QStringLiteral("16777217")), 16777216.0f);
    EXPECT_EQ(ToSingle(QStringLiteral("-1,234.5")), -1234.5f);
}

TEST(Val, LeadingNumberOfAnyText)
{
    struct Case {
        const char* text;
        double expected;
    };
    // Val skips blanks, tabs and newlines anywhere, even inside the exponent, so "12 34.5 6" reads
    // 1234.56. It stops at a carriage return, a comma, a second point or any letter but an
    // exponent mark, and an exponent mark with no digits after it is ignored, as in "1e" giving 1.
    const std::vector<Case> cases = {
        {"", 0},
        {"abc", 0},
        {"12abc", 12},
        {"1 2", 12},
        {" \t\n 42", 42},
        {"1\t2\n3", 123},
        {"1\r2", 1},  // a carriage return is not skipped
        {"\r5", 0},
        {"1,234", 1},  // commas stop it
        {" -3.5e2x", -350},
        {".5.5", 0.5},
        {"1.5.5", 1.5},
        {"- 5", -5},
        {"+.5", 0.5},
        {"--5", 0},
        {"-", 0},
        {".", 0},
        {"e5", 0},
        {"1e", 1},
        {"1e+", 1},
        {"1e5x", 100000},
        {"1 e 2", 100},
        {"1E-2", 0.01},
        {"2.5D1", 25},
        {"2.5d-1", 0.25},
        {"12 34.5 6", 1234.56},
        {"0x1A", 0},
        {"1,5", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "\"" << c.text << "\"");
        EXPECT_EQ(Val(QString::fromLatin1(c.text)), c.expected);
    }
}

TEST(Val, NumberBeyondADoubleRaisesOverflow)
{
    // "1 e 400" shows that blanks inside the exponent are skipped before the range check, so it
    // still raises Overflow rather than reading 1.
    for (const char* text : {"1E400", "-1e999", "1 e 400"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(RaisedNumber([&] { (void)Val(QString::fromLatin1(text)); }), err::Overflow);
    }
}

}  // namespace
}  // namespace strativa
