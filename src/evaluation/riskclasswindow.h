#pragma once
// The risk classification window family. Every member opens by recomputing its pathway
// and filling a result grid with the user's override columns merged back, takes those
// columns through single keys and one typed column, shows the corrective-action legend
// below, refuses the close box and is left only through OK/Back, which stores what the
// user set. A member gives its controls, layout, engine and store; the rest is here.

#include "evaluation/evaluationwindow.h"
#include "evaluation/usercolumnentry.h"
#include "evaluation/usercolumns.h"
#include "runtime/vbarray.h"

#include <QString>
#include <array>

namespace strativa {

class RiskClassWindow : public EvaluationWindow {
    Q_OBJECT
public:
    // Opens the window: the member's Open, then the window is shown and the main window
    // hidden. A failure shows the error text, ", " and the error number, returns to the
    // main window and unloads this window.
    void StartUp();
    // OK/Back: the member stores its user columns, then ShutDown. A failure shows the same
    // message and leaves the window open, unless the member closes it all the same.
    void mnuOKBack_Click() override;

protected:
    RiskClassWindow(const QString& name, const QString& caption, const QString& okBackName);

    // Lays the window out, runs the engine and fills the grids and the legend. Errors pass
    // to StartUp's trap.
    virtual void Open() = 0;
    // Ends an edit in progress and writes the user columns into the site data.
    virtual void StoreUserColumns() = 0;
    virtual bool ClosesAfterFailedOKBack() const { return false; }

    // The user columns of a result grid: Enter walks the family's way, or acts as Right.
    InCellEditorEntry* AddEditorColumns(FlexGrid& grid, const UserColumns::Layout& layout, WorkingValues values);
    MoveRightEntry* AddMoveRightColumns(FlexGrid& grid, const UserColumns::Layout& layout, WorkingValues values);

    // Heading rows of three lines: factor times the window font's height of "B" CR LF "B"
    // CR LF "B", or factor times the height of one line "B", each rounded half to even; at
    // least what the grid needs to show three lines.
    int HeadingHeight(double factor = 1.2) const;
    int LineHeadingHeight(double factor) const;
    // Every column at least as wide as its widest heading line or cell text needs, and the
    // grid shown from its first row and column.
    static void FitColumnsToTexts(FlexGrid& grid);
    // One column at least as wide as its widest text needs.
    static void FitColumnToTexts(FlexGrid& grid, int col);
    // One row at least as high as its text of most lines needs.
    static void FitRowToTexts(FlexGrid& grid, int row);
    static void SetHeading(GridText& grid, int col, const std::array<QString, 3>& lines);
    static void SetUserHeadings(GridText& grid, const UserColumns::Layout& layout);
    // Columns firstCol.. firstCol + 5 headed " ", " " and the short names of chemicals 1 to 6
    // (naphthalene has no column), each `width` twips wide.
    static void SetChemColumns(GridText& grid, int firstCol, int width);
    // A grid of one row per receptor: the receptor's type and label in two fixed columns,
    // every column centred and 1200 twips wide, the heading row, the six chemical columns
    // from firstChem on and the user columns of the layout to the last column, these 1000
    // wide.
    void LayOutReceptorGrid(FlexGrid& grid, int cols, int rows, int firstChem, const UserColumns::Layout& layout) const;
    // Every column centred, data and fixed cells.
    static void CenterColumns(GridText& grid);

    // A legend grid, display only: one column, no fixed rows or columns, the column
    // `margin` twips narrower than the grid, `rows` rows, text k of texts (1 to its upper
    // bound) in row k - 1.
    static void LoadLegend(FlexGrid& grid, const VbArray<QString>& texts, int rows, double margin);
    // The corrective-action legend of the family.
    static void LoadCorrectiveActionLegends(FlexGrid& grid, double margin = 400);
    // The height, in twips, that shows `rows` rows of a grid from its first row on: their
    // heights, the frame, and the horizontal scroll bar when the columns are wider than the
    // grid.
    static double RowsHeight(const FlexGrid& grid, int rows);

    // A corrective-action cell's text as it is stored: blanks trimmed when asked, every
    // double quote turned into two apostrophes.
    static QString StoredText(const GridText& grid, int row, int col, bool trim);
    // Ends an edit in progress, keeping its text, by selecting another cell.
    static void EndEdit(FlexGrid& grid, int row, int col);
};

}  // namespace strativa
