#pragma once
// The granular receptor monitoring map: for one receptor of the granular receptor table
// and one chemical, every monitoring well tagged with its roles (T, G/Sentry and, at the
// protected groundwater source, E) and the receptor itself.

#include "maps/monitoring/monitoringmapwindow.h"

#include <QString>
#include <cstdint>

class QComboBox;
class QLabel;

namespace strativa {

class FrmGranReceptorMonitoringMap : public MonitoringMapWindow {
    Q_OBJECT
public:
    FrmGranReceptorMonitoringMap();

    void StartUp();
    void LoadChemDDL();
    void LoadReceptorDDL();
    void CmdPlot_Click();

    // The roles' labels and highlights of a receptor and chemical.
    void SetWellLabels(int receptor, int chem, VbArray<QString>& labels, VbArray<std::int32_t>& flags) const;
    // The wells', the receptor's and the full extent of the receptor and chemical.
    void GetFullScreenSize(int receptor, int chem);

    std::int32_t SelectedReceptor() const { return selectedReceptor_; }
    std::int32_t SelectedChemical() const { return selectedChemical_; }
    const VbArray<QString>& WellLabels() const { return wellLabels_; }
    const VbArray<std::int32_t>& WellHighlightFlags() const { return wellHighlightFlags_; }

private:
    void ShowSelection(bool selection) override;
    // The panels at the top left, the picture right of them, its caption above it.
    void LayOut();
    // The receptor and chemical lists sized to their entries once they are loaded.
    void FitListBoxes();

    QWidget* FraReceptChem = nullptr;
    QComboBox* CmboReceptors = nullptr;
    QComboBox* CmboChemical = nullptr;
    QLabel* LblReceptorChem = nullptr;

    std::int32_t selectedReceptor_ = 0;
    std::int32_t selectedChemical_ = 0;
    VbArray<std::int32_t> receptorWellFlags_;  // the wells within 6 ft of a water-well receptor
    VbArray<QString> wellLabels_;
    VbArray<std::int32_t> wellHighlightFlags_;
};

}  // namespace strativa
