/*
 * Runs the receptor-identification map window, which has two views that share one place: the
 * receptor type chooser and the plot controls. StartUp loads the groundwater data, well labels,
 * titles and receptor tables once, and closes the window if there are no groundwater samples. Plot
 * reads the chosen type and fills the well and soil zone boxes. In granular bedrock it first
 * checks the interpolation range and traces the plume, then unites the boxes and draws. Printing,
 * preview and DXF export then reuse plot_ and the selected type's entry, so they describe whatever
 * was drawn last.
 */
#include "maps/receptorid/gwswbridwindow.h"

#include "contour/checkmessages.h"
#include "contour/prtpreviewfrm.h"
#include "contour/transforms.h"
#include "maps/common/maptexts.h"
#include "maps/common/rangeboxes.h"
#include "maps/plume/plumesettings.h"
#include "maps/receptorid/gwswbriddraw.h"
#include "maps/receptorid/gwswbriddxf.h"
#include "model/bedrockcategory.h"
#include "model/project.h"
#include "model/sitetag.h"
#include "platform/busycursor.h"
#include "platform/dialogs.h"
#include "platform/picturebox.h"
#include "platform/windowlayout.h"
#include "processing/deriveddata.h"
#include "runtime/numbertext.h"
#include "runtime/numparse.h"
#include "runtime/random.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace strativa {

using namespace GWtoPWLSWB;

namespace {

// The caption also starts the window title. StartUp adds ", Granular" or ", Non-Granular" to it.
const QString kCaption = QStringLiteral("Receptor Identification: GW to PWL and GW to SWB");

// These settings go to the MapFormWindow base before this class builds any widget of its own.
MapFormMembers Members()
{
    MapFormMembers m;
    m.name = QStringLiteral("GWtoPWLSWBReceptID");
    m.caption = kCaption;
    m.printFrameCaption = QStringLiteral("Print the Plume");
    m.placementCaption = QStringLiteral("Select Plot Placement");
    m.smallestSide = MapForm::kReceptorSmallestSide;
    m.exportHidesPrintFrame = true;
    m.printFailureHidesPrintFrame = true;
    m.viewErrors = ErrorForm::NumberBlankText;
    m.fileErrorPrefix = QStringLiteral("File error!  ");
    m.fileErrorSeparator = QStringLiteral(", ");
    m.pointLabelName = QStringLiteral("MWlbl");
    m.pointLabelColour = RGB(0, 0, 0);
    return m;
}

// These are the top positions of the picture and of the readout line, passed to PlaceControls in
// the units WindowMetrics uses.
constexpr double kPictureTop = 420, kReadoutTop = 40;

}  // namespace

// The frames are built first. lblcontouring needs the base's PlotPicture as its parent, and the
// range boxes are put into the base's ContourFrame.
GWtoPWLSWBReceptID::GWtoPWLSWBReceptID() : MapFormWindow(Members())
{
    BuildReceptorTypeFrame();
    BuildPlotFrame();
    BuildPrintOptions();
    QWidget* client = Client();
    lblReceptorTypeCaption = new QLabel(QStringLiteral("Receptor Type Plotted:"), client);
    lblReceptorTypeCaption->setObjectName(QStringLiteral("Label3"));
    lblReceptorType = new QLabel(client);
    lblReceptorType->setObjectName(QStringLiteral("lblReceptorType"));
    // The label sits inside the picture, so it shows over the plot area while the plume is traced.
    // It stays hidden until a plot starts.
    lblcontouring = new QLabel(QStringLiteral("Please Wait, Contouring"), PlotPicture);
    lblcontouring->setObjectName(QStringLiteral("lblcontouring"));
    lblcontouring->setAutoFillBackground(true);
    lblcontouring->hide();
    rangeBoxes_ =
        new MapRangeBoxes(QStringLiteral("GW Data"), QString(), ContourFrame, QStringLiteral("cmdContourRangeClose"));
    connect(rangeBoxes_->CloseButton(), &QPushButton::clicked, this, [this] { cmdContourRangeClose_Click(); });
}

GWtoPWLSWBReceptID::~GWtoPWLSWBReceptID() = default;

void GWtoPWLSWBReceptID::BuildReceptorTypeFrame()
{
    ReceptorTypeFrame = new QWidget(Client());
    ReceptorTypeFrame->setObjectName(QStringLiteral("ReceptorTypeFrame"));
    auto* caption = new QLabel(QStringLiteral("Receptor Type"), ReceptorTypeFrame);
    caption->setObjectName(QStringLiteral("Label1"));
    CmbReceptor = new QComboBox(ReceptorTypeFrame);
    CmbReceptor->setObjectName(QStringLiteral("CmbReceptor"));
    auto* plot = PanelButton(ReceptorTypeFrame, QStringLiteral("cmdcontinue"), QStringLiteral("Plot"));
    cmdShowRange =
        PanelButton(ReceptorTypeFrame, QStringLiteral("cmdShowRange"), QStringLiteral("Interpolation Range"));
    auto* okBack = PanelButton(ReceptorTypeFrame, QStringLiteral("cmdOKBACK"), QStringLiteral("OK/BACK"));
    // StackPanel stacks the five widgets top to bottom with the given heights.
    StackPanel(ReceptorTypeFrame, {{caption, 285},
                                   {CmbReceptor, 315},
                                   {plot, kButtonHeight},
                                   {cmdShowRange, kButtonHeight},
                                   {okBack, kButtonHeight}});
    // QComboBox::activated fires only when the user picks an entry, not when setCurrentIndex is
    // called. This is why StartUp sets selectedType_ itself.
    connect(CmbReceptor, &QComboBox::activated, this, [this] { CmbReceptor_Click(); });
    connect(plot, &QPushButton::clicked, this, [this] { cmdcontinue_Click(); });
    connect(cmdShowRange, &QPushButton::clicked, this, [this] { cmdShowRange_Click(); });
    connect(okBack, &QPushButton::clicked, this, [this] { cmdOKBACK_Click(); });
}

void GWtoPWLSWBReceptID::BuildPlotFrame()
{
    PlotFrame = new QWidget(Client());
    PlotFrame->setObjectName(QStringLiteral("PlotFrame"));
    auto* print = PanelButton(PlotFrame, QStringLiteral("cmdPrint"), QStringLiteral("Print"));
    auto* okBack = PanelButton(PlotFrame, QStringLiteral("cmdOkayBack"), QStringLiteral("OK/Back"));
    auto* plotting = new QGroupBox(QStringLiteral("Plotting"), PlotFrame);
    plotting->setObjectName(QStringLiteral("Frame2"));
    auto* zoom = PanelButton(plotting, QStringLiteral("cmdRedraw"), QStringLiteral("Zoom In"));
    cmdFulScrn = PanelButton(plotting, QStringLiteral("cmdFulScrn"), QStringLiteral("Full Screen"));
    WindowMetrics::Place(zoom, 120, 280, 1300, kButtonHeight);
    WindowMetrics::Place(cmdFulScrn, 120, 760, 1300, kButtonHeight);
    auto* labels = new QGroupBox(QStringLiteral("Plot MW/BH Labels"), PlotFrame);
    labels->setObjectName(QStringLiteral("Frame3"));
    // Index 0 is "Yes" and index 1 is "No". Only the check state of OptMWLabels[0] decides whether
    // well labels are drawn on screen.
    for (int i = 0; i < 2; ++i) {
        auto*& option = OptMWLabels[static_cast<std::size_t>(i)];
        option = new QRadioButton(i == 0 ? QStringLiteral("Yes") : QStringLiteral("No"), labels);
        option->setObjectName(QStringLiteral("OptMWLabels_%1").arg(i));
        WindowMetrics::Place(option, 120, 280 + i * 300, 1000, 285);
        connect(option, &QRadioButton::clicked, this, [this, i] { OptMWLabels_Click(i); });
    }
    OptMWLabels[0]->setChecked(true);
    StackPanel(PlotFrame, {{print, kButtonHeight}, {okBack, kButtonHeight}, {plotting, 1260}, {labels, 960}});
    // The plot controls stay hidden until cmdcontinue_Click shows them in place of the type
    // chooser.
    PlotFrame->hide();
    connect(print, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(okBack, &QPushButton::clicked, this, [this] { cmdOkayBack_Click(); });
    connect(zoom, &QPushButton::clicked, this, [this] { cmdRedraw_Click(); });
    connect(cmdFulScrn, &QPushButton::clicked, this, [this] { cmdFulScrn_Click(); });
}

void GWtoPWLSWBReceptID::BuildPrintOptions()
{
    QGroupBox* options = PrintOptionsFrame();
    options->setTitle(QStringLiteral("Print"));
    // Check1[0] controls well labels and Check1[1] controls receptors, on both the printed page
    // and the DXF. Both start checked.
    const QString captions[2] = {QStringLiteral("MW/BH Labels"), QStringLiteral("Receptors")};
    for (int i = 0; i < 2; ++i) {
        auto*& box = Check1[static_cast<std::size_t>(i)];
        box = new QCheckBox(captions[i], options);
        box->setObjectName(QStringLiteral("Check1_%1").arg(i));
        box->setChecked(true);
        WindowMetrics::Place(box, 200 + i * 1700, 300, 1600, 285);
    }
}

// ---- Opening and leaving ----

void GWtoPWLSWBReceptID::StartUp()
{
    // The busy cursor is restored before each message box, so the user never answers a dialog
    // under a wait cursor.
    BusyCursor busy(this);
    try {
        const SiteData& site = CurrentProject().site;
        // With no groundwater samples there is nothing to trace or compare. The window closes
        // without ever being shown.
        if (site.NumGWSamples == 0) {
            busy.Restore();
            MsgBox(
                QStringLiteral("No Groundwater Sample Data has been entered. Receptor ID Plumes for Groundwater to "
                               "Plastic Water Line and Surface Water Bodies can not be generated."));
            CloseWindow();
            return;
        }
        // The bedrock choice is fixed for the window's lifetime. It turns on the interpolation
        // range button and the plume tracing in cmdcontinue_Click only in granular bedrock.
        granular_ = GranularSelected(site);
        bedrockText_ = BedrockText(granular_);
        setWindowTitle(kCaption + QStringLiteral(", ") + bedrockText_);
        cmdShowRange->setEnabled(granular_);
        // plot_ is reset before GetGlobalContourData, because that call writes the wells box into
        // plot_.RangeBoxes. Reversing the order would wipe that box.
        plot_ = GWSWBPlot{};
        plot_.Granular = granular_;
        GetGlobalContourData();
        InitializePlotTitles();
        LoadMWLabels();
        grid_ = InterpolationGrid{};
        GetReceptorInfo();
        WindowMetrics::FitFormToScreen(this, 400, 600, 100);
        PlaceControls();
        PlotDone = 0;
        // This matches the combo index 0 set below. The programmatic change fires no activated
        // signal, so selectedType_ would otherwise keep its old value.
        selectedType_ = 1;
        CmbReceptor->clear();
        for (int k = 1; k <= kNumReceptorTypes; ++k)
            CmbReceptor->addItem(ReceptorTypeCode(k));
        CmbReceptor->setCurrentIndex(0);
        ShowPrinterShifts();
        OptMWLabels[0]->setChecked(true);
        show();
        // The main window is hidden only after this one is shown. If anything above throws, the
        // catch closes this window instead.
        HideMainWindow();
    } catch (const std::exception& e) {
        busy.Restore();
        RestoreAllCursors(this);
        ReportError(e, ErrorForm::NumberBlankText);
        CloseWindow();
    }
}

void GWtoPWLSWBReceptID::CloseWindow()
{
    UnloadPreview();
    WorkingWindow::ShutDown();
}

void GWtoPWLSWBReceptID::ShutDown()
{
    // The five print boxes are saved into the site's GWRIDPrintParameters before closing.
    // LoadMWLabels reads them back the next time the window starts.
    const PlumeLevels::PrintTexts boxes{txtPrintScale->text(), Text4[0]->text(), Text4[1]->text(), Text4[2]->text(),
                                        Text4[3]->text()};
    PlumeLevels::StorePrintTexts(boxes, CurrentProject().site.GWRIDPrintParameters);
    CloseWindow();
}

void GWtoPWLSWBReceptID::cmdOKBACK_Click()
{
    // If ShutDown fails inside Guarded, the preview is still unloaded so it is not left behind.
    if (!Guarded(ErrorForm::TextCommaNumber, QStringLiteral("GWtoPWLSWBReceptID.ShutDown, "), [this] { ShutDown(); })) {
        UnloadPreview();
    }
}

void GWtoPWLSWBReceptID::PlaceControls()
{
    // Both frames share the top-left corner, and only one is visible at a time. The picture starts
    // 120 units right of the wider of the two.
    const double column = std::max(WindowMetrics::Width(ReceptorTypeFrame), WindowMetrics::Width(PlotFrame));
    const double pictureLeft = column + 120;
    WindowMetrics::Place(ReceptorTypeFrame, 0, 0, WindowMetrics::Width(ReceptorTypeFrame),
                         WindowMetrics::Height(ReceptorTypeFrame));
    WindowMetrics::Place(PlotFrame, 0, 0, WindowMetrics::Width(PlotFrame), WindowMetrics::Height(PlotFrame));
    MapFormWindow::PlaceControls(pictureLeft, kPictureTop, kReadoutTop);
    WindowMetrics::PlaceLabel(lblReceptorTypeCaption, pictureLeft, kReadoutTop + 60);
    WindowMetrics::PlaceLabel(lblReceptorType, pictureLeft + WindowMetrics::Width(lblReceptorTypeCaption) + 100,
                              kReadoutTop + 60);
    WindowMetrics::PlaceLabel(lblcontouring, 300, 300);
    WindowMetrics::Place(ContourFrame, pictureLeft, kPictureTop, WindowMetrics::Width(ContourFrame),
                         WindowMetrics::Height(ContourFrame));
    // The range frame and the print frame are raised so that, when shown, they sit above the
    // picture placed at the same position.
    ContourFrame->raise();
    PrintFrame->raise();
}

// ---- Data, titles, wells and receptors ----

void GWtoPWLSWBReceptID::GetGlobalContourData()
{
    const DerivedData& derived = CurrentProject().derived;
    sets_ = MapData::GetGlobalContourData(derived, MapData::MapSamples::Groundwater, MapData::CopiedValue::FitValue);
    plot_.RangeBoxes[kWellsBox] = WellsBox(derived);
    const MapRangeSettings& saved = CurrentProject().site.GWRIDRangeSettings;
    // Range texts saved for this map in the site are put back into the range boxes before any
    // plot.
    rangeBoxes_->SetRangeTexts(MapRanges::SavedRangeTexts(saved));
    // This map shows the smallest distance with two decimals at the most.
    rangeBoxes_->ShowDataRanges(MapRanges::ShowDataRanges(sets_.ChemStatus[0], "#########.##"));
}

void GWtoPWLSWBReceptID::InitializePlotTitles()
{
    plotTitles_ = GWtoPWLSWB::InitializePlotTitles();
}

void GWtoPWLSWBReceptID::LoadMWLabels()
{
    // Print texts are restored only when saved ones exist. Otherwise the boxes keep what they
    // already hold.
    if (const auto texts = PlumeLevels::RestoredPrintTexts(CurrentProject().site.GWRIDPrintParameters)) {
        txtPrintScale->setText(texts->PrintScale);
        Text4[0]->setText(texts->MapX);
        Text4[1]->setText(texts->MapY);
        Text4[2]->setText(texts->PageLeft);
        Text4[3]->setText(texts->PageBottom);
    }
    const DerivedData& derived = CurrentProject().derived;
    wells_.clear();
    // wells_ is rebuilt in point order 1..NumMWPoints, so a restart never duplicates wells.
    for (int i = 1; i <= derived.NumMWPoints; ++i)
        wells_.push_back({derived.MWPoints[i].X, derived.MWPoints[i].Y, derived.MWPoints[i].Label});
    PointLabels().Load(derived.NumMWPoints);
}

void GWtoPWLSWBReceptID::GetReceptorInfo()
{
    types_ = GWtoPWLSWB::GetReceptorInfo(CurrentProject().site, Consts());
}

// ---- Commands of the receptor type view ----

void GWtoPWLSWBReceptID::CmbReceptor_Click()
{
    // Combo rows are 0-based and types are 1-based, so row 0 becomes type 1 (plastic water line).
    selectedType_ = static_cast<std::int16_t>(CmbReceptor->currentIndex() + 1);
}

void GWtoPWLSWBReceptID::cmdShowRange_Click()
{
    MapFormWindow::cmdShowRange_Click();
    // The first range box gets focus after the base has shown the range frame.
    rangeBoxes_->FirstRangeBox()->setFocus();
}

void GWtoPWLSWBReceptID::cmdContourRangeClose_Click()
{
    cmdCloseInterpRange_Click();
}

void GWtoPWLSWBReceptID::cmdOkayBack_Click()
{
    // Returns to the type chooser. The rubber band and the plot-only frames are hidden so none of
    // them stays over the chooser.
    PlotPicture->HideRubberBand();
    ReceptorTypeFrame->show();
    PrintFrame->hide();
    lblcontouring->hide();
    ContourFrame->hide();
    PlotFrame->hide();
}

void GWtoPWLSWBReceptID::ShowSelectionView()
{
    // Used after a failed plot. It clears the picture and places an empty label list with labels
    // turned off, so stale labels disappear.
    PlotPicture->Picture().Cls();
    PlotPicture->HideRubberBand();
    PointLabels().Place(PlotPicture->Picture(), ScreenTransform, {}, false);
    PlotPicture->update();
    cmdOkayBack_Click();
}

void GWtoPWLSWBReceptID::cmdcontinue_Click()
{
    BusyCursor busy(this);
    try {
        // In granular bedrock the typed range is checked first. When ok stays 0, nothing is hidden
        // or drawn, and the range frame is raised for correction.
        if (granular_) {
            std::int16_t ok = 0;
            busy.Restore();
            ScreenPlot::ValidateInterpolationRange(rangeBoxes_->RangeTexts(), ContourFrame, ok);
            if (ok == 0) {
                ContourFrame->raise();
                return;
            }
        }
        // A second busy cursor covers the plotting work. The first one was restored before
        // validation.
        BusyCursor plotting(this);
        ReceptorTypeFrame->hide();
        PrintFrame->hide();
        ContourFrame->hide();
        PlotPicture->Picture().Cls();
        lblcontouring->show();
        lblcontouring->raise();
        // repaint draws the "Please Wait" label at once, so it is visible before the long work
        // below blocks the window.
        lblcontouring->repaint();
        PlotFrame->show();
        // The type is read from the combo rather than from selectedType_. PrintedItemText uses
        // selectedType_, which stays in step only through CmbReceptor_Click.
        plot_.Type = static_cast<std::int16_t>(CmbReceptor->currentIndex() + 1);
        // Zone boxes 4 and 5 are filled first, and the contour box is cleared and refilled only in
        // granular bedrock. GetFullSizeRange must run after all of them so box 0 unites the
        // current boxes.
        GetWellLocExceedances();
        GetSoilLocExceedances();
        // Clearing the contour box keeps an earlier type's contours out of the full range and out
        // of PrintExtent when no tracing happens.
        plot_.RangeBoxes[kContourBox].Present = 0;
        if (granular_) ContourPlume();
        GetFullSizeRange();
        lblcontouring->hide();
        // Mode 1 draws the full plot range.
        PlotOnScreen(1);
        // A trailing space is added to the type name before the label is resized to fit.
        lblReceptorType->setText(ReceptorTypeName(plot_.Type) + QStringLiteral(" "));
        lblReceptorType->adjustSize();
        PlotDone = 1;
        plotting.Restore();
        cmdFulScrn->setFocus();
    } catch (const std::exception& e) {
        PlotDone = 0;
        busy.Restore();
        RestoreAllCursors(this);
        ReportError(e, ErrorForm::NumberBlankText);
        ShowSelectionView();
    }
}

void GWtoPWLSWBReceptID::GetWellLocExceedances()
{
    plot_.ExceedingWells = GWtoPWLSWB::GetWellLocExceedances(types_[plot_.Type], CurrentProject().derived.GWContourData,
                                                             plot_.RangeBoxes[kWellZoneBox]);
}

void GWtoPWLSWBReceptID::GetSoilLocExceedances()
{
    plot_.SoilSourceZones = GWtoPWLSWB::GetSoilLocExceedances(plot_.Type, granular_, types_[plot_.Type],
                                                              CurrentProject().derived.SoilMaxima,
                                                              Consts().SLTargetLevels, plot_.RangeBoxes[kSoilZoneBox]);
}

void GWtoPWLSWBReceptID::ContourPlume()
{
    ScreenPlot::RangeTexts texts = rangeBoxes_->RangeTexts();
    Project& project = CurrentProject();
    const auto fault = GWtoPWLSWB::ContourPlume(plot_, types_[plot_.Type], sets_, project.derived, texts, grid_,
                                                project.site.GWRIDRangeSettings);
    // A fault from the tracing becomes runtime error 5. cmdcontinue_Click catches and reports it.
    if (fault) throw RuntimeError(5, *fault);
    // The tracing may change the range texts, so the changed texts are written back into the
    // boxes.
    rangeBoxes_->SetRangeTexts(texts);
}

void GWtoPWLSWBReceptID::GetFullSizeRange()
{
    GWtoPWLSWB::GetFullSizeRange(plot_.RangeBoxes, types_[plot_.Type]);
}

// ---- The picture ----

GWtoPWLSWB::MapContent GWtoPWLSWBReceptID::Content() const
{
    // The drawing, page and DXF code all see the same three things: the plot, the entry of the
    // plotted type, and the derived data.
    return {plot_, types_[plot_.Type], CurrentProject().derived};
}

void GWtoPWLSWBReceptID::PlotOnScreen(std::int16_t mode)
{
    PlotPicture->HideRubberBand();
    Surface& picture = PlotPicture->Picture();
    picture.Cls();
    // ChooseView picks the view from the mode, using box 0 as the full range.
    ChooseView(mode, plot_.RangeBoxes[kFullRange]);
    ScreenPlot::SetScreenScale(picture, ViewWindow, ScreenTransform);
    GWtoPWLSWB::PlotOnScreen(picture, ScreenTransform, Content(), ProgramRandom());
    // Well labels are placed after the map is drawn, so they sit on top. They are shown only while
    // "Yes" is checked.
    PointLabels().Place(picture, ScreenTransform, wells_, OptMWLabels[0]->isChecked());
    PlotPicture->update();
    RestoreAllCursors(this);
}

void GWtoPWLSWBReceptID::Scaling_PlotOnScreen(std::int16_t mode)
{
    PlotOnScreen(mode);
}

void GWtoPWLSWBReceptID::SetPlotScale()
{
    MapFormWindow::ZoomScaling();
}

void GWtoPWLSWBReceptID::PlotDataPointsOnScreen()
{
    Surface& picture = PlotPicture->Picture();
    GWtoPWLSWB::PlotDataPointsOnScreen(picture, ScreenTransform, CurrentProject().derived);
    PointLabels().Place(picture, ScreenTransform, wells_, OptMWLabels[0]->isChecked());
    PlotPicture->update();
}

void GWtoPWLSWBReceptID::OptMWLabels_Click(int)
{
    // Only the data points and labels are redrawn over the current picture. The picture is not
    // cleared first.
    RunReported(ErrorForm::NumberBlankText, [this] { PlotDataPointsOnScreen(); });
    RestoreAllCursors(this);
}

// ---- Page and file ----

QString GWtoPWLSWBReceptID::PrintedItemText() const
{
    // The printed item names selectedType_, the type last picked in the combo.
    return QStringLiteral("Receptor Type: ") + ReceptorTypeName(selectedType_);
}

ExtentsRecord GWtoPWLSWBReceptID::PrintExtent() const
{
    const ExtentsRecord& contours = plot_.RangeBoxes[kContourBox];
    // The page is framed by the traced contours when there are any. Otherwise it uses the full
    // range, box 0.
    return contours.Present == 1 ? contours : plot_.RangeBoxes[kFullRange];
}

void GWtoPWLSWBReceptID::ComposePage(Surface& device, const PlotTransform& xf, PageTarget target)
{
    PageOptions options;
    // The page title follows the plotted type, not the combo's current entry.
    options.Title = plotTitles_[plot_.Type];
    options.WellLabels = Check1[0]->isChecked();
    options.Receptors = Check1[1]->isChecked();
    // The scale caption is built from the print scale box, parsed as a single-precision number.
    options.ScaleCaption = MapTexts::ScaleCaption(ToSingle(txtPrintScale->text()));
    options.SiteLine = SiteTag(CurrentProject().site);
    options.Preview = target == PageTarget::Preview;
    GWtoPWLSWB::ComposePage(device, xf, Content(), options);
}

void GWtoPWLSWBReceptID::WriteDXFEntities(DxfWriter& dxf, float feetPerInch)
{
    // The DXF takes the page title and the same two check boxes as the printed page.
    const DxfOptions options{plotTitles_[plot_.Type], Check1[0]->isChecked(), Check1[1]->isChecked()};
    GWtoPWLSWB::WriteDXFEntities(dxf, plot_, types_[plot_.Type], CurrentProject().derived, CurrentProject().site,
                                 options, feetPerInch);
}

}  // namespace strativa
