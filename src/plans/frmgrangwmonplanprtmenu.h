#pragma once
// The granular monitoring plan's own print menu: a check box for each table of the plan
// (the Summary and the six chemicals) captioned with its well count, Send To Printer, which
// prints the checked tables in one job, and Close. Close and the close box only hide the
// menu, so the check marks stay while the plan window is open; the plan window unloads it.

#include "platform/workingwindow.h"
#include "runtime/vbarray.h"

#include <cstdint>
#include <vector>

class QCheckBox;
class QPushButton;

namespace strativa {

class FrmGranGWMonPlanPrtMenu : public WorkingWindow {
    Q_OBJECT
public:
    FrmGranGWMonPlanPrtMenu();

    // Creates and places the check boxes after the first (elements 1 to 6).
    void Initialize();
    // counts(i): the well count of plan column i (0 the Summary). Captions the boxes and
    // shows the menu in the middle of the screen; a failure is reported and hides it.
    void StartUp(const VbArray<std::int32_t>& counts);

    void CmdSendToPrinter_Click();
    void cmdClose_Click();

    // The box of plan column i.
    QCheckBox* Check(int i) const { return ChkChem.at(static_cast<std::size_t>(i)); }

protected:
    bool Form_QueryUnload(bool byUser) override;
    void AfterError() override;

private:
    void Form_Load();

    QPushButton* CmdSendToPrinter = nullptr;
    QPushButton* CmdClose = nullptr;
    std::vector<QCheckBox*> ChkChem;
};

}  // namespace strativa
