#include "runtime/numbertext.h"

#include <charconv>
#include <cmath>

namespace strativa {

namespace {

// The digits of a finite value in `format` with `precision` digits, always with '.' as
// the decimal point and an upper-case exponent mark: std::to_chars ignores the C and Qt
// locales, so the text is the same whatever language the desktop speaks.
QString FixedText(double value, std::chars_format format, int precision)
{
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, format, precision);
    Q_ASSERT(ec == std::errc());
    QString text = QString::fromLatin1(buf, end - buf);
    text.replace(QLatin1Char('e'), QLatin1Char('E'));
    return text;
}

QString GeneralText(double value, int precision)
{
    if (value == 0.0) return QStringLiteral("0");  // never "-0"
    if (std::isnan(value)) return QStringLiteral("NaN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("1.#INF") : QStringLiteral("-1.#INF");
    // As printf's %G: exponent form below 1E-04 or from 10^precision on, no trailing zeros.
    return FixedText(value, std::chars_format::general, precision);
}

QString WithoutLeadingZero(QString text)
{
    const bool negative = text.startsWith(QLatin1Char('-'));
    QString body = negative ? text.mid(1) : text;
    if (body.startsWith(QLatin1String("0."))) body.remove(0, 1);
    return (negative ? QStringLiteral("-") : QStringLiteral(" ")) + body;
}

}  // namespace

QString SingleText(float value)
{
    return GeneralText(static_cast<double>(value), 7);
}

QString DoubleText(double value)
{
    return GeneralText(value, 15);
}

QString StrText(float value)
{
    return WithoutLeadingZero(SingleText(value));
}

QString StrText(double value)
{
    return WithoutLeadingZero(DoubleText(value));
}

DecimalDigits ToDecimalDigits(double value, int significantDigits)
{
    DecimalDigits d;
    if (value == 0.0 || !std::isfinite(value)) return d;
    d.negative = value < 0;
    // "d.ddddddE+xx" with exactly the requested number of digits, rounded correctly.
    const QString s = FixedText(std::fabs(value), std::chars_format::scientific, significantDigits - 1);
    const int e = s.indexOf(QLatin1Char('E'));
    QString mantissa = s.left(e);
    mantissa.remove(QLatin1Char('.'));
    while (mantissa.endsWith(QLatin1Char('0')))
        mantissa.chop(1);
    d.digits = mantissa;
    d.exponent = s.mid(e + 1).toInt() + 1;
    return d;
}

}  // namespace strativa
