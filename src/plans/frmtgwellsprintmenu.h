#pragma once
// The receptor details window's print menu: a grid of the granular receptors down and the
// chemicals Benzene to TEH-Waste Oil across, every cell "NO" until the Space key flips the
// selected cells; Send To Printer prints the well tables of every "YES" cell in one job.
// The details window prepares it each time it opens (every cell "NO" again) and shows it;
// Close and the close box only hide it, so the marks stay until the details window closes
// and unloads it.

#include "platform/workingwindow.h"
#include "runtime/vbarray.h"

#include <cstdint>

class QLabel;
class QPushButton;

namespace strativa {

class FrmTGWellsPrintMenu : public WorkingWindow {
    Q_OBJECT
public:
    FrmTGWellsPrintMenu();

    // Sizes the window to the screen, builds the grid from the receptor table and flags
    // the wells at water-well receptors; the window is not shown. A failure is reported and
    // leaves the window as far as it was set up.
    void StartUp();
    // Hides the window, its marks kept.
    void ShutDown() override;
    // The receptors (type, label and description) down, the chemicals' short names across,
    // every cell "NO".
    void InitializeGrid();
    // Flips the selected cells.
    void toggle();
    // Prints the marked cells' tables on the program's printer.
    void SendToPrinter();

    void CmdSendToPrinter_Click();
    void cmdClose_Click();
    void GrdTGWellPrintMenu_KeyPress(int& keyAscii);

    // 1 for a well within 6 ft of a drinking, non-drinking or public water supply well.
    const VbArray<std::int32_t>& ReceptorWellFlags() const { return receptorWellFlags_; }

protected:
    // The close box hides the window; a closing by the program goes through.
    bool Form_QueryUnload(bool byUser) override;

private:
    QPushButton* cmdSendToPrinter = nullptr;
    QPushButton* CmdClose = nullptr;
    QLabel* Label1 = nullptr;
    FlexGrid* GrdTGWellPrintMenu = nullptr;
    VbArray<std::int32_t> receptorWellFlags_;
};

}  // namespace strativa
