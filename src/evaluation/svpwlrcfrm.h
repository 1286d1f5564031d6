#pragma once
// The soil vapour and soil to plastic water line classification window: one row per row
// of SVPWLRows with the final classes of chemicals 1 to 6, the class legend above and the
// corrective-action legend below. It is the family's member on a grid without an in-cell
// editor: the corrective-action text is typed over the cell. The user columns live in
// three flag arrays and the text cells while the window is open; OK/Back saves them as
// SVPWLUserInputs.

#include "evaluation/riskclasswindow.h"

#include <cstdint>

namespace strativa {

class SVPWLRCFrm : public RiskClassWindow {
    Q_OBJECT
public:
    SVPWLRCFrm();

    // The three flag arrays anew, 0..NumSVPWLRows, all 0.
    void GetPreviousToTier3();

    static UserColumns::Layout UserLayout();
    const TypeOverEntry& Entry() const { return *userColumns_; }

protected:
    void Open() override;
    void StoreUserColumns() override { SaveUserInputs(); }

private:
    void InitializeGrids();
    void LoadRiskClassGrid();
    void LoadCorrectiveActionLegend();
    void LoadSLLegend();
    void ShowFinalClasses();
    void SaveUserInputs();

    VbArray<std::int16_t> ToTier3Flags;
    VbArray<std::int16_t> SampConfirmFlags;
    VbArray<std::int16_t> CurrentRiskCodes;
    FlexGrid* Grid1 = nullptr;
    FlexGrid* GridSLLegend = nullptr;
    FlexGrid* GridCorrectiveAction = nullptr;
    TypeOverEntry* userColumns_ = nullptr;
};

}  // namespace strativa
