#include "processing/weightfit.h"
#include "processing/samplesites.h"

#include <gtest/gtest.h>
#include <array>

namespace strativa::test {
namespace {

struct Points {
    VbArray<float> X, Y, values, weights;
    float range = 0;
    explicit Points(const std::vector<std::array<float, 3>>& p)
    {
        const int n = static_cast<int>(p.size());
        X.Redim(n);
        Y.Redim(n);
        values.Redim(n);
        weights.Redim(n);
        for (int i = 1; i <= n; ++i) {
            X[i] = p[i - 1][0];
            Y[i] = p[i - 1][1];
            values[i] = p[i - 1][2];
        }
    }
};

TEST(FitContourWeights, ReportsTheSolversFailureAndKeepsZeroWeights)
{
    // Two coincident points of three make the matrix singular.
    Points p({{0, 0, 1}, {0, 0, 2}, {30, 40, 3}});
    RecordedMessages log;
    Processing::FitContourWeights(3, p.X, p.Y, p.values, p.weights, p.range, log.Reporter());
    ASSERT_EQ(log.texts.size(), 1u);
    EXPECT_TRUE(log.texts[0].startsWith(QStringLiteral("Contour.LUsolve: "))) << log.texts[0].toStdString();
    EXPECT_EQ(p.range, 200.0f);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(p.weights[i], 0.0f) << i;
}

TEST(FitContourWeights, ASoundSetIsFittedSilently)
{
    Points p({{0, 0, 10}, {30, 0, 20}, {0, 40, 5}});
    RecordedMessages log;
    Processing::FitContourWeights(3, p.X, p.Y, p.values, p.weights, p.range, log.Reporter());
    EXPECT_TRUE(log.texts.empty());
    EXPECT_EQ(p.range, 200.0f);
    EXPECT_NE(p.weights[1], 0.0f);
}

}  // namespace
}  // namespace strativa::test
