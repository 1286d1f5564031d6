#pragma once
// The report's print menu: fifteen boxes, one per report item, shown in report order, and
// Print, which prints every ticked item in one report run from page 25 to the cover page,
// so the report comes out as one document in reading order. Modal over the main window,
// which stays visible behind it; Close and the end of a run only hide it, so the ticks stay
// for the next opening; its close box is refused. A box whose section is not built yet is
// disabled.

#include "platform/workingwindow.h"
#include "report/summaries/reportitems.h"

#include <vector>

class QCheckBox;
class QGroupBox;
class QPushButton;

namespace strativa {

class FrmMainFormPrintMenu : public WorkingWindow {
    Q_OBJECT
public:
    FrmMainFormPrintMenu();

    // Centres the menu on the screen and shows it modally over its owner (the main window).
    // Returns at once; the menu stays until it is hidden again.
    void StartUp(QWidget* owner = nullptr);
    // Hides the menu, which ends its modal display.
    void ShutDown() override;

    void cmdPrint_Click();
    void CmdSelectAll_Click();
    void CmdClearALl_Click();
    void cmdClose_Click();

    QCheckBox* Check(int box) const { return Check1.at(static_cast<std::size_t>(box)); }
    // The items printed, in print order; the boxes of items with a printer are enabled, the
    // others disabled (all of them until the items are given).
    void SetItems(std::vector<ReportItem> items);

protected:
    bool Form_QueryUnload(bool byUser) override;

private:
    void SetAll(bool ticked);

    QPushButton* CmdPrint = nullptr;
    QPushButton* CmdClose = nullptr;
    QGroupBox* Frame1 = nullptr;
    QPushButton* CmdSelectAll = nullptr;
    QPushButton* CmdClearAll = nullptr;
    std::vector<QCheckBox*> Check1;
    std::vector<ReportItem> items_;
};

}  // namespace strativa
