#pragma once
// The water supply well classification window: one row per drinking, non-drinking and
// public water supply well with its classes by the water samples taken at the well, and
// five user columns (Confirm Sampling, Corrective Actions, Current Risk, To Tier 3,
// Monitor). The user columns live in the grid's cells while the window is open; OK/Back
// rebuilds WSSUserRiskInfo from them.

#include "evaluation/riskclasswindow.h"

namespace strativa {

class FrmWSSRiskClass : public RiskClassWindow {
    Q_OBJECT
public:
    FrmWSSRiskClass();

    void LoadWSSResults();
    void LoadCorrectiveActionLegends();
    void UpdateWSSUserInfo();

    static UserColumns::Layout UserLayout();

protected:
    void Open() override;
    void StoreUserColumns() override;
    bool ClosesAfterFailedOKBack() const override { return true; }

private:
    VbArray2<QString> WSSRiskTable;  // receptor 0..n by field 0..16, as the classification built it
    int HasWSSReceptors = 0;
    QLabel* LblWSSRiskClassification = nullptr;
    QLabel* LblCorrectiveActionLegend = nullptr;
    FlexGrid* GrdWSSRiskClass = nullptr;
    FlexGrid* GrdCorrectiveActionLegend = nullptr;
    InCellEditorEntry* userColumns_ = nullptr;
};

}  // namespace strativa
