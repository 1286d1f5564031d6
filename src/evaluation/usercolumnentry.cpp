/*
 * Turns the grid's key and edit events into the settings of UserColumns. The base class keeps the
 * edit gate and the Enter and Delete keys inside the in-cell editor. Apply writes each setting
 * into both the cell and the working values. Every handler runs under Trap. Each subclass adds its
 * own KeyDown and KeyPress handling and decides where MoveOn goes, which Enter in the editor
 * calls. SetHasRows(false) must be called while the grid shows a placeholder, so that keys and
 * edits do nothing.
 */
#include "evaluation/usercolumnentry.h"

#include "platform/dialogs.h"
#include "platform/flexgrid.h"
#include "platform/flexgrid_keys.h"
#include "platform/gridselection.h"
#include "runtime/errors.h"

namespace strativa {

using UserColumns::Role;
using UserColumns::Setting;

// --- Common -------------------------------------------------------------------------------------

UserColumnEntry::UserColumnEntry(FlexGrid& grid, const UserColumns::Layout& layout, WorkingValues values)
    : QObject(&grid), grid_(grid), layout_(layout), values_(std::move(values))
{
    // The grid passes keyCode by reference, so a handler that sets it to 0 swallows the key before
    // the grid acts on it.
    connect(&grid, &FlexGrid::KeyDownEdit, this,
            [this](int row, int col, int& keyCode, int) { Trap([&] { KeyDownEdit(row, col, keyCode); }); });
    // The grid opens the editor only if cancel is still false when the handler returns.
    connect(&grid, &FlexGrid::BeforeEdit, this,
            [this](int row, int col, bool& cancel) { Trap([&] { BeforeEdit(row, col, cancel); }); });
}

void UserColumnEntry::ShowRow(int row, const QString& correctiveActions)
{
    // A stored YES/NO value only shows; Current Risk is also set right.
    for (const Role role : {Role::ConfirmSampling, Role::ToTier3, Role::Monitor})
        if (ColumnOf(role) >= 0) grid_.SetTextMatrix(row, ColumnOf(role), UserColumns::YesNo(Value(row, role)).text);
    // Apply shows the text and writes the normalised value back, so a stored 7 shows blank and
    // becomes 0; with keepUnknownRisk only the text changes and the 7 stays.
    if (layout_.currentRisk >= 0) {
        const int stored = Value(row, Role::CurrentRisk);
        Setting shown = UserColumns::Risk(stored);
        if (layout_.keepUnknownRisk) {
            grid_.SetTextMatrix(row, layout_.currentRisk, shown.text);
        } else {
            Apply(row, Role::CurrentRisk, shown);
        }
    }
    if (layout_.correctiveActions >= 0) grid_.SetTextMatrix(row, layout_.correctiveActions, correctiveActions);
}

int UserColumnEntry::ColumnOf(Role role) const
{
    switch (role) {
        case Role::ConfirmSampling:
            return layout_.confirmSampling;
        case Role::CorrectiveActions:
            return layout_.correctiveActions;
        case Role::CurrentRisk:
            return layout_.currentRisk;
        case Role::ToTier3:
            return layout_.toTier3;
        case Role::Monitor:
            return layout_.monitor;
        case Role::None:
            break;
    }
    return -1;
}

void UserColumnEntry::Apply(int row, Role role, const Setting& setting)
{
    grid_.SetTextMatrix(row, ColumnOf(role), setting.text);
    // Corrective Actions has no working value: its text lives only in the cell.
    if (values_.set && role != Role::CorrectiveActions) values_.set(row, role, setting.value);
}

int UserColumnEntry::Value(int row, Role role) const
{
    // Without a getter every value reads 0, so Space from the value on a YES/NO cell always gives
    // YES, because 0 is not 1.
    return values_.get ? values_.get(row, role) : 0;
}

bool UserColumnEntry::OnDataRow() const
{
    // Row 0 is the heading row.
    return hasRows_ && grid_.Row() >= 1;
}

bool UserColumnEntry::TakesKeys(Role role) const
{
    // With confirmTakesKeys false, Space and the letters leave Confirm Sampling alone.
    return role != Role::None && (role != Role::ConfirmSampling || layout_.confirmTakesKeys);
}

bool UserColumnEntry::Space(int row, int col)
{
    const Role role = layout_.RoleOf(col);
    if (!TakesKeys(role)) return false;
    const UserColumns::Source source = role == Role::CurrentRisk ? layout_.riskFrom : layout_.yesNoFrom;
    const std::optional<Setting> next =
        UserColumns::SpaceSetting(role, source, grid_.TextMatrix(row, col), Value(row, role));
    // Nothing comes back for a Current Risk text that is not blank, N, L or H, and the cell is
    // then left as it is.
    if (!next) return false;
    Apply(row, role, *next);
    return true;
}

bool UserColumnEntry::Letter(int row, int col, int keyAscii)
{
    const Role role = layout_.RoleOf(col);
    if (!TakesKeys(role)) return false;
    const std::optional<Setting> next = UserColumns::LetterSetting(role, keyAscii);
    if (!next) return false;
    Apply(row, role, *next);
    return true;
}

void UserColumnEntry::KeyDownEdit(int row, int col, int& keyCode)
{
    if (!hasRows_) return;
    // Enter inside the editor is consumed, and MoveOn selects another cell, which ends the edit
    // and keeps the typed text.
    if (keyCode == GridKeys::Enter) {
        keyCode = 0;
        MoveOn(row, col);
    } else if (keyCode == GridKeys::Delete && row >= 1 && layout_.RoleOf(col) == Role::CorrectiveActions) {
        keyCode = 0;
        grid_.SetEditText(QString());
    }
}

void UserColumnEntry::BeforeEdit(int row, int col, bool& cancel)
{
    cancel = !UserColumns::MayEdit(layout_, row, col, hasRows_);
}

void UserColumnEntry::Trap(const std::function<void()>& handler)
{
    // RunReported returns false when the handler failed, and only then does the window's hook run,
    // if one is set.
    if (!RunReported(ErrorForm::TextCommaNumber, handler) && afterFailure_) afterFailure_();
}

// --- The in-cell editor -------------------------------------------------------------------------

InCellEditorEntry::InCellEditorEntry(FlexGrid& grid, const UserColumns::Layout& layout, WorkingValues values)
    : UserColumnEntry(grid, layout, std::move(values))
{
    connect(&grid, &FlexGrid::KeyDown, this, [this](int& keyCode, int) { Trap([&] { KeyDown(keyCode); }); });
    connect(&grid, &FlexGrid::KeyPress, this, [this](int& keyAscii) { Trap([&] { KeyPress(keyAscii); }); });
}

UserColumns::Cell InCellEditorEntry::NextCell(int row, int col) const
{
    // In a grid of 5 rows and 8 columns with user columns from 4, Enter on (4, 7) has no column to
    // its right, and row 4 is the last, so it goes to (1, 4).
    return UserColumns::NextCell(row, col, Grid().Rows(), Grid().Cols(), Layout().FirstUserColumn());
}

void InCellEditorEntry::KeyDown(int& keyCode)
{
    if (!HasRows()) return;
    FlexGrid& g = Grid();
    if (keyCode == GridKeys::Enter) {
        keyCode = 0;
        const UserColumns::Cell next = NextCell(g.Row(), g.Col());
        g.Select(next.row, next.col);
        return;
    }
    // Delete outside the editor resets Current Risk to blank with value 0 or empties the text; on
    // any other column it reaches the grid unchanged.
    if (keyCode != GridKeys::Delete || !OnDataRow()) return;
    const Role role = Layout().RoleOf(g.Col());
    if (role == Role::CurrentRisk) {
        keyCode = 0;
        Apply(g.Row(), role, UserColumns::Risk(0));
    } else if (role == Role::CorrectiveActions) {
        keyCode = 0;
        Apply(g.Row(), role, {});
    }
}

void InCellEditorEntry::KeyPress(int keyAscii)
{
    // The key is not consumed: a character the grid then tries to type into a cell meets
    // the edit gate.
    if (!OnDataRow()) return;
    if (keyAscii == GridKeys::Space) {
        Space(Grid().Row(), Grid().Col());
    } else {
        // The letter is passed on whether or not Letter changed the cell.
        Letter(Grid().Row(), Grid().Col(), keyAscii);
    }
}

void InCellEditorEntry::MoveOn(int row, int col)
{
    const UserColumns::Cell next = NextCell(row, col);
    Grid().Select(next.row, next.col);
}

// --- Moving right ------------------------------------------------------------------------------

MoveRightEntry::MoveRightEntry(FlexGrid& grid, const UserColumns::Layout& layout, WorkingValues values)
    : UserColumnEntry(grid, layout, std::move(values))
{
    connect(&grid, &FlexGrid::KeyDown, this, [this](int& keyCode, int) { Trap([&] { KeyDown(keyCode); }); });
    connect(&grid, &FlexGrid::KeyPress, this, [this](int& keyAscii) { Trap([&] { KeyPress(keyAscii); }); });
}

void MoveRightEntry::MoveOn(int row, int col)
{
    FlexGrid& g = Grid();
    // From the last column the selection is handed to NormalizeGridSelection instead of moving
    // right.
    g.Select(row, col);
    if (col == g.Cols() - 1) {
        NormalizeGridSelection(g);
    } else {
        g.Select(row, col + 1);
    }
}

void MoveRightEntry::KeyDown(int& keyCode)
{
    if (!OnDataRow()) return;
    FlexGrid& g = Grid();
    // Tab and Enter are rewritten to Right so that the grid's own Right handling moves the
    // selection, except from the last column, where the key is swallowed.
    if (keyCode == GridKeys::Tab || keyCode == GridKeys::Enter) keyCode = GridKeys::Right;
    if (keyCode == GridKeys::Right && g.Col() == g.Cols() - 1) {
        keyCode = 0;
        NormalizeGridSelection(g);
        return;
    }
    // Space toggles here on KeyDown, and keyCode is left as it is.
    if (keyCode == GridKeys::Space) {
        Space(g.Row(), g.Col());
        return;
    }
    if (keyCode != GridKeys::Delete) return;
    const Role role = Layout().RoleOf(g.Col());
    if (role == Role::CorrectiveActions) {
        Apply(g.Row(), role, {});
    } else if (role == Role::CurrentRisk) {
        Apply(g.Row(), role, UserColumns::Risk(0));
    }
}

void MoveRightEntry::KeyPress(int& keyAscii)
{
    if (!OnDataRow()) return;
    FlexGrid& g = Grid();
    const Role role = Layout().RoleOf(g.Col());
    // A character on the corrective-action cell opens the editor with it, a blank and a
    // double quote too; Esc and the control characters do nothing.
    if (role == Role::CorrectiveActions) return;
    // Elsewhere no key opens an editor.
    Letter(g.Row(), g.Col(), keyAscii);
    // Setting keyAscii to 0 consumes every character off the corrective-action column, even one
    // that Letter did not act on.
    keyAscii = 0;
}

}  // namespace strativa
