#pragma once
// The soil leaching corrective-action map window: every chemical's soil data contoured at
// its soil-leaching default, the soil sampling locations with their labels, zoomed,
// printed, previewed and exported on the map window frame. The print placement and scale
// are kept in the site data at every closing, the interpolation range at every Plot.

#include "maps/common/mapdatasets.h"
#include "maps/common/mapform.h"
#include "maps/common/mappoint.h"
#include "maps/receptorid/receptorplumes.h"

#include <vector>

class QCheckBox;
class QGroupBox;
class QWidget;

namespace strativa {

class MapRangeBoxes;

class FrmSLCorrectiveActionMap : public MapFormWindow {
    Q_OBJECT
public:
    FrmSLCorrectiveActionMap();
    ~FrmSLCorrectiveActionMap() override;

    void StartUp();
    void ShutDown() override;

    void cmdOKBACK_Click();
    void cmdOkayBack_Click();
    void cmdcontinue_Click();
    void cmdContourRangeClose_Click();
    void ChkPlotMWBHLabels_Click();

    // What tests read back.
    const ReceptorPlumes& Plot() const { return plot_; }
    const ExtentsList& RangeBoxes() const { return RangeBoxes_; }
    const MapDataSets& DataSets() const { return sets_; }
    std::int16_t MapPlotted() const { return PlotDone; }

protected:
    void Scaling_PlotOnScreen(std::int16_t mode) override;
    QString PrintedItemText() const override { return QString(); }
    ExtentsRecord PrintExtent() const override;
    void ComposePage(Surface& device, const PlotTransform& xf, PageTarget target) override;
    void WriteDXFEntities(DxfWriter& dxf, float feetPerInch) override;
    void cmdShowRange_Click() override;
    // A failed opening or closing: back to the main window, the preview unloaded with this one.
    void AfterError() override;

private:
    void BuildSetUpFrame();
    void BuildPlotFrame();
    void BuildPrintOptions();
    // The data sets and boxes; false when no chemical has three or more data points.
    bool GetGlobalContourData();
    void LoadMWLabels();
    void PlaceControls();
    void Contouring_PlotOnScreen();
    void PlotMWBHLabels(const PlotTransform& xf);
    void CloseWindow();

    MapDataSets sets_;
    ExtentsList RangeBoxes_{};
    InterpolationGrid InterpGrid;
    ReceptorPlumes plot_;
    std::vector<MapPoint> locations_;

    QWidget* ReceptorTypeFrame = nullptr;
    QWidget* PlotFrame = nullptr;
    QCheckBox* ChkPlotMWBHLabels = nullptr;
    QCheckBox* Check1 = nullptr;  // the print frame's "MW/BH Labels"
    MapRangeBoxes* rangeBoxes_ = nullptr;
};

}  // namespace strativa
