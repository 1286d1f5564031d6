/*
 * Edits a GridText through its selection: two toggles flip cell texts inside the selected block,
 * and a step moves the current cell and collapses the selection onto it.
 */
#include "platform/gridselection.h"

#include "runtime/text.h"

#include <algorithm>

namespace strativa {

void ToggleUseIgnore(GridText& grid)
{
    GridRange b = grid.Selection().Normalized();
    b.col1 = std::max(b.col1, grid.FixedCols());
    const QString use = QStringLiteral("Use"), ignore = QStringLiteral("Ignore");
    for (int r = b.row1; r <= b.row2; ++r)
        for (int c = b.col1; c <= b.col2; ++c)
            grid.SetTextMatrix(r, c, grid.TextMatrix(r, c) == use ? ignore : use);
    // SetRow and SetCol leave the selection alone, so SetSelection comes last and leaves the block
    // with its first column clamped.
    grid.SetRow(b.row1);
    grid.SetCol(b.col1);
    grid.SetSelection(b);
}

void ToggleYesNo(GridText& grid)
{
    GridRange b = grid.Selection().Normalized();
    // Clamped on all four sides. A selection of rows 0 to 4, columns 0 to 2, in a grid with one
    // fixed row and column flips rows 1 to 4, columns 1 to 2.
    b.row1 = std::max(b.row1, grid.FixedRows());
    b.col1 = std::max(b.col1, grid.FixedCols());
    b.row2 = std::min(b.row2, grid.Rows() - 1);
    b.col2 = std::min(b.col2, grid.Cols() - 1);
    const QString yes = QStringLiteral("YES"), no = QStringLiteral("NO");
    for (int r = b.row1; r <= b.row2; ++r)
        for (int c = b.col1; c <= b.col2; ++c)
            grid.SetTextMatrix(r, c, Trim(grid.TextMatrix(r, c)) == no ? yes : no);
}

void NormalizeGridSelection(GridText& grid)
{
    // With five rows and columns, one fixed column and the current cell at row 3, column 4, the
    // step goes to row 4 and wraps to column 1.
    const int r = std::min(grid.Row() + 1, grid.Rows() - 1);
    int c = grid.Col() + 1;
    if (c > grid.Cols() - 1) c = grid.FixedCols();
    grid.Select(r, c);
}

}  // namespace strativa
