#pragma once
// The soil gas contour map window: for Benzene or Toluene, the soil gas locations with
// their values, the contour of the chemical's soil gas target level (or the reason there is
// none) and the Tier-2 source locations the user ticks; zoomed, printed, previewed and
// exported on the map window frame.

#include "maps/common/mapform.h"
#include "maps/plume/plumedata.h"
#include "maps/plume/soilgasdxf.h"
#include "maps/plume/soilgasplot.h"
#include "maps/plume/soilgassources.h"

#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;

namespace strativa {

class MapRangeBoxes;

class SoilGasContouring : public MapFormWindow {
    Q_OBJECT
public:
    SoilGasContouring();
    ~SoilGasContouring() override;

    void StartUp();
    void ShutDown() override;

    void CmboSGChemical_Click();
    void CmdSourcesPlotSelect_Click();
    void CmdPlot_Click();
    void CmdFrmOKBack_Click();
    void CmdPlotOKBack_Click();
    void ChkPlotSources_Click();

    // What a test reads back.
    const SoilGasMap::SoilGasPlot& Plot() const { return plot_; }
    const ExtentsList& Extents() const { return extents_; }
    const SourceList& GWSourceList() const { return gwSources_; }
    const SourceList& SoilSourceList() const { return soilSources_; }
    std::int32_t SelectedChemical() const { return selectedChem_; }

protected:
    void Scaling_PlotOnScreen(std::int16_t mode) override;
    QString PrintedItemText() const override;
    ExtentsRecord PrintExtent() const override;
    void ComposePage(Surface& device, const PlotTransform& xf, PageTarget target) override;
    void WriteDXFEntities(DxfWriter& dxf, float feetPerInch) override;
    void cmdShowRange_Click() override;

private:
    void BuildChemFrame();
    void BuildPlotFrame();
    void BuildSourceFrame();
    void BuildPrintOptions();
    void LayOut();
    void GetGlobalContourData();
    void GetSoilGasDataExtents();
    void GetFullSizeRange();
    void ShowDataRanges(int chem);
    void Contouring_PlotOnScreen();
    void BuildSourceList();
    void ComputeSourceExtents();
    void UpdateSourceSelection();
    void SaveContourSettings();
    void RestoreContourSettings();
    std::vector<SoilGasMap::SoilGasPoint> Points() const;
    SoilGasSources::SourceTicks Ticks(const std::array<QCheckBox*, kSourceChems>& boxes) const;
    SoilGasMap::SourcePrinting Printing() const;
    void CloseWindow();

    MapDataSets sets_;
    ExtentsList extents_;
    InterpolationGrid grid_;
    SoilGasMap::SoilGasPlot plot_;
    SourceList gwSources_{0}, soilSources_{0};
    SourceMaxima gwMaxima_{}, soilMaxima_{};
    std::int32_t selectedChem_ = 0;

    QWidget* ChemFrame = nullptr;
    QWidget* PlotFrame = nullptr;
    QGroupBox* FramePlotSources = nullptr;
    QComboBox* CmboSGChemical = nullptr;
    QLabel* lblChemicalPlotted = nullptr;
    std::array<QCheckBox*, 2> ChkPlotSources{};
    std::array<QCheckBox*, kSourceChems> ChkPlotGWSource{};
    std::array<QCheckBox*, kSourceChems> ChkPlotSoilSource{};
    QCheckBox* ChkPrintLabels = nullptr;
    QCheckBox* ChkPrintGWSources = nullptr;
    QCheckBox* ChkPrintSoilSources = nullptr;
    MapRangeBoxes* rangeBoxes_ = nullptr;
};

}  // namespace strativa
