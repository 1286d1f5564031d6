#pragma once
// The monitoring-well selection window of granular bedrock: a receptor and a chemical are
// chosen, a selection of T wells or of G/Sentry wells started, and the labels of the wells
// on the map clicked into or out of that role. The grid under the map shows every well's
// latest value with the marks that help the choice. The choices are the flags of the one
// receptor table, stored as the site's receptor-well pairs on OK/Back. The map stands on
// the map window frame (zoom box, readout, Full Screen and Zoom In); it prints nothing.

#include "contour/contourtypes.h"
#include "maps/common/mapform.h"

#include <cstdint>

class QAction;
class QComboBox;
class QLabel;
class QPushButton;

namespace strativa {

class FlexGrid;
struct GWIReceptorRecord;
class Surface;
class WellLabelLayer;

class FrmPGWSMWSelect : public MapFormWindow {
    Q_OBJECT
public:
    FrmPGWSMWSelect();
    ~FrmPGWSMWSelect() override;

    void StartUp();
    // The receptor-well pairs rebuilt from the table's flags.
    void UpDate();

    void InitializeGrdMWInfo();
    void LoadMWGrid();
    void InitializeReceptorCombo();
    void InitializeMWLabels();
    void InitializeMWLabelColor(std::int32_t mode);
    void SetWellSelectCaption(std::int32_t mode);
    void ResetMWSelections();
    void GetFullScreenSize();
    // Mode 1 the full-screen range, 2 the zoom box.
    void PlotOnScreen(std::int16_t mode);

    void CmdSelectTWells_Click();
    void CmdSelectGWells_Click();
    void CmdWellSelectDone_Click();
    void LblMWLoc_Click(int index);
    void CmdFullScreen_Click();
    void CmdZoomIn_Click();
    void mnuOKBack_Click();

    // What tests read back.
    std::int32_t SelectMode() const { return SelectMode_; }
    std::int32_t SelectedReceptor() const { return SelectedReceptor_; }
    std::int32_t SelectedChemical() const { return SelectedChemical_; }
    std::int16_t MapPlotted() const { return PlotDone; }
    const ExtentsList& RangeBoxes() const { return RangeBoxes_; }
    // The labels of the wells, label i for well i (from 1).
    const WellLabelLayer& WellLabels() const { return *LblMWLoc; }
    int WellLabelCount() const;

protected:
    void Scaling_PlotOnScreen(std::int16_t mode) override;
    // Nothing of this map is printed or exported.
    QString PrintedItemText() const override { return QString(); }
    ExtentsRecord PrintExtent() const override { return RangeBoxes_[kFullExtents]; }
    void ComposePage(Surface&, const PlotTransform&, PageTarget) override {}
    void WriteDXFEntities(DxfWriter&, float) override {}

private:
    void BuildSelectFrame();
    void BuildZoomFrame();
    void LayOut();
    // The well grid's height in a window of that inner height.
    double GridHeight(double innerHeight) const;
    void StartSelection(std::int32_t mode);
    // The command frames: the choice of receptor and chemical, or the running selection's.
    void ShowSelecting(bool selecting);
    void PositionMWLabels(Surface& device, const PlotTransform& xf);
    void PlotReceptors(Surface& device, const PlotTransform& xf);
    const GWIReceptorRecord& Receptor() const;
    QString ReceptorItemText() const;

    std::int32_t SelectedReceptor_ = 0;
    std::int32_t SelectedChemical_ = 0;
    std::int32_t SelectMode_ = 0;
    ExtentsList RangeBoxes_{};

    QWidget* FraSelectWellType = nullptr;
    QComboBox* CmboReceptor = nullptr;
    QComboBox* CmboChemical = nullptr;
    QWidget* FraZoom = nullptr;
    QLabel* LblSelectType = nullptr;
    QLabel* LblMWLocTemplate = nullptr;
    WellLabelLayer* LblMWLoc = nullptr;  // every well's label, drawn and clicked in one layer
    FlexGrid* GrdMWInfo = nullptr;
    QAction* mnuOKBack = nullptr;
};

}  // namespace strativa
