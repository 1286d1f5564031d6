/*
 * Converts between QDate and serial day numbers around the 1899-12-30 epoch, and parses typed
 * dates. ParseDate does the parsing; IsDate turns its result into a test and ToDate into a value
 * that raises a type mismatch when no date is found.
 */
#include "runtime/dates.h"

#include "runtime/errors.h"
#include "runtime/text.h"

#include <QRegularExpression>
#include <cmath>

namespace strativa {

namespace {
const QDate kEpoch(1899, 12, 30);

// Hours run 0 to 23, minutes and seconds 0 to 59; minutes and seconds need exactly two digits, so
// "7:5" is rejected.
bool ValidTime(const QString& t)
{
    static const QRegularExpression re(QStringLiteral("^(\\d{1,2}):(\\d{2})(?::(\\d{2}))?$"));
    const auto m = re.match(t);
    if (!m.hasMatch()) return false;
    return m.captured(1).toInt() < 24 && m.captured(2).toInt() < 60 &&
           (m.captured(3).isEmpty() || m.captured(3).toInt() < 60);
}
}  // namespace

double DateToSerial(const QDate& date)
{
    return static_cast<double>(kEpoch.daysTo(date));
}

QDate SerialToDate(double serial)
{
    // NaN and infinities raise overflow before floor is applied.
    if (!std::isfinite(serial)) Raise(err::Overflow);
    // floor drops the fraction toward the earlier day: serial -0.5 gives -1, the day before the
    // epoch, not the epoch itself.
    const double days = std::floor(serial);
    if (days < -657434.0 || days > 2958465.0) Raise(err::Overflow);  // 01/01/100 .. 12/31/9999
    return kEpoch.addDays(static_cast<qint64>(days));
}

std::optional<QDate> ParseDate(const QString& text)
{
    QString t = Trim(text);
    // Only the first blank splits the text; everything after it must be a valid time, or the whole
    // text is no date.
    const qsizetype blank = t.indexOf(QLatin1Char(' '));
    if (blank >= 0) {
        if (!ValidTime(Trim(t.mid(blank + 1)))) return std::nullopt;
        t = t.left(blank);
    }
    // The backreference \2 makes both separators the same, so "5-17/45" matches neither form.
    static const QRegularExpression ymd(QStringLiteral("^(\\d{4})([-/.])(\\d{1,2})\\2(\\d{1,2})$"));
    static const QRegularExpression mdy(QStringLiteral("^(\\d{1,2})([-/.])(\\d{1,2})\\2(\\d{1,4})$"));
    int y = 0, m = 0, d = 0;
    if (const auto a = ymd.match(t); a.hasMatch()) {
        y = a.captured(1).toInt();
        m = a.captured(3).toInt();
        d = a.captured(4).toInt();
    } else if (const auto b = mdy.match(t); b.hasMatch()) {
        m = b.captured(1).toInt();
        d = b.captured(3).toInt();
        const QString ys = b.captured(4);
        y = ys.toInt();
        // Example: "29" becomes 2029 and "30" becomes 1930; a three-digit year such as "045" stays
        // 45 and is rejected below.
        if (ys.size() <= 2) y += y < 30 ? 2000 : 1900;
    } else {
        return std::nullopt;
    }
    if (y < 100) return std::nullopt;
    const QDate date(y, m, d);
    // QDate is invalid for a day that month lacks, such as 2/30, so that text is no date.
    if (!date.isValid()) return std::nullopt;
    return date;
}

bool IsDate(const QString& text)
{
    return ParseDate(text).has_value();
}

QDate ToDate(const QString& text)
{
    const auto d = ParseDate(text);
    if (!d) Raise(err::TypeMismatch);
    return *d;
}

QString FormatDateMDY(const QDate& date)
{
    return QStringLiteral("%1/%2/%3")
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

}  // namespace strativa
