/*
 * The soil leaching corrective-action map window builds its set-up panel, plot panel and print
 * options once, in the constructor, then StartUp restores the saved print texts, gathers the soil
 * data sets and the location labels, and shows the set-up panel. A Plot validates the range boxes,
 * traces the plumes into plot_ and records the boxes in RangeBoxes_; Scaling_PlotOnScreen then
 * draws the picture from plot_ and locations_, and the page, the preview and the DXF file draw
 * from the same plot_. PlotDone is 1 only after a Plot that finished, and CloseWindow clears
 * sets_, plot_, RangeBoxes_ and InterpGrid before the window shuts.
 */
#include "maps/corrective/frmslcorrectiveactionmap.h"

#include "contour/checkmessages.h"
#include "contour/prtpreviewfrm.h"
#include "contour/transforms.h"
#include "maps/common/mapranges.h"
#include "maps/common/printtexts.h"
#include "maps/common/rangeboxes.h"
#include "maps/corrective/slcampage.h"
#include "maps/corrective/slcamplot.h"
#include "model/project.h"
#include "model/sitetag.h"
#include "platform/busycursor.h"
#include "platform/dialogs.h"
#include "platform/picturebox.h"
#include "platform/windowlayout.h"
#include "processing/deriveddata.h"
#include "runtime/numparse.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace strativa {

namespace {

// The members the map frame is built with: a zoomed view is never narrower than 0.1 ft, a failed
// export or print hides the print frame, and view errors read as text, comma, number.
MapFormMembers CorrectiveMembers()
{
    MapFormMembers m;
    m.name = QStringLiteral("FrmSLCorrectiveActionMap");
    m.caption = QStringLiteral("Soil Leaching to Groundwater, Corrective Action Map");
    m.printFrameCaption = QStringLiteral("Send To Printer");
    m.placementCaption = QStringLiteral("Select Plot Placement");
    m.smallestSide = MapForm::kReceptorSmallestSide;
    m.exportHidesPrintFrame = true;
    m.printFailureHidesPrintFrame = true;
    m.viewErrors = ErrorForm::TextCommaNumber;
    m.pointLabelName = QStringLiteral("MWlbl");
    return m;
}

// The picture's design place, right of the command frames; the readout at the window's top.
constexpr double kPictureLeft = 1890, kPictureTop = 240, kReadoutTop = 0;

}  // namespace

// The two panels and the print options are built before the range boxes, and the boxes' close
// button only hides ContourFrame.
FrmSLCorrectiveActionMap::FrmSLCorrectiveActionMap() : MapFormWindow(CorrectiveMembers())
{
    BuildSetUpFrame();
    BuildPlotFrame();
    BuildPrintOptions();
    rangeBoxes_ =
        new MapRangeBoxes(QStringLiteral("Soil Data"), QString(), ContourFrame, QStringLiteral("cmdContourRangeClose"));
    connect(rangeBoxes_->CloseButton(), &QPushButton::clicked, this, [this] { cmdContourRangeClose_Click(); });
}

FrmSLCorrectiveActionMap::~FrmSLCorrectiveActionMap() = default;

// The panel shown at opening, its three buttons stacked at button height; PlotFrame takes its
// place after a Plot.
void FrmSLCorrectiveActionMap::BuildSetUpFrame()
{
    ReceptorTypeFrame = new QWidget(Client());
    ReceptorTypeFrame->setObjectName(QStringLiteral("ReceptorTypeFrame"));
    auto* okBack = PanelButton(ReceptorTypeFrame, QStringLiteral("cmdOKBACK"), QStringLiteral("OK/BACK"));
    auto* range = PanelButton(ReceptorTypeFrame, QStringLiteral("cmdShowRange"), QStringLiteral("Interpolation Range"));
    auto* plot = PanelButton(ReceptorTypeFrame, QStringLiteral("cmdcontinue"), QStringLiteral("Plot"));
    StackPanel(ReceptorTypeFrame, {{okBack, kButtonHeight}, {range, kButtonHeight}, {plot, kButtonHeight}});
    connect(okBack, &QPushButton::clicked, this, [this] { cmdOKBACK_Click(); });
    connect(range, &QPushButton::clicked, this, [this] { cmdShowRange_Click(); });
    connect(plot, &QPushButton::clicked, this, [this] { cmdcontinue_Click(); });
}

// The panel shown after a Plot; it starts hidden and is moved onto the set-up panel's place by
// PlaceControls.
void FrmSLCorrectiveActionMap::BuildPlotFrame()
{
    PlotFrame = new QWidget(Client());
    PlotFrame->setObjectName(QStringLiteral("PlotFrame"));
    auto* okBack = PanelButton(PlotFrame, QStringLiteral("cmdOkayBack"), QStringLiteral("OK/Back"));
    auto* plotting = new QGroupBox(QStringLiteral("Plotting"), PlotFrame);
    plotting->setObjectName(QStringLiteral("PlottingFrame"));
    auto* full = PanelButton(plotting, QStringLiteral("cmdFulScrn"), QStringLiteral("Full Screen"));
    auto* zoom = PanelButton(plotting, QStringLiteral("cmdRedraw"), QStringLiteral("Zoom In"));
    WindowMetrics::Place(full, 120, 300, 1300, kButtonHeight);
    WindowMetrics::Place(zoom, 120, 780, 1300, kButtonHeight);
    ChkPlotMWBHLabels = new QCheckBox(QStringLiteral("MW/BH Labels"), PlotFrame);
    ChkPlotMWBHLabels->setObjectName(QStringLiteral("ChkPlotMWBHLabels"));
    auto* print = PanelButton(PlotFrame, QStringLiteral("cmdPrint"), QStringLiteral("Print"));
    // The panel as wide as its design (1,695 twips) at least, the buttons inside "Plotting" with it.
    const double width = std::max(
        1695.0,
        StackPanel(PlotFrame,
                   {{okBack, kButtonHeight}, {plotting, 1300}, {ChkPlotMWBHLabels, 285}, {print, kButtonHeight}}));
    // Each control keeps the top and height StackPanel gave it and is re-placed 80 twips in, 160
    // narrower than the panel; at the least width of 1,695 each is 1,535 wide.
    for (QWidget* control : {static_cast<QWidget*>(okBack), static_cast<QWidget*>(plotting),
                             static_cast<QWidget*>(ChkPlotMWBHLabels), static_cast<QWidget*>(print)})
        WindowMetrics::Place(control, 80, WindowMetrics::Top(control), width - 160, WindowMetrics::Height(control));
    // The two buttons inside "Plotting" sit 120 twips in and are 400 narrower than the panel,
    // 1,295 at the least width.
    for (QWidget* button : {full, zoom})
        WindowMetrics::Place(button, 120, WindowMetrics::Top(button), width - 400, kButtonHeight);
    WindowMetrics::Place(PlotFrame, 0, 0, width, WindowMetrics::Height(PlotFrame));
    PlotFrame->hide();
    connect(okBack, &QPushButton::clicked, this, [this] { cmdOkayBack_Click(); });
    connect(full, &QPushButton::clicked, this, [this] { cmdFulScrn_Click(); });
    connect(zoom, &QPushButton::clicked, this, [this] { cmdRedraw_Click(); });
    // Toggling only redraws the labels on the screen picture; the page and the file read Check1
    // instead.
    connect(ChkPlotMWBHLabels, &QCheckBox::toggled, this, [this] { ChkPlotMWBHLabels_Click(); });
    connect(print, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
}

// Check1 belongs to the print frame and is separate from the screen's ChkPlotMWBHLabels, so the
// page and the file can differ from the screen.
void FrmSLCorrectiveActionMap::BuildPrintOptions()
{
    QGroupBox* options = PrintOptionsFrame();
    options->setTitle(QStringLiteral("Print"));
    Check1 = new QCheckBox(QStringLiteral("MW/BH Labels"), options);
    Check1->setObjectName(QStringLiteral("Check1_0"));
    WindowMetrics::Place(Check1, 120, 280, 1700, 285);
}

// ---- Opening and leaving ----

void FrmSLCorrectiveActionMap::StartUp()
{
    // Errors while opening are reported as number, blank, text.
    Guarded(ErrorForm::NumberBlankText, [this] {
        Project& project = CurrentProject();
        const PrintTexts saved = SavedPrintTexts::Restored(project.site.SLCAMMapCoordinates);
        // The print texts are filled before any early ShutDown, because ShutDown stores whatever
        // the boxes hold back into the site data; done later, an early close would store empty
        // texts.
        Text4[0]->setText(saved.MapX);
        Text4[1]->setText(saved.MapY);
        Text4[2]->setText(saved.PageLeft);
        Text4[3]->setText(saved.PageBottom);
        txtPrintScale->setText(saved.PrintScale);
        // With no soil samples the window closes before it is ever shown.
        if (project.site.NumSoilSamples == 0) {
            MsgBox(SLCorrectiveMap::kNoSoilSamples);
            ShutDown();
            return;
        }
        // Cleared here because GetGlobalContourData writes the location box into it.
        RangeBoxes_ = ExtentsList{};
        // False when no chemical is feasible; the cursors are restored before the message so it is
        // not shown under a busy cursor.
        if (!GetGlobalContourData()) {
            RestoreAllCursors(this);
            MsgBox(SLCorrectiveMap::kAllTooFew);
            ShutDown();
            return;
        }
        LoadMWLabels();
        // Left empty until a Plot fills it from the range boxes.
        InterpGrid = InterpolationGrid{};
        WindowMetrics::FitFormToScreen(this, 400, 600, 100);
        PlaceControls();
        // Stays 0 until a Plot finishes.
        PlotDone = 0;
        ShowPrinterShifts();
        // The screen labels start on.
        ChkPlotMWBHLabels->setChecked(true);
        show();
        HideMainWindow();
        RestoreAllCursors(this);
    });
}

// Soil samples are gathered with the fit value copied and double spacing, and every chemical 1 to
// NumChemicals gets its soil-leaching default as single.
bool FrmSLCorrectiveActionMap::GetGlobalContourData()
{
    const Project& project = CurrentProject();
    sets_ = MapData::GetGlobalContourData(project.derived, MapData::MapSamples::Soil, MapData::CopiedValue::FitValue,
                                          MapData::SpacingArithmetic::Double);
    for (int c = 1; c <= NumChemicals; ++c)
        sets_.ChemStatus[c].TargetLevel = static_cast<float>(Consts().SLTargetLevels[c]);
    // The box of every soil sampling location, a side under a foot made 50 ft about its minimum.
    RangeBoxes_[SLCorrectiveMap::kLocationExtents] = sets_.Locations;
    MapExtents::WidenNarrowSides(RangeBoxes_[SLCorrectiveMap::kLocationExtents]);
    // The boxes show the range saved at the last Plot; the data-range status text is cleared so no
    // status line appears.
    rangeBoxes_->SetRangeTexts(MapRanges::SavedRangeTexts(project.site.SLCAMInterpRange));
    MapRanges::DataRangeTexts texts = MapRanges::ShowDataRanges(sets_.ChemStatus[0], MapRanges::kTwoDecimalsGrouped);
    texts.Status.clear();
    rangeBoxes_->ShowDataRanges(texts);
    return sets_.AnyFeasible != 0;
}

// The 1-based soil location arrays become the 0-based locations_, and the point labels are loaded
// with the same count.
void FrmSLCorrectiveActionMap::LoadMWLabels()
{
    const DerivedData& derived = CurrentProject().derived;
    locations_.clear();
    for (int i = 1; i <= derived.NumSoilLocations; ++i)
        locations_.push_back({derived.SoilLocations[i].X, derived.SoilLocations[i].Y, derived.SoilLocations[i].Label});
    PointLabels().Load(derived.NumSoilLocations);
}

// PlotFrame is put where the set-up panel is, so switching panels shows them in one spot, and
// ContourFrame is put over the picture's top-left corner.
void FrmSLCorrectiveActionMap::PlaceControls()
{
    MapFormWindow::PlaceControls(kPictureLeft, kPictureTop, kReadoutTop);
    WindowMetrics::Place(PlotFrame, WindowMetrics::Left(ReceptorTypeFrame), WindowMetrics::Top(ReceptorTypeFrame),
                         WindowMetrics::Width(PlotFrame), WindowMetrics::Height(PlotFrame));
    WindowMetrics::Place(ContourFrame, kPictureLeft, kPictureTop, WindowMetrics::Width(ContourFrame),
                         WindowMetrics::Height(ContourFrame));
}

// Stores no print texts, so a failed opening or closing through AfterError leaves the saved ones
// as they were; the preview is unloaded after the window shuts.
void FrmSLCorrectiveActionMap::CloseWindow()
{
    sets_ = MapDataSets{};
    plot_ = ReceptorPlumes{};
    RangeBoxes_ = ExtentsList{};
    InterpGrid = InterpolationGrid{};
    WorkingWindow::ShutDown();
    UnloadPreview();
}

void FrmSLCorrectiveActionMap::AfterError()
{
    CloseWindow();
}

// The five texts are stored in the order scale, map X, map Y, page left, page bottom, then the
// window closes.
void FrmSLCorrectiveActionMap::ShutDown()
{
    SavedPrintTexts::Store(
        {txtPrintScale->text(), Text4[0]->text(), Text4[1]->text(), Text4[2]->text(), Text4[3]->text()},
        CurrentProject().site.SLCAMMapCoordinates);
    CloseWindow();
}

void FrmSLCorrectiveActionMap::cmdOKBACK_Click()
{
    // A busy cursor while closing; errors read as text, comma, number.
    Guarded(ErrorForm::TextCommaNumber, [this] {
        BusyCursor busy(this);
        ShutDown();
    });
}

// Back to the set-up panel; the picture, plot_ and PlotDone stay as they are, so the print frame
// is hidden too.
void FrmSLCorrectiveActionMap::cmdOkayBack_Click()
{
    PrintFrame->hide();
    ReceptorTypeFrame->show();
    PlotFrame->hide();
}

// ---- The range and the Plot ----

void FrmSLCorrectiveActionMap::cmdShowRange_Click()
{
    // Raised so it lies over the picture, the first range box taking the focus.
    ContourFrame->show();
    ContourFrame->raise();
    rangeBoxes_->FirstRangeBox()->setFocus();
}

void FrmSLCorrectiveActionMap::cmdContourRangeClose_Click()
{
    ContourFrame->hide();
}

// ValidateInterpolationRange sets ok to 0 for a range it refuses; nothing then changes but the
// cursors.
void FrmSLCorrectiveActionMap::cmdcontinue_Click()
{
    std::int16_t ok = 0;
    ScreenPlot::ValidateInterpolationRange(rangeBoxes_->RangeTexts(), ContourFrame, ok);
    if (ok == 0) {
        RestoreAllCursors(this);
        return;
    }
    BusyCursor busy(this);
    // Trapped returns true only when every step ran; the panels switch after the contouring, and
    // the labels go on after the picture is drawn with ScreenTransform.
    const bool plotted = Trapped(ErrorForm::NumberBlankText, [this] {
        Contouring_PlotOnScreen();
        PrintFrame->hide();
        ContourFrame->hide();
        ReceptorTypeFrame->hide();
        PlotFrame->show();
        Scaling_PlotOnScreen(1);
        PlotMWBHLabels(ScreenTransform);
        PlotDone = 1;
    });
    // On any failure the map counts as not plotted and the set-up panel returns, whatever step
    // failed.
    if (plotted) return;
    PlotDone = 0;
    PrintFrame->hide();
    ContourFrame->hide();
    ReceptorTypeFrame->show();
    PlotFrame->hide();
}

// The range texts may be rewritten by GetUserInterPolationRange, so they are put back in the boxes
// and stored in the site data, and only after the grid was filled without fault.
void FrmSLCorrectiveActionMap::Contouring_PlotOnScreen()
{
    Project& project = CurrentProject();
    ScreenPlot::RangeTexts texts = rangeBoxes_->RangeTexts();
    if (const std::optional<QString> fault = MapRanges::GetUserInterPolationRange(texts, InterpGrid))
        throw RuntimeError(5, *fault);
    rangeBoxes_->SetRangeTexts(texts);
    MapRanges::StoreRangeTexts(texts, project.site.SLCAMInterpRange);
    // Every chemical passes through the rule chain, the first rule that holds naming why it is not
    // contoured; plot_ is then taken into the boxes.
    ReceptorPlumeTrace::TracePlumes(SLCorrectiveMap::Chain(), SLCorrectiveMap::PlotInputs(sets_, project.derived),
                                    sets_.ContourData, InterpGrid, plot_);
    SLCorrectiveMap::RecordPlotExtents(RangeBoxes_, plot_);
}

// ---- The picture ----

void FrmSLCorrectiveActionMap::Scaling_PlotOnScreen(std::int16_t mode)
{
    // The rubber band is hidden before a new view is chosen from the mode and the full box.
    PlotPicture->HideRubberBand();
    ChooseView(mode, RangeBoxes_[kFullExtents]);
    Surface& picture = PlotPicture->Picture();
    // ScreenTransform is set from ViewWindow before drawing, so the map and the labels the callers
    // add afterwards share it.
    ScreenPlot::SetScreenScale(picture, ViewWindow, ScreenTransform);
    SLCorrectiveMap::DrawScreenMap(picture, ScreenTransform, plot_, locations_);
    PlotPicture->update();
    RestoreAllCursors(this);
}

void FrmSLCorrectiveActionMap::PlotMWBHLabels(const PlotTransform& xf)
{
    PointLabels().Place(PlotPicture->Picture(), xf, locations_, ChkPlotMWBHLabels->isChecked());
}

void FrmSLCorrectiveActionMap::ChkPlotMWBHLabels_Click()
{
    // Errors are reported here, not passed to the caller.
    RunReported(ErrorForm::TextCommaNumber, [this] { PlotMWBHLabels(ScreenTransform); });
}

// ---- The page and the file ----

ExtentsRecord FrmSLCorrectiveActionMap::PrintExtent() const
{
    // The page is sized to the contours' box when it is present (1), otherwise to the full view.
    const ExtentsRecord& contours = RangeBoxes_[SLCorrectiveMap::kContourExtents];
    return contours.Present == 1 ? contours : RangeBoxes_[kFullExtents];
}

void FrmSLCorrectiveActionMap::ComposePage(Surface& device, const PlotTransform& xf, PageTarget)
{
    // The page labels follow Check1 and the scale is the print scale box parsed as single; the
    // page target is not used.
    SLCorrectiveMap::ComposePage(device, xf, plot_, locations_, Check1->isChecked(), ToSingle(txtPrintScale->text()),
                                 SiteTag(CurrentProject().site));
}

void FrmSLCorrectiveActionMap::WriteDXFEntities(DxfWriter& dxf, float feetPerInch)
{
    SLCorrectiveMap::WriteDXFEntities(dxf, plot_, CurrentProject().site, Check1->isChecked(), feetPerInch);
}

}  // namespace strativa
