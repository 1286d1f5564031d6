#pragma once
// The surface water body receptor window: eight use classes, six designated and two general.

#include "entry/receptors/receptorgridform.h"

namespace strativa {

class SWBReceptors : public ReceptorGridForm {
    Q_OBJECT
public:
    SWBReceptors();

    void StartUp();
    // Lays out and loads the window's grids from the stored receptors.
    void LoadSWBGrids() { ReceptorGridForm::LoadGrids(); }
    // Checks the classes first to last (1 to 8): 1 when every row passed, 0 after the first
    // fault (its class brought up, its cell selected, its message shown).
    std::int16_t ValidateGrids(int first, int last);

protected:
    int StoredCount(int index) const override;
    std::vector<QString> StoredTexts(int index, int i) const override;
    bool ValidateAll() override { return ValidateGrids(1, 8) == 1; }
    void SaveGridsToGlobals() override;
    void SizeWindow() override;
    void LoadGrids() override { LoadSWBGrids(); }
};

}  // namespace strativa
