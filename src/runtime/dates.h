#pragma once
// Calendar dates: serial day numbers counted from 1899-12-30, a strict month/day/year
// parser and the "MM/dd/yyyy" text.

#include <QDate>
#include <QString>
#include <optional>

namespace strativa {

// Whole days since 1899-12-30 (serial 0); dates before it are negative.
double DateToSerial(const QDate& date);
// The calendar date of a serial; any time of day (the fraction) is dropped.
// A serial outside the years 100..9999 raises error 6.
QDate SerialToDate(double serial);

// Parses a date typed as month/day/year. The separators are "/", "-" or "."; month
// and day take one or two digits; the year takes one to four digits, and a year of one
// or two digits is placed in 1930..2029 (so "5/17/45" is 1945). The month and day must
// exist in that year. A year-first form "yyyy-mm-dd" is accepted too, and a time of day
// ("hh:mm" or "hh:mm:ss") after a blank is accepted and ignored. Anything else is no date.
std::optional<QDate> ParseDate(const QString& text);
bool IsDate(const QString& text);
// The conversion: a text that is no date raises error 13.
QDate ToDate(const QString& text);

// "MM/dd/yyyy", two-digit month and day and a four-digit year, whatever the locale.
QString FormatDateMDY(const QDate& date);

}  // namespace strativa
