#pragma once
// The groundwater vapour to enclosed space classification window: one row per row of
// VaporRiskRows with its Benzene and Toluene classes; the user columns are kept in the
// rows themselves and saved as VaporRiskUserEntries by OK/Back. Confirm Sampling is set by
// the classification for all rows at once and takes no keys; a note under the grid says
// why.

#include "evaluation/riskclasswindow.h"

class QPlainTextEdit;

namespace strativa {

class FrmGWVaporToEnclosedSpaceRiskClass : public RiskClassWindow {
    Q_OBJECT
public:
    FrmGWVaporToEnclosedSpaceRiskClass();

    void InitializeRSGrid();
    void LoadRSGrid();
    void UpdateCorrectiveActions();
    void LoadConfirmationSampNote();

    static UserColumns::Layout UserLayout();

protected:
    void Open() override;
    void StoreUserColumns() override;
    bool ClosesAfterFailedOKBack() const override { return true; }

private:
    // The grid as wide as its columns and 200 twips, at most up to 100 twips from the
    // window's right edge.
    void SizeRSGrid();

    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    FlexGrid* GrdRS = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    FlexGrid* GrdCorrectiveActionLegend = nullptr;
    InCellEditorEntry* userColumns_ = nullptr;
};

}  // namespace strativa
