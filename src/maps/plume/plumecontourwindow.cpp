/*
 * Runs the plume contouring window shared by the soil and groundwater maps, shaped by its
 * PlumeWindowMembers. Two columns at the top left take turns: the set-up column (chemical, target
 * levels, interpolation range, Plot) and the plotting column (OK/Back, Full Screen, Zoom, labels,
 * Print). StartUp loads the samples' contour data into sets_, sets the default levels and range,
 * lays the saved site settings over them and selects the first chemical. Plot checks the range and
 * level boxes, contours the chosen chemical into plot_ and points_, and draws the full view. The
 * page and the drawing file are both made from plot_. OK/BACK stores levels and range, and
 * ShutDown stores the print texts.
 */
#include "maps/plume/plumecontourwindow.h"

#include "contour/checkmessages.h"
#include "contour/leveldrawing.h"
#include "contour/prtpreviewfrm.h"
#include "contour/scalebar.h"
#include "contour/transforms.h"
#include "maps/common/maptexts.h"
#include "maps/common/rangeboxes.h"
#include "maps/plume/plumedxf.h"
#include "maps/plume/plumeframes.h"
#include "maps/plume/plumepage.h"
#include "model/project.h"
#include "model/sitetag.h"
#include "platform/busycursor.h"
#include "platform/dialogs.h"
#include "platform/picturebox.h"
#include "platform/progress.h"
#include "platform/windowlayout.h"
#include "processing/deriveddata.h"
#include "runtime/numparse.h"
#include "runtime/random.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace strativa {

using PlumeLevels::PlumeMap;

// Both columns are built before the shared panels are placed. The target level and range panels
// are created here with their Close buttons wired, and the print panel gains its own Yes/No label
// option.
PlumeContourWindow::PlumeContourWindow(const PlumeWindowMembers& members)
    : MapFormWindow(members.frame), members_(members)
{
    BuildSetUpColumn();
    BuildPlottingColumn();
    QWidget* client = Client();

    lblChemicalPlotted = new QLabel(QStringLiteral("Chemical Plotted:"), client);
    lblChemicalPlotted->setObjectName(QStringLiteral("lblChemicalPlotted"));
    lblContouring = new QLabel(QStringLiteral("Please Wait, Contouring"), client);
    lblContouring->setObjectName(QStringLiteral("lblContouring"));
    lblContouring->hide();

    TargetLevelFrame = new PlumeLevelFrame(members_.map, client);
    connect(TargetLevelFrame->CloseButton(), &QPushButton::clicked, this, [this] { cmdCloseTLs_Click(); });
    // The range boxes are captioned by map kind and use that map's level unit.
    rangeBoxes_ =
        new MapRangeBoxes(members_.map == PlumeMap::Soil ? QStringLiteral("Soil Data") : QStringLiteral("GW Data"),
                          PlumeLevels::LevelUnit(members_.map), ContourFrame, members_.rangeCloseName);
    connect(rangeBoxes_->CloseButton(), &QPushButton::clicked, this, [this] { cmdCloseInterpRange_Click(); });

    // The print panel's own option: the labels on the page.
    QGroupBox* options = PrintOptionsFrame();
    options->setTitle(QStringLiteral("Print MW/BH Labels"));
    for (int i = 0; i < 2; ++i) {
        auto*& option = OptPrintLabel[static_cast<std::size_t>(i)];
        option = new QRadioButton(i == 0 ? QStringLiteral("Yes") : QStringLiteral("No"), options);
        option->setObjectName(members_.printLabelsName + QStringLiteral("_%1").arg(i));
        // The two options sit side by side, 1400 twips apart; Yes starts checked.
        WindowMetrics::Place(option, 200 + i * 1400, 300, 1200, 285);
    }
    OptPrintLabel[0]->setChecked(true);
}

PlumeContourWindow::~PlumeContourWindow() = default;

// The chemical list reacts through activated, which Qt emits only for a user's choice. StartUp
// therefore calls CmboChemical_Click itself after setting the index.
void PlumeContourWindow::BuildSetUpColumn()
{
    SSFrame4 = new QWidget(Client());
    SSFrame4->setObjectName(QStringLiteral("SSFrame4"));
    auto* okBack = PanelButton(SSFrame4, QStringLiteral("cmdOKBACK"), QStringLiteral("OK/BACK"));
    auto* chemical = new QLabel(QStringLiteral("Chemical"), SSFrame4);
    chemical->setObjectName(QStringLiteral("Label7"));
    CmboChemical = new QComboBox(SSFrame4);
    CmboChemical->setObjectName(QStringLiteral("CmboChemical"));
    auto* levels = PanelButton(SSFrame4, QStringLiteral("cmdShowTLs"), QStringLiteral("Target Levels"));
    auto* range = PanelButton(SSFrame4, QStringLiteral("cmdShowRange"), QStringLiteral("Interpolation Range"));
    auto* plot = PanelButton(SSFrame4, QStringLiteral("cmdcontinue"), QStringLiteral("Plot"));
    StackPanel(SSFrame4, {{okBack, kButtonHeight},
                          {chemical, 285},
                          {CmboChemical, 315},
                          {levels, kButtonHeight},
                          {range, kButtonHeight},
                          {plot, kButtonHeight}});
    connect(okBack, &QPushButton::clicked, this, [this] { cmdOKBACK_Click(); });
    connect(CmboChemical, &QComboBox::activated, this, [this] { CmboChemical_Click(); });
    connect(levels, &QPushButton::clicked, this, [this] { cmdShowTLs_Click(); });
    connect(range, &QPushButton::clicked, this, [this] { cmdShowRange_Click(); });
    connect(plot, &QPushButton::clicked, this, [this] { cmdcontinue_Click(); });
}

// The plotting column starts hidden and replaces the set-up column only once Plot succeeds.
void PlumeContourWindow::BuildPlottingColumn()
{
    PlottingFrame = new QWidget(Client());
    PlottingFrame->setObjectName(QStringLiteral("PlottingFrame"));
    auto* okBack = PanelButton(PlottingFrame, QStringLiteral("cmdOkayBack"), QStringLiteral("OK/Back"));
    auto* plotting = new QLabel(QStringLiteral("Plotting"), PlottingFrame);
    plotting->setObjectName(QStringLiteral("Label8"));
    auto* full = PanelButton(PlottingFrame, QStringLiteral("cmdFulScrn"), QStringLiteral("Full Screen"));
    auto* zoom = PanelButton(PlottingFrame, QStringLiteral("cmdRedraw"), QStringLiteral("Zoom"));
    auto* labels = new QGroupBox(members_.labelFrameCaption, PlottingFrame);
    labels->setObjectName(QStringLiteral("Frame3"));
    for (int i = 0; i < 2; ++i) {
        auto*& option = OptPlotLabel1[static_cast<std::size_t>(i)];
        option = new QRadioButton(i == 0 ? QStringLiteral("Yes") : QStringLiteral("No"), labels);
        option->setObjectName(QStringLiteral("OptPlotLabel1_%1").arg(i));
        WindowMetrics::Place(option, 120, 280 + i * 300, 1000, 285);
        // Each label option redraws the points and labels of the plotted map on the screen.
        connect(option, &QRadioButton::clicked, this, [this, i] { OptPlotLabel1_Click(i); });
    }
    OptPlotLabel1[0]->setChecked(true);
    auto* print = PanelButton(PlottingFrame, QStringLiteral("cmdPrint"), QStringLiteral("Print"));
    StackPanel(PlottingFrame, {{okBack, kButtonHeight},
                               {plotting, 285},
                               {full, kButtonHeight},
                               {zoom, kButtonHeight},
                               {labels, 960},
                               {print, kButtonHeight}});
    PlottingFrame->hide();
    connect(okBack, &QPushButton::clicked, this, [this] { cmdOkayBack_Click(); });
    connect(full, &QPushButton::clicked, this, [this] { cmdFulScrn_Click(); });
    connect(zoom, &QPushButton::clicked, this, [this] { cmdRedraw_Click(); });
    connect(print, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
}

// ---- Opening and leaving ----

void PlumeContourWindow::StartUp()
{
    // The order matters here. The contour data must be in sets_ before the default range reads it,
    // and the defaults must be set before the saved settings are laid over them.
    BusyCursor busy(this);
    try {
        const SiteData& site = CurrentProject().site;
        const int samples = members_.map == PlumeMap::Soil ? site.NumSoilSamples : site.NumGWSamples;
        // With no samples, the window closes without storing any settings.
        if (samples == 0) {
            busy.Restore();
            MsgBox(members_.noSamplesMessage);
            CloseUnstored();
            return;
        }
        std::int16_t ok = 0;
        GetGlobalContourData(ok);
        // ok is the data's AnyFeasible answer; with no feasible chemical the window closes without
        // storing anything.
        if (ok == 0) {
            busy.Restore();
            MsgBox(PlumeMaps::NoFeasibleChemicalMessage(members_.map));
            CloseUnstored();
            return;
        }
        LoadMWLabels();
        DefaultInterpolationRange();
        DefaultContourLevels();
        RestoreContourSettings();
        WindowMetrics::FitFormToScreen(this, 400, 600, 100);
        LayoutFrames();
        CmboChemical->clear();
        for (int chem = 1; chem <= PlumeLevels::kNumChems; ++chem)
            CmboChemical->addItem(PlumeLevels::PlumeChemLabel(chem));
        // Zeroing selectedChem_ first keeps CmboChemical_Click from storing the level boxes as if
        // they belonged to an earlier chemical.
        selectedChem_ = 0;
        CmboChemical->setCurrentIndex(0);
        CmboChemical_Click();
        ShowPrinterShifts();
        ShowDataRangesInit();
        // No map is plotted yet.
        PlotDone = 0;
        show();
        HideMainWindow();
    } catch (const std::exception& e) {
        busy.Restore();
        RestoreAllCursors(this);
        ReportError(e, members_.startUpErrors);
        CloseUnstored();
    }
}

// The qualified base call skips this class's ShutDown, so the print boxes are not stored on this
// path.
void PlumeContourWindow::CloseUnstored()
{
    UnloadPreview();
    WorkingWindow::ShutDown();
}

void PlumeContourWindow::ShutDown()
{
    // The boxes are stored in the order scale, map X, map Y, page left and page bottom, the order
    // RestoreContourSettings reads them back.
    const PlumeLevels::PrintTexts boxes{txtPrintScale->text(), Text4[0]->text(), Text4[1]->text(), Text4[2]->text(),
                                        Text4[3]->text()};
    PlumeLevels::StorePrintTexts(boxes, PlumeLevels::PlumePrintSettingsOf(members_.map, CurrentProject().site));
    CloseUnstored();
}

void PlumeContourWindow::cmdOKBACK_Click()
{
    // The store of levels and range runs inside StoreAndShutDown. When it reports failure, only
    // the preview window is unloaded.
    if (!StoreAndShutDown(ErrorForm::TextCommaNumber, [this] { SaveContourSettings(); })) {
        UnloadPreview();
    }
}

void PlumeContourWindow::LayoutFrames()
{
    // Both columns take the same place, and only one is shown at a time. The picture moves right
    // only when the wider column needs it: a pictureLeft of 1680 with a 1800-twip column gives
    // 1900.
    const double column = std::max(WindowMetrics::Width(SSFrame4), WindowMetrics::Width(PlottingFrame));
    // The picture keeps its design place unless a column needs more room.
    const double pictureLeft = std::max(members_.pictureLeft, column + 100);
    WindowMetrics::Place(SSFrame4, 0, 0, WindowMetrics::Width(SSFrame4), WindowMetrics::Height(SSFrame4));
    WindowMetrics::Place(PlottingFrame, 0, 0, WindowMetrics::Width(PlottingFrame),
                         WindowMetrics::Height(PlottingFrame));
    PlaceControls(pictureLeft, members_.pictureTop, members_.readoutTop);
    WindowMetrics::PlaceLabel(lblChemicalPlotted, pictureLeft, members_.readoutTop + 30);
    // The busy label sits 4000 twips right of the chemical readout.
    WindowMetrics::PlaceLabel(lblContouring, pictureLeft + 4000, members_.readoutTop + 30);
    // The level and range panels share one place, beside the set-up column or over the picture's
    // top left corner. The print panel is raised last so it stays on top.
    const double left = members_.levelFramesBesideColumn
                            ? WindowMetrics::Left(SSFrame4) + WindowMetrics::Width(SSFrame4) + 100
                            : WindowMetrics::Left(PlotPicture);
    const double top =
        members_.levelFramesBesideColumn ? WindowMetrics::Top(SSFrame4) : WindowMetrics::Top(PlotPicture);
    WindowMetrics::Place(ContourFrame, left, top, WindowMetrics::Width(ContourFrame),
                         WindowMetrics::Height(ContourFrame));
    WindowMetrics::Place(TargetLevelFrame, left, top, WindowMetrics::Width(TargetLevelFrame),
                         WindowMetrics::Height(TargetLevelFrame));
    ContourFrame->raise();
    TargetLevelFrame->raise();
    PrintFrame->raise();
}

void PlumeContourWindow::LoadMWLabels()
{
    const DerivedData& derived = CurrentProject().derived;
    // One label is kept per soil location or monitoring well point, to match the map.
    PointLabels().Load(members_.map == PlumeMap::Soil ? derived.NumSoilLocations : derived.NumMWPoints);
}

// ---- Data, levels and settings ----

void PlumeContourWindow::GetGlobalContourData(std::int16_t& ok)
{
    // sets_ keeps each chemical's contour data and status and the sample locations, and all later
    // steps read it.
    sets_ = PlumeMaps::GetPlumeContourData(CurrentProject().derived, members_.map);
    ok = sets_.AnyFeasible;
}

void PlumeContourWindow::DefaultInterpolationRange()
{
    // The defaults come from element 0 of ChemStatus and are kept apart from the current grid and
    // window.
    MapRanges::DefaultInterpolationRange(sets_.ChemStatus[0], defaultGrid_, defaultWindow_);
}

void PlumeContourWindow::DefaultContourLevels()
{
    const SiteData& site = CurrentProject().site;
    const bool soil = members_.map == PlumeMap::Soil;
    // The default and user level masks are taken from the site for this map kind.
    levels_ = PlumeLevels::DefaultContourLevels(members_.map,
                                                soil ? site.SoilPlumeDefaultLevelMask : site.GWPlumeDefaultLevelMask,
                                                soil ? site.SoilPlumeUserLevelMask : site.GWPlumeUserLevelMask);
}

void PlumeContourWindow::RestoreContourSettings()
{
    const SiteData& site = CurrentProject().site;
    // The saved print texts go into the boxes only when there are any; otherwise the boxes keep
    // what they hold.
    if (const auto texts = PlumeLevels::RestoredPrintTexts(PlumeLevels::PlumePrintSettingsOf(members_.map, site))) {
        txtPrintScale->setText(texts->PrintScale);
        Text4[0]->setText(texts->MapX);
        Text4[1]->setText(texts->MapY);
        Text4[2]->setText(texts->PageLeft);
        Text4[3]->setText(texts->PageBottom);
    }
    const MapRangeSettings& saved = PlumeLevels::PlumeRangeSettingsOf(members_.map, site);
    bool fromSaved = false;
    // fromSaved says whether the grid came from the saved settings, and that choice shapes the
    // opening range settings.
    currentGrid_ = MapRanges::RestoredGrid(saved, defaultGrid_, &fromSaved);
    rangeSettings_ = PlumeLevels::OpeningRangeSettings(saved, fromSaved);
    currentWindow_ = defaultWindow_;
    // The saved view window replaces the default only when WindowSaved is 1, read in the order
    // MinX, MaxX, MinY, MaxY.
    if (saved.WindowSaved == 1) {
        currentWindow_.MinX = saved.Window[0];
        currentWindow_.MaxX = saved.Window[1];
        currentWindow_.MinY = saved.Window[2];
        currentWindow_.MaxY = saved.Window[3];
    }
    PlumeLevels::RestoreContourSettings(members_.map, site, levels_);
}

void PlumeContourWindow::SaveContourSettings()
{
    // The shown chemical's level boxes are read back first so that edits not yet stored are kept.
    // This is skipped while no chemical has been selected.
    if (selectedChem_ > 0) GetSelectedContourLevels(selectedChem_);
    SiteData& site = CurrentProject().site;
    PlumeLevels::SaveContourSettings(members_.map, levels_, site);
    PlumeLevels::SaveRangeSettings(rangeSettings_, PlumeLevels::PlumeRangeSettingsOf(members_.map, site));
}

void PlumeContourWindow::ShowDataRangesInit()
{
    rangeBoxes_->SetRangeTexts(MapRanges::ShowDataRangesInit(currentGrid_));
}

void PlumeContourWindow::ShowDataRanges(int chem)
{
    const MapRanges::DataRangeTexts texts = MapRanges::ShowDataRanges(sets_.ChemStatus[chem]);
    rangeBoxes_->ShowDataRanges(texts);
    // The chemical's maximum value is also shown on the target level panel.
    TargetLevelFrame->ShowMaximum(texts.MaxValue);
}

void PlumeContourWindow::SetContourLevelChecks(int chem)
{
    TargetLevelFrame->Show(PlumeLevels::SetContourLevelChecks(levels_, chem));
}

void PlumeContourWindow::GetSelectedContourLevels(int chem)
{
    PlumeLevels::GetSelectedContourLevels(levels_, chem, TargetLevelFrame->Boxes());
}

void PlumeContourWindow::ValidateUserContourLevels(std::int16_t& ok)
{
    // ok stays 1 unless a level box is refused. kNoLevelBox means the fault names no single box to
    // select.
    ok = 1;
    const std::optional<BoxFault> fault = PlumeLevels::UserContourLevelFault(TargetLevelFrame->Boxes());
    if (!fault) return;
    // The panel stays open with the refused row's box selected, so the user mends it there.
    TargetLevelFrame->show();
    TargetLevelFrame->raise();
    MsgBox(fault->Message(ErrorForm::NumberBlankText));
    if (fault->box != PlumeLevels::kNoLevelBox) TargetLevelFrame->SelectUserText(fault->box);
    ok = 0;
}

bool PlumeContourWindow::GetUserInterPolationRange()
{
    // On success the parsed range goes into currentGrid_, and the texts are written back to the
    // boxes.
    ScreenPlot::RangeTexts texts = rangeBoxes_->RangeTexts();
    if (const auto fault = MapRanges::GetUserInterPolationRange(texts, currentGrid_)) {
        ContourFrame->show();
        ContourFrame->raise();
        MsgBox(*fault);
        return false;
    }
    rangeBoxes_->SetRangeTexts(texts);
    return true;
}

void PlumeContourWindow::SetPlotWindowFromRange()
{
    // The plotted grid and view window go into rangeSettings_, which SaveContourSettings stores on
    // leaving.
    PlumeLevels::RecordPlottedRange(
        rangeSettings_, currentGrid_,
        {currentWindow_.MinX, currentWindow_.MaxX, currentWindow_.MinY, currentWindow_.MaxY});
}

// ---- Commands of the set-up column ----

void PlumeContourWindow::CmboChemical_Click()
{
    BusyCursor busy(this);
    // The levels of the chemical being left are stored before the switch. List index i stands for
    // chemical i + 1.
    RunReported(ErrorForm::NumberBlankText, [this] {
        if (selectedChem_ > 0) GetSelectedContourLevels(selectedChem_);
        selectedChem_ = static_cast<std::int16_t>(CmboChemical->currentIndex() + 1);
        TargetLevelFrame->setTitle(PlumeLevels::LevelFrameCaption(members_.map, selectedChem_));
        ContourFrame->setTitle(PlumeLevels::DataRangeFrameCaption(selectedChem_));
        SetContourLevelChecks(selectedChem_);
        ShowDataRanges(selectedChem_);
    });
}

void PlumeContourWindow::cmdShowTLs_Click()
{
    TargetLevelFrame->show();
    TargetLevelFrame->raise();
    ContourFrame->hide();
}

void PlumeContourWindow::cmdCloseTLs_Click()
{
    TargetLevelFrame->hide();
}

void PlumeContourWindow::cmdShowRange_Click()
{
    // The level panel shares the range panel's place, so it is hidden before the range panel is
    // shown.
    TargetLevelFrame->hide();
    MapFormWindow::cmdShowRange_Click();
}

void PlumeContourWindow::cmdOkayBack_Click()
{
    // The plot stays in plot_, so the page and file can still be made after going back.
    PrintFrame->hide();
    SSFrame4->show();
    PlottingFrame->hide();
}

void PlumeContourWindow::cmdcontinue_Click()
{
    BusyCursor busy(this);
    // The chemical is taken once, so every step of this Plot uses the same one.
    const int chem = selectedChem_;
    try {
        ContourFrame->hide();
        TargetLevelFrame->hide();
        // The checks run in this order: the data's refusal for the chemical, the range texts, the
        // level boxes, then the parse of the range. Each failure returns with the set-up column
        // still shown. The busy pointer is restored before the checks so their messages show the
        // normal pointer.
        if (const auto refusal = PlumeMaps::PlotRefusal(sets_, chem)) {
            busy.Restore();
            MsgBox(*refusal);
            return;
        }
        busy.Restore();
        std::int16_t ok = 0;
        ScreenPlot::ValidateInterpolationRange(rangeBoxes_->RangeTexts(), ContourFrame, ok);
        if (ok == 0) return;
        ValidateUserContourLevels(ok);
        if (ok == 0) return;
        if (!GetUserInterPolationRange()) return;
        BusyCursor contouring(this);
        GetSelectedContourLevels(chem);
        SSFrame4->hide();
        PrintFrame->hide();
        PlottingFrame->show();
        PlotPicture->show();
        lblContouring->show();
        // repaint draws the busy label now, before the long contouring starts.
        lblContouring->repaint();
        lblChemicalPlotted->setText(QStringLiteral("Chemical Plotted: ") + PlumeLevels::PlumeChemLabel(chem));
        WindowMetrics::PlaceLabel(lblChemicalPlotted, WindowMetrics::Left(lblChemicalPlotted),
                                  WindowMetrics::Top(lblChemicalPlotted));
        // PlotDone becomes 1 only after both the contouring and the full-view drawing succeed.
        Contouring_PlotOnScreen();
        Scaling_PlotOnScreen(1);
        PlotDone = 1;
    } catch (const std::exception& e) {
        busy.Restore();
        RestoreAllCursors(this);
        ReportError(e, ErrorForm::NumberBlankText);
        // The groundwater window also turns the readout off and hides the picture; the soil
        // window keeps the last map and its readout.
        if (members_.plotFailureHidesMap) {
            PlotDone = 0;
            PlotPicture->hide();
        }
        // Any failure returns the window to the set-up column with every panel and the busy label
        // hidden.
        SSFrame4->show();
        PlottingFrame->hide();
        PrintFrame->hide();
        TargetLevelFrame->hide();
        ContourFrame->hide();
        lblContouring->hide();
    }
}

// ---- Contouring and drawing ----

void PlumeContourWindow::Contouring_PlotOnScreen()
{
    const int chem = selectedChem_;
    const std::vector<float> levels = PlumeLevels::ContourLevelList(levels_, chem);
    ExtentsList extents;
    // Only the location entry of the extents list is filled, with the sample locations.
    extents.at(static_cast<std::size_t>(PlumeMaps::LocationEntry(members_.map))) = sets_.Locations;
    // Built aside and taken only once whole, so a failed Plot leaves the last map to print.
    PlumeMaps::PlumePlot plot;
    ProgressRun progress;  // off the screen again before any message of the Plot
    PlumeMaps::ContourPlume(members_.map, chem, sets_.ContourData[chem], currentGrid_, levels, extents,
                            sets_.ChemStatus[chem], plot, ProgramRandom(), progress.Observer());
    plot_ = std::move(plot);
    // The points are made for the same chemical as the plot, and they are taken after it.
    points_ = PlumeMaps::PlumePoints(CurrentProject().derived, members_.map, chem);
}

void PlumeContourWindow::Scaling_PlotOnScreen(std::int16_t mode)
{
    // The picture is cleared and redrawn in red for the view chosen by mode from the full extents:
    // the labelled contour levels, then the points, the scale bar and the list of what was not
    // plotted. After that the plotted range is recorded.
    RunReported(ErrorForm::NumberBlankText, [this, mode] {
        PlotPicture->HideRubberBand();
        Surface& picture = PlotPicture->Picture();
        picture.Cls();
        ChooseView(mode, plot_.Extents[kFullExtents]);
        ScreenPlot::SetScreenScale(picture, ViewWindow, ScreenTransform);
        const std::int32_t red = RGB(255, 0, 0);
        // Levels run 1..NumLevels. Each label's vertices are chosen with the program's random
        // source, so label places can differ between redraws.
        for (int k = 1; k <= plot_.NumLevels; ++k) {
            const ContourLevel& level = plot_.ContourLevels[k];
            ScreenPlot::DrawContourLevel(picture, level, ScreenTransform, plot_.LevelLabels[k],
                                         ScreenPlot::LabelVertices(level, ProgramRandom()), {red, red, false});
        }
        PlotPointsAndLabels(picture, ScreenTransform);
        RcptIDTools::DrawScaleBar(picture, ScreenTransform);
        MapTexts::PrintTextAt(picture, plot_.NotPlottedList);
        SetPlotWindowFromRange();
    });
    // Cursors are restored and the busy label hidden even when the drawing failed.
    RestoreAllCursors(this);
    lblContouring->hide();
    PlotPicture->update();
}

void PlumeContourWindow::PlotPointsAndLabels(Surface& device, const PlotTransform& xf)
{
    // A blue circle at every point inside the picture; the labels follow the option.
    const int n = std::min(static_cast<int>(points_.size()), PointLabels().Count());
    for (int i = 0; i < n; ++i) {
        const MapPoint& p = points_[static_cast<std::size_t>(i)];
        const ScreenPlot::PointPlace place = ScreenPlot::PlaceOf(device, xf, p.X, p.Y);
        // Points outside the picture get no circle.
        if (!place.Inside) continue;
        device.ForeColor = RGB(0, 0, 255);
        device.Circle(place.X, place.Y, 60);
    }
    // The circles are drawn in blue, and the colour is set back to black before the labels.
    device.ForeColor = RGB(0, 0, 0);
    PointLabels().Place(device, xf, points_, OptPlotLabel1[0]->isChecked());
}

void PlumeContourWindow::OptPlotLabel1_Click(int)
{
    // Nothing is redrawn while no chemical has been plotted.
    if (plot_.PlottedChem == 0) return;
    RunReported(ErrorForm::TextCommaNumber, [this] { PlotPointsAndLabels(PlotPicture->Picture(), ScreenTransform); });
    PlotPicture->update();
}

// ---- Page and file ----

QString PlumeContourWindow::PrintedItemText() const
{
    return QStringLiteral("Chemical which will be printed (Chemical Plotted): ") +
           (plot_.PlottedChem > 0 ? PlumeLevels::PlumeChemLabel(plot_.PlottedChem) : QString());
}

ExtentsRecord PlumeContourWindow::PrintExtent() const
{
    // The page uses the contour extent of the plot, not the full extent the screen view starts
    // from.
    return plot_.Extents[PlumeMaps::kContourExtents];
}

void PlumeContourWindow::ComposePage(Surface& device, const PlotTransform& xf, PageTarget)
{
    // The page's fourth text is left empty.
    const PlumeMaps::PlumePageTexts texts{PlumeMaps::PageTitle(members_.map, plot_.PlottedChem),
                                          SiteTag(CurrentProject().site),
                                          MapTexts::ScaleCaption(ToSingle(txtPrintScale->text())), QString()};
    // The labels on the page follow the print panel's option, not the screen option.
    PlumeMaps::ComposePlumePage(device, plot_, points_, OptPrintLabel[0]->isChecked(), xf, texts);
}

void PlumeContourWindow::WriteDXFEntities(DxfWriter& dxf, float feetPerInch)
{
    // The file uses the contour data of the plotted chemical, which can differ from the one now
    // selected.
    PlumeMaps::WriteDXFEntities(dxf, members_.map, plot_, sets_.ContourData[plot_.PlottedChem], points_,
                                CurrentProject().site, feetPerInch);
}

}  // namespace strativa
