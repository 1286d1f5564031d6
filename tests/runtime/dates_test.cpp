/*
 * Checks the date helpers. Serials count days with 30 December 1899 as day 0, fractions of a day
 * fall to the earlier date, and serials outside the years 100 to 9999 raise Overflow. Parsing
 * accepts month-day-year with one shared separator, or year-first text, each with an optional
 * valid time, and IsDate and ToDate must agree with it case by case. Formatting gives MM/DD/YYYY
 * text that parses back to the same date.
 */
#include "runtime/dates.h"

#include "runtime/errors.h"

#include "support/raised.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace strativa {
namespace {

using test::RaisedNumber;

TEST(DateSerial, CountsDaysFromTheEndOf1899BothWays)
{
    struct Case {
        QDate date;
        double serial;
    };
    const std::vector<Case> cases = {
        {QDate(1899, 12, 30), 0},    {QDate(1899, 12, 31), 1},       {QDate(1900, 1, 1), 2},
        {QDate(1900, 3, 1), 61},  // 1900 was no leap year
        {QDate(1899, 12, 29), -1},   {QDate(2000, 2, 29), 36585},    {QDate(2001, 5, 17), 37028},
        {QDate(100, 1, 1), -657434}, {QDate(9999, 12, 31), 2958465},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(DateToSerial(c.date), c.serial);
        EXPECT_EQ(SerialToDate(c.serial), c.date);
    }
}

TEST(DateSerial, TimeOfDayIsDroppedDownwards)
{
    struct Case {
        double serial;
        QDate date;
    };
    // The time is dropped by rounding down, not toward zero: -0.5 becomes day -1, 29 December
    // 1899, and -1.25 becomes day -2, 28 December.
    const std::vector<Case> cases = {
        {37028.25, QDate(2001, 5, 17)}, {37028.999, QDate(2001, 5, 17)}, {0.5, QDate(1899, 12, 30)},
        {-0.5, QDate(1899, 12, 29)},    {-1.25, QDate(1899, 12, 28)},    {2958465.9, QDate(9999, 12, 31)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.serial);
        EXPECT_EQ(SerialToDate(c.serial), c.date);
    }
}

TEST(DateSerial, OutsideTheYears100To9999RaisesOverflow)
{
    // -657434.5 raises although day -657434 is valid, since rounding down gives -657435. 2958466
    // is 1 January 10000, and NaN and infinity raise the same error.
    const std::vector<double> serials = {
        -657435,
        -657434.5,
        2958466,
        1e12,
        -1e12,
        std::numeric_limits<double>::quiet_NaN(),
        std::numeric_limits<double>::infinity(),
    };
    for (double serial : serials) {
        SCOPED_TRACE(serial);
        EXPECT_EQ(RaisedNumber([&] { (void)SerialToDate(serial); }), err::Overflow);
    }
}

TEST(ParseDate, MonthDayYearAndYearFirst)
{
    struct Case {
        const char* text;
        std::optional<QDate> expected;
    };
    const std::nullopt_t none = std::nullopt;
    // The two-digit years 00 to 29 fall in the 2000s and 30 to 99 in the 1900s, and a one-digit
    // year is windowed too. Three or four digits stand as written, so 0099 is year 99. Month and
    // day take at most two digits, the year at most four, and any time needs hours and minutes
    // within range.
    const std::vector<Case> cases = {
        {"5/17/2001", QDate(2001, 5, 17)},
        {"05/17/2001", QDate(2001, 5, 17)},
        {"5-17-2001", QDate(2001, 5, 17)},
        {"5.17.2001", QDate(2001, 5, 17)},
        {"1/2/2001", QDate(2001, 1, 2)},  // month first, never day first
        {"  5/17/2001  ", QDate(2001, 5, 17)},
        {"5/17/45", QDate(1945, 5, 17)},
        {"5/17/29", QDate(2029, 5, 17)},
        {"5/17/30", QDate(1930, 5, 17)},
        {"5/17/00", QDate(2000, 5, 17)},
        {"5/17/99", QDate(1999, 5, 17)},
        {"5/17/1", QDate(2001, 5, 17)},
        {"5/17/999", QDate(999, 5, 17)},
        {"2001-05-17", QDate(2001, 5, 17)},
        {"2001-5-7", QDate(2001, 5, 7)},
        {"2001-05-17 10:30:00", QDate(2001, 5, 17)},
        {"5/17/2001 10:30", QDate(2001, 5, 17)},
        {"5/17/2001 0:05:59", QDate(2001, 5, 17)},
        {"2/29/2000", QDate(2000, 2, 29)},
        {"12/31/9999", QDate(9999, 12, 31)},
        {"1/1/0100", QDate(100, 1, 1)},
        {"1/1/0099", none},  // before the first day a serial can hold
        {"2/30/2001", none},
        {"2/29/2001", none},
        {"2/29/1900", none},
        {"13/1/2001", none},
        {"0/1/2001", none},
        {"1/0/2001", none},
        {"4/31/2001", none},
        {"17/5/2001", none},
        {"2001-13-01", none},
        {"2001-02-29", none},
        {"", none},
        {"   ", none},
        {"5/17", none},
        {"abc", none},
        {"5/17/2001x", none},
        {"5/17-2001", none},  // the two separators must agree
        {"2001-05/17", none},
        {"5//17/2001", none},
        {"005/17/2001", none},
        {"5/017/2001", none},
        {"5/17/12345", none},
        {"5 17 2001", none},
        {"5/17/2001 24:00", none},
        {"5/17/2001 10:60", none},
        {"5/17/2001 10:30:60", none},
        {"5/17/2001 10", none},
        {"5/17/2001 noon", none},
        {"10:30", none},
        {"-5/17/2001", none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "\"" << c.text << "\"");
        const QString text = QString::fromLatin1(c.text);
        const std::optional<QDate> got = ParseDate(text);
        // ASSERT ends the whole test on a presence mismatch, so the dereference below runs only
        // when both sides hold a date.
        ASSERT_EQ(got.has_value(), c.expected.has_value())
            << (got ? got->toString(Qt::ISODate).toStdString() : std::string("no date"));
        if (got) {
            EXPECT_EQ(*got, *c.expected) << got->toString(Qt::ISODate).toStdString();
        }
        EXPECT_EQ(IsDate(text), c.expected.has_value());
        if (c.expected) {
            EXPECT_EQ(ToDate(text), *c.expected);
        } else {
            // For text that is not a date, ToDate raises TypeMismatch rather than returning a
            // value.
            EXPECT_EQ(RaisedNumber([&] { (void)ToDate(text); }), err::TypeMismatch);
        }
    }
}

TEST(FormatDateMDY, TwoDigitMonthAndDayFourDigitYear)
{
    struct Case {
        QDate date;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {QDate(2001, 5, 7), "05/07/2001"},
        {QDate(1999, 12, 31), "12/31/1999"},
        {QDate(1899, 12, 30), "12/30/1899"},
        {QDate(999, 1, 2), "01/02/0999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(FormatDateMDY(c.date).toStdString(), c.expected);
        // The four-digit 0999 reads back as year 999, not as a windowed year.
        EXPECT_EQ(ParseDate(FormatDateMDY(c.date)), c.date);  // the text reads back
    }
}

}  // namespace
}  // namespace strativa
