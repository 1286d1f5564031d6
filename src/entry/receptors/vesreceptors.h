#pragma once
// The vapour receptor window: eight classes of confined spaces and sanitary sewers, potential
// (the foundation depth and volume/area ratio come from the model) and actual (typed, with
// Insert Defaults).

#include "entry/receptors/receptorgridform.h"

class QPushButton;

namespace strativa {

class VESReceptors : public ReceptorGridForm {
    Q_OBJECT
public:
    VESReceptors();

    void StartUp();
    // Checks the classes first to last (1 to 8): 1 when every row passed, 0 after the first
    // fault (its class brought up, its cell selected, its message shown).
    std::int16_t ValidateGrids(int first, int last);
    void InsDefaults_Click();
    // The grids of classes 1 to 4, and of classes 5 to 8.
    void LoadPotentialGrids();
    void LoadActualGrids();
    // The foundation depth and the volume/area ratio of a residential or a non-residential
    // actual receptor into the selected rows' default columns.
    void InsertResidentialDefaults() { InsertDefaults(5); }
    void InsertNonResidentialDefaults() { InsertDefaults(6); }

    QPushButton* InsDefaults = nullptr;
    QLabel* Label2 = nullptr;

protected:
    int StoredCount(int index) const override;
    std::vector<QString> StoredTexts(int index, int i) const override;
    bool ValidateAll() override { return ValidateGrids(1, 8) == 1; }
    void SaveGridsToGlobals() override;
    void ClassChosen(int index) override;
    void SizeWindow() override;
    void LoadGrids() override;

private:
    // The defaults of a class like `cls` into the selected rows' default columns.
    void InsertDefaults(int cls);
};

}  // namespace strativa
