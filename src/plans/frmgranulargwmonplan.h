#pragma once
// The granular groundwater monitoring plan window: the plan built once when the window
// opens, shown one column at a time (the Summary or a chemical, chosen in the combo box) in
// a grid that only displays it, with the column's well count beside. Print opens the plan's
// print menu; OK/Back closes both. Nothing the user entered is changed.

#include "plans/granplan.h"
#include "platform/workingwindow.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace strativa {

class FrmGranularGWMonPlan : public WorkingWindow {
    Q_OBJECT
public:
    FrmGranularGWMonPlan();

    // Lays the window out, builds the plan (running the evaluation), fills the grid with the
    // Summary and shows the window in place of the main window.
    void StartUp();
    // Back to the main window; the print menu is unloaded with this window.
    void ShutDown() override;
    // The Summary and the six chemicals with their well counts; the first is selected and
    // shown.
    void LoadChemDDL();
    void InitializeTheGrid();
    // The rows of the selected plan column under the heading row.
    void LoadGrid();

    const GranPlan& Plan() const { return plan_; }

    void CmboChemical_Click();
    void CmdPrintMenu_Click();
    void mnuOKBack_Click();

protected:
    // After a failed opening or OK/Back: the main window again, this window and the print
    // menu unloaded.
    void AfterError() override;

private:
    QPushButton* CmdPrintMenu = nullptr;
    FlexGrid* GrdMonPlan = nullptr;
    QComboBox* CmboChemical = nullptr;
    QLabel* LblNumWells = nullptr;
    QLabel* Label1 = nullptr;
    GranPlan plan_;
};

}  // namespace strativa
