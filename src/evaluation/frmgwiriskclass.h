#pragma once
// The groundwater ingestion (with groundwater to plastic water line and to surface
// water) classification window. Non-granular bedrock: one row per receptor type in
// GrdInitialClass, the user columns in the site's IRC arrays. Granular bedrock: one row per
// receptor of the granular receptor table in GrdGWIReclass, the user columns in the ReC
// arrays, saved by OK/Back as GWIGranReclassUserInfo. The variant is chosen at opening by
// the bedrock category of the general questions.

#include "evaluation/riskclasswindow.h"

namespace strativa {

class FrmGWIRiskClass : public RiskClassWindow {
    Q_OBJECT
public:
    FrmGWIRiskClass();

    void InitialGWRiskClass();
    void GetGranBedRockResults();
    void UpdateIRCCorrectiveActions();
    void UpdateReCCorrectiveActions();
    void UpDateAll();

    static UserColumns::Layout ReceptorTypeLayout();
    static UserColumns::Layout ReceptorLayout();

protected:
    void Open() override;
    void StoreUserColumns() override { UpDateAll(); }

private:
    void LayOut();

    int granular_ = 0;  // 1 for granular bedrock, fixed at opening
    int soilSourceWell_ = 0;
    QLabel* LblBedRockType = nullptr;
    QLabel* LblGWSourceWell = nullptr;
    QLabel* LblRiskClassification = nullptr;
    QLabel* LblRiskReclassification = nullptr;
    QLabel* LblCorrectiveActionLegend = nullptr;
    FlexGrid* GrdInitialClass = nullptr;
    FlexGrid* GrdGWIReclass = nullptr;
    FlexGrid* GrdCorrectiveActionLegend = nullptr;
    InCellEditorEntry* typeColumns_ = nullptr;
    InCellEditorEntry* receptorColumns_ = nullptr;
};

}  // namespace strativa
