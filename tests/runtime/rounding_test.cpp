/*
 * Tests the rounding and narrowing helpers. RoundHalfEven sends exact halves to the even
 * neighbour, whatever floating-point rounding mode is set. CInt and CLng round the same way, then
 * raise Overflow when the result leaves the 16- or 32-bit range or the input is NaN or infinite.
 * CSng narrows a double to a float, raising Overflow past the float range or for NaN and letting
 * tiny values become zero. ToInt16Checked and ToInt32Checked narrow a long long, raising Overflow
 * where a plain cast would wrap.
 */
#include "runtime/rounding.h"

#include "runtime/errors.h"

#include "support/raised.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

namespace strativa {
namespace {

using test::RaisedNumber;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour)
{
    struct Case {
        double value, expected;
    };
    // 0.49999999999999994 is the largest double below one half; adding 0.5 to it rounds to 1.0 in
    // double arithmetic, so rounding by floor(x + 0.5) would wrongly give 1. At 2^52 + 1 doubles
    // are one apart, so the value must come back unchanged.
    const std::vector<Case> cases = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {3.5, 4},
        {-0.5, 0},
        {-1.5, -2},
        {-2.5, -2},
        {2.4999999, 2},
        {2.5000001, 3},
        {-2.5000001, -3},
        {0.49999999999999994, 0},                  // the double just below one half
        {4503599627370497.0, 4503599627370497.0},  // 2^52 + 1: already whole
        {1e300, 1e300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value);
        EXPECT_EQ(RoundHalfEven(c.value), c.expected);
    }
}

TEST(RoundHalfEven, IgnoresAnotherRoundingMode)
{
    // Under FE_UPWARD, rounding that follows the current mode would take 2.2 to 3. Getting 2 back
    // shows RoundHalfEven fixes its own rule, and the saved mode is restored before any
    // expectation so later tests run in it.
    const int saved = std::fegetround();
    ASSERT_EQ(std::fesetround(FE_UPWARD), 0);
    const double down = RoundHalfEven(2.2);
    const double half = RoundHalfEven(2.5);
    const int after = std::fegetround();
    std::fesetround(saved);
    EXPECT_EQ(down, 2.0);
    EXPECT_EQ(half, 2.0);
    EXPECT_EQ(after, FE_UPWARD);  // the caller's mode is given back
}

TEST(CInt, RoundsHalfToEvenWithinSixteenBits)
{
    struct Case {
        double value;
        int expected;  // ignored when error is set
        int error;
    };
    // Rounding comes before the range check: 32767.5 ties to 32768 and overflows, -32768.5 ties to
    // -32768 and fits, and -32769.5 ties to -32770 and overflows.
    const std::vector<Case> cases = {
        {2.5, 2, 0},
        {3.5, 4, 0},
        {-2.5, -2, 0},
        {-0.4, 0, 0},
        {32767.0, 32767, 0},
        {32767.4999, 32767, 0},
        {32767.5, 0, err::Overflow},  // rounds to 32768
        {-32768.0, -32768, 0},
        {-32768.5, -32768, 0},  // rounds to the even -32768
        {-32769.5, 0, err::Overflow},
        {40000.0, 0, err::Overflow},
        {kNaN, 0, err::Overflow},
        {kInf, 0, err::Overflow},
        {-kInf, 0, err::Overflow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value);
        // got is compared only when nothing was raised, since a raising CInt never assigns it.
        std::int16_t got = 0;
        EXPECT_EQ(RaisedNumber([&] { got = CInt(c.value); }), c.error);
        if (c.error == 0) {
            EXPECT_EQ(got, c.expected);
        }
    }
}

TEST(CLng, RoundsHalfToEvenWithinThirtyTwoBits)
{
    struct Case {
        double value;
        std::int32_t expected;  // ignored when error is set
        int error;
    };
    // -2147483648.5 ties to the even -2147483648, the int32 minimum, so it fits, while
    // 2147483647.5 ties to 2147483648 and overflows.
    const std::vector<Case> cases = {
        {2.5, 2, 0},
        {-3.5, -4, 0},
        {100000.5, 100000, 0},
        {2147483647.0, 2147483647, 0},
        {2147483646.5, 2147483646, 0},
        {2147483647.5, 0, err::Overflow},
        {-2147483648.0, std::numeric_limits<std::int32_t>::min(), 0},
        {-2147483648.5, std::numeric_limits<std::int32_t>::min(), 0},
        {-2147483649.0, 0, err::Overflow},
        {1e10, 0, err::Overflow},
        {kNaN, 0, err::Overflow},
        {-kInf, 0, err::Overflow},
    };
    for (const Case& c : cases) {
        // std::fixed makes the trace print values such as 2147483647.5 in full rather than in
        // exponent form, which would hide the fraction.
        SCOPED_TRACE(testing::Message() << std::fixed << c.value);
        std::int32_t got = 0;
        EXPECT_EQ(RaisedNumber([&] { got = CLng(c.value); }), c.error);
        if (c.error == 0) {
            EXPECT_EQ(got, c.expected);
        }
    }
}

TEST(CSng, NarrowsOrRaisesOverflow)
{
    struct Case {
        double value;
        float expected;  // ignored when error is set
        int error;
    };
    const float fmax = std::numeric_limits<float>::max();
    // 16777217 narrows to 16777216 as ToSingle does; the largest float passes exactly, and 1e-50
    // lies below the smallest float denormal and becomes zero without raising.
    const std::vector<Case> cases = {
        {0.1, 0.1f, 0},
        {-2.5, -2.5f, 0},
        {16777217.0, 16777216.0f, 0},
        {static_cast<double>(fmax), fmax, 0},
        {-static_cast<double>(fmax), -fmax, 0},
        {1e-50, 0.0f, 0},  // too small: zero
        {1e39, 0, err::Overflow},
        {-1e39, 0, err::Overflow},
        {std::numeric_limits<double>::max(), 0, err::Overflow},
        {kNaN, 0, err::Overflow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value);
        float got = 0;
        EXPECT_EQ(RaisedNumber([&] { got = CSng(c.value); }), c.error);
        if (c.error == 0) {
            EXPECT_EQ(got, c.expected);
        }
    }
}

TEST(CheckedNarrowing, RaisesOverflowOutsideTheTarget)
{
    struct Case {
        long long value;
        bool fits16, fits32;
    };
    // 65535 and 4294967296 fit a long long, but a plain cast would wrap them modulo 2^16 or 2^32;
    // the checked forms must raise instead.
    const std::vector<Case> cases = {
        {0, true, true},
        {32767, true, true},
        {32768, false, true},
        {-32768, true, true},
        {-32769, false, true},
        {65535, false, true},  // would wrap to -1 if merely cast
        {2147483647LL, false, true},
        {2147483648LL, false, false},
        {-2147483648LL, false, true},
        {-2147483649LL, false, false},
        {4294967296LL, false, false},  // would wrap to 0 if merely cast
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        std::int16_t got16 = 0;
        std::int32_t got32 = 0;
        EXPECT_EQ(RaisedNumber([&] { got16 = ToInt16Checked(c.value); }), c.fits16 ? 0 : err::Overflow);
        EXPECT_EQ(RaisedNumber([&] { got32 = ToInt32Checked(c.value); }), c.fits32 ? 0 : err::Overflow);
        if (c.fits16) {
            // Comparing the narrowed result with the original long long shows that every value
            // that fits comes through unchanged.
            EXPECT_EQ(got16, c.value);
        }
        if (c.fits32) {
            EXPECT_EQ(got32, c.value);
        }
    }
}

}  // namespace
}  // namespace strativa
