#pragma once
// The groundwater to plastic water line and surface water receptor-identification map
// window: one receptor type at a time, its receptors with the 200-ft zones around the
// groundwater data above the type's levels and, in non-granular bedrock, around the soil
// sources; in granular bedrock also the groundwater traced at the type's levels with the
// circles of its zone. Zoomed, printed, previewed and exported on the map window frame.

#include "maps/common/mapform.h"
#include "maps/common/mappoint.h"
#include "maps/receptorid/gwswbriddraw.h"
#include "maps/receptorid/gwswbridplot.h"
#include "maps/receptorid/gwswbridtypes.h"

#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace strativa {

class MapRangeBoxes;

class GWtoPWLSWBReceptID : public MapFormWindow {
    Q_OBJECT
public:
    GWtoPWLSWBReceptID();
    ~GWtoPWLSWBReceptID() override;

    void StartUp();
    void ShutDown() override;

    void CmbReceptor_Click();
    void cmdcontinue_Click();
    void cmdShowRange_Click() override;
    void cmdContourRangeClose_Click();
    void cmdOkayBack_Click();
    void cmdOKBACK_Click();
    void OptMWLabels_Click(int index);
    void PrintPreviewPlot() { PrintPreview(); }

    // What a test or the benchmark reads back.
    const GWSWBPlot& Plot() const { return plot_; }
    const VbArray<ReceptorTypeEntry>& ReceptorTypeTable() const { return types_; }
    const MapDataSets& DataSets() const { return sets_; }
    std::int16_t SelectedReceptorType() const { return selectedType_; }
    std::int32_t GranularMode() const { return granular_ ? 1 : 0; }

protected:
    // The window's redraw: 1 the full plot range, 2 the zoom box, any other the same view.
    void Scaling_PlotOnScreen(std::int16_t mode) override;
    void ZoomScaling() override { SetPlotScale(); }
    QString PrintedItemText() const override;
    ExtentsRecord PrintExtent() const override;
    void ComposePage(Surface& device, const PlotTransform& xf, PageTarget target) override;
    void WriteDXFEntities(DxfWriter& dxf, float feetPerInch) override;

private:
    void BuildReceptorTypeFrame();
    void BuildPlotFrame();
    void BuildPrintOptions();
    void PlaceControls();
    void GetGlobalContourData();
    void InitializePlotTitles();
    void LoadMWLabels();
    void GetReceptorInfo();
    void GetWellLocExceedances();
    void GetSoilLocExceedances();
    void ContourPlume();
    void GetFullSizeRange();
    void PlotOnScreen(std::int16_t mode);
    void SetPlotScale();
    void PlotDataPointsOnScreen();
    void ShowSelectionView();
    void CloseWindow();
    GWtoPWLSWB::MapContent Content() const;

    bool granular_ = false;
    QString bedrockText_;
    std::int16_t selectedType_ = 1;
    MapDataSets sets_;
    VbArray<ReceptorTypeEntry> types_;
    VbArray<QString> plotTitles_;
    InterpolationGrid grid_;
    GWSWBPlot plot_;
    std::vector<MapPoint> wells_;

    QWidget* ReceptorTypeFrame = nullptr;
    QWidget* PlotFrame = nullptr;
    QComboBox* CmbReceptor = nullptr;
    QPushButton* cmdShowRange = nullptr;
    QPushButton* cmdFulScrn = nullptr;
    QLabel* lblReceptorTypeCaption = nullptr;
    QLabel* lblReceptorType = nullptr;
    QLabel* lblcontouring = nullptr;
    std::array<QRadioButton*, 2> OptMWLabels{};
    std::array<QCheckBox*, 2> Check1{};
    MapRangeBoxes* rangeBoxes_ = nullptr;
};

}  // namespace strativa
