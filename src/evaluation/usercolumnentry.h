#pragma once
// The user columns of one result grid at work: the grid's key events become the settings
// of UserColumns, written into the cell and into the working value behind it. The
// corrective-action text is free text, typed in the grid's in-cell editor: a character
// typed on the cell opens it with that character, F2 or a double click with the cell's
// text. The edit gate lets it open on that cell alone; inside it Enter moves on, keeping
// the text, and Delete empties it. Two sets of keys outside the editor plug in:
//  - InCellEditorEntry: Enter walks the cells (from the last column to Confirm Sampling of
//    the next row), the single keys on KeyPress, Delete empties Current Risk or the text.
//  - MoveRightEntry: Tab and Enter act as Right and the last column moves on to the next
//    row; Space toggles on KeyDown, the letters on KeyPress; Delete as above.
// Every handler traps run-time errors: one message (the error text, ", " and the number),
// then the failure hook of the window.

#include "evaluation/usercolumns.h"
#include "runtime/vbarray.h"

#include <QObject>
#include <QString>
#include <functional>

namespace strativa {

class FlexGrid;

// The working values behind the YES/NO and Current Risk cells, by grid row; left empty
// where the cells' texts are all there is.
struct WorkingValues {
    std::function<int(int row, UserColumns::Role role)> get;
    std::function<void(int row, UserColumns::Role role, int value)> set;
};

// Working values in three arrays indexed by grid row.
template <class T>
WorkingValues ArrayValues(VbArray<T>& confirmSampling, VbArray<T>& currentRisk, VbArray<T>& toTier3)
{
    auto pick = [&confirmSampling, &currentRisk, &toTier3](UserColumns::Role role) -> VbArray<T>* {
        switch (role) {
            case UserColumns::Role::ConfirmSampling:
                return &confirmSampling;
            case UserColumns::Role::CurrentRisk:
                return &currentRisk;
            case UserColumns::Role::ToTier3:
                return &toTier3;
            default:
                return nullptr;
        }
    };
    return {[pick](int row, UserColumns::Role role) { return pick(role) ? static_cast<int>((*pick(role))[row]) : 0; },
            [pick](int row, UserColumns::Role role, int value) {
                if (VbArray<T>* values = pick(role)) (*values)[row] = static_cast<T>(value);
            }};
}

// Working values in the fields ConfirmSampling, CurrentRisk and ToTier3 of the record
// that recordAt(row) gives.
template <class RecordAt>
WorkingValues RecordValues(RecordAt recordAt)
{
    return {[recordAt](int row, UserColumns::Role role) -> int {
                const auto& r = recordAt(row);
                if (role == UserColumns::Role::ConfirmSampling) return r.ConfirmSampling;
                if (role == UserColumns::Role::CurrentRisk) return r.CurrentRisk;
                if (role == UserColumns::Role::ToTier3) return r.ToTier3;
                return 0;
            },
            [recordAt](int row, UserColumns::Role role, int value) {
                auto& r = recordAt(row);
                if (role == UserColumns::Role::ConfirmSampling) r.ConfirmSampling = value;
                if (role == UserColumns::Role::CurrentRisk) r.CurrentRisk = value;
                if (role == UserColumns::Role::ToTier3) r.ToTier3 = value;
            }};
}

class UserColumnEntry : public QObject {
    Q_OBJECT
public:
    UserColumnEntry(FlexGrid& grid, const UserColumns::Layout& layout, WorkingValues values);

    FlexGrid& Grid() const { return grid_; }
    const UserColumns::Layout& Layout() const { return layout_; }

    // False while the grid shows a placeholder row instead of results: keys and edits are
    // then ignored.
    void SetHasRows(bool hasRows) { hasRows_ = hasRows; }
    bool HasRows() const { return hasRows_; }
    // Runs after a handler failed and its message was shown.
    void SetAfterFailure(std::function<void()> afterFailure) { afterFailure_ = std::move(afterFailure); }

    // Shows a row's working values and its corrective-action text. A YES/NO value other
    // than 1 shows "NO" and stays as stored; a Current Risk outside 0..3 shows blank and is
    // reset to 0 unless the layout keeps it.
    void ShowRow(int row, const QString& correctiveActions);

    // The grid column of a role; -1 when the grid has none.
    int ColumnOf(UserColumns::Role role) const;
    // The cell of a role takes the setting's text and, where there are working values,
    // its value.
    void Apply(int row, UserColumns::Role role, const UserColumns::Setting& setting);
    // Space and the letter keys on a cell; true when the cell changed.
    bool Space(int row, int col);
    bool Letter(int row, int col, int keyAscii);

protected:
    // Enter in the editor on (row, col): the grid selects the next cell, which ends the
    // edit keeping its text.
    virtual void MoveOn(int row, int col) = 0;

    bool OnDataRow() const;
    bool TakesKeys(UserColumns::Role role) const;
    int Value(int row, UserColumns::Role role) const;
    // Runs a handler under the error trap.
    void Trap(const std::function<void()>& handler);

private:
    void KeyDownEdit(int row, int col, int& keyCode);
    void BeforeEdit(int row, int col, bool& cancel);

    FlexGrid& grid_;
    UserColumns::Layout layout_;
    WorkingValues values_;
    bool hasRows_ = true;
    std::function<void()> afterFailure_;
};

class InCellEditorEntry : public UserColumnEntry {
    Q_OBJECT
public:
    InCellEditorEntry(FlexGrid& grid, const UserColumns::Layout& layout, WorkingValues values);

    // The cell Enter moves to from (row, col).
    UserColumns::Cell NextCell(int row, int col) const;

protected:
    void MoveOn(int row, int col) override;

private:
    void KeyDown(int& keyCode);
    void KeyPress(int keyAscii);
};

class MoveRightEntry : public UserColumnEntry {
    Q_OBJECT
public:
    MoveRightEntry(FlexGrid& grid, const UserColumns::Layout& layout, WorkingValues values);

protected:
    // As Right: one column to the right, from the last column to the next row.
    void MoveOn(int row, int col) override;

private:
    void KeyDown(int& keyCode);
    void KeyPress(int& keyAscii);
};

}  // namespace strativa
