/*
 * Checks the fitting steps of the contouring: the correlation range from the point layout, the
 * matrix of exp(-distance / range) entries, and the pivoted LU solve with its messages. Expected
 * weights come from hand formulas in double on the same single-precision entries, so only the
 * solver's rounding separates the two. Failing solves must report the solver's division-by-zero
 * text and leave zero weights. A zero range must raise the runtime error of its division.
 */
#include "contour/fit.h"

#include "contour/kernel.h"
#include "support/raised.h"

#include <gtest/gtest.h>
#include <cmath>

namespace strativa {
namespace {

// Builds an array indexed from 1 holding the values in order; element 0 is left as constructed.
VbArray<float> List(std::initializer_list<float> values)
{
    VbArray<float> a(static_cast<int>(values.size()));
    int k = 1;
    for (float v : values)
        a[k++] = v;
    return a;
}

// Fills an n by n matrix at rows and columns 1..n from row-major values; the list must hold n * n
// values, as the iterator is not checked.
VbArray2<float> Matrix(int n, std::initializer_list<float> rowMajor)
{
    VbArray2<float> a(n, n);
    auto it = rowMajor.begin();
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c)
            a(r, c) = *it++;
    return a;
}

// Weights within a few units in the last place of the exact solution.
void ExpectNearSingle(float actual, double exact)
{
    // 1.2e-7 is about one unit in the last place of a float relative to the value, so four such
    // units are allowed.
    EXPECT_NEAR(actual, exact, 4 * std::fabs(exact) * 1.2e-7) << "exact " << exact;
}

TEST(FitTest, RightTriangleGivesRangeAndEntriesOfItsSides)
{
    // Legs of 30 and 40 ft: the hypotenuse of 50 ft makes L = 200.
    const VbArray<float> X = List({0, 30, 0}), Y = List({0, 0, 40});
    float L = 0;
    // Both layouts here give four times their largest distance: 4 * 50 = 200, and 4 * 30 = 120
    // below.
    Contour::GetCorrelationRange(X, Y, L);
    EXPECT_EQ(L, 200.0f);
    VbArray2<float> A(3, 3);
    Contour::BuildCovarianceMatrix(3, X, Y, L, A);
    const struct {
        int i, j;
        double d;
    } entries[] = {{1, 2, 30}, {1, 3, 40}, {2, 3, 50}};
    for (const auto& e : entries) {
        // Entries are compared exactly with exp(-d / 200) rounded to float; the 30 ft side gives
        // exp(-0.15).
        EXPECT_EQ(A(e.i, e.j), static_cast<float>(std::exp(-e.d / 200.0))) << e.i << "," << e.j;
        EXPECT_EQ(A(e.j, e.i), A(e.i, e.j));
    }
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(A(i, i), 1.0f);
    EXPECT_EQ(A(0, 0), 0.0f) << "row and column 0 are not used";
}

TEST(FitTest, SolvesAgainstHandComputedWeights)
{
    // One point: x = b / A, no exchange.
    {
        VbArray<float> x(1);
        // 4 x = 10 gives 2.5 exactly.
        const auto out = Contour::LUsolve(1, Matrix(1, {4}), List({10}), x);
        EXPECT_EQ(x[1], 2.5f);
        EXPECT_FALSE(out.Message());
    }
    // Two points 30 ft apart (L = 120): w1 = (b1 - e b2) / (1 - e^2), w2 = (b2 - e b1) / (1 - e^2).
    {
        const VbArray<float> X = List({0, 30}), Y = List({0, 0}), b = List({100, 40});
        VbArray<float> w(2);
        float L = 0;
        const auto out = Contour::FitWeights(2, X, Y, b, L, w);
        ASSERT_FALSE(out.Message());
        EXPECT_EQ(L, 120.0f);
        // e is rounded to float first, like the matrix entry exp(-30 / 120), so the formulas use
        // the value the solver saw.
        const double e = static_cast<float>(std::exp(-0.25));
        ExpectNearSingle(w[1], (100 - e * 40) / (1 - e * e));
        ExpectNearSingle(w[2], (40 - e * 100) / (1 - e * e));
        EXPECT_LT(out.residual, 1e-9);
    }
    // The right triangle: the weights by Cramer's rule on the single entries.
    {
        const VbArray<float> X = List({0, 30, 0}), Y = List({0, 0, 40}), b = List({5, 7, 11});
        VbArray<float> w(3);
        float L = 0;
        ASSERT_FALSE(Contour::FitWeights(3, X, Y, b, L, w).Message());
        // Each entry is exp(-d / 200) rounded to float: a for the 30 ft side, c for 40 ft, d for
        // 50 ft.
        const double a = static_cast<float>(std::exp(-0.15)), c = static_cast<float>(std::exp(-0.2)),
                     d = static_cast<float>(std::exp(-0.25));
        const double M[3][3] = {{1, a, c}, {a, 1, d}, {c, d, 1}};
        const double rhs[3] = {5, 7, 11};
        // Determinant by expansion along the first row.
        auto det = [](const double m[3][3]) {
            return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                   m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                   m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
        };
        const double D = det(M);
        for (int k = 0; k < 3; ++k) {
            // Mk is M with column k replaced by the right-hand side, so det(Mk) / D is weight k +
            // 1.
            double Mk[3][3];
            for (int r = 0; r < 3; ++r)
                for (int col = 0; col < 3; ++col)
                    Mk[r][col] = col == k ? rhs[r] : M[r][col];
            ExpectNearSingle(w[k + 1], det(Mk) / D);
        }
    }
}

TEST(FitTest, FailuresEndInTheSolversMessageAndKeepZeroWeights)
{
    const struct {
        const char* name;
        int n;
        VbArray2<float> A;
    } cases[] = {
        // Two coincident points: entries of exactly 1, a singular matrix.
        {"coincident points", 2, Matrix(2, {1, 1, 1, 1})},
        // The pivot is chosen by value with its sign: -1 is not above 0, so the zero stays.
        {"negative entry below a zero pivot", 2, Matrix(2, {0, 1, -1, 0})},
        {"coincident pair among three", 3, Matrix(3, {1, 1, 0.9f, 1, 1, 0.9f, 0.9f, 0.9f, 1})},
    };
    for (const auto& c : cases) {
        VbArray<float> x(c.n);
        VbArray<float> b(c.n);
        // Right-hand side 1..n; the failure comes from the matrix alone.
        for (int k = 1; k <= c.n; ++k)
            b[k] = static_cast<float>(k);
        const Contour::SolveOutcome out = Contour::LUsolve(static_cast<std::int16_t>(c.n), c.A, b, x);
        ASSERT_TRUE(out.Message()) << c.name;
        EXPECT_EQ(*out.Message(), QStringLiteral("Contour.LUsolve: 11 Division by zero")) << c.name;
        // The weights stay 0 after the failure.
        for (int k = 1; k <= c.n; ++k)
            EXPECT_EQ(x[k], 0.0f) << c.name << " weight " << k;
    }
    // Exchanged rows with a positive pivot below solve fine.
    VbArray<float> x(2);
    // The pivot 1 lies below the 0, so the rows are exchanged: x2 = 3 from the first row and x1 =
    // 4 from the second.
    EXPECT_FALSE(Contour::LUsolve(2, Matrix(2, {0, 1, 1, 0}), List({3, 4}), x).Message());
    EXPECT_EQ(x[1], 4.0f);
    EXPECT_EQ(x[2], 3.0f);
}

TEST(FitTest, ResidualAboveOneHundredthIsWarnedOnce)
{
    const struct {
        double residual;
        const char* message;
    } cases[] = {
        {0.01, nullptr},
        {0.0100000001, "Error in linear solution 0.0100000001"},
        {2.5, "Error in linear solution 2.5"},
    };
    // With no error set, Message() depends on the residual alone: above 0.01 it warns with the
    // residual in the text, and exactly 0.01 does not.
    for (const auto& c : cases) {
        Contour::SolveOutcome out;
        out.residual = c.residual;
        if (c.message) {
            EXPECT_EQ(out.Message(), QString::fromLatin1(c.message));
        } else {
            EXPECT_FALSE(out.Message()) << c.residual;
        }
    }
}

TEST(FitTest, ZeroRangeWithPointsToDivideRaises)
{
    // All points coincident: L = 0 and 0 / 0 overflows.
    const VbArray<float> X = List({1, 1}), Y = List({2, 2});
    float L = -1;
    Contour::GetCorrelationRange(X, Y, L);
    EXPECT_EQ(L, 0.0f);
    VbArray2<float> A(2, 2);
    // RaisedNumber runs the call and gives the number of the error it raised; 0 / 0 reports
    // Overflow, not DivisionByZero.
    EXPECT_EQ(test::RaisedNumber([&] { Contour::BuildCovarianceMatrix(2, X, Y, L, A); }), err::Overflow);
    // A distance over a range of 0 divides by zero.
    EXPECT_EQ(test::RaisedNumber([&] {
                  // The 3-4-5 layout puts the points 5 ft apart, and 5 over a range of 0 raises
                  // DivisionByZero.
                  Contour::BuildCovarianceMatrix(2, List({0, 3}), List({0, 4}), 0, A);
              }),
              err::DivisionByZero);
}

}  // namespace
}  // namespace strativa
