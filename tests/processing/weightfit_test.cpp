/*
 * Checks the contour weight fit on single point sets and on batches. A singular set is reported
 * through the message reporter and keeps zero weights, and a sound set is fitted with no message.
 * A batch fitted through FitContourSets must give each set the same weights and range it gets when
 * fitted alone. Point sets are built as 1-based VbArray columns and handed straight to the
 * processing calls, which fill the weights and range in place.
 */
#include "processing/weightfit.h"
#include "contour/fit.h"
#include "processing/samplesites.h"

#include <gtest/gtest.h>
#include <array>

namespace strativa::test {
namespace {

// Holds one point set as the 1-based columns the fit takes. weights is dimensioned to the point
// count but never written here, so any weight the fit does not set stays as Redim left it.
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
        // Element i of each column is point i - 1 of the list, because the arrays start at 1.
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
    // The range comes out as 200 even though the solve failed.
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

// A batch as the data-set builders fit it: sets of the same points share an elimination,
// sets too large are reported in one message and keep zero weights and their range, a
// set whose range fails ends the batch with the sets after it untouched.
TEST(FitContourSets, FitsInOrderBoundsTheSizeAndStopsAtAFailedRange)
{
    Points small({{0, 0, 10}, {30, 0, 20}, {0, 40, 5}});
    Points sameSmall({{0, 0, 7}, {30, 0, 1}, {0, 40, 3}});
    // One point over the limit; the expected message below shows that limit as 5,000.
    const int tooMany = Contour::kMaxFitPoints + 1;
    std::vector<std::array<float, 3>> many;
    // The points lie on a grid 100 wide, so all 5,001 are distinct and only their count trips the
    // limit.
    for (int i = 0; i < tooMany; ++i)
        many.push_back({static_cast<float>(i % 100), static_cast<float>(i / 100), 1});
    Points large(many), largeToo(many);
    Points coincident({{5, 5, 1}, {5, 5, 2}, {5, 5, 3}});
    Points after({{0, 0, 1}, {1, 0, 2}, {0, 1, 3}});
    // A range of -1 marks a range the batch must leave alone: the oversized sets keep it, and so
    // does the set after the failure.
    large.range = largeToo.range = after.range = -1;
    // An upper bound of 0 shows afterwards whether the batch dimensioned this set's weights before
    // it stopped.
    after.weights.Redim(0);
    auto fitOf = [](Points& p, const char* name) {
        // The point count is taken from the X column's upper bound, which equals the number of
        // points here.
        return Processing::ContourFit{
            p.X.UBound(), &p.X, &p.Y, &p.values, &p.weights, &p.range, QString::fromLatin1(name)};
    };

    RecordedMessages log;
    // The three coincident points give a range of 0, and that failure is thrown as RuntimeError
    // rather than logged. The one logged text is the joined size report for the two oversized
    // sets.
    EXPECT_THROW(Processing::FitContourSets(
                     {fitOf(small, "Benzene"), fitOf(large, "Toluene"), fitOf(sameSmall, "Xylenes"),
                      fitOf(largeToo, "Sum of BTEX"), fitOf(coincident, "Naphthalene"), fitOf(after, "Free Product")},
                     log.Reporter()),
                 RuntimeError);

    ASSERT_EQ(log.texts.size(), 1u);
    EXPECT_EQ(log.texts[0], QStringLiteral("Toluene: 5,001 data points; at most 5,000 can be contoured.\n"
                                           "Sum of BTEX: 5,001 data points; at most 5,000 can be contoured."));
    // Refitting each small set alone must reproduce its batch weights and range exactly, so
    // sharing one elimination between sets of the same points changes no result.
    for (Points* p : {&small, &sameSmall}) {
        VbArray<float> alone(3);
        float range = 0;
        Processing::FitContourWeights(3, p->X, p->Y, p->values, alone, range, log.Reporter());
        EXPECT_EQ(p->weights, alone);
        EXPECT_EQ(p->range, range);
    }
    // The oversized sets keep zero weights of their full size and the untouched -1 range.
    for (Points* p : {&large, &largeToo}) {
        EXPECT_EQ(p->weights, VbArray<float>(tooMany));
        EXPECT_EQ(p->range, -1.0f);
    }
    EXPECT_EQ(coincident.range, 0.0f);
    EXPECT_EQ(after.weights.UBound(), 0) << "the set after the failure is not dimensioned";
    EXPECT_EQ(after.range, -1.0f);
}

}  // namespace
}  // namespace strativa::test
