/*
 * GridEntry turns a data-entry grid's key events and editing commands into changes of its
 * GridText, reaching the window only through GridEntryHost. Every public handler runs its body
 * under Trap, so a run-time error resets the pointer and shows one message instead of leaving the
 * handler. Typed characters build up in pending_, which is cleared on Delete, a cell change,
 * focus, or when the grid takes the focus back. fixColsOn_ is shared by KeyDown, FixCols,
 * InsertRows and DeleteRows, and FixCols flips it. ShowEditBox records the cell that
 * EditBoxKeyPress later writes back to.
 */
#include "entry/common/gridentry.h"

#include "entry/common/gridtools.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/keycodes.h"
#include "runtime/numparse.h"
#include "runtime/rounding.h"
#include "runtime/text.h"

#include <algorithm>
#include <cmath>

namespace strativa {

namespace {

QChar FirstUpper(const QString& text)
{
    // An empty text gives a null QChar, which UseDefaultsKey treats like any letter other than N
    // or Y.
    return text.isEmpty() ? QChar() : text[0].toUpper();
}

}  // namespace

GridEntry::GridEntry(GridText& grid, const EntryLayout& layout, GridEntryHost& host, QString prefix, ErrorForm form)
    : grid_(grid), layout_(layout), host_(host), prefix_(std::move(prefix)), form_(form), pasteForm_(form)
{
}

void GridEntry::Say(const QString& text) const
{
    MsgBox(prefix_ + text);
}

// Only std::exception is caught; true means the handler ran to its end.
bool GridEntry::Trap(ErrorForm form, const std::function<void()>& handler) const
{
    try {
        handler();
        return true;
    } catch (const std::exception& e) {
        host_.ResetPointer();
        ReportError(e, form, prefix_);
        return false;
    }
}

void GridEntry::KeyDown(int& keyCode, int /*shift*/)
{
    Trap([&] {
        if (keyCode == GridKeys::Delete) {
            DeleteKey();
            // Setting the key code to 0 keeps the grid from acting on the key itself.
            keyCode = 0;
            return;
        }
        if (keyCode == GridKeys::F2) {
            ShowEditBox();
            keyCode = 0;
            return;
        }
        // Enter wraps with colsFixed 0, so from the last column it lands on column 1 of the next
        // row even while columns are frozen.
        if (layout_.advance == EntryAdvance::EnterWraps) {
            // Enter goes on, also to the next row; Tab moves right within the row, as Right
            // does, and stays in the grid.
            if (keyCode == GridKeys::Enter) {
                keyCode = 0;
                GridTools::AdvanceGridCell(grid_, 0);
            } else if (keyCode == GridKeys::Tab) {
                keyCode = GridKeys::Right;
            }
            return;
        }
        if (keyCode == GridKeys::Tab || keyCode == GridKeys::Enter) keyCode = GridKeys::Right;
        // Only at the last column is the move taken over: the next row's first data column, which
        // is column 3 while frozen.
        if (keyCode == GridKeys::Right && grid_.Col() == grid_.Cols() - 1) {
            keyCode = 0;
            GridTools::AdvanceGridCell(grid_, fixColsOn_);
        }
    });
}

void GridEntry::DeleteKey()
{
    grid_.SetClip(QString());
    grid_.CollapseSelection();
    grid_.SetText(QString());
    pending_.Clear();
}

void GridEntry::KeyPress(int& keyAscii)
{
    Trap([&] {
        const int col = grid_.Col();
        if (keyAscii == '"' && RefusesQuote(layout_, col)) {
            keyAscii = 0;
            return;
        }
        // Tab and Enter were already handled in KeyDown, so their characters are swallowed here.
        if (keyAscii == GridKeys::Tab || keyAscii == GridKeys::Enter) {
            keyAscii = 0;
            return;
        }
        // In the Count column or the heading row the key is left to the grid; keyAscii is not
        // cleared.
        if (col == 0 || grid_.Row() == 0) return;
        const int key = keyAscii;
        // From here on the grid never sees the key; a cell changes only through pending_.
        keyAscii = 0;
        if (key == GridKeys::Escape) return;
        if (layout_.useDefaultsField >= 0 && col == layout_.Column(layout_.useDefaultsField)) {
            UseDefaultsKey(key);
            return;
        }
        // Backspace with nothing pending leaves the cell's text as it is.
        if (key == GridKeys::Backspace && pending_.Text().isEmpty()) return;
        if (key != GridKeys::Backspace && layout_.NumberColumn(col) &&
            !TakesNumberKey(pending_.Text(), QChar(static_cast<char16_t>(key))))
            return;
        // An empty result from pending_ leaves the cell unchanged.
        if (const std::optional<QString> text = pending_.Key(grid_.Row(), col, key, layout_.Formatted(col)))
            grid_.SetText(*text);
    });
}

void GridEntry::UseDefaultsKey(int keyAscii)
{
    // Control characters below Space do nothing here.
    if (keyAscii < GridKeys::Space) return;
    const QChar present = FirstUpper(grid_.Text());
    // For example, "x" with Y typed is cleared before the rule runs, while "Yes" stays unless N is
    // typed.
    if (present != QLatin1Char('N') && present != QLatin1Char('Y')) grid_.SetText(QString());
    const QChar typed = QChar(static_cast<char16_t>(keyAscii)).toUpper();
    if (typed == QLatin1Char('N')) {
        grid_.SetText(QStringLiteral("N"));
    } else if (typed == QLatin1Char('Y') && defaultsRule_) {
        defaultsRule_(grid_.Row());
    }
}

void GridEntry::FocusGrid()
{
    // The grid takes the focus back from a button, a menu or a box: typing starts afresh.
    pending_.Clear();
    host_.FocusGrid();
}

void GridEntry::ShowEditBox()
{
    editCol_ = grid_.Col();
    editRow_ = grid_.Row();
    host_.OpenEditBox(grid_.Text());
}

void GridEntry::EditBoxKeyPress(int& keyAscii)
{
    Trap([&] {
        if (keyAscii == GridKeys::Enter || keyAscii == GridKeys::Escape) {
            const bool keep = keyAscii == GridKeys::Enter;
            keyAscii = 0;
            // The recorded cell is selected again, because the current cell may have moved while
            // the box had the focus.
            grid_.Select(editRow_, editCol_);
            if (keep) grid_.SetText(host_.EditBoxText());
            FocusGrid();
            return;
        }
        if (layout_.NumberColumn(editCol_)) {
            // Digits, Backspace, and one point and one minus in the whole text of the box.
            if (keyAscii != GridKeys::Backspace &&
                !TakesNumberKey(host_.EditBoxText(), QChar(static_cast<char16_t>(keyAscii))))
                keyAscii = 0;
            return;
        }
        if (keyAscii == '"' && !layout_.editBoxTakesQuotes && RefusesQuote(layout_, editCol_)) keyAscii = 0;
    });
}

void GridEntry::FixCols()
{
    Trap([&] {
        // The top row is saved because changing the fixed columns and the column can scroll the
        // grid.
        const int top = grid_.TopRow();
        if (fixColsOn_ != 0) {
            grid_.SetFixedCols(1);
            host_.SetFixColsCaption(QStringLiteral("Fix Cols"));
            fixColsOn_ = 0;
        } else {
            grid_.SetFixedCols(3);
            host_.SetFixColsCaption(QStringLiteral("Unfix Cols"));
            fixColsOn_ = 1;
        }
        // Column 3 is selected whether the columns were just frozen or released.
        grid_.SetCol(3);
        grid_.CollapseSelection();
        grid_.SetTopRow(top);
        FocusGrid();
    });
}

void GridEntry::ReleasedByRebuild()
{
    if (fixColsOn_ == 0) return;
    fixColsOn_ = 0;
    host_.SetFixColsCaption(QStringLiteral("Fix Cols"));
}

GridEntry::InsertResult GridEntry::InsertRows(const QString& countText, bool after)
{
    InsertResult result = InsertResult::Failed;
    Trap([&] {
        // Row 0 is the heading, so it is left out of the count.
        const int dataRows = grid_.Rows() - 1;
        double count = 0;
        try {
            // An overflow from Val becomes the rows-overflow message; any other error goes on to
            // the outer Trap.
            count = Val(Trim(countText));
        } catch (const RuntimeError& e) {
            if (e.number() != err::Overflow) throw;
            RaiseRowsOverflow(QStringLiteral("cannot insert that many rows"), dataRows);
        }
        // A count beyond 16 bits fails as its conversion would, and so does one the grid has
        // no room for, before anything moves; the message says the count and the bound.
        const double rows = std::nearbyint(count);
        // With 100 data rows, a count of 2.6 rounds to 3 and fails if 3 exceeds kMaxEntryDataRows
        // minus 100. Counts below 1 skip this check.
        if (rows >= 1 && rows > kMaxEntryDataRows - dataRows)
            RaiseRowsOverflow(QStringLiteral("cannot insert %1 row%2").arg(RowCountText(count), rows == 1 ? "" : "s"),
                              dataRows);
        // For example, "0.4" converts to 0 and gives Nothing, with no change.
        const std::int16_t n = CInt(count);
        if (n < 1) {
            result = InsertResult::Nothing;
            return;
        }
        // The selection's first row counts as the current row; the heading never moves.
        const int r = std::max(grid_.SelStartRow(), 1) + (after ? 1 : 0);
        host_.Bulk([&] {
            grid_.InsertRows(std::min(r, grid_.Rows()), n);
            GridTools::RenumberRows(grid_);
            grid_.SetRow(r);
        });
        result = InsertResult::Inserted;
        // FixCols flips the flag, so frozen columns are released after an insert.
        if (fixColsOn_ == 1) FixCols();
        grid_.Select(r, 1);
        FocusGrid();
    });
    return result;
}

void GridEntry::DeleteRows()
{
    Trap([&] {
        const GridRange block = grid_.Selection().Normalized();
        int first = std::max(block.row1, 1);
        const int last = std::max(block.row2, first);
        // A failed confirmation keeps the rows.
        std::int16_t answer = 0;
        // The inner Trap reports a failing confirmation and leaves answer at 0, so the rows stay.
        Trap([&] {
            if (confirmDelete_)
                confirmDelete_(first, last, answer);
            else
                ConfirmDelete(first, last, answer);
        });
        const bool confirmed = answer == 1;
        if (confirmed && fixColsOn_ == 1) FixCols();
        host_.Bulk([&] {
            if (confirmed) grid_.RemoveRows(first, last - first + 1);
            // Topping up and renumbering run even when the deletion was declined.
            GridTools::KeepMinimumRows(grid_, layout_.minRows);
            GridTools::RenumberRows(grid_);
        });
        // The selection row is clamped to the last row that remains.
        first = std::min(first, grid_.Rows() - 1);
        // With the columns still frozen the first column the keys reach is column 3.
        grid_.Select(first, fixColsOn_ == 1 ? 3 : 1);
        FocusGrid();
    });
}

void GridEntry::ConfirmDelete(int firstRow, int lastRow, std::int16_t& confirmed)
{
    // Rows with no data give 1 without asking.
    confirmed = !GridTools::RowsHoldData(grid_, firstRow, lastRow) ||
                        MsgBox(prefix_ + QString::fromLatin1(GridTools::kDeleteRowsQuestion), MsgButtons::YesNo) ==
                            MsgResult::Yes
                    ? 1
                    : 0;
}

void GridEntry::Copy()
{
    Trap([&] { SystemClipboard().SetText(GridTools::CopyText(grid_)); });
}

void GridEntry::Cut()
{
    Trap([&] {
        SystemClipboard().SetText(GridTools::CopyText(grid_));
        // SetClip with an empty text blanks every cell of the selected block.
        host_.Bulk([&] { grid_.SetClip(QString()); });
    });
}

void GridEntry::Paste()
{
    // Paste reports its failures in pasteForm_, which can differ from the other commands' form.
    Trap(pasteForm_, [&] {
        const QString text = SystemClipboard().GetText();
        GridTools::PasteResult result = GridTools::PasteResult::Nothing;
        host_.Bulk([&] { result = GridTools::PasteBlock(grid_, text); });
        if (result == GridTools::PasteResult::Nothing) return;
        // Only Incompatible and PastLastColumn reach this message; a rows overflow throws to the
        // trap instead.
        if (result != GridTools::PasteResult::Pasted) Say(GridTools::PasteMessage(result));
        FocusGrid();
    });
}

}  // namespace strativa
