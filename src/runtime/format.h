#pragma once
// Format(value, pattern) for the numeric patterns the system uses: digit placeholders
// "0" (required) and "#" (optional), thousands grouping with ",", one decimal point,
// and literal text before and after. Halves round away from zero on the decimal form;
// the decimal point stays after a whole number when the pattern has one ("1,234.");
// no leading zero unless the pattern asks for one (".54").

#include <QString>

namespace strativa {

// A single is formatted from its 7-significant-digit decimal form, a double from its
// 15-digit form, so 123456.7f gives "123,456.7" and never its binary expansion.
QString Format(float value, const QString& pattern);
QString Format(double value, const QString& pattern);

}  // namespace strativa
