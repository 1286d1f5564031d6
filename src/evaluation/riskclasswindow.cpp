/*
 * Implements what the risk classification windows share. Opening and OK/Back each run inside an
 * error trap that reports the error's text and number. The helpers here create the user-column
 * entry over a member's grid. Static helpers build three-line headings joined by CR LF in row 0,
 * size rows, columns and legends in twips, and read cells back in the form they are stored.
 */
#include "evaluation/riskclasswindow.h"

#include "entry/common/gridtools.h"
#include "model/constants.h"
#include "platform/dialogs.h"
#include "platform/flexgrid_view.h"
#include "platform/gridfit.h"
#include "platform/twips.h"
#include "platform/windowlayout.h"
#include "runtime/errors.h"
#include "runtime/text.h"

#include <QStyle>

#include <algorithm>
#include <cmath>

namespace strativa {

RiskClassWindow::RiskClassWindow(const QString& name, const QString& caption, const QString& okBackName)
    : EvaluationWindow(name, caption, okBackName)
{
}

void RiskClassWindow::StartUp()
{
    Guarded(ErrorForm::TextCommaNumber, [this] {
        // Open fills the window before it is shown, and the main window is hidden only once this
        // window is up.
        Open();
        show();
        HideMainWindow();
    });
}

void RiskClassWindow::mnuOKBack_Click()
{
    // StoreUserColumns runs first, so a failure while storing throws before ShutDown is reached.
    const auto okBack = [this] {
        StoreUserColumns();
        ShutDown();
    };
    // The member's answer picks the trap: Guarded also ends the window after a failure, while
    // RunReported only shows the message.
    if (ClosesAfterFailedOKBack())
        Guarded(ErrorForm::TextCommaNumber, okBack);
    else
        RunReported(ErrorForm::TextCommaNumber, okBack);
}

InCellEditorEntry* RiskClassWindow::AddEditorColumns(FlexGrid& grid, const UserColumns::Layout& layout,
                                                     WorkingValues values)
{
    return new InCellEditorEntry(grid, layout, std::move(values));
}

MoveRightEntry* RiskClassWindow::AddMoveRightColumns(FlexGrid& grid, const UserColumns::Layout& layout,
                                                     WorkingValues values)
{
    return new MoveRightEntry(grid, layout, std::move(values));
}

namespace {

int AtLeastThreeLines(const QWidget* window, double height)
{
    const double room = WindowMetrics::HeadingRoom(window, 3);
    return static_cast<int>(std::max(std::nearbyint(height), std::ceil(room)));
}

}  // namespace

int RiskClassWindow::HeadingHeight(double factor) const
{
    // The measured text is three lines of "B", so the default factor 1.2 turns a measured 600 into
    // 720, unless the three-line room is larger.
    return AtLeastThreeLines(this, factor * WindowMetrics::TextHeight(this, QStringLiteral("B\r\nB\r\nB")));
}

int RiskClassWindow::LineHeadingHeight(double factor) const
{
    // Only one line is measured, so callers pass a larger factor to span three lines (the vapour
    // window passes 3.2).
    return AtLeastThreeLines(this, factor * WindowMetrics::TextHeight(this, QStringLiteral("B")));
}

void RiskClassWindow::FitColumnsToTexts(FlexGrid& grid)
{
    for (int c = 0; c < grid.Cols(); ++c)
        FitColumnToTexts(grid, c);
    grid.SetTopRow(grid.FixedRows());
    grid.SetLeftCol(grid.FixedCols());
}

void RiskClassWindow::FitColumnToTexts(FlexGrid& grid, int col)
{
    // Rows 0 to the last are measured, so the heading lines count as well as the data.
    GridFit::FitColumnToTexts(grid, col, 0, grid.Rows() - 1);
}

void RiskClassWindow::FitRowToTexts(FlexGrid& grid, int row)
{
    GridFit::FitRowToTexts(grid, row);
}

void RiskClassWindow::SetHeading(GridText& grid, int col, const std::array<QString, 3>& lines)
{
    // Blank lines keep their place, so the headings of different columns line up line by line.
    grid.SetTextMatrix(0, col, lines[0] + QStringLiteral("\r\n") + lines[1] + QStringLiteral("\r\n") + lines[2]);
}

void RiskClassWindow::SetUserHeadings(GridText& grid, const UserColumns::Layout& layout)
{
    // A column whose role is None keeps whatever heading it already has.
    for (int c = 0; c < grid.Cols(); ++c) {
        const UserColumns::Role role = layout.RoleOf(c);
        if (role != UserColumns::Role::None) SetHeading(grid, c, UserColumns::HeadingLines(role));
    }
}

void RiskClassWindow::SetChemColumns(GridText& grid, int firstCol, int width)
{
    // Chemical c goes to column firstCol + c - 1, so with firstCol 2 chemical 1 lands in column 2
    // and chemical 6 in column 7; the last chemical gets no column.
    for (int c = 1; c <= NumChemicals - 1; ++c) {
        SetHeading(grid, firstCol + c - 1, {QStringLiteral(" "), QStringLiteral(" "), Consts().ChemShortNames[c]});
        grid.SetColWidth(firstCol + c - 1, width);
    }
}

void RiskClassWindow::LayOutReceptorGrid(FlexGrid& grid, int cols, int rows, int firstChem,
                                         const UserColumns::Layout& layout) const
{
    grid.SetCols(cols);
    grid.SetFixedCols(2);
    grid.SetRows(rows);
    CenterColumns(grid);
    for (int c = 0; c < cols; ++c)
        grid.SetColWidth(c, 1200);
    grid.SetRowHeight(0, HeadingHeight());
    SetHeading(grid, 0, {QStringLiteral(" "), QStringLiteral("Receptor"), QStringLiteral("Type")});
    SetHeading(grid, 1, {QStringLiteral(" "), QStringLiteral("Receptor"), QStringLiteral("Label")});
    SetChemColumns(grid, firstChem, 1000);
    // This runs after SetChemColumns, so a column that the layout gives a role gets the user
    // heading instead of a chemical heading.
    SetUserHeadings(grid, layout);
    for (int c = layout.FirstUserColumn(); c < cols; ++c)
        grid.SetColWidth(c, 1000);
}

void RiskClassWindow::CenterColumns(GridText& grid)
{
    for (int c = 0; c < grid.Cols(); ++c) {
        grid.SetColAlignment(c, GridAlign::Center);
        grid.SetFixedAlignment(c, GridAlign::Center);
    }
}

void RiskClassWindow::LoadLegend(FlexGrid& grid, const VbArray<QString>& texts, int rows, double margin)
{
    grid.SetDisplayOnly(true);  // a legend is read, never selected
    grid.SetCols(1);
    grid.SetFixedRows(0);
    grid.SetFixedCols(0);
    // The width is truncated to an int: a 5055-twip grid with a margin of 200 gives a column of
    // 4855.
    grid.SetColWidth(0, static_cast<int>(WindowMetrics::Width(&grid) - margin));
    grid.SetRows(rows);
    // The texts are 1-based and both the upper bound and rows limit the copy, so surplus texts are
    // dropped and surplus rows stay empty.
    for (int k = 1; k <= texts.UBound() && k <= rows; ++k)
        grid.SetTextMatrix(k - 1, 0, texts[k]);
    grid.Select(0, 0);
    grid.SetTopRow(0);
}

void RiskClassWindow::LoadCorrectiveActionLegends(FlexGrid& grid, double margin)
{
    const VbArray<QString>& texts = Consts().CorrectiveActionTexts;
    // The row count is the array's upper bound, so every text gets a row.
    LoadLegend(grid, texts, texts.UBound(), margin);
}

double RiskClassWindow::RowsHeight(const FlexGrid& grid, int rows)
{
    const GridView* view = grid.MainView();
    // Works in pixels: the frame on both sides, then each counted row, converted back to twips at
    // the end. For example, a frame of 1 and rows of 20 and 18 pixels give 40.
    int pixels = 2 * view->frameWidth();
    // Rows beyond the grid's row count are not counted.
    for (int r = 0; r < rows && r < grid.Rows(); ++r)
        pixels += TwipsToPixelsY(grid.RowHeight(r));
    int columns = 0;
    for (int c = 0; c < grid.Cols(); ++c)
        columns += TwipsToPixelsX(grid.ColWidth(c));
    // The column total is compared with the width inside the frame. If it is larger, a horizontal
    // scroll bar takes room and its extent is added.
    if (columns > grid.width() - 2 * view->frameWidth())
        pixels += view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
    return PixelsToTwipsY(pixels);
}

QString RiskClassWindow::StoredText(const GridText& grid, int row, int col, bool trim)
{
    const QString& text = grid.TextMatrix(row, col);
    // The quote replacement applies whether or not the text is trimmed.
    return GridTools::ReplaceDoubleQuotes(trim ? Trim(text) : text);
}

void RiskClassWindow::EndEdit(FlexGrid& grid, int row, int col)
{
    grid.Select(row, col);
    grid.FinishEditing();
}

}  // namespace strativa
