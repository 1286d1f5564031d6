/*
 * Formats numbers with numeric patterns. Parse splits a pattern into literal prefix, placeholder
 * body and literal suffix and counts the digits the body requires. FormatDigits takes the value's
 * decimal digits from ToDecimalDigits, rounds them as a digit string to the pattern's number of
 * decimals, strips and pads zeros as the pattern asks, groups thousands and puts the sign, prefix
 * and suffix around the result.
 */
#include "runtime/format.h"

#include "runtime/numbertext.h"

#include <algorithm>

namespace strativa {

namespace {

bool IsPlaceholder(QChar c)
{
    return c == QLatin1Char('0') || c == QLatin1Char('#');
}

// Example: "#,##0.0#" gives grouping, hasPoint, requiredInt 1, totalFrac 2 and requiredFrac 1;
// requiredFrac is the position of the last '0' in the fraction, so "0.#0#" requires 2 decimals.
struct Pattern {
    QString prefix, suffix;
    bool grouping = false;
    bool hasPoint = false;
    int requiredInt = 0;
    int requiredFrac = 0;
    int totalFrac = 0;
};

Pattern Parse(const QString& pattern)
{
    Pattern p;
    // The body spans from the first to the last placeholder, comma or point; with "$#,##0.00 ea"
    // the prefix is "$" and the suffix " ea". Other characters inside the span are skipped when
    // the fraction is counted.
    int first = -1, last = -1;
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (IsPlaceholder(c) || c == QLatin1Char(',') || c == QLatin1Char('.')) {
            if (first < 0) first = i;
            last = i;
        }
    }
    // A pattern without placeholders, commas or a point becomes the prefix as a whole, with an
    // empty suffix.
    if (first < 0) {
        p.prefix = pattern;
        return p;
    }
    p.prefix = pattern.left(first);
    p.suffix = pattern.mid(last + 1);
    const QString body = pattern.mid(first, last - first + 1);
    const int point = body.indexOf(QLatin1Char('.'));
    const QString intPart = point < 0 ? body : body.left(point);
    const QString fracPart = point < 0 ? QString() : body.mid(point + 1);
    p.hasPoint = point >= 0;
    p.grouping = intPart.contains(QLatin1Char(','));
    p.requiredInt = static_cast<int>(intPart.count(QLatin1Char('0')));
    for (int i = 0; i < fracPart.size(); ++i) {
        if (!IsPlaceholder(fracPart[i])) continue;
        ++p.totalFrac;
        if (fracPart[i] == QLatin1Char('0')) p.requiredFrac = p.totalFrac;
    }
    return p;
}

QString Group(const QString& digits)
{
    QString out;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        // A comma goes before each digit that has a multiple of three digits from itself to the
        // end: "1234567" gives "1,234,567".
        if (i > 0 && (n - i) % 3 == 0) out += QLatin1Char(',');
        out += digits[i];
    }
    return out;
}

QString FormatDigits(const DecimalDigits& d, const QString& pattern)
{
    const Pattern p = Parse(pattern);
    // All digits of the value as a fixed-point string: integer digits, then fraction digits.
    QString intDigits, fracDigits;
    // exponent counts the digits before the point. Digits "12345" with exponent 3 give "123" and
    // "45"; "12" with exponent 4 is padded to "1200"; 0.00123 has exponent -2, giving fraction
    // "00123". A zero value leaves both parts empty.
    if (!d.digits.isEmpty()) {
        if (d.exponent > 0) {
            intDigits = d.digits.left(d.exponent);
            intDigits = intDigits.leftJustified(d.exponent, QLatin1Char('0'));
            fracDigits = d.digits.mid(d.exponent);
        } else {
            fracDigits = QString(-d.exponent, QLatin1Char('0')) + d.digits;
        }
    }
    // Round to the pattern's decimals, halves away from zero.
    bool roundUp = fracDigits.size() > p.totalFrac && fracDigits[p.totalFrac] >= QLatin1Char('5');
    fracDigits = fracDigits.left(p.totalFrac).leftJustified(p.totalFrac, QLatin1Char('0'));
    QString all = intDigits + fracDigits;
    // The carry runs left through nines, and a 1 is prepended when all digits were nines: 9.995 to
    // two decimals becomes "1000", that is 10.00.
    if (roundUp) {
        int i = static_cast<int>(all.size()) - 1;
        for (; i >= 0; --i) {
            if (all[i] == QLatin1Char('9')) {
                all[i] = QLatin1Char('0');
            } else {
                all[i] = QChar(all[i].unicode() + 1);
                break;
            }
        }
        if (i < 0) all.prepend(QLatin1Char('1'));
    }
    intDigits = all.left(all.size() - p.totalFrac);
    fracDigits = all.right(p.totalFrac);
    // Leading zeros are stripped and only requiredInt of them put back, so "#.00" gives ".54" for
    // 0.54.
    while (intDigits.startsWith(QLatin1Char('0')))
        intDigits.remove(0, 1);
    if (intDigits.size() < p.requiredInt) intDigits = intDigits.rightJustified(p.requiredInt, QLatin1Char('0'));
    // Trailing zeros past requiredFrac are dropped: "0.0#" gives "1.5" for 1.50, but "0.00" keeps
    // "1.50".
    while (fracDigits.size() > p.requiredFrac && fracDigits.endsWith(QLatin1Char('0')))
        fracDigits.chop(1);

    QString out = p.grouping ? Group(intDigits) : intDigits;
    if (p.hasPoint) out += QLatin1Char('.') + fracDigits;
    // A value that rounds to zero shows no sign ("0.00", not "-0.00").
    const bool zero =
        std::none_of(all.cbegin(), all.cend(), [](QChar c) { return c >= QLatin1Char('1') && c <= QLatin1Char('9'); });
    // The sign comes before the prefix: -5 with "$0" gives "-$5".
    return (d.negative && !zero ? QStringLiteral("-") : QString()) + p.prefix + out + p.suffix;
}

}  // namespace

QString Format(float value, const QString& pattern)
{
    // A float is taken from its 7-significant-digit decimal form and a double from 15 digits
    // before any rounding to the pattern.
    return FormatDigits(ToDecimalDigits(static_cast<double>(value), 7), pattern);
}

QString Format(double value, const QString& pattern)
{
    return FormatDigits(ToDecimalDigits(value, 15), pattern);
}

}  // namespace strativa
