#pragma once
// The groundwater vapour to enclosed space (soil gas) receptor-identification map window:
// Benzene and Toluene traced at their soil gas target levels with the buffer of circles
// along them, the actual vapour receptors of the ticked classes and the soil gas sampling
// locations; zoomed, printed, previewed and exported on the map window frame.

#include "maps/common/mapdatasets.h"
#include "maps/common/mapform.h"
#include "maps/receptorid/receptorplumes.h"
#include "maps/receptorid/soilgasreceptormap.h"

#include <array>

class QCheckBox;

namespace strativa {

class MapRangeBoxes;

class SoilGasReceptorID : public MapFormWindow {
    Q_OBJECT
public:
    SoilGasReceptorID();
    ~SoilGasReceptorID() override;

    void StartUp();
    void ShutDown() override;
    std::int32_t GetGlobalContourData();
    void Contouring_PlotOnScreen();
    void GetUserInterPolationRange();
    void GetFullSizeRange();
    void GetReceptorPlotPrintIndex();
    void SetReceptorPlotPrintIndex();

    void CmdPlot_Click();
    void ChkReceptorPlot_Click();
    void CmdFullScreenPlot_Click() { cmdFulScrn_Click(); }
    void CmdZoomIn_Click() { cmdRedraw_Click(); }
    void CmdInterpolationRange_Click() { cmdShowRange_Click(); }
    void CmdPlottedOKBack_Click();
    void CmdFrmOKBack_Click();

    // What a test reads back.
    const ReceptorPlumes& Plot() const { return plot_; }
    const ExtentsList& Extents() const { return extents_; }
    const InterpolationGrid& Grid() const { return grid_; }

protected:
    void Scaling_PlotOnScreen(std::int16_t mode) override;
    QString PrintedItemText() const override;
    ExtentsRecord PrintExtent() const override;
    void ComposePage(Surface& device, const PlotTransform& xf, PageTarget target) override;
    void WriteDXFEntities(DxfWriter& dxf, float feetPerInch) override;

private:
    void BuildPlotFrame();
    void BuildPlottedFrame();
    void BuildPrintOptions();
    void LayOut();
    void CloseWindow();
    SoilGasReceptorMap::ClassTicks PlotTicks() const;

    MapDataSets sets_;
    ExtentsList extents_;
    InterpolationGrid grid_;
    ReceptorPlumes plot_;
    VbArray<VbArray<std::int16_t>> screenLabelVertex_;

    QWidget* PlotFrame = nullptr;
    QWidget* PlottedFrame = nullptr;
    std::array<QCheckBox*, SoilGasReceptorMap::kReceptorClasses> ChkReceptorPlot{};
    std::array<QCheckBox*, SoilGasReceptorMap::kPrintBoxes> Check1{};  // "MW/BH Labels" and the four classes
    MapRangeBoxes* rangeBoxes_ = nullptr;
};

}  // namespace strativa
