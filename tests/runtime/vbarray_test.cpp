/*
 * Exercises VbArray and VbArray2, arrays with a declared lower and upper bound for each dimension,
 * where any index outside the bounds raises error 9, err::SubscriptOutOfRange. RaisedNumber runs a
 * lambda and gives the number raised, or 0 when nothing is raised. Constructors and Redim take the
 * upper bound before the lower. Redim discards the contents, while RedimPreserve keeps the lower
 * bound and every element that still fits. A refused Redim leaves the bounds and contents as they
 * were.
 */
#include "runtime/vbarray.h"

#include "support/raised.h"

#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <vector>

namespace strativa {
namespace {

using test::RaisedNumber;

TEST(VbArray, DefaultIsOneElementAtZero)
{
    // A default array has bounds 0..0 and one zero-initialised element, so index 0 works and
    // indexes 1 and -1 raise.
    VbArray<int> a;
    EXPECT_EQ(a.LBound(), 0);
    EXPECT_EQ(a.UBound(), 0);
    EXPECT_EQ(a[0], 0);
    a[0] = 5;
    EXPECT_EQ(a[0], 5);
    EXPECT_EQ(RaisedNumber([&] { (void)a[1]; }), err::SubscriptOutOfRange);
    EXPECT_EQ(RaisedNumber([&] { (void)a[-1]; }), err::SubscriptOutOfRange);
}

TEST(VbArray, IndexOutsideTheBoundsRaises9)
{
    struct Case {
        int lower, upper;
        // The index is long long so that cases past 32 bits reach the array. 1<<32 cut to int
        // would be 0, which lies inside 0..7 and would wrongly succeed.
        long long index;
        bool inside;
    };
    const std::vector<Case> cases = {
        {0, 7, 0, true},
        {0, 7, 7, true},
        {0, 7, 8, false},
        {0, 7, -1, false},
        {1, 3, 0, false},
        {1, 3, 1, true},
        {-2, 2, -2, true},
        {-2, 2, -3, false},
        {0, -1, 0, false},         // emptied: no element at all
        {0, 7, 1LL << 32, false},  // would wrap to 0 if cut to 32 bits
        {0, 7, -(1LL << 40), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lower << ".." << c.upper << " [" << c.index << "]");
        // The arguments are upper, then lower. Bounds of 0..-1 give an array with no elements that
        // still reports those bounds.
        VbArray<double> a(c.upper, c.lower);
        EXPECT_EQ(a.LBound(), c.lower);
        EXPECT_EQ(a.UBound(), c.upper);
        EXPECT_EQ(a.Contains(c.index), c.inside);
        const int expected = c.inside ? 0 : err::SubscriptOutOfRange;
        EXPECT_EQ(RaisedNumber([&] { a[c.index] = 1.5; }), expected);
        // The const subscript must raise the same way as the subscript that writes.
        const VbArray<double>& ca = a;
        EXPECT_EQ(RaisedNumber([&] { (void)ca[c.index]; }), expected);
    }
}

TEST(VbArray, RedimDiscardsAndRedimPreserveKeepsWhatFits)
{
    struct Case {
        const char* what;
        int lower, upper;
        bool preserve;
        int newUpper;
    };
    const std::vector<Case> cases = {
        {"redim grows", 0, 4, false, 6},
        {"redim same size", 1, 4, false, 4},
        {"preserve grows", 0, 4, true, 7},
        {"preserve shrinks", 0, 4, true, 2},
        {"preserve keeps a lower bound of 1", 1, 5, true, 8},
        {"preserve empties", 1, 5, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VbArray<QString> a(c.upper, c.lower);
        for (int i = c.lower; i <= c.upper; ++i)
            a[i] = QString::number(i * 10);
        // RedimPreserve takes only the new upper bound and keeps the lower one, while Redim is
        // given the lower bound again here.
        if (c.preserve)
            a.RedimPreserve(c.newUpper);
        else
            a.Redim(c.newUpper, c.lower);
        EXPECT_EQ(a.LBound(), c.lower);
        EXPECT_EQ(a.UBound(), c.newUpper);
        for (int i = c.lower; i <= c.newUpper; ++i) {
            // Only RedimPreserve keeps old values, and only at indexes up to the old upper bound;
            // every other cell is a default QString. For "preserve empties" the bounds become
            // 1..0, so the loop runs no times and a[1] must raise.
            const QString expected = c.preserve && i <= c.upper ? QString::number(i * 10) : QString();
            EXPECT_EQ(a[i].toStdString(), expected.toStdString()) << "index " << i;
        }
        EXPECT_EQ(RaisedNumber([&] { (void)a[c.newUpper + 1]; }), err::SubscriptOutOfRange);
    }
}

TEST(VbArray, RedimToANegativeSizeRaises9AndLeavesTheArray)
{
    struct Case {
        const char* what;
        std::function<void(VbArray<int>&)> redim;
    };
    // Each call asks for fewer than zero elements; for example, Redim(3, 5) means 5..3. An upper
    // bound exactly one below the lower, as in "preserve empties", is allowed.
    const std::vector<Case> cases = {
        {"redim", [](VbArray<int>& a) { a.Redim(-2); }},
        {"redim with lower bound", [](VbArray<int>& a) { a.Redim(3, 5); }},
        {"redim preserve", [](VbArray<int>& a) { a.RedimPreserve(-1); }},  // lower bound is 1 here
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VbArray<int> a(3, 1);
        a[1] = 11;
        a[3] = 33;
        EXPECT_EQ(RaisedNumber([&] { c.redim(a); }), err::SubscriptOutOfRange);
        EXPECT_EQ(a.LBound(), 1);
        EXPECT_EQ(a.UBound(), 3);
        EXPECT_EQ(a[1], 11);
        EXPECT_EQ(a[3], 33);
    }
}

TEST(VbArray, IteratesInIndexOrderAndComparesByContent)
{
    VbArray<int> a(3, 1);
    a[1] = 1;
    a[2] = 2;
    a[3] = 3;
    // Iteration runs from the lower bound to the upper bound.
    EXPECT_EQ(std::vector<int>(a.begin(), a.end()), (std::vector<int>{1, 2, 3}));

    VbArray<int> sameValuesOtherBounds(2, 0);
    sameValuesOtherBounds[0] = 1;
    sameValuesOtherBounds[1] = 2;
    sameValuesOtherBounds[2] = 3;
    // Equality compares bounds as well as values: 1, 2, 3 at 1..3 differ from 1, 2, 3 at 0..2.
    EXPECT_FALSE(a == sameValuesOtherBounds);
    VbArray<int> copy = a;
    EXPECT_TRUE(a == copy);
    // Changing the copy must not change a, so the copy holds its own elements.
    copy[2] = 20;
    EXPECT_FALSE(a == copy);
}

TEST(VbArray2, EveryCellIsDistinctWithinItsBounds)
{
    struct Case {
        int lower1, upper1, lower2, upper2;
    };
    const std::vector<Case> cases = {
        {0, 0, 0, 0}, {0, 2, 0, 3},  {0, 3, 0, 2},  // transposed shape: catches rows and columns swapped in the layout
        {1, 7, 1, 4}, {-1, 1, 2, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.lower1 << ".." << c.upper1 << ", " << c.lower2 << ".." << c.upper2
                                        << ")");
        // VbArray2 takes both upper bounds first, then both lower bounds.
        VbArray2<int> a(c.upper1, c.upper2, c.lower1, c.lower2);
        EXPECT_EQ(a.LBound(1), c.lower1);
        EXPECT_EQ(a.UBound(1), c.upper1);
        EXPECT_EQ(a.LBound(2), c.lower2);
        EXPECT_EQ(a.UBound(2), c.upper2);
        for (int i = c.lower1; i <= c.upper1; ++i)
            for (int j = c.lower2; j <= c.upper2; ++j) {
                EXPECT_EQ(a(i, j), 0);
                // 100*i+j is different for every cell here, because each second dimension spans
                // fewer than 100 indexes. Two cells that shared storage would therefore fail the
                // check below.
                a(i, j) = 100 * i + j;
            }
        const VbArray2<int>& ca = a;
        for (int i = c.lower1; i <= c.upper1; ++i)
            for (int j = c.lower2; j <= c.upper2; ++j)
                EXPECT_EQ(ca(i, j), 100 * i + j) << i << "," << j;
    }
}

TEST(VbArray2, IndexOutsideEitherDimensionRaises9)
{
    struct Case {
        long long i, j;
        bool inside;
    };
    // Dimensions 1..3 and 0..2.
    const std::vector<Case> cases = {
        {1, 0, true},
        {3, 2, true},
        {0, 0, false},
        {4, 0, false},
        {1, -1, false},
        {1, 3, false},
        {2, 3, false},  // column 3 of row 2 would be the first cell of row 3 in
                        // a flat layout
        {3, 3, false},
        {1LL << 32, 0, false},
    };
    VbArray2<int> a(3, 2, 1, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.i << ", " << c.j << ")");
        // Each index is checked against the bounds of its own dimension, not just against the flat
        // position.
        EXPECT_EQ(RaisedNumber([&] { a(c.i, c.j) = 1; }), c.inside ? 0 : err::SubscriptOutOfRange);
    }
}

TEST(VbArray2, DefaultAndRedim)
{
    VbArray2<int> a;
    EXPECT_EQ(a.UBound(1), 0);
    EXPECT_EQ(a.UBound(2), 0);
    a(0, 0) = 4;
    a.Redim(2, 2);
    EXPECT_EQ(a(0, 0), 0);  // Redim discards
    EXPECT_EQ(a.UBound(1), 2);
    EXPECT_EQ(RaisedNumber([&] { a.Redim(-2, 3); }), err::SubscriptOutOfRange);
    // Here the second dimension would run 2..0, which is fewer than zero elements.
    EXPECT_EQ(RaisedNumber([&] { a.Redim(3, 0, 0, 2); }), err::SubscriptOutOfRange);
    EXPECT_EQ(a.UBound(1), 2);  // a refused Redim changes nothing
    EXPECT_EQ(a.UBound(2), 2);
}

}  // namespace
}  // namespace strativa
