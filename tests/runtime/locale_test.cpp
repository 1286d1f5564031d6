// The runtime's number texts are the system's own fixed form whatever the desktop's
// language: '.' as the decimal point, ',' only as grouping, under any C or Qt locale.

#include "runtime/format.h"
#include "runtime/numbertext.h"
#include "runtime/numparse.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <bit>
#include <clocale>
#include <cstdint>
#include <string>
#include <vector>

namespace strativa {
namespace {

// The core tests take the locale of their environment, as the program does once
// QApplication has started, so that a run under LC_ALL=de_DE.UTF-8 exercises every
// conversion of the core in that locale.
class EnvironmentLocale : public ::testing::Environment {
public:
    void SetUp() override { std::setlocale(LC_ALL, ""); }
};
[[maybe_unused]] ::testing::Environment* const kEnvironmentLocale =
    ::testing::AddGlobalTestEnvironment(new EnvironmentLocale);

// Switches the process to German, whose decimal separator is a comma, for one test.
class CommaDecimalLocale : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedC_ = std::setlocale(LC_ALL, nullptr);
        if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
            GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed (scripts/setup.sh generates it)";
        switched_ = true;
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        ASSERT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
    }
    void TearDown() override
    {
        if (!switched_) return;
        std::setlocale(LC_ALL, savedC_.c_str());
        QLocale::setDefault(savedQt_);
    }

private:
    std::string savedC_;
    QLocale savedQt_;
    bool switched_ = false;
};

TEST_F(CommaDecimalLocale, NumberTextsKeepThePoint)
{
    struct Case {
        float single;
        const char* singleText;
        const char* strText;
        double dbl;
        const char* doubleText;
    };
    const std::vector<Case> cases = {
        {1.5f, "1.5", " 1.5", 1.5, "1.5"},
        {-0.25f, "-0.25", "-.25", -0.25, "-0.25"},
        {100.5f, "100.5", " 100.5", 1234567.891, "1234567.891"},
        {0.000001f, "1E-06", " 1E-06", 1e-6, "1E-06"},
        {12345678.0f, "1.234568E+07", " 1.234568E+07", 1234567890123456.0, "1.23456789012346E+15"},
        {1.0f / 3.0f, "0.3333333", " .3333333", 2.0 / 3.0, "0.666666666666667"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.singleText);
        EXPECT_EQ(SingleText(c.single).toStdString(), c.singleText);
        EXPECT_EQ(StrText(c.single).toStdString(), c.strText);
        EXPECT_EQ(DoubleText(c.dbl).toStdString(), c.doubleText);
    }
}

TEST_F(CommaDecimalLocale, FormatGroupsWithCommasAndKeepsThePoint)
{
    struct Case {
        double value;
        const char* pattern;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {1234.5, "#,##0.00", "1,234.50"},
        {1234567.0, "###,###,###,##0", "1,234,567"},
        {1234.0, "#,###.##", "1,234."},
        {0.54, "#.##", ".54"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(Format(c.value, QString::fromLatin1(c.pattern)).toStdString(), c.expected);
    }
    EXPECT_EQ(Format(123456.7f, QStringLiteral("#,##0.0#")).toStdString(), "123,456.7");
}

TEST_F(CommaDecimalLocale, TextsReadWithThePointAndGroupingCommas)
{
    struct Case {
        const char* text;
        double toDouble;
        double val;
    };
    const std::vector<Case> cases = {
        {"1.5", 1.5, 1.5},          {"-.25", -0.25, -0.25},  {"1,234.5", 1234.5, 1.0},  // Val stops at the comma
        {"1,5", 15.0, 1.0},  // a comma groups, it never stands for the point
        {"1.5E-3", 0.0015, 0.0015}, {"2.5D2", 250.0, 250.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromLatin1(c.text);
        EXPECT_TRUE(IsNumeric(text));
        EXPECT_EQ(ToDouble(text), c.toDouble);
        EXPECT_EQ(Val(text), c.val);
    }
    EXPECT_EQ(Val(QStringLiteral("12.5abc")), 12.5);
    EXPECT_FALSE(IsNumeric(QStringLiteral("1.2.3")));
}

TEST_F(CommaDecimalLocale, SinglesOfSevenDigitsRoundTripThroughTheirText)
{
    const std::vector<float> values = {1.5f,      -0.25f,      100.5f, 0.1f,   1e-6f,      5.01f,
                                       123456.7f, 1.234568e7f, -3e38f, 1e-30f, 9999999.0f, 0.0001234f};
    for (const float v : values) {
        const QString text = SingleText(v);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(std::bit_cast<std::uint32_t>(ToSingle(text)), std::bit_cast<std::uint32_t>(v));
    }
}

}  // namespace
}  // namespace strativa
