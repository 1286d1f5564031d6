#pragma once
// The soil and the groundwater plume map windows: one chemical at a time contoured at the
// ticked levels over the samples, drawn with the sampling points and their labels, then
// zoomed, printed, previewed or exported on the map window frame. The two windows differ
// only in the data they read and in the texts and places of PlumeWindowMembers.

#include "maps/common/mapform.h"
#include "maps/plume/plumedata.h"
#include "maps/plume/plumelevels.h"
#include "maps/plume/plumeplot.h"
#include "maps/plume/plumesettings.h"

#include <array>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace strativa {

class PlumeLevelFrame;
class MapRangeBoxes;

struct PlumeWindowMembers {
    PlumeLevels::PlumeMap map = PlumeLevels::PlumeMap::Soil;
    MapFormMembers frame;
    QString noSamplesMessage;
    double pictureLeft = 1560, pictureTop = 240, readoutTop = 0;
    bool levelFramesBesideColumn = false;  // else at the picture's top-left corner
    QString labelFrameCaption;             // "Plot MW/BH Label"
    QString rangeCloseName;                // "cmdInterpRangeClose" or "cmdCloseInterpRange"
    QString printLabelsName;               // "OptPrintLabel" or "OptPrintLabels"
    ErrorForm startUpErrors = ErrorForm::NumberBlankText;
    bool plotFailureHidesMap = false;  // a failed Plot hides the picture and stops the readout
};

class PlumeContourWindow : public MapFormWindow {
    Q_OBJECT
public:
    explicit PlumeContourWindow(const PlumeWindowMembers& members);
    ~PlumeContourWindow() override;

    void StartUp();
    void ShutDown() override;

    void CmboChemical_Click();
    void cmdShowTLs_Click();
    void cmdCloseTLs_Click();
    void cmdcontinue_Click();
    void cmdOkayBack_Click();
    void cmdOKBACK_Click();
    void OptPlotLabel1_Click(int index);

    // What a test or the benchmark reads back.
    const PlumeMaps::PlumePlot& Plot() const { return plot_; }
    const MapDataSets& DataSets() const { return sets_; }
    std::int16_t SelectedChemical() const { return selectedChem_; }

protected:
    void Scaling_PlotOnScreen(std::int16_t mode) override;
    QString PrintedItemText() const override;
    ExtentsRecord PrintExtent() const override;
    void ComposePage(Surface& device, const PlotTransform& xf, PageTarget target) override;
    void WriteDXFEntities(DxfWriter& dxf, float feetPerInch) override;
    void cmdShowRange_Click() override;

private:
    void LayoutFrames();
    void LoadMWLabels();
    void GetGlobalContourData(std::int16_t& ok);
    void DefaultInterpolationRange();
    void DefaultContourLevels();
    void RestoreContourSettings();
    void SaveContourSettings();
    void ShowDataRangesInit();
    void ShowDataRanges(int chem);
    void SetContourLevelChecks(int chem);
    void GetSelectedContourLevels(int chem);
    void ValidateUserContourLevels(std::int16_t& ok);
    bool GetUserInterPolationRange();
    void Contouring_PlotOnScreen();
    void PlotPointsAndLabels(Surface& device, const PlotTransform& xf);
    void SetPlotWindowFromRange();
    // Back to the main window after a refusal or failure at opening: nothing is stored.
    void CloseUnstored();
    void BuildSetUpColumn();
    void BuildPlottingColumn();

    PlumeWindowMembers members_;
    MapDataSets sets_;
    PlumeLevels::LevelSelection levels_;
    InterpolationGrid defaultGrid_, currentGrid_;
    MapViewExtents defaultWindow_, currentWindow_;
    MapRangeSettings rangeSettings_;
    PlumeMaps::PlumePlot plot_;
    std::vector<MapPoint> points_;  // of the plotted chemical
    std::int16_t selectedChem_ = 0;

    QWidget* SSFrame4 = nullptr;
    QWidget* PlottingFrame = nullptr;
    QComboBox* CmboChemical = nullptr;
    std::array<QRadioButton*, 2> OptPlotLabel1{};
    std::array<QRadioButton*, 2> OptPrintLabel{};
    QLabel* lblChemicalPlotted = nullptr;
    QLabel* lblContouring = nullptr;
    PlumeLevelFrame* TargetLevelFrame = nullptr;
    MapRangeBoxes* rangeBoxes_ = nullptr;
};

}  // namespace strativa
