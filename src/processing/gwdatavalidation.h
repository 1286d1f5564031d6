#pragma once
// The data adjustment window: one row per sample and one Use/Ignore cell per chemical
// column; Space toggles the selected cells, OK/Back stores the ignore lists and has the
// derived data recomputed. Mode 1 groundwater samples, mode 2 soil samples.

#include "platform/workingwindow.h"
#include "runtime/vbarray.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace strativa {

class FlexGrid;

class GWDataValidation : public WorkingWindow {
    Q_OBJECT
public:
    GWDataValidation();
    // Opens the window in the mode, or shows the no-data message and stays closed.
    void StartUp(std::int16_t& mode);

    FlexGrid* Grid() const { return Grid1; }
    // Releases the cell states, then back to the main window.
    void ShutDown() override;

private:
    void MarkIgnoredCells();
    void LoadGrid();
    void StoreIgnoreLists();
    void Grid1_KeyDown(int& keyCode, int shift);
    void Grid1_KeyPress(int& keyAscii);
    void mnuCancel_Click();
    void mnuOKBack_Click();
    // A routine with its own error handler: a failure is one message (error number, ", "
    // and description) and the caller goes on.
    static void Routine(const std::function<void()>& routine);

    std::int16_t Mode = 0;
    QString FormTitle;
    VbArray2<QString> CellStatus;
    QLabel* Label1 = nullptr;
    FlexGrid* Grid1 = nullptr;
};

}  // namespace strativa
