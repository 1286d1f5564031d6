#pragma once
// The water supply well receptor window: drinking, non-drinking and public water supply
// wells in the upper half of the work area, the water samples at water supply wells
// (LWSSGWData) in the lower half. Its OK/Back checks both, asks about duplicate samples and
// stores and closes both; it has no Cancel.

#include "entry/receptors/receptorgridform.h"

namespace strativa {

class LWSSGWData;

class FrmGWIReceptors : public ReceptorGridForm {
    Q_OBJECT
public:
    FrmGWIReceptors();

    void StartUp();
    // Lays out and loads the window's grids from the stored receptors.
    void LoadReceptorGrids() { ReceptorGridForm::LoadGrids(); }
    // ok 1 when every row of the three grids passed, 0 after the first fault (its grid
    // brought up, its cell selected, its message shown).
    void ValidateGrids(std::int16_t& ok);
    void mnuOKBack_Click() override;

protected:
    int StoredCount(int index) const override;
    std::vector<QString> StoredTexts(int index, int i) const override;
    bool ValidateAll() override;
    void SaveGridsToGlobals() override;
    void SizeWindow() override;
    void LoadGrids() override { LoadReceptorGrids(); }

private:
    // The three well lists as their grids give them, built whole but not yet stored.
    std::vector<VbArray<ReceptorRecord>> BuildWellLists() const;
};

}  // namespace strativa
