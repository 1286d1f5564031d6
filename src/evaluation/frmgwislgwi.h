#pragma once
// The soil leaching to groundwater ingestion classification window: the soil maxima
// against the soil leaching defaults, the one classification row with its user columns
// (kept straight in the site's SLRCUserInfo) and the corrective-action legend.

#include "evaluation/riskclasswindow.h"

namespace strativa {

class FrmGWISLGWI : public RiskClassWindow {
    Q_OBJECT
public:
    FrmGWISLGWI();

    void LoadSLRCGrid();
    void LoadMaxConcGrid();

    // The grid columns of the user columns.
    static UserColumns::Layout UserLayout();

protected:
    void Open() override;
    void StoreUserColumns() override;
    bool ClosesAfterFailedOKBack() const override { return true; }

private:
    QLabel* LblMa = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label1 = nullptr;
    FlexGrid* GrdMaxConc = nullptr;
    FlexGrid* GrdRC = nullptr;
    FlexGrid* GrdCorrectiveActions = nullptr;
    InCellEditorEntry* userColumns_ = nullptr;
};

}  // namespace strativa
