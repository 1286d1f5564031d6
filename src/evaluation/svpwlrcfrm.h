#pragma once
// The soil vapour and soil to plastic water line classification window: one row per row
// of SVPWLRows with the final classes of chemicals 1 to 6, the class legend above and the
// corrective-action legend below. Tab and Enter act as Right on its grid and Space toggles
// the user columns; the corrective-action text is free text, typed in the in-cell editor.
// The user columns live in three flag arrays and the text cells while the window is open;
// OK/Back saves them as SVPWLUserInputs, the texts trimmed and without double quotes.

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
    const MoveRightEntry& Entry() const { return *userColumns_; }

protected:
    void Open() override;
    void StoreUserColumns() override { SaveUserInputs(); }

private:
    void InitializeGrids();
    // The legends tall enough for all their rows where the window has room; Grid1 between.
    void StackGrids();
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
    MoveRightEntry* userColumns_ = nullptr;
};

}  // namespace strativa
