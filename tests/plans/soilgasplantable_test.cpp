// The soil gas monitoring plan's summary table on the grid model: what a load shows, which
// rows and texts a store keeps, and a round trip through the project file that lands every
// text in its own column.

#include "plans/soilgasplantable.h"

#include "model/projectfile/projectreader.h"
#include "model/projectfile/projectwriter.h"
#include "model/sitedata.h"

#include <gtest/gtest.h>

namespace strativa {

// Checks the soil gas plan table's grid logic with no window. InitializeTheGrid sets the headings
// and widths and clears what the grid held before. LoadTheGrid shows stored rows, GetDataInGrid
// reads typed rows back, and UpdateGlobalData replaces the site's stored rows with them. Every
// test initialises before it loads or types. The helpers move rows between std::vector and the
// 1-based VbArray the table code takes, so expectations are plain vectors. PrintTo lets gtest
// print a row in a failure message.
[[maybe_unused]] static void PrintTo(const SoilGasMPRow& r, std::ostream* os)
{
    *os << "{Location \"" << r.Location.toStdString() << "\", Receptor \"" << r.Receptor.toStdString()
        << "\", Frequency \"" << r.Frequency.toStdString() << "\"}";
}

namespace {

using namespace SoilGasPlanTable;

// Builds a row from UTF-8 C strings so the cases can be written as literals, tabs included.
SoilGasMPRow Row(const char* location, const char* receptor, const char* frequency)
{
    SoilGasMPRow r;
    r.Location = QString::fromUtf8(location);
    r.Receptor = QString::fromUtf8(receptor);
    r.Frequency = QString::fromUtf8(frequency);
    return r;
}

VbArray<SoilGasMPRow> Rows(const std::vector<SoilGasMPRow>& rows)
{
    // The array is sized to the vector and filled from index 1, so two rows land in [1] and [2]
    // and slot 0 is never written; an empty vector gives a zero-sized array.
    VbArray<SoilGasMPRow> list(static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i)
        list[static_cast<long long>(i) + 1] = rows[i];
    return list;
}

std::vector<SoilGasMPRow> Listed(const VbArray<SoilGasMPRow>& list)
{
    // Reads indices 1 through UBound only, so slot 0 never takes part in a comparison.
    std::vector<SoilGasMPRow> rows;
    for (int i = 1; i <= list.UBound(); ++i)
        rows.push_back(list[i]);
    return rows;
}

std::vector<SoilGasMPRow> Numbered(int n)
{
    // Rows SG-1 to SG-n, each with the same receptor and frequency; an n of 0 gives no rows.
    std::vector<SoilGasMPRow> rows;
    for (int i = 1; i <= n; ++i)
        rows.push_back(Row(qPrintable(QStringLiteral("SG-%1").arg(i)), "house", "quarterly"));
    return rows;
}

TEST(SoilGasPlanTable, LoadShowsTheStoredRowsWithAtLeastTwentyFiveAndTenEmptyRowsPastFifteen)
{
    struct Case {
        int stored;
        int rows;
    };
    // Each case pairs a stored row count with the grid's row count, heading included: one heading
    // row plus the larger of 25 and stored + 10. So 15 stored gives 1 + 25 = 26, and 16 gives 1 +
    // 26 = 27.
    const Case cases[] = {{0, 26}, {15, 26}, {16, 27}, {40, 51}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        GridText grid;
        grid.SetRows(40);  // left over from an earlier use: gone after the initialisation
        grid.SetCols(4);
        // A stray text in a row past every loaded one; the empty-row checks below fail if
        // initialisation kept it.
        grid.SetTextMatrix(30, 2, QStringLiteral("old"));
        InitializeTheGrid(grid);
        LoadTheGrid(grid, Rows(Numbered(c.stored)));
        EXPECT_EQ(grid.Rows(), c.rows);
        EXPECT_EQ(grid.Cols(), 4);
        EXPECT_EQ(grid.FixedRows(), 1);
        EXPECT_EQ(grid.FixedCols(), 1);
        // Column 0 numbers each row, stored rows show their text, and every later row must be
        // empty.
        for (int r = 1; r < grid.Rows(); ++r) {
            ASSERT_EQ(grid.TextMatrix(r, 0), QString::number(r));
            const bool stored = r <= c.stored;
            ASSERT_EQ(grid.TextMatrix(r, kLocation), stored ? QStringLiteral("SG-%1").arg(r) : QString()) << r;
            ASSERT_EQ(grid.TextMatrix(r, kFrequency), stored ? QStringLiteral("quarterly") : QString()) << r;
        }
        // Loading leaves the current cell and a one-cell selection at row 1, column 1.
        EXPECT_EQ(grid.Selection(), (GridRange{1, 1, 1, 1}));
        EXPECT_EQ(grid.Row(), 1);
        EXPECT_EQ(grid.Col(), 1);
    }

    // A fresh initialisation with no load already sets the heading texts and the column widths,
    // the row-number column the narrowest.
    GridText grid;
    InitializeTheGrid(grid);
    const char* headings[] = {"", "Location", "Receptor", "Frequency"};
    const int widths[] = {600, 2500, 2500, 2500};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(grid.TextMatrix(0, c), QString::fromLatin1(headings[c]));
        EXPECT_EQ(grid.ColWidth(c), widths[c]);
    }
    EXPECT_EQ(grid.FixedAlignment(0), GridAlign::Center) << "the row numbers are centred";
}

TEST(SoilGasPlanTable, StoreKeepsRowsWithTextRightTrimmedWithBlankCellsAsOneBlank)
{
    struct Cell {
        int row, col;
        const char* text;
    };
    struct Case {
        const char* name;
        std::vector<Cell> cells;
        std::vector<SoilGasMPRow> stored;
    };
    // The cases show how GetDataInGrid turns cells into rows. Trailing spaces are cut and an empty
    // cell becomes one blank. A row whose cells are all empty after the cut is dropped, and kept
    // rows close up in grid order. A tab is not cut.
    const Case cases[] = {
        {"nothing typed", {}, {}},
        {"rows 2 and 5 in order, the empty rows between dropped",
         {{2, 1, "SG-2"}, {2, 2, "house"}, {2, 3, "monthly"}, {5, 1, "SG-5"}, {5, 2, "shed"}, {5, 3, "yearly"}},
         {Row("SG-2", "house", "monthly"), Row("SG-5", "shed", "yearly")}},
        {"only a frequency", {{3, 3, "annual"}}, {Row(" ", " ", "annual")}},
        {"trailing blanks cut, leading blanks kept",
         {{1, 1, "word  "}, {1, 2, "  word"}},
         {Row("word", "  word", " ")}},
        {"a row of blanks is no row", {{1, 1, "   "}, {1, 2, " "}, {4, 3, "x"}}, {Row(" ", " ", "x")}},
        {"a stored single blank goes back as one",
         {{1, 1, "SG-1"}, {1, 2, " "}, {1, 3, "weekly"}},
         {Row("SG-1", " ", "weekly")}},
        {"the last row counts", {{25, 2, "last"}}, {Row(" ", "last", " ")}},
        {"a tab is text", {{6, 1, "\t"}}, {Row("\t", " ", " ")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GridText grid;
        InitializeTheGrid(grid);
        // An empty load still gives 25 empty rows to type into, so the cell at row 25 exists.
        LoadTheGrid(grid, VbArray<SoilGasMPRow>());
        for (const Cell& cell : c.cells)
            grid.SetTextMatrix(cell.row, cell.col, QString::fromUtf8(cell.text));
        const VbArray<SoilGasMPRow> work = GetDataInGrid(grid);
        EXPECT_EQ(Listed(work), c.stored);

        SiteData site;
        // A row already stored shows that UpdateGlobalData replaces the rows rather than adding to
        // them.
        site.SoilGasMPSumRows = Rows({Row("before", "before", "before")});
        UpdateGlobalData(site, work);
        EXPECT_EQ(Listed(site.SoilGasMPSumRows), c.stored);
    }
}

TEST(SoilGasPlanTable, StoredDoubleQuotesBecomeTwoApostrophesInEveryColumn)
{
    SiteData site;
    // The quote rule is UpdateGlobalData's, not the grid read's, so rows go to it directly; a cell
    // of two quotes becomes four apostrophes.
    UpdateGlobalData(site, Rows({Row("\"A\"", "B\"", "\"\"")}));
    EXPECT_EQ(Listed(site.SoilGasMPSumRows), (std::vector<SoilGasMPRow>{Row("''A''", "B''", "''''")}));
}

// The project file keeps the fields in its own order (Receptor, Frequency, Location); the
// grid shows them by name, so each text comes back in its own column.
TEST(SoilGasPlanTable, SavedRowsComeBackIntoTheirOwnColumns)
{
    GridText grid;
    InitializeTheGrid(grid);
    LoadTheGrid(grid, VbArray<SoilGasMPRow>());
    // Texts go in grid rows 1, 3 and 5, so the read drops the empty rows between them and stores
    // three rows; the comma in one cell must survive the file.
    const char* typed[3][3] = {
        {"SG-1 (north)", "Smith house", "quarterly"}, {"", "sewer, main", ""}, {"SG-3", "", "after rain"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            grid.SetTextMatrix(2 * r + 1, c + 1, QString::fromUtf8(typed[r][c]));
    SiteData site;
    UpdateGlobalData(site, GetDataInGrid(grid));

    SiteData reloaded;
    // WriteProject's result goes straight to ReadProject, which fills a fresh SiteData.
    const ProjectFile::LoadReport report =
        ProjectFile::ReadProject(ProjectFile::WriteProject(site, QStringLiteral("plan.sva")), reloaded);
    EXPECT_EQ(report.problemCount, 0);
    EXPECT_EQ(Listed(reloaded.SoilGasMPSumRows), Listed(site.SoilGasMPSumRows));

    GridText shown;
    InitializeTheGrid(shown);
    LoadTheGrid(shown, reloaded.SoilGasMPSumRows);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const QString text = QString::fromUtf8(typed[r][c]);
            // Empty typed cells come back as the single blank the store put in. The three rows
            // fill grid rows 1 to 3 with no gap, so row 4 stays empty.
            EXPECT_EQ(shown.TextMatrix(r + 1, c + 1), text.isEmpty() ? QStringLiteral(" ") : text) << r << c;
        }
    EXPECT_EQ(shown.TextMatrix(4, 1), QString());
}

}  // namespace
}  // namespace strativa
