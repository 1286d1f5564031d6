#include "runtime/numparse.h"

#include "runtime/errors.h"
#include "runtime/rounding.h"
#include "runtime/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace strativa {

namespace {

bool IsDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Whether a decimal form whose value is beyond a double's range lies above it rather
// than below: with the value written 0.d... x 10^place, d its first significant digit,
// the place is positive.
bool AboveOne(std::string_view form)
{
    const std::string_view mantissa = form.substr(0, form.find('E'));
    const auto point = static_cast<long long>(std::min(mantissa.find('.'), mantissa.size()));
    const std::size_t significant = mantissa.find_first_of("123456789");
    if (significant == std::string_view::npos) return false;  // zero
    const auto first = static_cast<long long>(significant);
    long long place = first < point ? point - first : point + 1 - first;
    if (mantissa.size() < form.size()) {
        std::string_view exponent = form.substr(mantissa.size() + 1);
        const bool negative = !exponent.empty() && exponent.front() == '-';
        if (!exponent.empty() && (exponent.front() == '-' || exponent.front() == '+')) exponent.remove_prefix(1);
        long long e = 0;
        for (const char c : exponent)
            e = std::min(e * 10 + (c - '0'), 1'000'000'000LL);  // far beyond any double, and no wrap
        place += negative ? -e : e;
    }
    return place > 0;
}

// The value of a decimal form "[sign]digits[.digits][E[sign]digits]" built from the text.
// std::from_chars reads '.' whatever the C locale's decimal point is. A value beyond a
// double raises error 6; one too small for a double underflows to zero, as the runtime's
// conversions do.
double DecimalValue(const QByteArray& form)
{
    const char* first = form.constData();
    const char* const last = first + form.size();
    const bool negative = first != last && *first == '-';
    if (first != last && (*first == '+' || *first == '-')) ++first;
    double value = 0;
    const auto [end, ec] = std::from_chars(first, last, value);
    if (end != last || ec == std::errc::invalid_argument) Raise(err::TypeMismatch);
    if (ec == std::errc::result_out_of_range) {
        if (AboveOne(std::string_view(first, static_cast<std::size_t>(last - first)))) Raise(err::Overflow);
        value = 0.0;
    }
    return negative ? -value : value;
}

// Checks the numeric form and returns it without grouping commas, ready for DecimalValue
// (a "D" exponent becomes "E"). Empty when the text is not numeric.
QByteArray NumericForm(const QString& text)
{
    const QString t = Trim(text);
    QByteArray out;
    int i = 0;
    const int n = static_cast<int>(t.size());
    if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) out += t[i++].toLatin1();
    int digits = 0;
    bool lastWasComma = false;
    while (i < n && (IsDigit(t[i]) || t[i] == QLatin1Char(','))) {
        lastWasComma = t[i] == QLatin1Char(',');
        if (!lastWasComma) {
            out += t[i].toLatin1();
            ++digits;
        }
        ++i;
    }
    if (digits == 0 && lastWasComma) return {};  // commas alone are no number
    if (i < n && t[i] == QLatin1Char('.')) {
        out += '.';
        ++i;
        while (i < n && IsDigit(t[i])) {
            out += t[i++].toLatin1();
            ++digits;
        }
    }
    if (digits == 0) return {};
    if (i < n && (t[i] == QLatin1Char('E') || t[i] == QLatin1Char('e') || t[i] == QLatin1Char('D') ||
                  t[i] == QLatin1Char('d'))) {
        out += 'E';
        ++i;
        if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) out += t[i++].toLatin1();
        int expDigits = 0;
        while (i < n && IsDigit(t[i])) {
            out += t[i++].toLatin1();
            ++expDigits;
        }
        if (expDigits == 0) return {};
    }
    if (i != n) return {};
    return out;
}

}  // namespace

bool IsNumeric(const QString& text)
{
    return !NumericForm(text).isEmpty();
}

double ToDouble(const QString& text)
{
    const QByteArray form = NumericForm(text);
    if (form.isEmpty()) Raise(err::TypeMismatch);
    return DecimalValue(form);  // underflow to zero or a denormal is accepted, as the runtime does
}

float ToSingle(const QString& text)
{
    return CSng(ToDouble(text));
}

namespace {

// The conversion's value; nothing for a text that is no number or a value beyond the range.
template <class Convert>
auto Value(const QString& text, Convert convert) -> std::optional<decltype(convert(text))>
{
    if (!IsNumeric(text)) return std::nullopt;
    try {
        return convert(text);
    } catch (const RuntimeError& e) {
        if (e.number() != err::Overflow) throw;
        return std::nullopt;
    }
}

}  // namespace

std::optional<double> NumberValue(const QString& text)
{
    return Value(text, ToDouble);
}

std::optional<float> SingleValue(const QString& text)
{
    return Value(text, ToSingle);
}

std::int16_t ToInt16(const QString& text)
{
    return CInt(ToDouble(text));
}

std::int32_t ToInt32(const QString& text)
{
    return CLng(ToDouble(text));
}

double Val(const QString& text)
{
    QByteArray form;
    int i = 0;
    const int n = static_cast<int>(text.size());
    auto skipBlanks = [&] {
        while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t') || text[i] == QLatin1Char('\n')))
            ++i;
    };
    skipBlanks();
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        form += text[i++].toLatin1();
        skipBlanks();
    }
    bool point = false;
    int digits = 0;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n')) continue;
        if (IsDigit(c)) {
            form += c.toLatin1();
            ++digits;
        } else if (c == QLatin1Char('.') && !point) {
            form += '.';
            point = true;
        } else {
            break;
        }
    }
    if (digits == 0) return 0.0;
    if (i < n && (text[i] == QLatin1Char('E') || text[i] == QLatin1Char('e') || text[i] == QLatin1Char('D') ||
                  text[i] == QLatin1Char('d'))) {
        QByteArray exp = "E";
        int j = i + 1;
        auto skip = [&] {
            while (j < n &&
                   (text[j] == QLatin1Char(' ') || text[j] == QLatin1Char('\t') || text[j] == QLatin1Char('\n')))
                ++j;
        };
        skip();
        if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-'))) exp += text[j++].toLatin1();
        int expDigits = 0;
        for (; j < n; ++j) {
            if (text[j] == QLatin1Char(' ') || text[j] == QLatin1Char('\t') || text[j] == QLatin1Char('\n')) continue;
            if (!IsDigit(text[j])) break;
            exp += text[j].toLatin1();
            ++expDigits;
        }
        if (expDigits > 0) form += exp;
    }
    return DecimalValue(form);
}

}  // namespace strativa
