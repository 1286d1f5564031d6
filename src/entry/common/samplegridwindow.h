#pragma once
// The window of a data-entry grid of samples: the grid with its Count column and three-line
// headings, the edit box (F2) beside its hint, the Fix Cols and Sort buttons, the Insert
// Rows panel, the Edit menu (in the menu bar or popped up by the right button), and the
// window's ways out: OK/Back checks every row, asks about duplicates, stores, has the
// derived data recomputed and closes; Cancel drops the grid; Sort checks, stores,
// recomputes and shows the rows by location and date. A member gives its design, its
// columns and the hooks below; everything else is done here once.

#include "entry/common/entrylayout.h"
#include "entry/common/entrywindow.h"
#include "entry/common/gridentry.h"
#include "entry/common/rowcheck.h"

#include <QRectF>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;

namespace strativa {

struct SampleGridDesign {
    QString name;              // the window's objectName
    QString caption;           // set by StartUp, quoted by Cancel
    QString editHint;          // the label left of the edit box
    QRectF hintAt, editBoxAt;  // twips: left, top, width, height
    QRectF fixColsAt, sortAt;
    QString instruction;  // a label over the grid; empty for none
    QRectF instructionAt;
    QPointF insertPanelAt;               // the Insert Rows panel's top left corner, twips
    bool editMenuInBar = false;          // "Edit" in the menu bar (with Cancel and OK/Back) or popped up only
    bool cancelClosesOnFailure = false;  // a failed Cancel shows the main window and unloads this one
    bool hasWaysOut = true;              // Cancel and OK/Back; without them another window closes this one
    bool ownPointer = false;             // the hourglass on this window's own pointer, not the screen's
    QString cancelQuestion;              // empty: "Ignore changes and exit <caption> form?", Yes the default
    bool cancelDefaultsToNo = false;
    QString messagePrefix;         // before every message of the grid commands
    double gridRightMargin = 100;  // twips the grid keeps from the window's right edge when it grows
};

class SampleGridWindow : public EntryWindow {
    Q_OBJECT
public:
    SampleGridWindow(const SampleGridDesign& design, const EntryLayout& layout);
    ~SampleGridWindow() override;

    // Opens the window on the stored samples; false when it failed to (its message shown and
    // the window unloaded).
    bool StartUp(std::int16_t& mode);
    void ShutDown() override;

    const QString& WindowCaption() const { return design_.caption; }
    GridEntry& Entry() { return entry_; }

    // Controls, named as the system names them.
    FlexGrid* Grid1 = nullptr;
    QLabel* Label2 = nullptr;  // the instruction, where the design has one
    QPushButton* CmdFixedRows = nullptr;
    QPushButton* cmdSort = nullptr;

    // Events of the grid and the edit box.
    void Grid1_KeyDown(int& keyCode, int shift) { entry_.KeyDown(keyCode, shift); }
    void Grid1_KeyPress(int& keyAscii) { entry_.KeyPress(keyAscii); }
    void Grid1_RowColChange() { entry_.RowColChange(); }
    void Grid1_GotFocus() { entry_.GotFocus(); }
    void ShowEditBox() { entry_.ShowEditBox(); }

    // Commands.
    void CmdFixedRows_Click() { entry_.FixCols(); }
    void cmdSort_Click();
    void mnuCancel_Click();
    void mnuOKBack_Click();

    void SetFixColsCaption(const QString& caption) override;

protected:
    FlexGrid& CurrentGrid() override { return *Grid1; }
    GridEntry& CurrentEntry() override { return entry_; }

    // What a member gives.
    virtual int StoredCount() const = 0;
    // The texts of the i-th stored sample (1 on), in list order or in the sorted order, by
    // logical field.
    virtual std::vector<QString> StoredTexts(int i, bool sorted) const = 0;
    // Checks every row into the working list; on a fault its cell is selected and its
    // message shown. True when every row passed.
    virtual bool CheckRows() = 0;
    // The first duplicate pair of the working list as a message; empty when there is none.
    virtual QString DuplicateMessage() const = 0;
    // The question asked about a duplicate pair, after its message and a line break.
    virtual QString DuplicateQuestion() const = 0;
    // The working list replaces the stored list.
    virtual void StoreWorking() = 0;
    // The derived data of the stored list, after a store; reports its own failures.
    virtual void Recompute() = 0;
    virtual void ClearWorking() = 0;
    // Takes the stored samples that the grid shows (after opening and after Sort's store).
    virtual void CopyStored() {}
    // True when the window hides the main window while it is open and shows it again.
    virtual bool OwnsMainWindow() const { return true; }
    // What a failure of StartUp leaves: by default the main window shown and this one unloaded.
    void AfterError() override;
    // Sizes the window and places the grid (and the instruction).
    virtual void LayOut() = 0;

    // Lay the grid out and fill it from the stored samples. A failure propagates: a grid
    // that does not show every stored sample must not stay open to be stored back.
    void InitializeTheGrid();
    void LoadTheGrid(bool sorted);
    // Selects the cell of a fault and shows its message; true when there is none.
    bool ShowFault(const std::optional<RowFault>& fault);
    // The grid checked into the working list by `check`: 1 when every row passed, 0 after
    // the message of its first fault or of a failure.
    template <class Record, class Check>
    std::int16_t CheckInto(CheckedRows<Record>& working, Check check)
    {
        std::int16_t ok = 0;
        entry_.Trap([&] {
            working = check(*Grid1);
            ok = ShowFault(working.fault) ? 1 : 0;
        });
        return ok;
    }
    // The instruction label as wide as the window, and the grid 50 twips below it (its
    // design height at least), filling the window less 100 twips right and below.
    void PlaceUnderInstruction(double designHeight);

    const SampleGridDesign& Design() const { return design_; }
    std::int16_t Mode() const { return mode_; }

private:
    void BuildMenus();
    // The hourglass on the design's pointer.
    void Busy(std::optional<BusyCursor>& busy) { EntryWindow::Busy(busy, design_.ownPointer); }

    SampleGridDesign design_;
    const EntryLayout& layout_;
    GridEntry entry_;
    std::int16_t mode_ = 0;
};

}  // namespace strativa
