// The non-granular plan rows: marks come back from stored locations by the 5.19 ft rule
// (strictly less, single precision, one well per point, the nearest not yet taken), the
// grid's mark keys, and the lists the grid is stored as.

#include "plans/nongranplanrows.h"

#include "evaluation/results.h"
#include "processing/deriveddata.h"
#include "runtime/text.h"

#include <gtest/gtest.h>

#include <vector>

namespace strativa {
namespace {

namespace NG = NonGranPlan;

// A well as the test places it: its label and its position, in the same units as the stored
// points.
struct Well {
    const char* label;
    float x, y;
};

// Replaces the project's wells with the list, numbered from 1 in list order. That order is what
// "lower-numbered" means in the cases below. An empty list leaves no wells, as the second half of
// the default-form test needs.
void SetWells(Project& p, const std::vector<Well>& wells)
{
    p.derived.NumMWPoints = static_cast<std::int16_t>(wells.size());
    p.derived.MWPoints.Redim(p.derived.NumMWPoints);
    for (std::size_t i = 0; i < wells.size(); ++i) {
        MWPointRecord& w = p.derived.MWPoints[static_cast<int>(i) + 1];
        w.Label = QString::fromLatin1(wells[i].label);
        w.X = wells[i].x;
        w.Y = wells[i].y;
    }
}

// Builds the 1-based list the site stores points in. An empty vector gives UBound 0, the "nothing
// stored" form.
VbArray<XYPoint> Points(const std::vector<XYPoint>& points)
{
    VbArray<XYPoint> list(static_cast<int>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i)
        list[static_cast<int>(i) + 1] = points[i];
    return list;
}

// Reads one text field of every row, 1 to UBound, through a member pointer, so a whole column can
// be compared with a case's vector.
std::vector<QString> Column(const VbArray<NG::WellPlanRow>& rows, QString NG::WellPlanRow::*field)
{
    std::vector<QString> texts;
    for (int r = 1; r <= rows.UBound(); ++r)
        texts.push_back(rows[r].*field);
    return texts;
}

TEST(NonGranPlanRows, StoredLocationsTurnTheNearestWellWithinReachToNo)
{
    struct Case {
        const char* what;
        std::vector<Well> wells;
        std::vector<XYPoint> notMonitored, notRiskClass;
        std::vector<QString> monitor, riskClass;
    };
    const QString Y = QStringLiteral("YES"), N = QStringLiteral("NO");
    // Worked distances: MW-1 at (100,100) and MW-2 at (104,100) are both 2 ft from (102,100), so
    // MW-1 takes the point. In the 5.19 case, MW-1 is exactly 5.19 from (0,0), which is not
    // strictly less, so it shows YES. MW-2 is 5.18 from (300,0), so it shows NO. When two points
    // are listed, (104,100) is taken first by MW-2 at distance 0, which leaves (100,100) to MW-1.
    const Case cases[] = {
        {"nothing stored", {{"MW-1", 10, 10}, {"MW-2", 50, 50}}, {}, {}, {Y, Y}, {Y, Y}},
        {"each list marks its own column",
         {{"MW-1", 10, 10}, {"MW-2", 50, 50}},
         {{10, 10}},
         {{51, 49}},
         {N, Y},
         {Y, N}},
        {"two wells equally near one point: only the lower-numbered",
         {{"MW-1", 100, 100}, {"MW-2", 104, 100}},
         {{102, 100}},
         {},
         {N, Y},
         {Y, Y}},
        {"a NO stored on the higher-numbered of two close wells returns on it",
         {{"MW-1", 100, 100}, {"MW-2", 102.5f, 100}},
         {},
         {{102.5f, 100}},
         {Y, Y},
         {Y, N}},
        {"two points on two close wells, the higher-numbered first: each returns on its own",
         {{"MW-1", 100, 100}, {"MW-2", 104, 100}},
         {{104, 100}, {100, 100}},
         {},
         {N, N},
         {Y, Y}},
        {"a well moved by 5.19 ft shows YES, one moved by less keeps its NO",
         {{"MW-1", 5.19f, 0}, {"MW-2", 300, 5.18f}},
         {{0, 0}, {300, 0}},
         {},
         {Y, N},
         {Y, Y}},
        {"a point near no well is ignored", {{"MW-1", 10, 10}}, {{500, 500}}, {{500, 500}}, {Y}, {Y}},
    };
    // Each case gets a fresh Project, so no stored list or well carries over into the next case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Project p;
        SetWells(p, c.wells);
        p.site.NonGranNotMonitoredXY = Points(c.notMonitored);
        p.site.NonGranNotRiskClassXY = Points(c.notRiskClass);
        const VbArray<NG::WellPlanRow> rows = NG::WellPlanRows(p);
        // There is one row per well, whatever the stored points hold, including a point that lies
        // near no well.
        ASSERT_EQ(rows.UBound(), static_cast<int>(c.wells.size()));
        EXPECT_EQ(Column(rows, &NG::WellPlanRow::Monitor), c.monitor);
        EXPECT_EQ(Column(rows, &NG::WellPlanRow::RiskClass), c.riskClass);
    }
}

// Labels stay whole, second word included. Positions print without trailing zeros or an exponent:
// 1234567 gives "1234567" and 0.1 gives "0.1". Both marks default to YES.
TEST(NonGranPlanRows, LabelAndPositionInTheDefaultSingleForm)
{
    Project p;
    SetWells(p, {{"MW-1 MW-1A", 1250.5f, 0.1f}, {"MW-2", 1234567.0f, -20.25f}});
    const VbArray<NG::WellPlanRow> rows = NG::WellPlanRows(p);
    ASSERT_EQ(rows.UBound(), 2);
    EXPECT_EQ(rows[1], (NG::WellPlanRow{"MW-1 MW-1A", "1250.5", "0.1", "YES", "YES"}));
    EXPECT_EQ(rows[2], (NG::WellPlanRow{"MW-2", "1234567", "-20.25", "YES", "YES"}));

    SetWells(p, {});
    EXPECT_EQ(NG::WellPlanRows(p).UBound(), 0);
}

// The window's grid: five columns under one heading row, loaded from the wells.
struct PlanGrid : GridText {
    // Row 0 is the heading and no column is fixed. LoadRows then resizes the grid to the wells, as
    // the row counts checked later show.
    explicit PlanGrid(const Project& p) : GridText(5, NG::Columns)
    {
        SetFixedRows(1);
        SetFixedCols(0);
        NG::LoadRows(*this, p);
    }
};

TEST(NonGranPlanRows, OnlyYNAndSpaceOnAMarkCellBelowTheHeadingChangeIt)
{
    struct Case {
        int row, col;
        int key;
        const char* before;
        const char* after;
        int keyAfter;  // the key as the grid is left with it
    };
    // Y or y writes YES and N or n writes NO on the two mark columns. A space flips YES and NO but
    // leaves any other text alone. Any key handed back is upper-cased ('x' becomes 'X') even when
    // the cell does not change. On the label, X and Y columns the key comes back untouched.
    const Case cases[] = {
        {1, NG::ColMonitor, 'Y', "NO", "YES", 'Y'},   {1, NG::ColMonitor, 'y', "NO", "YES", 'Y'},
        {1, NG::ColRiskClass, 'n', "YES", "NO", 'N'}, {2, NG::ColRiskClass, 'N', "NO", "NO", 'N'},
        {1, NG::ColMonitor, 'Y', "YES", "YES", 'Y'},  {1, NG::ColMonitor, ' ', "YES", "NO", ' '},
        {2, NG::ColRiskClass, ' ', "NO", "YES", ' '}, {1, NG::ColMonitor, ' ', "maybe", "maybe", ' '},
        {1, NG::ColMonitor, 'x', "YES", "YES", 'X'},  {1, NG::ColMonitor, '1', "YES", "YES", '1'},
        {1, NG::ColLabel, 'n', "MW-1", "MW-1", 'n'},  {1, NG::ColX, 'N', "10", "10", 'N'},
        {2, NG::ColY, ' ', "20", "20", ' '},
    };
    Project p;
    SetWells(p, {{"MW-1", 10, 10}, {"MW-2", 20, 20}});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " col " << c.col << " key " << char(c.key) << " on "
                                        << c.before);
        PlanGrid g(p);
        g.SetTextMatrix(c.row, c.col, QString::fromLatin1(c.before));
        g.SetCurrentCell(c.row, c.col);
        // MarkKey takes the key by reference and may rewrite it, so the value it leaves is checked
        // too.
        int key = c.key;
        NG::MarkKey(g, key);
        EXPECT_EQ(g.TextMatrix(c.row, c.col), QString::fromLatin1(c.after));
        EXPECT_EQ(key, c.keyAfter);
    }

    // The heading row is no mark cell, whatever it holds.
    PlanGrid g(p);
    g.SetTextMatrix(0, NG::ColMonitor, QStringLiteral("YES"));
    // Row 0 is unfixed here, so it is refused for being row 0 and not for being a fixed row.
    // MarkKey returns false and the YES stays.
    g.SetFixedRows(0);
    g.SetCurrentCell(0, NG::ColMonitor);
    int key = ' ';
    EXPECT_FALSE(NG::MarkKey(g, key));
    EXPECT_EQ(g.TextMatrix(0, NG::ColMonitor), QStringLiteral("YES"));
}

// With no wells, LoadRows returns false. The grid is cut to the heading and one row that holds
// NONE, and every other cell is cleared, even the YES written before.
TEST(NonGranPlanRows, WithoutWellsTheGridShowsOneNoneRow)
{
    Project p;
    GridText g(5, NG::Columns);
    g.SetFixedRows(1);
    g.SetTextMatrix(1, NG::ColMonitor, QStringLiteral("YES"));
    EXPECT_FALSE(NG::LoadRows(g, p));
    ASSERT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.TextMatrix(1, NG::ColLabel), QStringLiteral("NONE"));
    for (int c = 1; c < NG::Columns; ++c)
        EXPECT_EQ(g.TextMatrix(1, c), QString()) << c;
}

// LocationsMarkedNo returns the wells' current positions, not the stored points, in well order.
// The point 2 ft off MW-2 comes back as (50.5, 50.25). The point at (900,900), near no well, is
// dropped.
TEST(NonGranPlanRows, StoringKeepsTheCurrentLocationsOfTheWellsMarkedNoInWellOrder)
{
    Project p;
    SetWells(p, {{"MW-1", 10, 10}, {"MW-2", 50.5f, 50.25f}, {"MW-3", 90, 90}, {"MW-4", 130, 130}});
    // A point 2 ft off MW-2, one on MW-4 and a stale one near no well.
    p.site.NonGranNotMonitoredXY = Points({{130, 130}, {900, 900}, {52.5f, 50.25f}});
    PlanGrid g(p);
    ASSERT_EQ(g.Rows(), 5);
    EXPECT_EQ(NG::LocationsMarkedNo(g, NG::ColMonitor, p), Points({{50.5f, 50.25f}, {130, 130}}));
    EXPECT_EQ(NG::LocationsMarkedNo(g, NG::ColRiskClass, p).UBound(), 0);

    // A cell read trimmed; any other text is no NO.
    g.SetTextMatrix(1, NG::ColRiskClass, QStringLiteral(" NO "));
    g.SetTextMatrix(3, NG::ColRiskClass, QStringLiteral("no"));
    EXPECT_EQ(NG::LocationsMarkedNo(g, NG::ColRiskClass, p), Points({{10, 10}}));

    // Stored and loaded again, the grid shows the same marks.
    p.site.NonGranNotMonitoredXY = NG::LocationsMarkedNo(g, NG::ColMonitor, p);
    p.site.NonGranNotRiskClassXY = NG::LocationsMarkedNo(g, NG::ColRiskClass, p);
    const PlanGrid again(p);
    // Rows 1 to 4 are the wells. A reload writes only YES or NO, so every cell not reading NO is
    // expected back as YES.
    for (int r = 1; r < 5; ++r)
        for (int c : {NG::ColMonitor, NG::ColRiskClass})
            EXPECT_EQ(again.TextMatrix(r, c), Trim(g.TextMatrix(r, c)) == "NO" ? "NO" : "YES") << r << "," << c;
}

}  // namespace
}  // namespace strativa
