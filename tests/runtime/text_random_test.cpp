/*
 * Checks the text helpers Trim, LTrim, RTrim, Space, OneLineText and CrLfText against tables of
 * inputs, and checks RandomGenerator against a 24-bit linear congruential sequence that
 * ExpectedStates recomputes by itself. Each table test loops over its cases under SCOPED_TRACE, so
 * a failure names the input. The generator tests compare both the state after each Next and the
 * value Next returns. That value must equal the state divided by 2^24, as a float.
 */
#include "runtime/random.h"
#include "runtime/text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace strativa {
namespace {

TEST(Trim, RemovesBlanksOnly)
{
    struct Case {
        QString text;
        const char* trim;
        const char* ltrim;
        const char* rtrim;
    };
    // Only the plain space is trimmed: tabs, CR, LF and the no-break space stay, so the first case
    // loses just its outer spaces. A null QString trims to an empty string.
    const std::vector<Case> cases = {
        {QStringLiteral(" \tA \r\n "), "\tA \r\n", "\tA \r\n ", " \tA \r\n"},
        {QStringLiteral("  a b  "), "a b", "a b  ", "  a b"},
        {QStringLiteral("\ta\t"), "\ta\t", "\ta\t", "\ta\t"},
        {QStringLiteral("\r\n"), "\r\n", "\r\n", "\r\n"},
        {QStringLiteral("    "), "", "", ""},
        {QString(), "", "", ""},
        {QStringLiteral("x"), "x", "x", "x"},
        {QString(QChar(0xA0)) + QStringLiteral("x "), "\xC2\xA0x", "\xC2\xA0x ", "\xC2\xA0x"},  // no-break space stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(Trim(c.text).toStdString(), c.trim);
        EXPECT_EQ(LTrim(c.text).toStdString(), c.ltrim);
        EXPECT_EQ(RTrim(c.text).toStdString(), c.rtrim);
    }
}

TEST(Space, BlanksOrNothing)
{
    struct Case {
        int n;
        const char* expected;
    };
    // A count of zero or below gives an empty string rather than raising.
    const std::vector<Case> cases = {{3, "   "}, {1, " "}, {0, ""}, {-1, ""}, {-1000, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(Space(c.n).toStdString(), c.expected);
    }
    EXPECT_EQ(Space(250).size(), 250);
}

TEST(LineBreaks, OneLineBlanksEachBreakMultiLineKeepsItAsCrLf)
{
    struct Case {
        QString text;
        const char* oneLine;
        const char* crLf;
    };
    // CR, LF and the pair CR LF each count as one break, but LF followed by CR counts as two.
    // OneLineText puts one space for each break, and CrLfText writes each break as CR LF. So a,
    // LF, b, CR, c gives "a b c" in one line and a, CR LF, b, CR LF, c in the other.
    const std::vector<Case> cases = {
        {QStringLiteral("12 Main St\r\nSuite 4"), "12 Main St Suite 4", "12 Main St\r\nSuite 4"},
        {QStringLiteral("a\nb\rc"), "a b c", "a\r\nb\r\nc"},
        {QStringLiteral("a\n\rb"), "a  b", "a\r\n\r\nb"},  // LF then CR: two breaks
        {QStringLiteral("a\r\n\r\nb"), "a  b", "a\r\n\r\nb"},
        {QStringLiteral("\r\nx\n"), " x ", "\r\nx\r\n"},
        {QStringLiteral("\r"), " ", "\r\n"},
        {QStringLiteral("tab\tstays"), "tab\tstays", "tab\tstays"},
        {QString(), "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(OneLineText(c.text).toStdString(), c.oneLine);
        EXPECT_EQ(CrLfText(c.text).toStdString(), c.crLf);
    }
}

// The sequence worked out independently: state' = (state * 1140671485 + 12820163) mod 2^24.
std::vector<std::uint32_t> ExpectedStates(std::uint64_t seed, int count)
{
    std::vector<std::uint32_t> states;
    // The seed is cut to its low 24 bits before the first step, so 0xAB123456 starts from
    // 0x123456.
    std::uint64_t s = seed % (1ULL << 24);
    for (int k = 0; k < count; ++k) {
        // The product is taken in 64 bits: 0xFFFFFF times the multiplier is near 1.9e16, well past
        // 32 bits but far below 2^64.
        s = (s * 1140671485ULL + 12820163ULL) % (1ULL << 24);
        states.push_back(static_cast<std::uint32_t>(s));
    }
    return states;
}

TEST(RandomGenerator, FollowsThe24BitCongruentialSequence)
{
    struct Case {
        const char* what;
        std::uint64_t seed;
        bool useDefault;
    };
    const std::vector<Case> cases = {
        {"default seed", 0x50000, true},
        {"zero", 0, false},
        {"largest 24-bit state", 0xFFFFFF, false},  // the product overflows 32 bits here
        {"seed above 24 bits keeps its low bits", 0xAB123456, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RandomGenerator g = c.useDefault ? RandomGenerator() : RandomGenerator(static_cast<std::uint32_t>(c.seed));
        EXPECT_EQ(g.State(), c.seed % (1ULL << 24));
        for (std::uint32_t state : ExpectedStates(c.seed, 8)) {
            const float value = g.Next();
            EXPECT_EQ(g.State(), state);
            // This is exact float equality: the value must be the state divided by 16777216 in
            // double, then rounded once to float.
            EXPECT_EQ(value, static_cast<float>(static_cast<double>(state) / 16777216.0));
        }
    }
}

TEST(RandomGenerator, DefaultSequenceIsTheSameOnEveryRun)
{
    const std::vector<std::uint32_t> states = ExpectedStates(0x50000, 3);
    EXPECT_EQ(states[0], 11837123u);  // (327680 * 1140671485 + 12820163) mod 16777216, by hand
    // Two generators built with the default seed must give the same draws, and the first draw must
    // match the fixed number above.
    RandomGenerator a, b;
    const float first = a.Next();
    EXPECT_EQ(first, 11837123.0f / 16777216.0f);
    EXPECT_NEAR(first, 0.7055475, 1e-7);
    EXPECT_EQ(b.Next(), first);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(a.Next(), b.Next()) << "draw " << k + 2;
}

TEST(RandomGenerator, ValuesStayInTheUnitInterval)
{
    RandomGenerator g(12345);
    std::set<std::uint32_t> seen;
    for (int k = 0; k < 100000; ++k) {
        const float v = g.Next();
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
        seen.insert(g.State());
    }
    // With a modulus of 2^24, a state repeated within 100000 draws would leave the set smaller
    // than the number of draws.
    EXPECT_EQ(seen.size(), 100000u);  // no short cycle
}

}  // namespace
}  // namespace strativa
