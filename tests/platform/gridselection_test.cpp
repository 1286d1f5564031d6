// The selection moves shared by the entry grids, the derived-data windows and a print
// menu, on the grid text model.

#include "platform/gridselection.h"

#include "platform/gridcells.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace strativa {
namespace {

using test::RowCells;

// Fixed columns 0 and 1 keep their text; in columns 2-4 only a cell reading exactly Use becomes
// Ignore, while lowercase use, Q and an empty cell all become Use.
TEST(ToggleUseIgnore, FlipsOnlyTheScrollableCellsOfTheBlock)
{
    GridText g(4, 5);
    g.SetFixedCols(2);
    const std::vector<std::vector<const char*>> before = {
        {"MW-1", "01/01/2001", "Use", "Ignore", ""},
        {"MW-2", "02/01/2001", "use", "Q", "Use"},
    };
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 5; ++c)
            g.SetTextMatrix(r + 1, c, QString::fromLatin1(before[r][c]));
    g.Select(3, 4);
    g.SetSelection({2, 4, 1, 0});  // corners as a drag upward and leftward leaves them
    ToggleUseIgnore(g);
    EXPECT_EQ(RowCells(g, 1), (std::vector<std::string>{"MW-1", "01/01/2001", "Ignore", "Use", "Use"}));
    EXPECT_EQ(RowCells(g, 2), (std::vector<std::string>{"MW-2", "02/01/2001", "Use", "Use", "Ignore"}));
    // The selection ends ordered and trimmed to the scrollable columns, {1,2,2,4}, with the
    // current cell at its top-left corner; row 3 lay outside the block and stays empty.
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Col(), 2);
    EXPECT_EQ(g.Selection(), (GridRange{1, 2, 2, 4}));
    EXPECT_EQ(RowCells(g, 3), (std::vector<std::string>{"", "", "", "", ""}));
}

// Corners (2,3) and (0,0) reach into heading row 0 and column 0, yet those keep their text. A cell
// reading NO, with or without surrounding spaces, becomes YES; YES, lowercase yes and an empty
// cell all become NO.
TEST(ToggleYesNo, FlipsEachScrollableCellOfTheBlockAndNeverAHeading)
{
    GridText g(3, 4);
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    const std::vector<std::vector<const char*>> before = {
        {"", "B", "T", "E"},
        {"PGWS", "NO", "YES", " NO "},
        {"DWW", "yes", "", "NO"},
    };
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            g.SetTextMatrix(r, c, QString::fromLatin1(before[r][c]));
    g.SetSelection({2, 3, 0, 0});  // corners past the headings, as a drag leaves them
    ToggleYesNo(g);
    EXPECT_EQ(RowCells(g, 0), (std::vector<std::string>{"", "B", "T", "E"}));
    EXPECT_EQ(RowCells(g, 1), (std::vector<std::string>{"PGWS", "YES", "NO", "YES"}));
    EXPECT_EQ(RowCells(g, 2), (std::vector<std::string>{"DWW", "NO", "NO", "YES"}));
}

// Each grid selects one cell, then pulls the selection end to column 4. From (2,11), the last
// column, it wraps to column 4 of row 3; from (5,11) row 5 is the last and stays; from (2,6) row
// and column both advance one, to (3,7). In every case the selection shrinks to that single cell.
TEST(NormalizeGridSelection, GoesToTheNextRowAndStaysOnTheLast)
{
    struct Case {
        int row, col, expectRow, expectCol;
    };
    // Twelve columns, four of them fixed, rows 1 to 5.
    const std::vector<Case> cases = {{2, 11, 3, 4}, {5, 11, 5, 4}, {2, 6, 3, 7}};
    for (const Case& c : cases) {
        GridText g(6, 12);
        g.SetFixedCols(4);
        g.Select(c.row, c.col);
        g.SetSelEndCol(4);
        NormalizeGridSelection(g);
        EXPECT_EQ(g.Selection(), (GridRange{c.expectRow, c.expectCol, c.expectRow, c.expectCol}))
            << "from " << c.row << "," << c.col;
        EXPECT_EQ(g.Row(), c.expectRow);
        EXPECT_EQ(g.Col(), c.expectCol);
    }
}

}  // namespace
}  // namespace strativa
