#pragma once
// The soil vapour / plastic water line receptor-identification map window: for the chosen
// receptor type, every chemical's plume at its soil target level with the buffer of circles
// along it, the soil sampling locations with their labels and the potential and actual
// receptors of the type as markers over the picture; zoomed, printed, previewed and exported
// on the map window frame.

#include "contour/receptorplot.h"
#include "maps/common/mapdatasets.h"
#include "maps/common/mapform.h"
#include "maps/receptorid/receptorplumes.h"

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;

namespace strativa {

class MapRangeBoxes;
struct ReceptorMarkers;

class SoilVaporReceptID : public MapFormWindow {
    Q_OBJECT
public:
    SoilVaporReceptID();
    ~SoilVaporReceptID() override;

    void StartUp();
    void ShutDown() override;

    void CmbReceptor_Click();
    void cmdcontinue_Click();
    void cmdOkayBack_Click();
    void cmdOKBACK_Click();
    void OptMWLabels_Click();
    void OptPlotPotentRecept_Click();
    void OptPlotActRecept_Click();

    // What a test reads back.
    const ReceptorPlumes& Plot() const { return plot_; }
    const ExtentsList& Extents() const { return extents_; }
    const InterpolationGrid& Grid() const { return grid_; }
    const MapDataSets& DataSets() const { return sets_; }
    int SelectedReceptorType() const { return selectedType_; }
    const ReceptorMarkers& PotentialMarkers() const { return *potentialMarkers_; }
    const ReceptorMarkers& ActualMarkers() const { return *actualMarkers_; }

protected:
    void Scaling_PlotOnScreen(std::int16_t mode) override;
    QString PrintedItemText() const override;
    ExtentsRecord PrintExtent() const override;
    void ComposePage(Surface& device, const PlotTransform& xf, PageTarget target) override;
    void WriteDXFEntities(DxfWriter& dxf, float feetPerInch) override;

private:
    void BuildReceptorTypeFrame();
    void BuildPlotFrame();
    void BuildPrintOptions();
    void PlaceControls();
    void GetGlobalContourData(std::int16_t& anyFeasible);
    void GetUserInterPolationRange();
    void ContourPlume();
    void PlotOnScreen(std::int16_t mode);
    void SetWellLabels();
    void PlaceReceptorControls();
    void PlaceMarkers();
    void CloseWindow();
    int ReceptorClassIndex() const;
    std::vector<MapPoint> Locations() const;

    MapDataSets sets_;
    ExtentsList extents_;
    InterpolationGrid grid_;
    ReceptorPlumes plot_;
    VbArray<VbArray<std::int16_t>> screenLabelVertex_;  // per plume, the middle vertex of each line
    ReceptorPlotTable potential_, actual_;
    std::int16_t numPotentialMarkers_ = 0, numActualMarkers_ = 0;
    int selectedType_ = 1;
    std::int16_t ShowWellLabels = 1, ShowPotentialReceptors = 1, ShowActualReceptors = 1;
    std::unique_ptr<ReceptorMarkers> potentialMarkers_, actualMarkers_;

    QWidget* ReceptorTypeFrame = nullptr;
    QWidget* PlotFrame = nullptr;
    QComboBox* CmbReceptor = nullptr;
    QLabel* lblReceptorType = nullptr;
    std::array<QRadioButton*, 2> OptMWLabels{}, OptPlotPotentRecept{}, OptPlotActRecept{};
    std::array<QCheckBox*, 3> Check1{};  // "MW/BH Labels", "Actual Receptors", "Potential Receptors"
    MapRangeBoxes* rangeBoxes_ = nullptr;
};

}  // namespace strativa
