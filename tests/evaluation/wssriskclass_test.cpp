/*
 * Tests WSSGWData::GetWSSRiskClass, which turns a Project's drinking water, non-drinking water and
 * public water supply well receptors into a table of strings: one row per receptor, with a class
 * per chemical ("N", "H" or "NoData") and user columns. Each test builds a fresh Project with the
 * helpers AppendTo, which adds a receptor to a list and its count, AddWSSPoint, which adds a
 * sampling point and returns its index, and SetSeries, which gives a chemical's values at a point.
 * The tests cover which points a receptor sees, how values are judged, how rows and text fields
 * are laid out, and how saved WSSUserRiskInfo records merge back into the user columns.
 */
#include "evaluation/wssriskclass.h"

#include "evalsites.h"

#include <gtest/gtest.h>

namespace strativa {
namespace {

using test::AddWSSPoint;
using test::AppendTo;
using test::SetSeries;
using test::WellReceptor;
namespace F = WSSGWData::WSSField;

// Chemical numbers as SetSeries takes them; chemical c's class sits in column F::FirstClass + c -
// 1, so benzene is FirstClass and toluene FirstClass + 1.
constexpr int kBenzene = 1, kToluene = 2;

// Reads one cell of the result table; rows count receptors from 1 and columns are WSSField
// numbers.
QString Cell(const VbArray2<QString>& t, int row, int field)
{
    return t(row, field);
}

// A receptor at the origin sees a point only when it is at most 6 ft away; the case at -6.0 checks
// the same bound on the other side.
TEST(WSSRiskClass, MatchesPointsUpToSixFeetInclusive)
{
    struct Case {
        float pointX;
        const char* benzene;
    } cases[] = {
        {6.0f, "N"},        // exactly 6.0 ft: matched
        {6.01f, "NoData"},  // just beyond: no point, every chemical "NoData"
        {-6.0f, "N"},
    };
    for (const Case& c : cases) {
        Project p;
        AppendTo(p.site.NumDWWReceptors, p.site.DWWReceptors, WellReceptor("DW-1", 0, 0));
        // A single benzene value of 1.0 is below the level, so a matched point gives "N" rather
        // than "NoData".
        SetSeries(p.derived.WSSPoints[AddWSSPoint(p, c.pointX, 0)], kBenzene, {1.0f});
        const VbArray2<QString> t = WSSGWData::GetWSSRiskClass(p);
        EXPECT_EQ(Cell(t, 1, F::FirstClass), QString::fromLatin1(c.benzene)) << c.pointX;
        // Toluene has no value at the point either way.
        EXPECT_EQ(Cell(t, 1, F::FirstClass + 1), QStringLiteral("NoData")) << c.pointX;
    }
}

// Only the first two values of a series are judged, and either one above the threshold makes the
// class "H".
TEST(WSSRiskClass, JudgesTheTwoMostRecentValuesAgainstTheLevelPlusMarginInSingle)
{
    struct Case {
        bool nonDrinking;
        std::initializer_list<float> benzene;  // most recent first
        const char* expected;
    } cases[] = {
        {false, {5.02f, 3.0f}, "H"},  // 5.02 > 5 + 0.01 taken as single
        {false, {5.01f, 3.0f}, "N"},  // 5.01 is not above 5.01
        {false, {3.0f, 5.02f}, "H"},  // the second most recent counts too
        {false, {1, 1, 800}, "N"},    // the third does not
        {false, {10.0f}, "H"},        // a single sample ("<10" counts as 10)
        {true, {5.02f, 3.0f}, "N"},   // non-drinking level 290
        {true, {290.02f}, "H"},
    };
    for (const Case& c : cases) {
        Project p;
        // Which list the receptor is in chooses the level: the non-drinking list uses the higher
        // one.
        if (c.nonDrinking)
            AppendTo(p.site.NumNDWWReceptors, p.site.NDWWReceptors, WellReceptor("ND-1", 10, 10));
        else
            AppendTo(p.site.NumDWWReceptors, p.site.DWWReceptors, WellReceptor("DW-1", 10, 10));
        // The point is 2 ft east of the receptor, well within the 6 ft reach.
        SetSeries(p.derived.WSSPoints[AddWSSPoint(p, 12, 10)], kBenzene, c.benzene);
        EXPECT_EQ(Cell(WSSGWData::GetWSSRiskClass(p), 1, F::FirstClass), QString::fromLatin1(c.expected))
            << c.expected << " first value " << *c.benzene.begin();
    }
}

// Both points are within reach of the receptor at the origin: a at 1 ft and b at 2 ft. Benzene is
// "H" because a's 6.0 exceeds, although b's 1.0 does not.
TEST(WSSRiskClass, EveryMatchedPointCountsAndOnlyPointsWithValuesGiveData)
{
    Project p;
    AppendTo(p.site.NumDWWReceptors, p.site.DWWReceptors, WellReceptor("DW-1", 0, 0));
    const int a = AddWSSPoint(p, 1, 0);
    const int b = AddWSSPoint(p, 0, 2);
    SetSeries(p.derived.WSSPoints[a], kBenzene, {6.0f});
    SetSeries(p.derived.WSSPoints[b], kToluene, {2000.0f});
    SetSeries(p.derived.WSSPoints[b], kBenzene, {1.0f});
    const VbArray2<QString> t = WSSGWData::GetWSSRiskClass(p);
    EXPECT_EQ(Cell(t, 1, F::FirstClass), "H");                 // the first point exceeds
    EXPECT_EQ(Cell(t, 1, F::FirstClass + kToluene - 1), "H");  // judged by the second point alone
    // Chemical 3 has no series at either point, so its column stays "NoData".
    EXPECT_EQ(Cell(t, 1, F::FirstClass + 2), "NoData");
}

// Rows come in list order: drinking water wells, then non-drinking water wells, then public water
// supply wells, each tagged with its type name.
TEST(WSSRiskClass, RowsFollowTheListsWithTheirTextFields)
{
    Project p;
    ReceptorRecord far = WellReceptor("DW-far", 1234.5f, -0.25f);
    // NotWithin set turns the Within column to "NO".
    far.NotWithin = 1;
    AppendTo(p.site.NumDWWReceptors, p.site.DWWReceptors, far);
    AppendTo(p.site.NumNDWWReceptors, p.site.NDWWReceptors, WellReceptor("ND-1", 0, 0));
    ReceptorRecord near = WellReceptor("PW-1", 3, 4);
    // Within1000Ft set gives "YES*" in place of "YES".
    near.Within1000Ft = 1;
    AppendTo(p.site.NumPWSWReceptors, p.site.PWSWReceptors, near);
    const VbArray2<QString> t = WSSGWData::GetWSSRiskClass(p);
    // UBound(1) is the row count, one per receptor; UBound(2) is the last field number, 16.
    ASSERT_EQ(t.UBound(1), 3);
    ASSERT_EQ(t.UBound(2), 16);
    // Coordinates are printed without trailing zeros, so 0 stays "0" and -0.25 stays "-0.25".
    const char* expected[3][5] = {{"DWW", "DW-far", "NO", "1234.5", "-0.25"},
                                  {"NDWW", "ND-1", "YES", "0", "0"},
                                  {"PWSW", "PW-1", "YES*", "3", "4"}};
    for (int i = 1; i <= 3; ++i) {
        const auto& e = expected[i - 1];
        EXPECT_EQ(Cell(t, i, F::Type), e[0]);
        EXPECT_EQ(Cell(t, i, F::Label), e[1]);
        EXPECT_EQ(Cell(t, i, F::Within), e[2]);
        EXPECT_EQ(Cell(t, i, F::X), e[3]);
        EXPECT_EQ(Cell(t, i, F::Y), e[4]);
        // With no points, each of the six chemical columns reads "NoData".
        for (int f = F::FirstClass; f <= F::FirstClass + 5; ++f)
            EXPECT_EQ(Cell(t, i, f), "NoData");
        // These are the user columns' values when no saved record matches the row.
        EXPECT_EQ(Cell(t, i, F::ConfirmSampling), "NO");
        EXPECT_EQ(Cell(t, i, F::CorrectiveActions), "");
        EXPECT_EQ(Cell(t, i, F::CurrentRisk), "");
        EXPECT_EQ(Cell(t, i, F::ToTier3), "NO");
        EXPECT_EQ(Cell(t, i, F::Monitor), "NO");
    }
}

// Builds a saved record from type, X and Y text, the fixed values YES, plugged, L and YES, and a
// Monitor text that defaults to "NO". The fixed values differ from a row's defaults, so a row that
// took the record shows them.
WSSUserInfoRecord Saved(const char* type, const char* x, const char* y, const char* monitor = "NO")
{
    return {QString::fromLatin1(type), QString::fromLatin1(x), QString::fromLatin1(y), QStringLiteral("YES"),
            QStringLiteral("plugged"), QStringLiteral("L"),    QStringLiteral("YES"),  QString::fromLatin1(monitor)};
}

// DW-1, PW-1 and PW-2 all stand at the origin. A record goes to a receptor of its type, compared
// after trimming but with case kept, less than 5.1 ft away. The diagonal case is a 3-4-5 triangle
// scaled by 1.02, exactly 5.1 ft. X or Y text that does not read as a single-precision number
// matches nothing.
TEST(WSSRiskClass, MergesSavedColumnsByTypeAndPositionLessThan5Point1Feet)
{
    struct Case {
        const char* name;
        WSSUserInfoRecord saved;
        int row;  // the row that takes it, 0 for none
        const char* monitor;
    } cases[] = {
        {"5.0 ft away", Saved("DWW", "5", "0"), 1, "NO"},
        {"5.1 ft away", Saved("DWW", "5.1", "0"), 0, ""},
        {"5.1 ft away diagonally", Saved("DWW", "-3.06", "4.08"), 0, ""},
        {"type trimmed", Saved("  DWW ", "0", "0"), 1, "NO"},
        {"type compared exactly", Saved("dww", "0", "0"), 0, ""},
        {"other type at the same place", Saved("NDWW", "0", "0"), 0, ""},
        {"empty Monitor reads YES", Saved("DWW", "0", "0", ""), 1, "YES"},
        {"X text not a number", Saved("DWW", "1O", "0"), 0, ""},
        {"Y text empty", Saved("DWW", "0", ""), 0, ""},
        {"Y text beyond the single range", Saved("DWW", "0", "1E+300"), 0, ""},
        {"same place twice: the first row", Saved("PWSW", "0", "0"), 2, "NO"},
    };
    for (const Case& c : cases) {
        Project p;
        AppendTo(p.site.NumDWWReceptors, p.site.DWWReceptors, WellReceptor("DW-1", 0, 0));
        AppendTo(p.site.NumPWSWReceptors, p.site.PWSWReceptors, WellReceptor("PW-1", 0, 0));
        AppendTo(p.site.NumPWSWReceptors, p.site.PWSWReceptors, WellReceptor("PW-2", 0, 0));
        // Redim(1) makes the one record index 1.
        p.site.WSSUserRiskInfo.Redim(1);
        p.site.WSSUserRiskInfo[1] = c.saved;
        const VbArray2<QString> t = WSSGWData::GetWSSRiskClass(p);
        for (int i = 1; i <= 3; ++i) {
            const bool takes = i == c.row;
            // Only the row that takes the record shows its values; every other row keeps the
            // defaults.
            EXPECT_EQ(Cell(t, i, F::ConfirmSampling), takes ? "YES" : "NO") << c.name << " row " << i;
            EXPECT_EQ(Cell(t, i, F::CorrectiveActions), takes ? "plugged" : "") << c.name << " row " << i;
            EXPECT_EQ(Cell(t, i, F::CurrentRisk), takes ? "L" : "") << c.name << " row " << i;
            EXPECT_EQ(Cell(t, i, F::ToTier3), takes ? "YES" : "NO") << c.name << " row " << i;
            // Monitor is checked against the case's own text because an empty saved Monitor reads
            // "YES".
            EXPECT_EQ(Cell(t, i, F::Monitor), takes ? QString::fromLatin1(c.monitor) : QStringLiteral("NO"))
                << c.name << " row " << i;
        }
    }
}

// A record at x 106 is 3.5 ft from DW-1 and 1.5 ft from DW-2, both under 5.1, so the nearer row 2
// takes it. At x 105 both are 2.5 ft away, and the tie goes to the earlier row.
TEST(WSSRiskClass, MergesASavedRecordIntoTheNearestReceptorOfItsTypeInReach)
{
    // Rows 1 and 2 drinking water wells 5.0 ft apart, row 3 a non-drinking water well
    // beside row 2.
    struct Case {
        const char* name;
        WSSUserInfoRecord saved;
        int row;  // the row that takes it, 0 for none
    } cases[] = {
        {"saved at row 2, 5.0 ft from row 1", Saved("DWW", "107.5", "100"), 2},
        {"saved at row 1, 5.0 ft from row 2", Saved("DWW", "102.5", "100"), 1},
        {"nearer row 2, in reach of both", Saved("DWW", "106", "100"), 2},
        {"equally near both: the first row", Saved("DWW", "105", "100"), 1},
        {"a receptor of another type standing nearer does not count", Saved("DWW", "107", "100"), 2},
    };
    for (const Case& c : cases) {
        Project p;
        // DW-1 and DW-2 are 5.0 ft apart on y 100; ND-1 at x 107 is 0.5 ft from DW-2.
        AppendTo(p.site.NumDWWReceptors, p.site.DWWReceptors, WellReceptor("DW-1", 102.5f, 100));
        AppendTo(p.site.NumDWWReceptors, p.site.DWWReceptors, WellReceptor("DW-2", 107.5f, 100));
        AppendTo(p.site.NumNDWWReceptors, p.site.NDWWReceptors, WellReceptor("ND-1", 107, 100));
        p.site.WSSUserRiskInfo.Redim(1);
        p.site.WSSUserRiskInfo[1] = c.saved;
        const VbArray2<QString> t = WSSGWData::GetWSSRiskClass(p);
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(Cell(t, i, F::CorrectiveActions), i == c.row ? "plugged" : "") << c.name << " row " << i;
    }
}

// Both records match the one receptor, the second about 1.4 ft away, so the one applied later
// (index 2) fills the columns. Its "H" shows, and its empty Monitor reads "YES".
TEST(WSSRiskClass, ALaterSavedRecordForTheSameRowWins)
{
    Project p;
    AppendTo(p.site.NumDWWReceptors, p.site.DWWReceptors, WellReceptor("DW-1", 0, 0));
    p.site.WSSUserRiskInfo.Redim(2);
    p.site.WSSUserRiskInfo[1] = Saved("DWW", "0", "0");
    p.site.WSSUserRiskInfo[2] = Saved("DWW", "1", "1", "");
    p.site.WSSUserRiskInfo[2].CurrentRisk = QStringLiteral("H");
    const VbArray2<QString> t = WSSGWData::GetWSSRiskClass(p);
    EXPECT_EQ(Cell(t, 1, F::CurrentRisk), "H");
    EXPECT_EQ(Cell(t, 1, F::Monitor), "YES");
}

// With no receptors the table has no rows but still 16 fields, and the point and saved record have
// nothing to act on.
TEST(WSSRiskClass, NoReceptorsGiveAnEmptyTableAndLeaveTheSavedRecords)
{
    Project p;
    AddWSSPoint(p, 0, 0);
    p.site.WSSUserRiskInfo.Redim(1);
    p.site.WSSUserRiskInfo[1] = Saved("DWW", "0", "0");
    // The copy taken before the call lets the last check show that the saved records come back
    // unchanged.
    const VbArray<WSSUserInfoRecord> before = p.site.WSSUserRiskInfo;
    const VbArray2<QString> t = WSSGWData::GetWSSRiskClass(p);
    EXPECT_EQ(t.UBound(1), 0);
    EXPECT_EQ(t.UBound(2), 16);
    EXPECT_TRUE(p.site.WSSUserRiskInfo == before);
}

}  // namespace
}  // namespace strativa
