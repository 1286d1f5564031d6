#pragma once
// Grids sized to their texts in the grid's font: a column as wide as its widest text needs
// (every line of a text counted), a row as high as its text of most lines needs.

namespace strativa {

class FlexGrid;

namespace GridFit {

// Widens the column to the widest text of rows firstRow to lastRow, never past maxTwips
// (0: no bound). A column already wide enough keeps its width.
void FitColumnToTexts(FlexGrid& grid, int col, int firstRow, int lastRow, double maxTwips = 0);
// Raises the row to show every line of its text of most lines.
void FitRowToTexts(FlexGrid& grid, int row);

}  // namespace GridFit
}  // namespace strativa
