#pragma once
// The soil gas monitoring plan's summary table window: free-text rows of Location,
// Receptor and Frequency typed into a grid with the edit box (F2), Copy, Cut, Paste,
// Insert Rows and Delete Rows. OK/Back stores every row that holds text; Cancel asks and
// drops the edits; the close box is refused.

#include "entry/common/entrywindow.h"
#include "model/receptors.h"
#include "runtime/vbarray.h"

#include <cstdint>
#include <memory>

class QLabel;

namespace strativa {

class SoilGasMPSumTable : public EntryWindow {
    Q_OBJECT
public:
    SoilGasMPSumTable();
    ~SoilGasMPSumTable() override;

    FlexGrid* Grid1 = nullptr;

    void StartUp();
    void InitializeTheGrid();
    void LoadTheGrid();
    // answer: 1 to delete the rows, 0 to keep them; asked only when a cell holds text.
    void DeleteRowsDataCheck(FlexGrid& grid, std::int16_t firstRow, std::int16_t lastRow, std::int16_t& answer);
    // WorkRows from the grid, and the stored table from WorkRows.
    void GetDataInGrid();
    void UpdateGlobalData();
    const VbArray<SoilGasMPRow>& WorkRows() const { return workRows_; }

    void mnuCancel_Click();
    void mnuOKBack_Click();

    GridEntry& Entry() { return *entry_; }

protected:
    FlexGrid& CurrentGrid() override { return *Grid1; }
    GridEntry& CurrentEntry() override { return *entry_; }
    bool KeepsEditBoxOnLeave() const override { return true; }

private:
    std::unique_ptr<GridEntry> entry_;
    VbArray<SoilGasMPRow> workRows_;
};

}  // namespace strativa
