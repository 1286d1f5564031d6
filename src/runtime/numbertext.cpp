#include "runtime/numbertext.h"

#include <cmath>
#include <cstdio>

namespace strativa {

namespace {

QString GeneralText(double value, int precision)
{
    if (value == 0.0) return QStringLiteral("0");  // never "-0"
    if (std::isnan(value)) return QStringLiteral("NaN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("1.#INF") : QStringLiteral("-1.#INF");
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*G", precision, value);
    return QString::fromLatin1(buf);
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
    char buf[64];
    // "d.ddddddE+xx" with exactly the requested number of digits, rounded correctly.
    std::snprintf(buf, sizeof buf, "%.*E", significantDigits - 1, std::fabs(value));
    const QString s = QString::fromLatin1(buf);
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
