#include "contour/fit.h"
#include "contour/fitelimination.h"
#include "contour/referencefit.h"

#include <gtest/gtest.h>
#include <bit>
#include <cstring>
#include <random>

namespace strativa {
namespace {

VbArray<float> RandomList(int n, std::mt19937& rng, float lo, float hi)
{
    std::uniform_real_distribution<float> d(lo, hi);
    VbArray<float> a(n);
    for (int i = 1; i <= n; ++i)
        a[i] = d(rng);
    return a;
}

void ExpectSameBits(const VbArray<float>& actual, const VbArray<float>& expected, const std::string& what)
{
    ASSERT_EQ(actual.UBound(), expected.UBound()) << what;
    int differing = 0;
    for (int i = 0; i <= actual.UBound(); ++i)
        if (std::bit_cast<std::uint32_t>(actual[i]) != std::bit_cast<std::uint32_t>(expected[i])) ++differing;
    EXPECT_EQ(differing, 0) << what;
}

void ExpectSameOutcome(const Contour::SolveOutcome& actual, const Contour::SolveOutcome& expected,
                       const std::string& what)
{
    EXPECT_EQ(std::bit_cast<std::uint64_t>(actual.residual), std::bit_cast<std::uint64_t>(expected.residual)) << what;
    ASSERT_EQ(actual.error.has_value(), expected.error.has_value()) << what;
    if (expected.error) {
        EXPECT_EQ(actual.error->number(), expected.error->number()) << what;
    }
    EXPECT_EQ(actual.Message(), expected.Message()) << what;
}

// General matrices of entries in -1..1 need a row exchange at nearly every step; the sizes
// straddle the panel (32), the column block (64), the 4-row and 8-column register tiles and
// the row exchanges left of the panel (512), and 800 runs the look-ahead over many panels
// with blocks right of it; each is solved on 1, 3 and 8 threads.
TEST(FitShareTest, TiledEliminationGivesTheSingleSolvesBits)
{
    for (int n : {1, 2, 3, 5, 8, 63, 64, 65, 66, 127, 128, 129, 131, 255, 256, 257, 300, 513, 800}) {
        std::mt19937 rng(static_cast<unsigned>(n));
        VbArray2<float> A(n, n);
        std::uniform_real_distribution<float> d(-1, 1);
        for (int r = 1; r <= n; ++r)
            for (int c = 1; c <= n; ++c)
                A(r, c) = d(rng);
        const VbArray<float> b1 = RandomList(n, rng, -100, 100), b2 = RandomList(n, rng, 0, 1e6f);
        VbArray<float> expected1(n), expected2(n);
        const Contour::SolveOutcome o1 = ReferenceFit::LUsolve(static_cast<std::int16_t>(n), A, b1, expected1);
        const Contour::SolveOutcome o2 = ReferenceFit::LUsolve(static_cast<std::int16_t>(n), A, b2, expected2);
        for (int threads : {1, 3, 8}) {
            const std::string what = "n " + std::to_string(n) + ", threads " + std::to_string(threads);
            Contour::Elimination e;
            e.Factor(n, A, threads);
            VbArray<float> x1(n), x2(n);
            const VbArray<float>* bs[] = {&b1, &b2};
            VbArray<float>* xs[] = {&x1, &x2};
            Contour::SolveOutcome outcomes[2];
            e.Solve(A, bs, xs, outcomes, threads);
            ExpectSameBits(x1, expected1, what);
            ExpectSameBits(x2, expected2, what);
            ExpectSameOutcome(outcomes[0], o1, what);
            ExpectSameOutcome(outcomes[1], o2, what);
        }
        VbArray<float> x(n);
        ExpectSameOutcome(Contour::LUsolve(static_cast<std::int16_t>(n), A, b1, x), o1, "LUsolve");
        ExpectSameBits(x, expected1, "LUsolve n " + std::to_string(n));
    }
}

// One elimination used again and again, as a fit of many sets does: a matrix of the same
// size as the last, a smaller and a larger one each give the single solve's bits, and a
// matrix smaller than the size asked for stops with the subscript error.
TEST(FitShareTest, AnEliminationUsedAgainGivesTheSingleSolvesBits)
{
    Contour::Elimination e;
    unsigned seed = 1;
    for (int n : {129, 129, 64, 300, 300}) {
        std::mt19937 rng(++seed);
        std::uniform_real_distribution<float> d(-1, 1);
        VbArray2<float> A(n, n);
        for (int r = 1; r <= n; ++r)
            for (int c = 1; c <= n; ++c)
                A(r, c) = d(rng);
        const VbArray<float> b = RandomList(n, rng, -100, 100);
        VbArray<float> expected(n), x(n);
        const Contour::SolveOutcome reference = ReferenceFit::LUsolve(static_cast<std::int16_t>(n), A, b, expected);
        e.Factor(n, A, 8);
        const VbArray<float>* bs[] = {&b};
        VbArray<float>* xs[] = {&x};
        Contour::SolveOutcome outcome;
        e.Solve(A, bs, xs, {&outcome, 1}, 8);
        ExpectSameBits(x, expected, "n " + std::to_string(n) + ", seed " + std::to_string(seed));
        ExpectSameOutcome(outcome, reference, "n " + std::to_string(n));
    }
    const VbArray2<float> small(10, 10);
    try {
        e.Factor(12, small, 8);
        ADD_FAILURE() << "no error for a matrix smaller than the size";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.number(), err::SubscriptOutOfRange);
    }
}

// A zero column far from the first panel: its zero pivot is met in the look-ahead while the
// threads still bring the panel before it to the columns right of it; the elimination stops
// with the single solve's error on any number of threads.
TEST(FitShareTest, TiledEliminationStopsAtAZeroPivotPastTheFirstWidePanel)
{
    constexpr int n = 600;
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> d(-1, 1);
    VbArray2<float> A(n, n);
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c)
            A(r, c) = c == 400 ? 0.0f : d(rng);
    const VbArray<float> b = RandomList(n, rng, -100, 100);
    VbArray<float> expected(n);
    const Contour::SolveOutcome reference = ReferenceFit::LUsolve(static_cast<std::int16_t>(n), A, b, expected);
    ASSERT_TRUE(reference.error.has_value());
    for (int threads : {1, 3, 8}) {
        Contour::Elimination e;
        try {
            e.Factor(n, A, threads);
            ADD_FAILURE() << "no error on " << threads << " threads";
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.number(), reference.error->number()) << threads << " threads";
        }
    }
}

struct PointSet {
    VbArray<float> X, Y;
};

PointSet RandomPoints(int n, unsigned seed)
{
    std::mt19937 rng(seed);
    return {RandomList(n, rng, 0, 2000), RandomList(n, rng, 0, 1500)};
}

// Sets over the given points, each with values drawn at random in 0..top.
struct Batch {
    std::vector<VbArray<float>> values;
    std::vector<Contour::FitInput> inputs;
    Batch(std::initializer_list<const PointSet*> pointsOf, unsigned seed, float top)
    {
        std::mt19937 rng(seed);
        for (const PointSet* p : pointsOf)
            values.push_back(RandomList(p->X.UBound(), rng, 0, top));
        std::size_t k = 0;
        for (const PointSet* p : pointsOf)
            inputs.push_back({static_cast<std::int16_t>(p->X.UBound()), &p->X, &p->Y, &values[k++]});
    }
};

// Sets sharing points (several parameters of one site, in any order among other sets)
// fitted together against each set fitted alone by the single solve.
TEST(FitShareTest, SetsSharingPointsGiveTheSingleSolvesBits)
{
    const PointSet wells = RandomPoints(150, 1), borings = RandomPoints(300, 2), few = RandomPoints(3, 3);
    PointSet copyOfWells = wells;  // equal points in other arrays share too
    PointSet wellsReordered = wells;
    std::swap(wellsReordered.X[1], wellsReordered.X[2]);
    std::swap(wellsReordered.Y[1], wellsReordered.Y[2]);
    // A set that warns: points a hair apart beside a far one, values of millions.
    PointSet cluster{VbArray<float>(13), VbArray<float>(13)};
    for (int i = 1; i <= 12; ++i) {
        cluster.X[i] = 100.0f + 0.001f * static_cast<float>(i);
        cluster.Y[i] = 100.0f + 0.001f * static_cast<float>(i % 2);
    }
    cluster.X[13] = 5000;
    cluster.Y[13] = 5000;

    const Batch batch(
        {&wells, &borings, &wells, &copyOfWells, &few, &wellsReordered, &borings, &cluster, &wells, &cluster}, 7, 5e6f);
    const std::vector<VbArray<float>>& values = batch.values;
    const std::vector<Contour::FitInput>& inputs = batch.inputs;

    const std::vector<Contour::FitResult> results = Contour::FitWeightsShared(inputs, 3);
    ASSERT_EQ(results.size(), inputs.size());
    bool warned = false;
    for (std::size_t k = 0; k < inputs.size(); ++k) {
        const std::string what = "set " + std::to_string(k);
        VbArray<float> expected(inputs[k].n);
        float range = 0;
        const Contour::SolveOutcome outcome =
            ReferenceFit::FitWeights(inputs[k].n, *inputs[k].X, *inputs[k].Y, values[k], range, expected);
        ASSERT_TRUE(results[k].range.has_value()) << what;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(*results[k].range), std::bit_cast<std::uint32_t>(range)) << what;
        EXPECT_FALSE(results[k].failure) << what;
        ExpectSameBits(results[k].weights, expected, what);
        ExpectSameOutcome(results[k].outcome, outcome, what);
        warned = warned || outcome.ResidualTooLarge();
    }
    EXPECT_TRUE(warned) << "the cluster's fit is meant to warn";
}

// Two points at the same place: the elimination meets a zero pivot, every set of those
// points fails with error 11 and keeps zero weights, and the other sets are fitted.
// All points at one place: the matrix cannot be built (a range of 0 over a distance of 0,
// error 6); that set ends the run, after the sets before it.
TEST(FitShareTest, SingularAndUnbuildableSetsFailAsTheSingleSolveDoes)
{
    PointSet twin = RandomPoints(80, 4);
    twin.X[40] = twin.X[7];
    twin.Y[40] = twin.Y[7];
    const PointSet good = RandomPoints(70, 5);
    PointSet same{VbArray<float>(4), VbArray<float>(4)};
    for (int i = 1; i <= 4; ++i) {
        same.X[i] = 10;
        same.Y[i] = 20;
    }
    const Batch batch({&twin, &good, &twin, &same, &good, &twin}, 9, 100);
    const std::vector<VbArray<float>>& values = batch.values;
    const std::vector<Contour::FitInput>& inputs = batch.inputs;

    const std::vector<Contour::FitResult> results = Contour::FitWeightsShared(inputs);
    ASSERT_EQ(results.size(), 4u) << "the sets after the unbuildable one are not fitted";
    for (std::size_t k : {0u, 2u}) {
        ASSERT_TRUE(results[k].outcome.error.has_value());
        EXPECT_EQ(results[k].outcome.error->number(), 11);
        EXPECT_EQ(results[k].outcome.Message(), QStringLiteral("Contour.LUsolve: 11 Division by zero"));
        ExpectSameBits(results[k].weights, VbArray<float>(80), "zero weights");
    }
    EXPECT_FALSE(results[1].outcome.error.has_value());
    ASSERT_TRUE(results[3].failure);
    EXPECT_EQ(results[3].range, 0.0f);
    try {
        std::rethrow_exception(results[3].failure);
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), 6);
    }
    // The single solve of each, for the same outcome.
    for (std::size_t k = 0; k < 3; ++k) {
        VbArray<float> expected(inputs[k].n);
        float range = 0;
        ExpectSameOutcome(results[k].outcome,
                          ReferenceFit::FitWeights(inputs[k].n, *inputs[k].X, *inputs[k].Y, values[k], range, expected),
                          "set " + std::to_string(k));
    }
}

}  // namespace
}  // namespace strativa
