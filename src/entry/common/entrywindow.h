#pragma once
// The base of the data-entry windows (sample grids, receptor grids): the edit box beside its
// "F2" hint, the Insert Rows panel, the Edit menu's five commands (in the menu bar or popped
// up by the right button, with Ctrl+C, Ctrl+V and Ctrl+X) and the host of the grid-entry
// commands, all acting on the grid the window shows now. A member places its grids and
// gives the grid and entry that are current.

#include "entry/common/gridentry.h"
#include "platform/workingwindow.h"

#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

namespace strativa {

class BusyCursor;
class OneLineEdit;

class EntryWindow : public WorkingWindow, public GridEntryHost {
    Q_OBJECT
public:
    EntryWindow(const QString& name, const QString& caption);
    ~EntryWindow() override;

    // Controls, named as the system names them.
    OneLineEdit* txtEdit = nullptr;
    QGroupBox* InsertRowsFrame = nullptr;
    QLineEdit* txtInsertRows = nullptr;
    QRadioButton* Option1[2] = {nullptr, nullptr};
    QPushButton* cmdInsertRowsOK = nullptr;
    QPushButton* cmdInsertRowsCancel = nullptr;

    // Commands on the current grid.
    void mnuInsertRows_Click();
    void cmdInsertRowsOK_Click();
    void cmdInsertRowsCancel_Click();
    void mnuDeleteRows_Click() { CurrentEntry().DeleteRows(); }
    void mnuCopy_Click() { CurrentEntry().Copy(); }
    void mnuCut_Click() { CurrentEntry().Cut(); }
    void mnuPaste_Click() { CurrentEntry().Paste(); }
    void StartCellEdit() { CurrentEntry().ShowEditBox(); }
    // The box's keys go to the grid whose cell it was opened on, also when another grid is
    // shown by now.
    void txtEdit_KeyPress(int& keyAscii) { (editEntry_ ? *editEntry_ : CurrentEntry()).EditBoxKeyPress(keyAscii); }
    // Leaving the edit box by any way but Enter drops what was typed in it.
    void txtEdit_LostFocus();

    // GridEntryHost, for the current grid.
    void FocusGrid() override;
    void OpenEditBox(const QString& text) override;
    QString EditBoxText() const override;
    void SetFixColsCaption(const QString& /*caption*/) override {}
    void ResetPointer() override;
    void Bulk(const std::function<void()>& change) override;

protected:
    virtual FlexGrid& CurrentGrid() = 0;
    virtual GridEntry& CurrentEntry() = 0;
    // Whether the edit box keeps its text, enabled, when the focus leaves it: Enter in it
    // later still writes to the cell F2 was pressed on. Otherwise leaving drops the edit.
    virtual bool KeepsEditBoxOnLeave() const { return false; }

    // The hint label (named `hintName`) at its design place, as wide as its caption needs,
    // and the edit box right of it: at its design place unless the hint needs the room.
    void BuildEditStrip(const QString& hintName, const QString& hint, const QRectF& hintAt, const QRectF& editBoxAt);
    // The Insert Rows panel at its top left corner (twips); the count box takes only digits
    // and Backspace when digitsOnly, and Enter in it runs OK when enterRunsOK.
    void BuildInsertPanel(const QPointF& at, bool digitsOnly, bool enterRunsOK);
    // The five commands of the Edit menu: into `menu` (of the menu bar) when given, else into
    // an Edit menu the menu bar does not show; either way their shortcuts work and the right
    // button pops that menu up, with whatever else the window adds to it.
    void BuildEditCommands(QMenu* menu);
    // A grid of the window: its events go to its entry; the right button pops up the Edit
    // menu unless the window has no pop-up menu.
    void ConnectGrid(FlexGrid& grid, GridEntry& entry, bool popUpMenu = true);
    // Every column at least as wide as its widest heading line needs in the grid's font.
    static void FitHeadingWidths(FlexGrid& grid, const EntryLayout& layout);
    // The columns of free text (neither display-formatted nor number columns) as wide as the
    // longest of the first `rows` rows needs, up to three times their design width, and
    // further where the window has the room: as far as its inner width less the grid's left
    // edge, the margin on its right (twips) and the grid's other columns. A longer text shows
    // in the cell's tooltip. A row whose text has several lines is as high as they need.
    void FitTextColumns(FlexGrid& grid, const EntryLayout& layout, int rows, double rightMargin);
    // A grid as wide as its columns need, where the window has the room: never narrower than
    // it is, never past the window's inner width less the margin on its right (twips).
    void GrowGridToColumns(FlexGrid& grid, double rightMargin);
    // The hourglass on this window's own pointer, or on the screen's.
    void Busy(std::optional<BusyCursor>& busy, bool ownPointer);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PopUpEditMenu(FlexGrid& grid, float x, float y);

    QMenu* editMenu_ = nullptr;       // the Edit menu the right button pops up
    GridEntry* editEntry_ = nullptr;  // the entry whose cell the edit box edits
};

}  // namespace strativa
