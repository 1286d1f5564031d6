#pragma once
// Number to text in the runtime's general forms.

#include <QString>
#include <cstdint>

namespace strativa {

// General form of a single: at most 7 significant digits, no trailing zeros, no
// thousands separators, exponent form for magnitudes below 1E-04 or from 1E+07
// on ("1E-06", "1.234568E+07"); "0" for zero of either sign.
QString SingleText(float value);

// General form of a double: the same with at most 15 significant digits.
QString DoubleText(double value);

// The runtime's Str form: a leading blank for a value that is not negative and no
// zero before the decimal point (" .5", "-.25", " 12").
QString StrText(float value);
QString StrText(double value);

// The runtime's print form, in which numbers are written to a text file: the Str form
// followed by one blank (" 8 ", "-.25 ", " 1E-06 ").
QString PrintText(std::int32_t value);
QString PrintText(float value);
QString PrintText(double value);

// The decimal digits and exponent of a number's general form: value = 0.d1d2d3... x 10^exponent.
// Used by Format so that a single is formatted from its 7-digit decimal form.
struct DecimalDigits {
    bool negative = false;
    QString digits;    // significant digits without leading or trailing zeros; empty for zero
    int exponent = 0;  // position of the decimal point relative to the first digit
};
DecimalDigits ToDecimalDigits(double value, int significantDigits);

}  // namespace strativa
