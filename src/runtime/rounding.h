#pragma once
// Whole-number conversions with the runtime's rounding (halves to even) and its
// overflow checks (error 6), and the narrowing of a double to a single.

#include <cstdint>

namespace strativa {

double RoundHalfEven(double value);

std::int16_t CInt(double value);  // rounds half to even; outside -32768..32767 raises error 6
std::int32_t CLng(double value);  // the same for 32 bits
float CSng(double value);         // beyond the single range raises error 6

// Integer narrowing with the same check.
std::int16_t ToInt16Checked(long long value);
std::int32_t ToInt32Checked(long long value);

}  // namespace strativa
