#include "contour/kernel.h"

#include <gtest/gtest.h>
#include <cmath>
#include <random>

namespace strativa {
namespace {

// Units in the last place between a double and the exact value (long double).
double UlpError(double actual, long double exact)
{
    const double ulp = std::nextafter(static_cast<double>(exact), INFINITY) - static_cast<double>(exact);
    return static_cast<double>(std::fabs(static_cast<long double>(actual) - exact) / ulp);
}

TEST(KernelTest, ExponentialIsWithinOneUlpAndRoundsToTheSingleOfTheLibrary)
{
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> small(-0.5, 0.0), wide(-110.0, 80.0);
    double worst = 0;
    int singleMismatches = 0;
    for (int k = 0; k < 400000; ++k) {
        const double x = k % 2 ? small(rng) : wide(rng);
        const double e = kernel::ExpDouble(x);
        worst = std::max(worst, UlpError(e, std::exp(static_cast<long double>(x))));
        if (static_cast<float>(e) != static_cast<float>(std::exp(x))) ++singleMismatches;
    }
    EXPECT_LT(worst, 1.0);
    EXPECT_EQ(singleMismatches, 0);

    // The ends: exact at 0, nothing left of it in single far below, beyond every single far above.
    EXPECT_EQ(kernel::ExpDouble(0.0), 1.0);
    EXPECT_EQ(static_cast<float>(kernel::ExpDouble(-104.0)), static_cast<float>(std::exp(-104.0)));
    EXPECT_EQ(static_cast<float>(kernel::ExpDouble(-1000.0)), 0.0f);
    EXPECT_TRUE(std::isinf(static_cast<float>(kernel::ExpDouble(1000.0))));
    EXPECT_TRUE(std::isnan(kernel::ExpDouble(NAN)));
}

}  // namespace
}  // namespace strativa
