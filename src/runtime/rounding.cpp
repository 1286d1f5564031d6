/*
 * Converts doubles to the runtime's whole numbers and singles. CInt and CLng round halves to even
 * through RoundHalfEven, then check the rounded value against the target range. CSng narrows to a
 * float, and the Checked functions range-check integers. Every failure, NaN included, raises error
 * 6 through Raise.
 */
#include "runtime/rounding.h"

#include "runtime/errors.h"

#include <cfenv>
#include <cmath>
#include <limits>

namespace strativa {

double RoundHalfEven(double value)
{
    // nearbyint rounds in the current mode, which the program never changes from
    // round-to-nearest-even; say so explicitly rather than rely on it silently.
    const int mode = std::fegetround();
    // The mode is switched only when it differs and is put back afterwards, so a caller's mode
    // survives; in round-to-nearest-even 2.5 gives 2 and 3.5 gives 4.
    if (mode != FE_TONEAREST) std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(value);
    if (mode != FE_TONEAREST) std::fesetround(mode);
    return r;
}

std::int16_t CInt(double value)
{
    if (std::isnan(value)) Raise(err::Overflow);
    const double r = RoundHalfEven(value);
    // The range test is on the rounded value: 32767.4 passes as 32767, while 32767.5 rounds to the
    // even 32768 and raises.
    if (r < -32768.0 || r > 32767.0) Raise(err::Overflow);
    return static_cast<std::int16_t>(r);
}

std::int32_t CLng(double value)
{
    if (std::isnan(value)) Raise(err::Overflow);
    const double r = RoundHalfEven(value);
    if (r < -2147483648.0 || r > 2147483647.0) Raise(err::Overflow);
    return static_cast<std::int32_t>(r);
}

float CSng(double value)
{
    if (std::isnan(value)) Raise(err::Overflow);
    const float f = static_cast<float>(value);
    // An infinite input stays infinite without error; only a finite double that becomes infinite
    // when narrowed raises.
    if (std::isinf(f) && !std::isinf(value)) Raise(err::Overflow);
    return f;
}

std::int16_t ToInt16Checked(long long value)
{
    if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max())
        Raise(err::Overflow);
    return static_cast<std::int16_t>(value);
}

std::int32_t ToInt32Checked(long long value)
{
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        Raise(err::Overflow);
    return static_cast<std::int32_t>(value);
}

}  // namespace strativa
