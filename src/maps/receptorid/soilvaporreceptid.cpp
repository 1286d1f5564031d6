/*
 * Runs the soil vapour / plastic water line receptor-identification map window. StartUp checks for
 * soil samples and feasible chemicals, loads the point labels and the potential and actual
 * receptor tables and markers, fills the receptor type list and restores the saved print texts.
 * Plot validates the interpolation range; ContourPlume then sets each chemical's target level for
 * the selected receptor type and traces the plumes into plot_, and Scaling_PlotOnScreen draws them
 * and places the well labels and receptor markers. The Yes/No options toggle what is shown on
 * screen, while the Check1 boxes decide what ComposePage prints and WriteDXFEntities writes.
 * selectedType_, set only by CmbReceptor_Click, drives the target levels, buffer, receptor class
 * and titles throughout.
 */
#include "maps/receptorid/soilvaporreceptid.h"

#include "contour/checkmessages.h"
#include "contour/leveldrawing.h"
#include "contour/prtpreviewfrm.h"
#include "contour/receptormarkers.h"
#include "contour/scalebar.h"
#include "contour/transforms.h"
#include "maps/common/mapranges.h"
#include "maps/common/maptexts.h"
#include "maps/common/printtexts.h"
#include "maps/common/rangeboxes.h"
#include "maps/receptorid/receptordrawing.h"
#include "maps/receptorid/receptordxf.h"
#include "maps/receptorid/soilvapourmap.h"
#include "model/constants.h"
#include "model/project.h"
#include "model/sitetag.h"
#include "platform/busycursor.h"
#include "platform/dialogs.h"
#include "platform/picturebox.h"
#include "platform/windowlayout.h"
#include "processing/deriveddata.h"
#include "runtime/errors.h"
#include "runtime/numparse.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace strativa {

namespace {

// Describes the window to the base form: its names, captions, smallest side, error forms and the
// name and colour of the point labels.
MapFormMembers SoilVapourMembers()
{
    MapFormMembers m;
    m.name = QStringLiteral("SoilVaporReceptID");
    m.caption = QStringLiteral("Soil Vapor/Plastic Water Line/Receptor Identification ");
    m.printFrameCaption = QStringLiteral("Print the Soil Vapor Plume");
    m.placementCaption = QStringLiteral("Select Plot Placement");
    m.smallestSide = MapForm::kReceptorSmallestSide;
    m.exportHidesPrintFrame = true;
    m.viewErrors = ErrorForm::NumberBlankText;
    m.printFailureHidesPrintFrame = true;
    m.pointLabelName = QStringLiteral("MWlbl");
    m.pointLabelColour = RGB(0, 0, 0);
    return m;
}

// Window-unit offsets used by PlaceControls for the picture's top and the readout's top.
constexpr double kPictureTop = 420, kReadoutTop = 60;
constexpr std::int32_t kRed = RGB(255, 0, 0);

}  // namespace

// Frames are built first, then the range boxes inside ContourFrame and both marker sets on the
// picture; rangeBoxes_ must exist before StartUp calls GetGlobalContourData.
SoilVaporReceptID::SoilVaporReceptID() : MapFormWindow(SoilVapourMembers())
{
    BuildReceptorTypeFrame();
    BuildPlotFrame();
    BuildPrintOptions();
    rangeBoxes_ =
        new MapRangeBoxes(QStringLiteral("Soil Data"), QString(), ContourFrame, QStringLiteral("cmdContourRangeClose"));
    connect(rangeBoxes_->CloseButton(), &QPushButton::clicked, this, [this] { cmdCloseInterpRange_Click(); });
    // Potential and actual markers each get their own label, line and circle names, so the two
    // sets are separate.
    potentialMarkers_ = std::make_unique<ReceptorMarkers>(&Picture(), QStringLiteral("PReceptorLabels"),
                                                          QStringLiteral("PReceptorLine"),
                                                          QStringLiteral("PReceptorCircle"), QString());
    actualMarkers_ = std::make_unique<ReceptorMarkers>(&Picture(), QStringLiteral("AReceptorLabels"),
                                                       QStringLiteral("AReceptorLine"),
                                                       QStringLiteral("AReceptorCircle"), QString());
}

SoilVaporReceptID::~SoilVaporReceptID() = default;

void SoilVaporReceptID::BuildReceptorTypeFrame()
{
    ReceptorTypeFrame = new QWidget(Client());
    ReceptorTypeFrame->setObjectName(QStringLiteral("ReceptorTypeFrame"));
    CmbReceptor = new QComboBox(ReceptorTypeFrame);
    CmbReceptor->setObjectName(QStringLiteral("CmbReceptor"));
    auto* plot = PanelButton(ReceptorTypeFrame, QStringLiteral("cmdcontinue"), QStringLiteral("Plot"));
    auto* range = PanelButton(ReceptorTypeFrame, QStringLiteral("cmdShowRange"), QStringLiteral("Interpolation Range"));
    auto* okBack = PanelButton(ReceptorTypeFrame, QStringLiteral("cmdOKBACK"), QStringLiteral("OK/BACK"));
    StackPanel(ReceptorTypeFrame,
               {{CmbReceptor, 315}, {plot, kButtonHeight}, {range, kButtonHeight}, {okBack, kButtonHeight}});
    // activated is emitted only on a user's choice, which is why StartUp calls CmbReceptor_Click
    // itself after setting the index.
    connect(CmbReceptor, &QComboBox::activated, this, [this] { CmbReceptor_Click(); });
    connect(plot, &QPushButton::clicked, this, [this] { cmdcontinue_Click(); });
    connect(range, &QPushButton::clicked, this, [this] { cmdShowRange_Click(); });
    connect(okBack, &QPushButton::clicked, this, [this] { cmdOKBACK_Click(); });
}

void SoilVaporReceptID::BuildPlotFrame()
{
    PlotFrame = new QWidget(Client());
    PlotFrame->setObjectName(QStringLiteral("PlotFrame"));
    auto* plotting = new QGroupBox(QStringLiteral("Plotting"), PlotFrame);
    plotting->setObjectName(QStringLiteral("Frame3"));
    auto* full = PanelButton(plotting, QStringLiteral("cmdFulScrn"), QStringLiteral("Full Screen"));
    auto* zoom = PanelButton(plotting, QStringLiteral("cmdRedraw"), QStringLiteral("Zoom In"));
    auto* print = PanelButton(plotting, QStringLiteral("cmdPrint"), QStringLiteral("Print"));
    auto* okBack = PanelButton(plotting, QStringLiteral("cmdOkayBack"), QStringLiteral("OK/Back"));
    auto* titleSpace = new QWidget(plotting);  // keeps the buttons under the frame's caption
    StackPanel(plotting, {{titleSpace, 100},
                          {full, kButtonHeight},
                          {zoom, kButtonHeight},
                          {print, kButtonHeight},
                          {okBack, kButtonHeight}});

    // One row per Yes/No pair: caption, object-name stem, the array it fills and the handler both
    // buttons call.
    const struct {
        const char* caption;
        const char* name;
        std::array<QRadioButton*, 2>* options;
        void (SoilVaporReceptID::*handler)();
    } pairs[] = {
        {"Plot MW/BH Labels", "OptMWLabels", &OptMWLabels, &SoilVaporReceptID::OptMWLabels_Click},
        {"Plot Potent. Recept.", "OptPlotPotentRecept", &OptPlotPotentRecept,
         &SoilVaporReceptID::OptPlotPotentRecept_Click},
        {"Plot Act. Recept.", "OptPlotActRecept", &OptPlotActRecept, &SoilVaporReceptID::OptPlotActRecept_Click},
    };
    // The stack starts with the Plotting group at its own height, then each option frame at 620.
    std::vector<std::pair<QWidget*, double>> stack{{plotting, WindowMetrics::Height(plotting)}};
    for (const auto& p : pairs) {
        auto* frame = new QGroupBox(QString::fromLatin1(p.caption), PlotFrame);
        for (int i = 0; i < 2; ++i) {
            auto*& option = (*p.options)[static_cast<std::size_t>(i)];
            option = new QRadioButton(i == 0 ? QStringLiteral("Yes") : QStringLiteral("No"), frame);
            // Names come out as e.g. "OptMWLabels_0" for Yes and "OptMWLabels_1" for No.
            option->setObjectName(QStringLiteral("%1_%2").arg(QString::fromLatin1(p.name)).arg(i));
            WindowMetrics::Place(option, 120 + i * 800, 260, 700, 285);
            // Both buttons call the same handler, which reads only the Yes button's state.
            connect(option, &QRadioButton::clicked, this, p.handler);
        }
        (*p.options)[0]->setChecked(true);
        stack.push_back({frame, 620});
    }
    auto* typeCaption = new QLabel(QStringLiteral("Receptor Type Plotted:"), PlotFrame);
    lblReceptorType = new QLabel(PlotFrame);
    lblReceptorType->setObjectName(QStringLiteral("lblReceptorType"));
    lblReceptorType->setWordWrap(true);
    stack.push_back({typeCaption, 285});
    stack.push_back({lblReceptorType, 600});
    StackPanel(PlotFrame, stack);
    // Hidden until a plot succeeds; it shares ReceptorTypeFrame's place and the two take turns.
    PlotFrame->hide();
    connect(full, &QPushButton::clicked, this, [this] { cmdFulScrn_Click(); });
    connect(zoom, &QPushButton::clicked, this, [this] { cmdRedraw_Click(); });
    connect(print, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(okBack, &QPushButton::clicked, this, [this] { cmdOkayBack_Click(); });
}

void SoilVaporReceptID::BuildPrintOptions()
{
    QGroupBox* options = PrintOptionsFrame();
    options->setTitle(QStringLiteral("Print"));
    // Index 0 is labels, 1 actual and 2 potential receptors; ComposePage and WriteDXFEntities rely
    // on this order.
    const QString captions[3] = {QStringLiteral("MW/BH Labels"), QStringLiteral("Actual Receptors"),
                                 QStringLiteral("Potential Receptors")};
    for (int i = 0; i < 3; ++i) {
        auto*& box = Check1[static_cast<std::size_t>(i)];
        box = new QCheckBox(captions[i], options);
        box->setObjectName(QStringLiteral("Check1_%1").arg(i));
        box->setChecked(true);
    }
    PlacePrintOptionRows({{Check1[0], Check1[1]}, {Check1[2]}});
}

// ---- Opening and leaving ----

void SoilVaporReceptID::StartUp()
{
    // The busy cursor is restored before each message box so the user is not left waiting on it.
    BusyCursor busy(this);
    try {
        const Project& project = CurrentProject();
        // Without soil samples nothing can be contoured, so the window closes before any state is
        // built.
        if (project.site.NumSoilSamples == 0) {
            busy.Restore();
            MsgBox(QStringLiteral("No Soil sample data has been entered. Contouring cannot be done."));
            CloseWindow();
            return;
        }
        // Extents are reset before GetGlobalContourData fills the data entry.
        extents_ = ExtentsList{};
        std::int16_t anyFeasible = 0;
        GetGlobalContourData(anyFeasible);
        // anyFeasible stays 0 when no chemical is feasible; the window then closes without
        // showing.
        if (anyFeasible == 0) {
            busy.Restore();
            RestoreAllCursors(this);
            MsgBox(QStringLiteral("All chemicals have less than 3 data points. Cannot contour."));
            CloseWindow();
            return;
        }
        // One label per soil location, the same count Locations() returns.
        PointLabels().Load(project.derived.NumSoilLocations);
        // Fills potential_ and actual_ and their marker counts, which LoadReceptorMarkers then
        // uses to create the marker widgets.
        RcptIDTools::BuildReceptorPlotTables(project.site, potential_, actual_, numPotentialMarkers_,
                                             numActualMarkers_);
        RcptIDTools::LoadReceptorMarkers(*potentialMarkers_, *actualMarkers_, numPotentialMarkers_, numActualMarkers_);
        // Emptied here; the grid is filled from the range boxes only when a plot is made.
        grid_ = InterpolationGrid{};
        WindowMetrics::FitFormToScreen(this, 400, 600, 100);
        PlaceControls();
        PlotDone = 0;
        CmbReceptor->clear();
        CmbReceptor->addItems(SoilVapourMap::ReceptorTypeCodes());
        CmbReceptor->setCurrentIndex(0);
        // Called directly because setCurrentIndex does not emit activated; this sets selectedType_
        // to 1.
        CmbReceptor_Click();
        ShowPrinterShifts();
        // The texts come from site.SVPWLRIDMapCoordinates, which ShutDown writes back.
        const PrintTexts saved = SavedPrintTexts::Restored(project.site.SVPWLRIDMapCoordinates);
        Text4[0]->setText(saved.MapX);
        Text4[1]->setText(saved.MapY);
        Text4[2]->setText(saved.PageLeft);
        Text4[3]->setText(saved.PageBottom);
        txtPrintScale->setText(saved.PrintScale);
        // Before the first Plot there is no view to place markers in: the options are only set.
        for (auto* options : {&OptMWLabels, &OptPlotPotentRecept, &OptPlotActRecept})
            (*options)[0]->setChecked(true);
        // The show flags follow the Yes options set just above.
        ShowWellLabels = ShowPotentialReceptors = ShowActualReceptors = 1;
        show();
        HideMainWindow();
    } catch (const std::exception& e) {
        busy.Restore();
        RestoreAllCursors(this);
        ReportError(e, ErrorForm::NumberCommaText);
        CloseWindow();
    }
}

void SoilVaporReceptID::PlaceControls()
{
    // The picture starts 120 units right of the wider of the two side frames, so neither overlaps
    // it.
    const double column = std::max(WindowMetrics::Width(ReceptorTypeFrame), WindowMetrics::Width(PlotFrame));
    const double pictureLeft = column + 120;
    MapFormWindow::PlaceControls(pictureLeft, kPictureTop, kReadoutTop);
    // PlotFrame takes ReceptorTypeFrame's top-left corner, since only one of them is shown at a
    // time.
    WindowMetrics::Place(PlotFrame, WindowMetrics::Left(ReceptorTypeFrame), WindowMetrics::Top(ReceptorTypeFrame),
                         WindowMetrics::Width(PlotFrame), WindowMetrics::Height(PlotFrame));
    WindowMetrics::Place(ContourFrame, pictureLeft, kPictureTop, WindowMetrics::Width(ContourFrame),
                         WindowMetrics::Height(ContourFrame));
    // Raised so the range and print frames sit above the picture when shown.
    ContourFrame->raise();
    PrintFrame->raise();
}

void SoilVaporReceptID::CloseWindow()
{
    // Closes without storing the print texts; StartUp's failure paths use this, ShutDown stores
    // first.
    UnloadPreview();
    WorkingWindow::ShutDown();
}

void SoilVaporReceptID::ShutDown()
{
    // The five print texts are stored into the same site field StartUp restores from.
    SavedPrintTexts::Store(
        {txtPrintScale->text(), Text4[0]->text(), Text4[1]->text(), Text4[2]->text(), Text4[3]->text()},
        CurrentProject().site.SVPWLRIDMapCoordinates);
    CloseWindow();
}

void SoilVaporReceptID::cmdOKBACK_Click()
{
    // When StoreAndShutDown returns false only the preview is unloaded and the window remains.
    if (!StoreAndShutDown(ErrorForm::TextCommaNumber, [] {})) {
        UnloadPreview();
    }
}

void SoilVaporReceptID::cmdOkayBack_Click()
{
    // Returns from the plotted view to the type choice; plot_ and the extents stay as they are.
    PrintFrame->hide();
    ReceptorTypeFrame->show();
    PlotFrame->hide();
}

// ---- Data, receptor types and the range ----

void SoilVaporReceptID::GetGlobalContourData(std::int16_t& anyFeasible)
{
    const Project& project = CurrentProject();
    // Takes the soil samples with their contour values copied into the data sets.
    sets_ =
        MapData::GetGlobalContourData(project.derived, MapData::MapSamples::Soil, MapData::CopiedValue::ContourValue);
    anyFeasible = sets_.AnyFeasible;
    // The data extents come from the sample locations, with too-narrow sides widened.
    extents_[SoilVapourMap::kDataExtents] = sets_.Locations;
    MapExtents::WidenNarrowSides(extents_[SoilVapourMap::kDataExtents]);
    // Saved range texts are shown first; data ranges are added only when some chemical is
    // feasible, using entry 0 of ChemStatus.
    rangeBoxes_->SetRangeTexts(MapRanges::SavedRangeTexts(project.site.SVPWLRIDInterpRange));
    if (anyFeasible != 0)
        rangeBoxes_->ShowDataRanges(MapRanges::ShowDataRanges(sets_.ChemStatus[0], MapRanges::kTwoDecimalsGrouped));
}

void SoilVaporReceptID::CmbReceptor_Click()
{
    // The list is 0-based and selectedType_ 1-based; an empty list (index -1) gives 0.
    selectedType_ = CmbReceptor->currentIndex() + 1;
}

int SoilVaporReceptID::ReceptorClassIndex() const
{
    return SoilVapourMap::ReceptorClassIndex(selectedType_);
}

void SoilVaporReceptID::GetUserInterPolationRange()
{
    ScreenPlot::RangeTexts texts = rangeBoxes_->RangeTexts();
    // A range fault becomes RuntimeError 5, which cmdcontinue_Click catches; the possibly reworked
    // texts are written back and saved in site.SVPWLRIDInterpRange.
    if (const auto fault = MapRanges::GetUserInterPolationRange(texts, grid_)) throw RuntimeError(5, *fault);
    rangeBoxes_->SetRangeTexts(texts);
    MapRanges::StoreRangeTexts(rangeBoxes_->RangeTexts(), CurrentProject().site.SVPWLRIDInterpRange);
}

// ---- Plot ----

void SoilVaporReceptID::cmdcontinue_Click()
{
    std::int16_t ok = 0;
    // When validation fails nothing is plotted and the window stays as it was.
    ScreenPlot::ValidateInterpolationRange(rangeBoxes_->RangeTexts(), ContourFrame, ok);
    if (ok == 0) {
        RestoreAllCursors(this);
        return;
    }
    BusyCursor busy(this);
    try {
        // ContourPlume must run first: PlaceReceptorControls and the drawing use the plot and
        // extents it records.
        ContourPlume();
        PlaceReceptorControls();
        PrintFrame->hide();
        ContourFrame->hide();
        ReceptorTypeFrame->hide();
        PlotFrame->show();
        lblReceptorType->setText(SoilVapourMap::ReceptorTypeTitle(selectedType_));
        Scaling_PlotOnScreen(1);
        // PlotDone is set only once drawing has finished without an exception.
        PlotDone = 1;
    } catch (const std::exception& e) {
        // On failure the window falls back to the receptor type frame with PlotDone cleared.
        PlotDone = 0;
        busy.Restore();
        RestoreAllCursors(this);
        ReportError(e, ErrorForm::NumberBlankText);
        PrintFrame->hide();
        ContourFrame->hide();
        PlotFrame->hide();
        ReceptorTypeFrame->show();
    }
}

void SoilVaporReceptID::ContourPlume()
{
    const DerivedData& derived = CurrentProject().derived;
    // Target levels depend on the receptor type, so they are reset on every plot before the inputs
    // are built.
    for (int c = 1; c <= NumChemicals; ++c)
        sets_.ChemStatus[c].TargetLevel = SoilVapourMap::TypeTargetLevel(c, selectedType_);
    // If the range is bad this throws before tracing, leaving plot_ from any earlier plot.
    GetUserInterPolationRange();
    std::vector<ReceptorPlumeTrace::ChemInput> chems;
    for (int c = 1; c <= NumChemicals; ++c)
        chems.push_back(SoilVapourMap::PlotInput(c, selectedType_, sets_.ChemStatus[c].Status, derived.SoilMaxima[c]));
    ReceptorPlumeTrace::TracePlumes(ReceptorOutcomes::SoilVapourChain(), chems, sets_.ContourData, grid_, plot_);
    // One screen label vertex per plume, each from its level divided in two.
    screenLabelVertex_.Redim(plot_.NumPlumes);
    for (int k = 1; k <= plot_.NumPlumes; ++k)
        screenLabelVertex_[k] = LabelVertex::Divided(plot_.PlumeLevels[k], 2);
    // Records the plot's extents for the selected type from the plumes and both receptor tables.
    SoilVapourMap::RecordPlotExtents(extents_, selectedType_, plot_, potential_, actual_);
}

// ---- The picture ----

std::vector<MapPoint> SoilVaporReceptID::Locations() const
{
    const DerivedData& derived = CurrentProject().derived;
    std::vector<MapPoint> points;
    // SoilLocations is 1-based; each point keeps the location's own label.
    for (int i = 1; i <= derived.NumSoilLocations; ++i)
        points.push_back({derived.SoilLocations[i].X, derived.SoilLocations[i].Y, derived.SoilLocations[i].Label});
    return points;
}

void SoilVaporReceptID::Scaling_PlotOnScreen(std::int16_t mode)
{
    // Drawing comes first because it sets ScreenTransform, which the labels and markers are placed
    // by.
    PlotOnScreen(mode);
    SetWellLabels();
    PlaceMarkers();
}

void SoilVaporReceptID::PlotOnScreen(std::int16_t mode)
{
    PlotPicture->HideRubberBand();
    // The view is chosen from mode and the full-size extents entry.
    ChooseView(mode, extents_[kFullExtents]);
    Surface& picture = PlotPicture->Picture();
    ScreenPlot::SetScreenScale(picture, ViewWindow, ScreenTransform);
    const BufferWalk::Parameters& buffer = SoilVapourMap::Buffer(selectedType_);
    // Each plume is drawn in red with its label at its screen vertex, using the selected type's
    // buffer.
    for (int k = 1; k <= plot_.NumPlumes; ++k)
        ReceptorDrawing::PlotPlumeOnScreen(picture, plot_.PlumeLevels[k], ScreenTransform, plot_.PlumeLabels[k],
                                           screenLabelVertex_[k], kRed, kRed, buffer);
    ReceptorDrawing::PlotLocations(picture, ScreenTransform, Locations(), false);
    RcptIDTools::DrawScaleBar(picture, ScreenTransform);
    picture.ForeColor = RGB(0, 0, 0);
    // The list of what could not be plotted is written on the picture in black.
    MapTexts::PrintTextAt(picture, plot_.NotPlottedList);
    PlotPicture->update();
    RestoreAllCursors(this);
}

void SoilVaporReceptID::SetWellLabels()
{
    // Labels are shown only while ShowWellLabels is 1.
    PointLabels().Place(PlotPicture->Picture(), ScreenTransform, Locations(), ShowWellLabels == 1);
}

void SoilVaporReceptID::PlaceReceptorControls()
{
    const int k = ReceptorClassIndex();
    for (auto [markers, table] :
         {std::pair{potentialMarkers_.get(), &potential_}, std::pair{actualMarkers_.get(), &actual_}}) {
        // Index 0 is skipped; every marker is cleared, hidden and reset so none from a previous
        // class remains.
        for (std::size_t i = 1; i < markers->Labels.size(); ++i) {
            markers->Labels[i]->hide();
            markers->Labels[i]->setText(QString());
            markers->Labels[i]->Place(0, 0);
            markers->Lines[i]->hide();
            markers->Lines[i]->SetEnds(0, 0, 10, 0);
            markers->Circles[i]->hide();
            markers->Circles[i]->Place(0, 0);
        }
        // Only the selected class's labels get text and size here; PlaceMarkers positions and
        // shows them.
        const ReceptorPlotClass& cls = (*table)[k];
        for (int i = 1; i <= cls.Count; ++i) {
            markers->Labels[static_cast<std::size_t>(i)]->setText(cls.ID[i]);
            markers->Labels[static_cast<std::size_t>(i)]->adjustSize();
        }
    }
}

void SoilVaporReceptID::PlaceMarkers()
{
    const Surface& picture = PlotPicture->Picture();
    // Both sets are placed with their show flags, the selected class and the current transform.
    RcptIDTools::PlacePotentialReceptorLabels(*potentialMarkers_, picture, ShowPotentialReceptors, ReceptorClassIndex(),
                                              potential_, ScreenTransform);
    RcptIDTools::PlaceActualReceptorLabels(*actualMarkers_, picture, ShowActualReceptors, ReceptorClassIndex(), actual_,
                                           ScreenTransform);
}

void SoilVaporReceptID::OptMWLabels_Click()
{
    RunReported(ErrorForm::NumberBlankText, [this] {
        // Reading the Yes button makes a click on either button give the right state.
        ShowWellLabels = OptMWLabels[0]->isChecked() ? 1 : 0;
        SetWellLabels();
    });
}

void SoilVaporReceptID::OptPlotPotentRecept_Click()
{
    RunReported(ErrorForm::NumberCommaText, [this] {
        ShowPotentialReceptors = OptPlotPotentRecept[0]->isChecked() ? 1 : 0;
        RcptIDTools::PlacePotentialReceptorLabels(*potentialMarkers_, PlotPicture->Picture(), ShowPotentialReceptors,
                                                  ReceptorClassIndex(), potential_, ScreenTransform);
    });
}

void SoilVaporReceptID::OptPlotActRecept_Click()
{
    RunReported(ErrorForm::NumberBlankText, [this] {
        ShowActualReceptors = OptPlotActRecept[0]->isChecked() ? 1 : 0;
        RcptIDTools::PlaceActualReceptorLabels(*actualMarkers_, PlotPicture->Picture(), ShowActualReceptors,
                                               ReceptorClassIndex(), actual_, ScreenTransform);
    });
}

// ---- Page and file ----

QString SoilVaporReceptID::PrintedItemText() const
{
    return QStringLiteral("Receptor Type: ") + SoilVapourMap::ReceptorTypeTitle(selectedType_);
}

ExtentsRecord SoilVaporReceptID::PrintExtent() const
{
    const ExtentsRecord& plumes = extents_[SoilVapourMap::kPlumeExtents];
    // The plume box is printed when present, otherwise the full-size range.
    return plumes.Present == 1 ? plumes : extents_[kFullExtents];
}

void SoilVaporReceptID::ComposePage(Surface& device, const PlotTransform& xf, PageTarget)
{
    const BufferWalk::Parameters& buffer = SoilVapourMap::Buffer(selectedType_);
    for (int k = 1; k <= plot_.NumPlumes; ++k)
        ReceptorDrawing::PrintBufferCircles(device, xf, plot_.PlumeLevels[k], buffer);
    for (int k = 1; k <= plot_.NumPlumes; ++k)
        ScreenPlot::PlotContourLevel(device, plot_.PlumeLabels[k], xf, plot_.PlumeLevels[k], plot_.PageLabelVertex[k]);
    ReceptorDrawing::PrintLocations(device, xf, Locations(), Check1[0]->isChecked());
    const int k = ReceptorClassIndex();
    // Check1[2] gates the potential and Check1[1] the actual receptors of the selected class.
    if (Check1[2]->isChecked()) ReceptorDrawing::PrintReceptors(device, xf, potential_[k]);
    if (Check1[1]->isChecked()) ReceptorDrawing::PrintReceptors(device, xf, actual_[k]);
    // The scale caption uses the print scale text parsed as a number.
    ScreenPlot::PrintScaleCaption(device, MapTexts::ScaleCaption(ToSingle(txtPrintScale->text())));
    ReceptorDrawing::PrintSiteTitle(device, SoilVapourMap::MapTitle(selectedType_), SiteTag(CurrentProject().site),
                                    true);
    MapTexts::PrintText(device, plot_.NotPlottedList);
}

void SoilVaporReceptID::WriteDXFEntities(DxfWriter& dxf, float feetPerInch)
{
    ReceptorDxf::SoilVapourFile file;
    file.Plot = &plot_;
    file.Type = selectedType_;
    // An unchecked class is passed as null so nothing of it is written.
    file.Potential = Check1[2]->isChecked() ? &potential_[ReceptorClassIndex()] : nullptr;
    file.Actual = Check1[1]->isChecked() ? &actual_[ReceptorClassIndex()] : nullptr;
    file.Labels = Check1[0]->isChecked();
    ReceptorDxf::WriteSoilVapourEntities(dxf, file, CurrentProject().site, feetPerInch);
}

}  // namespace strativa
