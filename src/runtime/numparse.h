#pragma once
// Text to number, as the runtime's numeric test and conversions do it.

#include <QString>
#include <cstdint>
#include <optional>

namespace strativa {

// True when the text, less surrounding blanks, is a number: an optional sign, digits
// with grouping commas anywhere in the integer part, at most one decimal point and an
// optional exponent (E or D). "1,234.5", " -.5 ", "5E-3" and "12." pass; "", ".", "1.2.3"
// and "12abc" do not.
bool IsNumeric(const QString& text);

// The conversions of a numeric text; a text that is not numeric raises error 13, a value
// outside the target's range error 6.
double ToDouble(const QString& text);
float ToSingle(const QString& text);
std::int16_t ToInt16(const QString& text);
// The value of a numeric text; nothing when the text is no number or its value lies beyond
// the target's range (where the conversions above raise error 6).
std::optional<double> NumberValue(const QString& text);
std::optional<float> SingleValue(const QString& text);
std::int32_t ToInt32(const QString& text);

// The leading number of a text, as the runtime's Val: blanks, tabs and line feeds are
// skipped, the number ends at the first character that cannot continue it, and a text
// without a leading number gives 0 ("12abc" -> 12, "1 2" -> 12, "abc" -> 0). Commas stop it.
double Val(const QString& text);

}  // namespace strativa
