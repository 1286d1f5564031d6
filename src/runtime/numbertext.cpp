#include "runtime/numbertext.h"

#include <charconv>
#include <cmath>
#include <cstring>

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

namespace {

// A single's 7-digit general text, as std::to_chars writes it (a lower-case exponent mark).
struct SevenDigits {
    explicit SevenDigits(float value)
    {
        size = static_cast<int>(
            std::to_chars(bytes, bytes + sizeof bytes, static_cast<double>(value), std::chars_format::general, 7).ptr -
            bytes);
    }
    // The single the text reads back to, as ToSingle reads it: the nearest double, then the
    // nearest single to that.
    float ReadBack() const
    {
        double value = 0;
        std::from_chars(bytes, bytes + size, value);
        return static_cast<float>(value);
    }
    bool operator==(const SevenDigits& other) const
    {
        return size == other.size && std::memcmp(bytes, other.bytes, static_cast<std::size_t>(size)) == 0;
    }

    char bytes[32];
    int size = 0;
};

}  // namespace

QString SingleText(float value)
{
    if (value == 0.0f || !std::isfinite(value)) return GeneralText(static_cast<double>(value), 7);
    // Most singles read back from their 7-digit text to themselves, or to a neighbour
    // with the same text. For a few the text reads back to a single whose own text
    // differs (1.00000018E+28 gives "1E+28", which reads back to 9.99999944E+27, whose
    // text is "9.999999E+27"); such a value is written as that neighbour's text, the
    // nearest 7-digit text that reads back to a single with the same text. So a text once
    // written stays the same through any number of reads and writes.
    SevenDigits text(value);
    for (int step = 0; step < 3; ++step) {
        const float back = text.ReadBack();
        if (back == value) break;
        const SevenDigits next(back);
        if (next == text) break;
        text = next;
        value = back;
    }
    QString result = QString::fromLatin1(text.bytes, text.size);
    result.replace(QLatin1Char('e'), QLatin1Char('E'));
    return result;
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

QString PrintText(std::int32_t value)
{
    return (value < 0 ? QString() : QStringLiteral(" ")) + QString::number(value) + QLatin1Char(' ');
}

QString PrintText(float value)
{
    return StrText(value) + QLatin1Char(' ');
}

QString PrintText(double value)
{
    return StrText(value) + QLatin1Char(' ');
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
