#pragma once
// Typing and the editing commands of a data-entry grid that has no in-cell editor: the
// grid's key events, the edit box (F2), Delete, the move to the next cell, Fix Cols, Insert
// Rows, Delete Rows, Copy, Cut and Paste. The grid's layout comes as data (EntryLayout); a
// window gives what it shows (GridEntryHost) and, where it has one, its defaults rule. Each
// handler traps run-time errors: the window's pointer is reset and one message shows the
// error number, a blank and the error text, after the window's message prefix.

#include "entry/common/entrylayout.h"
#include "entry/common/pendingtext.h"
#include "runtime/errors.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace strativa {

// What the commands need of their window.
class GridEntryHost {
public:
    virtual ~GridEntryHost() = default;
    virtual void FocusGrid() = 0;
    // The edit box enabled with the text and given the focus.
    virtual void OpenEditBox(const QString& text) = 0;
    virtual QString EditBoxText() const = 0;
    virtual void SetFixColsCaption(const QString& caption) = 0;
    // The pointer back to the default after a failure.
    virtual void ResetPointer() = 0;
    // Runs a change of many cells or rows; a window that shows the grid lets its views
    // follow once, at the end.
    virtual void Bulk(const std::function<void()>& change) { change(); }
};

class GridEntry {
public:
    // prefix goes before every message of the commands (empty for most windows); a failure
    // shows the error's number and text in the window's form.
    GridEntry(GridText& grid, const EntryLayout& layout, GridEntryHost& host, QString prefix = QString(),
              ErrorForm form = ErrorForm::NumberBlankText);

    GridText& Grid() const { return grid_; }
    const EntryLayout& Layout() const { return layout_; }
    GridEntryHost& Host() const { return host_; }

    // Y typed into the use-defaults cell of a row (the cell already cleared of anything that
    // begins with neither N nor Y): the window's defaults rule.
    void SetDefaultsRule(std::function<void(int row)> rule) { defaultsRule_ = std::move(rule); }

    // Asks before rows that hold data go: confirmed 1 to delete, 0 to keep (rows whose data
    // cells are all blank go without a question). A window may run it under its own name.
    void ConfirmDelete(int firstRow, int lastRow, std::int16_t& confirmed);
    void SetDeleteConfirmation(std::function<void(int firstRow, int lastRow, std::int16_t& confirmed)> confirm)
    {
        confirmDelete_ = std::move(confirm);
    }

    // The frozen-columns flag: 1 while the first three columns are frozen.
    std::int16_t FixColsOn() const { return fixColsOn_; }

    // Grid events.
    void KeyDown(int& keyCode, int shift);
    void KeyPress(int& keyAscii);
    void RowColChange() { pending_.Clear(); }
    void GotFocus() { pending_.Clear(); }
    const QString& PendingText() const { return pending_.Text(); }

    // The edit box: opened on the current cell by F2; Enter writes its text into that cell as
    // typed, Esc leaves the cell alone; either way the cell is selected and the grid focused.
    void ShowEditBox();
    void EditBoxKeyPress(int& keyAscii);
    int EditRow() const { return editRow_; }
    int EditCol() const { return editCol_; }

    // Commands.
    void FixCols();
    // Frozen columns released by a rebuild of the grid: the flag and the caption follow.
    void ReleasedByRebuild();
    // Inserts the number of rows the text begins with (rounded half to even) before or after
    // the selection's first row: Nothing for a count below 1, Failed after the message of a
    // failure (a count beyond 16 bits, a grid past its bound), nothing inserted then.
    enum class InsertResult { Inserted, Nothing, Failed };
    InsertResult InsertRows(const QString& countText, bool after);
    void DeleteRows();
    void Copy();
    void Cut();
    void Paste();

    // Gives the grid the focus; what is typed next starts a new text.
    void FocusGrid();

    // A message of the window: the prefix, then the text.
    void Say(const QString& text) const;
    // Runs a handler under the trap; false after a failure.
    bool Trap(const std::function<void()>& handler) const { return Trap(form_, handler); }
    bool Trap(ErrorForm form, const std::function<void()>& handler) const;

    // The form of Paste's failure message where a window's differs from its other commands'.
    void SetPasteErrorForm(ErrorForm form) { pasteForm_ = form; }

private:
    void DeleteKey();
    void UseDefaultsKey(int keyAscii);

    GridText& grid_;
    const EntryLayout& layout_;
    GridEntryHost& host_;
    QString prefix_;
    ErrorForm form_;
    ErrorForm pasteForm_;
    std::function<void(int row)> defaultsRule_;
    std::function<void(int firstRow, int lastRow, std::int16_t& confirmed)> confirmDelete_;
    strativa::PendingText pending_;
    std::int16_t fixColsOn_ = 0;
    int editRow_ = 0, editCol_ = 0;
};

}  // namespace strativa
