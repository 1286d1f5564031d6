#include "contour/lanesums.h"

#include "contour/kernel.h"

#include <gtest/gtest.h>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace strativa {
namespace {

// The AVX-512 form gives the portable form's bits for every lane, for every block width,
// for ranges of either sign, and where the exponential meets its bounds (a point on a node,
// distances of many ranges, a negative range whose exponent grows). Elsewhere Sum is the
// portable form itself and there is nothing to compare.
TEST(LaneSumsTest, WideFormGivesThePortableBits)
{
    if (!Contour::lanes::HasAvx512()) GTEST_SKIP() << "This processor lacks AVX-512: Sum runs the portable form.";
    struct Case {
        const char* name;
        int points;
        float side;    // points and nodes in [0, side)
        double range;  // the correlation range
    };
    const Case cases[] = {
        {"ordinary", 37, 1000.0f, 4000.0},
        {"one point", 1, 50.0f, 300.0},
        {"far beyond the range", 23, 1.0e6f, 90.0},     // exp(-120) and below
        {"negative range", 19, 500.0f, -40.0},          // growing terms
        {"negative range past 700", 7, 5000.0f, -1.0},  // the exponent's upper bound, sums of inf and NaN
        {"tiny range", 11, 10.0f, 1.0e-3},
    };
    std::mt19937 rng(99);
    for (const Case& c : cases) {
        std::uniform_real_distribution<float> at(0.0f, c.side), weight(-50.0f, 50.0f);
        std::vector<float> x(static_cast<std::size_t>(c.points)), y(x.size()), w(x.size());
        for (std::size_t k = 0; k < x.size(); ++k) {
            x[k] = at(rng);
            y[k] = at(rng);
            w[k] = weight(rng);
        }
        const Contour::lanes::Points points{x.data(), w.data(), x.size(), c.range};
        for (int lanes = Contour::lanes::kGranule; lanes <= Contour::lanes::kBlock; lanes += Contour::lanes::kGranule) {
            std::vector<float> ys(static_cast<std::size_t>(lanes));
            for (float& v : ys)
                v = at(rng);
            ys[0] = y[0];  // a node at the height of the first point
            std::vector<double> dy2(x.size() * Contour::lanes::kBlock);
            Contour::lanes::SquaredDy(y.data(), y.size(), ys.data(), lanes, dy2.data());
            for (const float column : {x[0], at(rng)}) {
                std::vector<float> wide(static_cast<std::size_t>(lanes)), portable(wide.size());
                Contour::lanes::SumAvx512(points, dy2.data(), column, lanes, wide.data());
                Contour::lanes::SumPortable(points, dy2.data(), column, lanes, portable.data());
                for (int l = 0; l < lanes; ++l) {
                    ASSERT_EQ(std::bit_cast<std::uint32_t>(wide[static_cast<std::size_t>(l)]),
                              std::bit_cast<std::uint32_t>(portable[static_cast<std::size_t>(l)]))
                        << c.name << ", " << lanes << " lanes, lane " << l;
                }
            }
        }
    }
}

// The wide form takes the points of a block in steps of one to four and issues the square
// roots and divisions of a step before the rest of the step before it; the last step and the
// points past the last whole step are taken apart. For every lane width and every count of
// points around those steps, each lane is the term-by-term sum in point order, with weights
// of very different sizes so that any other order of the additions would show.
TEST(LaneSumsTest, EveryLaneAddsItsTermsInPointOrderAtEveryStepBoundary)
{
    std::mt19937 rng(17);
    std::uniform_real_distribution<float> at(0.0f, 600.0f), unit(-1.0f, 1.0f);
    constexpr float kRange = 2500.0f;
    for (int points = 1; points <= 13; ++points) {
        std::vector<float> x(static_cast<std::size_t>(points)), y(x.size()), w(x.size());
        for (std::size_t k = 0; k < x.size(); ++k) {
            x[k] = at(rng);
            y[k] = at(rng);
            w[k] = unit(rng) * (k % 3 == 0 ? 1.0e4f : k % 3 == 1 ? 1.0f : 1.0e-3f);
        }
        const Contour::lanes::Points p{x.data(), w.data(), x.size(), kRange};
        for (int lanes = Contour::lanes::kGranule; lanes <= Contour::lanes::kBlock; lanes += Contour::lanes::kGranule) {
            std::vector<float> ys(static_cast<std::size_t>(lanes));
            for (float& v : ys)
                v = at(rng);
            std::vector<double> dy2(x.size() * Contour::lanes::kBlock);
            Contour::lanes::SquaredDy(y.data(), y.size(), ys.data(), lanes, dy2.data());
            const float column = at(rng);
            std::vector<float> widest(static_cast<std::size_t>(lanes)), portable(widest.size());
            Contour::lanes::Sum(p, dy2.data(), column, lanes, widest.data());
            Contour::lanes::SumPortable(p, dy2.data(), column, lanes, portable.data());
            for (int l = 0; l < lanes; ++l) {
                float expected = 0;
                for (std::size_t k = 0; k < x.size(); ++k)
                    expected = kernel::AddTerm(
                        expected, kernel::Distance(column, ys[static_cast<std::size_t>(l)], x[k], y[k]), kRange, w[k]);
                const std::size_t at = static_cast<std::size_t>(l);
                ASSERT_EQ(std::bit_cast<std::uint32_t>(widest[at]), std::bit_cast<std::uint32_t>(expected))
                    << points << " points, " << lanes << " lanes, lane " << l;
                ASSERT_EQ(std::bit_cast<std::uint32_t>(portable[at]), std::bit_cast<std::uint32_t>(expected))
                    << points << " points, " << lanes << " lanes, lane " << l << ", portable";
            }
        }
    }
}

}  // namespace
}  // namespace strativa
