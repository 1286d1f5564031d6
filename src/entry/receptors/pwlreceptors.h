#pragma once
// The plastic water line receptor window: one grid, its title above it.

#include "entry/receptors/receptorgridform.h"

namespace strativa {

class PWLReceptors : public ReceptorGridForm {
    Q_OBJECT
public:
    PWLReceptors();

    void StartUp();
    // Lays out and loads the window's grids from the stored receptors.
    void LoadPWLGrid() { ReceptorGridForm::LoadGrids(); }
    // 1 when every row passed, 0 after the first fault (its cell selected, its message shown).
    std::int16_t ValidateGrids();

protected:
    int StoredCount(int index) const override;
    std::vector<QString> StoredTexts(int index, int i) const override;
    bool ValidateAll() override { return ValidateGrids() == 1; }
    void SaveGridsToGlobals() override;
    void SizeWindow() override;
    void LoadGrids() override { LoadPWLGrid(); }
};

}  // namespace strativa
