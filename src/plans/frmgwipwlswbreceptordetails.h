#pragma once
// Granular bedrock: for one receptor of the groundwater ingestion, plastic water line and
// surface water evaluation and one chemical, the receptor's class and its monitoring wells by
// role, each with the results of its sampling tests: the T and G/Sentry wells the user chose
// and, for the protected groundwater source, the E wells. Opening it runs the evaluation
// afresh and prepares the print menu, which its Print Menu command shows; nothing the user
// entered is changed.

#include "platform/workingwindow.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace strativa {

class FrmGWIPWLSWBReceptorDetails : public WorkingWindow {
    Q_OBJECT
public:
    FrmGWIPWLSWBReceptorDetails();

    // Runs the evaluation, fills the lists (the protected groundwater source with Benzene
    // shown), prepares the print menu, lays the well sections out and shows the window in
    // place of the main window. A failure is reported and closes both windows.
    void StartUp();
    // Back to the main window; the print menu is unloaded with this window.
    void ShutDown() override;
    // Benzene to TEH-Waste Oil; the first is selected, which shows the selection.
    void LoadChemDDL();
    // The receptors of the table, "type / label / description"; the first is selected,
    // which shows the selection.
    void LoadReceptorDDL();
    // The selected receptor and chemical; nothing while either list has no selection. A
    // failure is reported and what was shown stays.
    void DisplayReceptorChemResults();

    void InitializeTWellGrid();
    void LoadTWells(int receptor, int chem);
    void InitializeGWellGrid();
    void LoadGWells(int receptor, int chem);
    void InitializeEWellGrid();
    void LoadEWells(int receptor, int chem);

    void CmboReceptors_Click();
    void CmboChemical_Click();
    void FrmPrintMenu_Click();
    void mnuOKBack_Click();

protected:
    // After a failed opening: the main window again, this window and the print menu
    // unloaded.
    void AfterError() override;

private:
    // The well sections from the T wells' target box down, sized to the window.
    void LayOutWellSections();
    QLineEdit* AddTextBox(const char* name);
    void InitializeWellGrid(FlexGrid& grid, const std::vector<QString>& headings);

    QComboBox* CmboReceptors = nullptr;
    QComboBox* CmboChemical = nullptr;
    QLabel* LblRiskReclassification = nullptr;
    QLineEdit* TxtRisk = nullptr;
    QLabel* LblTWells = nullptr;
    QLabel* LblTWellTargetLevel = nullptr;
    QLineEdit* TxtTWellTargetLevel = nullptr;
    FlexGrid* GrdTWells = nullptr;
    QLabel* LblGWells = nullptr;
    QLabel* LblGWellTargetLevel = nullptr;
    QLineEdit* TxtGWellTargetLevel = nullptr;
    FlexGrid* GrdGWells = nullptr;
    QLabel* LblEWells = nullptr;
    QLabel* LblEWellTargetLevel = nullptr;
    QLineEdit* TxtEWellTargetLevel = nullptr;
    FlexGrid* GrdEWells = nullptr;
};

}  // namespace strativa
