/*
 * Runs the soil gas receptor-identification window, whose panels and check boxes are built in
 * code. StartUp loads the soil gas data and restores the saved texts and box masks. CmdPlot_Click
 * checks the interpolation range, traces every chemical into plot_ and draws the picture. The
 * picture, the page (ComposePage) and the DXF file (WriteDXFEntities) all read the same plot_ and
 * extents_, and the screen additionally uses its own label vertices. ShutDown writes the range
 * texts, box masks and print texts back to the site before closing.
 */
#include "maps/receptorid/soilgasreceptorid.h"

#include "contour/checkmessages.h"
#include "contour/leveldrawing.h"
#include "contour/prtpreviewfrm.h"
#include "contour/scalebar.h"
#include "contour/transforms.h"
#include "maps/common/mapranges.h"
#include "maps/common/maptexts.h"
#include "maps/common/printtexts.h"
#include "maps/common/rangeboxes.h"
#include "maps/plume/plumedata.h"
#include "maps/receptorid/receptordrawing.h"
#include "maps/receptorid/receptordxf.h"
#include "model/constants.h"
#include "model/project.h"
#include "model/sitetag.h"
#include "platform/busycursor.h"
#include "platform/dialogs.h"
#include "platform/picturebox.h"
#include "platform/twips.h"
#include "platform/windowlayout.h"
#include "processing/deriveddata.h"
#include "processing/messageboxes.h"
#include "processing/soilgasdata.h"
#include "runtime/errors.h"
#include "runtime/numparse.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace strativa {

namespace {

// The fixed settings the shared map form is built from; the empty fileErrorSeparator leaves file
// errors without a separator string.
MapFormMembers SoilGasReceptorMembers()
{
    MapFormMembers m;
    m.name = QStringLiteral("SoilGasReceptorID");
    m.caption = QStringLiteral("Groundwater Vapor to Enclosed Space (Soil Gas), Receptor Identification");
    m.printFrameCaption = QStringLiteral("Print the Groundwater Vapor to Enclosed Space, Receptor ID Plume");
    m.placementCaption = QStringLiteral("Select Plot Placement");
    m.smallestSide = MapForm::kReceptorSmallestSide;
    m.exportHidesPrintFrame = true;
    m.viewErrors = ErrorForm::TextCommaNumber;
    m.fileErrorSeparator = QString();
    return m;
}

// Chemical 1's plume is drawn in red on the picture, and every other chemical's plume in blue.
constexpr std::int32_t kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255);
// The picture and contour frame start 25 twips below this height.
constexpr double kReadoutHeight = 315;

// Captions of the four receptor classes; box i of the plot group and box i + 1 of the print group
// both stand for class i.
const char* const kClassCaptions[SoilGasReceptorMap::kReceptorClasses] = {"CSR", "CSNR", "SSR", "SSNR"};

}  // namespace

SoilGasReceptorID::SoilGasReceptorID() : MapFormWindow(SoilGasReceptorMembers())
{
    BuildPlotFrame();
    BuildPlottedFrame();
    BuildPrintOptions();
    // The range boxes live in ContourFrame, and their close button leads to
    // cmdCloseInterpRange_Click.
    rangeBoxes_ = new MapRangeBoxes(QStringLiteral("Soil Gas Data"), QString(), ContourFrame,
                                    QStringLiteral("cmdContourRangeClose"));
    connect(rangeBoxes_->CloseButton(), &QPushButton::clicked, this, [this] { cmdCloseInterpRange_Click(); });
}

SoilGasReceptorID::~SoilGasReceptorID() = default;

void SoilGasReceptorID::BuildPlotFrame()
{
    PlotFrame = new QWidget(Client());
    PlotFrame->setObjectName(QStringLiteral("PlotFrame"));
    auto* plot = PanelButton(PlotFrame, QStringLiteral("CmdPlot"), QStringLiteral("Plot"));
    auto* range =
        PanelButton(PlotFrame, QStringLiteral("CmdInterpolationRange"), QStringLiteral("Interpolation Range"));
    auto* okBack = PanelButton(PlotFrame, QStringLiteral("CmdFrmOKBack"), QStringLiteral("OK/Back"));
    // The three buttons are stacked top to bottom in the order listed.
    StackPanel(PlotFrame, {{plot, kButtonHeight}, {range, kButtonHeight}, {okBack, kButtonHeight}});
    connect(plot, &QPushButton::clicked, this, [this] { CmdPlot_Click(); });
    connect(range, &QPushButton::clicked, this, [this] { CmdInterpolationRange_Click(); });
    connect(okBack, &QPushButton::clicked, this, [this] { CmdFrmOKBack_Click(); });
}

void SoilGasReceptorID::BuildPlottedFrame()
{
    PlottedFrame = new QWidget(Client());
    PlottedFrame->setObjectName(QStringLiteral("PlottedFrame"));
    auto* print = PanelButton(PlottedFrame, QStringLiteral("cmdPrint"), QStringLiteral("Print"));
    auto* zoom = PanelButton(PlottedFrame, QStringLiteral("CmdZoomIn"), QStringLiteral("Zoom In"));
    auto* full = PanelButton(PlottedFrame, QStringLiteral("CmdFullScreenPlot"), QStringLiteral("Full Screen"));
    auto* okBack = PanelButton(PlottedFrame, QStringLiteral("CmdPlottedOKBack"), QStringLiteral("OK/Back"));
    auto* receptors = new QGroupBox(QStringLiteral("Plot Receptors"), PlottedFrame);
    receptors->setObjectName(QStringLiteral("FrameReceptors"));
    // Each class box starts ticked, and StartUp may then change it from the saved mask. Rows are
    // 300 twips apart from 260, so the group height 260 + 4 × 300 + 60 = 1520 holds four rows and
    // a margin.
    for (int i = 0; i < SoilGasReceptorMap::kReceptorClasses; ++i) {
        auto*& box = ChkReceptorPlot[static_cast<std::size_t>(i)];
        box = new QCheckBox(QString::fromLatin1(kClassCaptions[i]), receptors);
        box->setObjectName(QStringLiteral("ChkReceptorPlot_%1").arg(i));
        box->setChecked(true);
        WindowMetrics::Place(box, 120, 260 + i * 300, 1100, 285);
        connect(box, &QCheckBox::clicked, this, [this] { ChkReceptorPlot_Click(); });
    }
    StackPanel(PlottedFrame, {{print, kButtonHeight},
                              {zoom, kButtonHeight},
                              {full, kButtonHeight},
                              {receptors, 260 + 4 * 300 + 60},
                              {okBack, kButtonHeight}});
    // The Plotted panel stays hidden until a Plot succeeds.
    PlottedFrame->hide();
    connect(print, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(zoom, &QPushButton::clicked, this, [this] { CmdZoomIn_Click(); });
    connect(full, &QPushButton::clicked, this, [this] { CmdFullScreenPlot_Click(); });
    connect(okBack, &QPushButton::clicked, this, [this] { CmdPlottedOKBack_Click(); });
}

void SoilGasReceptorID::BuildPrintOptions()
{
    QGroupBox* options = PrintOptionsFrame();
    options->setTitle(QStringLiteral("Print"));
    for (int i = 0; i < SoilGasReceptorMap::kPrintBoxes; ++i) {
        auto*& box = Check1[static_cast<std::size_t>(i)];
        // Print box 0 toggles the location labels; boxes 1..4 take the class captions shifted by
        // one.
        box = new QCheckBox(i == 0 ? QStringLiteral("MW/BH Labels") : QString::fromLatin1(kClassCaptions[i - 1]),
                            options);
        box->setObjectName(QStringLiteral("Check1_%1").arg(i));
        box->setChecked(true);
    }
    // The labels box sits on its own row, and the four class boxes share the next.
    PlacePrintOptionRows({{Check1[0]}, {Check1[1], Check1[2], Check1[3], Check1[4]}});
}

// ---- Opening and leaving ----

void SoilGasReceptorID::StartUp()
{
    BusyCursor busy(this);
    try {
        extents_ = ExtentsList{};
        Project& project = CurrentProject();
        // Without soil gas samples the window is unloaded before it is shown, and nothing else is
        // loaded.
        if (project.site.NumSoilGasSamples <= 0) {
            busy.Restore();
            MsgBox(QStringLiteral("No soil gas data has been entered."));
            Unload();
            return;
        }
        // The saved map position, page offsets and print scale refill their text boxes.
        const PrintTexts saved = SavedPrintTexts::Restored(project.site.SGRIDMapCoordinates);
        Text4[0]->setText(saved.MapX);
        Text4[1]->setText(saved.MapY);
        Text4[2]->setText(saved.PageLeft);
        Text4[3]->setText(saved.PageBottom);
        txtPrintScale->setText(saved.PrintScale);
        // The saved masks set the boxes before any data is read.
        SetReceptorPlotPrintIndex();
        // Sorting by location and date comes before reading the location values and the contour
        // data, in that order.
        SoilGasData::SoilGasLocationDateSort(project, Processing::MessageBoxes());
        SoilGasData::GetSoilGasLocationValues(project);
        SoilGasData::GetSoilGasContourData(project, Processing::MessageBoxes());
        LayOut();
        // The data comes after LayOut; the feasibility flag it returns is not used here.
        GetGlobalContourData();
        // A fresh grid and PlotDone 0 mean nothing counts as plotted until CmdPlot_Click succeeds.
        grid_ = InterpolationGrid{};
        PlotDone = 0;
        ShowPrinterShifts();
        PlotPicture->Picture().Cls();
        show();
        HideMainWindow();
    } catch (const std::exception& e) {
        busy.Restore();
        RestoreAllCursors(this);
        ReportError(e, ErrorForm::NumberBlankText);
        CloseWindow();
    }
}

void SoilGasReceptorID::LayOut()
{
    const QSize screen = ScreenSizeTwips();
    // The window is 200 twips narrower than the screen, so centring it leaves (screen − w) / 2 =
    // 100 twips on each side.
    const double w = screen.width() - 200;
    WindowMetrics::SizeWindow(this, w, WorkAreaTwips().height(), (screen.width() - w) / 2, 0);
    WindowMetrics::Place(PlottedFrame, 0, 0, WindowMetrics::Width(PlottedFrame), WindowMetrics::Height(PlottedFrame));
    WindowMetrics::Place(PlotFrame, 0, 0, WindowMetrics::Width(PlotFrame), WindowMetrics::Height(PlotFrame));
    // The picture starts 50 twips right of the wider of the two panels, so either panel fits
    // beside it.
    const double pictureLeft = std::max(WindowMetrics::Width(PlotFrame), WindowMetrics::Width(PlottedFrame)) + 50;
    PlaceControls(pictureLeft, kReadoutHeight + 25, 0);
    WindowMetrics::Place(ContourFrame, pictureLeft, kReadoutHeight + 25, WindowMetrics::Width(ContourFrame),
                         WindowMetrics::Height(ContourFrame));
    // Both frames are raised so they stay above the picture placed at the same spot.
    ContourFrame->raise();
    PrintFrame->raise();
}

void SoilGasReceptorID::CloseWindow()
{
    UnloadPreview();
    WorkingWindow::ShutDown();
}

void SoilGasReceptorID::ShutDown()
{
    SiteData& site = CurrentProject().site;
    // The range texts are stored with MapRanges::Quotes::Replaced before the masks and print
    // texts, and all three are written before the window closes.
    MapRanges::StoreRangeTexts(rangeBoxes_->RangeTexts(), site.SGRIDInterpRange, MapRanges::Quotes::Replaced);
    GetReceptorPlotPrintIndex();
    SavedPrintTexts::Store(
        {txtPrintScale->text(), Text4[0]->text(), Text4[1]->text(), Text4[2]->text(), Text4[3]->text()},
        site.SGRIDMapCoordinates);
    CloseWindow();
}

void SoilGasReceptorID::CmdFrmOKBack_Click()
{
    // When storing and shutting down does not go through, only the preview is unloaded and the
    // window stays open.
    if (!StoreAndShutDown(ErrorForm::TextCommaNumber, [] {})) {
        UnloadPreview();
    }
}

void SoilGasReceptorID::CmdPlottedOKBack_Click()
{
    PrintFrame->hide();
    PlottedFrame->hide();
    PlotFrame->show();
}

// ---- Data, range and masks ----

std::int32_t SoilGasReceptorID::GetGlobalContourData()
{
    const Project& project = CurrentProject();
    // The contour sets come from the derived data with the soil gas target levels. The location
    // box fills its slot of the extents.
    sets_ = PlumeMaps::GetSoilGasContourData(project.derived, Consts().SoilGasTargetLevels);
    extents_[SoilGasReceptorMap::kLocationExtents] = SoilGasReceptorMap::LocationBox(project.derived);
    rangeBoxes_->SetRangeTexts(MapRanges::SavedRangeTexts(project.site.SGRIDInterpRange));
    // The data ranges shown come from ChemStatus[0]; chemicals themselves start at index 1.
    rangeBoxes_->ShowDataRanges(MapRanges::ShowDataRanges(sets_.ChemStatus[0], MapRanges::kTwoDecimalsGrouped));
    return sets_.AnyFeasible;
}

void SoilGasReceptorID::GetUserInterPolationRange()
{
    ScreenPlot::RangeTexts texts = rangeBoxes_->RangeTexts();
    // The range parser may rewrite the texts, so they are put back in the boxes and stored only
    // after a fault-free parse; a fault throws error 5 with its message.
    if (const auto fault = MapRanges::GetUserInterPolationRange(texts, grid_)) throw RuntimeError(5, *fault);
    rangeBoxes_->SetRangeTexts(texts);
    MapRanges::StoreRangeTexts(rangeBoxes_->RangeTexts(), CurrentProject().site.SGRIDInterpRange);
}

SoilGasReceptorMap::ClassTicks SoilGasReceptorID::PlotTicks() const
{
    // One tick per plot box, in class order.
    SoilGasReceptorMap::ClassTicks ticks{};
    for (std::size_t i = 0; i < ticks.size(); ++i)
        ticks[i] = ChkReceptorPlot[i]->isChecked();
    return ticks;
}

void SoilGasReceptorID::GetReceptorPlotPrintIndex()
{
    SiteData& site = CurrentProject().site;
    std::vector<bool> plot, print;
    for (QCheckBox* box : ChkReceptorPlot)
        plot.push_back(box->isChecked());
    for (QCheckBox* box : Check1)
        print.push_back(box->isChecked());
    // Both masks are built from the boxes' states in box order; the print mask includes the labels
    // box first.
    site.SGRIDReceptorPlotMask = SoilGasReceptorMap::MaskOf(plot);
    site.SGRIDReceptorPrintMask = SoilGasReceptorMap::MaskOf(print);
}

void SoilGasReceptorID::SetReceptorPlotPrintIndex()
{
    const SiteData& site = CurrentProject().site;
    // TicksOf may give no ticks for a stored mask, and then the boxes keep their current state.
    if (const auto ticks =
            SoilGasReceptorMap::TicksOf(site.SGRIDReceptorPlotMask, SoilGasReceptorMap::kReceptorClasses))
        for (std::size_t i = 0; i < ChkReceptorPlot.size(); ++i)
            ChkReceptorPlot[i]->setChecked((*ticks)[i]);
    if (const auto ticks = SoilGasReceptorMap::TicksOf(site.SGRIDReceptorPrintMask, SoilGasReceptorMap::kPrintBoxes))
        for (std::size_t i = 0; i < Check1.size(); ++i)
            Check1[i]->setChecked((*ticks)[i]);
}

void SoilGasReceptorID::GetFullSizeRange()
{
    // The full extents depend on which classes are ticked, so they are recomputed on every redraw.
    SoilGasReceptorMap::GetFullSizeRange(extents_, CurrentProject().site, PlotTicks());
}

// ---- Plot ----

void SoilGasReceptorID::CmdPlot_Click()
{
    BusyCursor busy(this);
    try {
        std::int16_t ok = 0;
        // An invalid range leaves `ok` at 0, and the click returns with nothing traced or hidden.
        ScreenPlot::ValidateInterpolationRange(rangeBoxes_->RangeTexts(), ContourFrame, ok);
        if (ok == 0) {
            busy.Restore();
            RestoreAllCursors(this);
            return;
        }
        // Tracing comes first, so a range or data failure throws before any panel changes.
        Contouring_PlotOnScreen();
        ContourFrame->hide();
        Scaling_PlotOnScreen(1);
        PlotFrame->hide();
        PlottedFrame->show();
        busy.Restore();
        // PlotDone is set only after the picture is drawn. The catch clears it and returns to the
        // Plot panel with every other frame hidden.
        PlotDone = 1;
    } catch (const std::exception& e) {
        PlotDone = 0;
        busy.Restore();
        RestoreAllCursors(this);
        ReportError(e, ErrorForm::NumberCommaText);
        PlotFrame->show();
        PlottedFrame->hide();
        PrintFrame->hide();
        ContourFrame->hide();
    }
}

void SoilGasReceptorID::Contouring_PlotOnScreen()
{
    // The range is read and stored before tracing, and a faulty range throws out of the Plot.
    GetUserInterPolationRange();
    const DerivedData& derived = CurrentProject().derived;
    std::vector<ReceptorPlumeTrace::ChemInput> chems;
    // Chemicals are numbered 1..NumSoilGasChems, and each one's input gets its status, target
    // level and largest value.
    for (int c = 1; c <= NumSoilGasChems; ++c)
        chems.push_back(SoilGasReceptorMap::PlotInput(c, sets_.ChemStatus[c].Status, sets_.ChemStatus[c].TargetLevel,
                                                      derived.SoilGasContourData[c].MaxValue));
    ReceptorPlumeTrace::TracePlumes(ReceptorOutcomes::SoilGasChain(), chems, sets_.ContourData, grid_, plot_);
    screenLabelVertex_.Redim(plot_.NumPlumes);
    // On screen the divisor is the chemical number PlumeChems[k], not the plume's place. For
    // example, chemical 2 on a line of 9 points gives 4.5, rounded to vertex 4.
    for (int k = 1; k <= plot_.NumPlumes; ++k)
        screenLabelVertex_[k] = LabelVertex::Divided(plot_.PlumeLevels[k], plot_.PlumeChems[k]);
    // The traced extents are recorded so that PrintExtent can prefer them over the full extents.
    SoilGasReceptorMap::RecordTracedExtents(extents_, plot_);
}

// ---- The picture ----

void SoilGasReceptorID::Scaling_PlotOnScreen(std::int16_t mode)
{
    RunReported(ErrorForm::TextCommaNumber, [this, mode] {
        Surface& picture = PlotPicture->Picture();
        picture.Cls();
        PlotPicture->HideRubberBand();
        // The full extents are rebuilt before the view is chosen, because the ticked classes
        // change them.
        GetFullSizeRange();
        ChooseView(mode, extents_[kFullExtents]);
        ScreenPlot::SetScreenScale(picture, ViewWindow, ScreenTransform);
        for (int k = 1; k <= plot_.NumPlumes; ++k) {
            const std::int32_t colour = plot_.PlumeChems[k] == 1 ? kRed : kBlue;
            ReceptorDrawing::PlotPlumeOnScreen(picture, plot_.PlumeLevels[k], ScreenTransform, plot_.PlumeLabels[k],
                                               screenLabelVertex_[k], colour, colour, BufferWalk::kSoilGas);
        }
        const SiteData& site = CurrentProject().site;
        const SoilGasReceptorMap::ClassTicks ticks = PlotTicks();
        // Only the classes whose plot box is ticked are drawn, and every one as lines.
        for (int box = 0; box < SoilGasReceptorMap::kReceptorClasses; ++box)
            if (ticks[static_cast<std::size_t>(box)])
                ReceptorDrawing::PlotReceptorLines(picture, ScreenTransform,
                                                   SoilGasReceptorMap::PlotClassOf(site, box));
        ReceptorDrawing::PlotLocations(picture, ScreenTransform,
                                       SoilGasReceptorMap::Locations(CurrentProject().derived), true);
        RcptIDTools::DrawScaleBar(picture, ScreenTransform);
        // The not-plotted list is printed in black, whatever colour the earlier drawing left.
        picture.ForeColor = RGB(0, 0, 0);
        MapTexts::PrintTextAt(picture, plot_.NotPlottedList);
        PlotPicture->update();
    });
    RestoreAllCursors(this);
}

void SoilGasReceptorID::ChkReceptorPlot_Click()
{
    // Ticking a class redraws the picture from the current plot_ without tracing again.
    RunReported(ErrorForm::TextCommaNumber, [this] { Scaling_PlotOnScreen(1); });
}

// ---- Page and file ----

QString SoilGasReceptorID::PrintedItemText() const
{
    return QString();  // the print panel's line stays as it is
}

ExtentsRecord SoilGasReceptorID::PrintExtent() const
{
    const ExtentsRecord& traced = extents_[SoilGasReceptorMap::kTracedExtents];
    // The traced extents are used when present; otherwise the full extents are used.
    return traced.Present == 1 ? traced : extents_[kFullExtents];
}

void SoilGasReceptorID::ComposePage(Surface& device, const PlotTransform& xf, PageTarget target)
{
    // Every buffer circle goes down before any plume line, so the lines and labels lie on top of
    // the dotted circles.
    for (int k = 1; k <= plot_.NumPlumes; ++k)
        ReceptorDrawing::PrintBufferCircles(device, xf, plot_.PlumeLevels[k], BufferWalk::kSoilGas);
    for (int k = 1; k <= plot_.NumPlumes; ++k)
        ScreenPlot::PlotContourLevel(device, plot_.PlumeLabels[k], xf, plot_.PlumeLevels[k], plot_.PageLabelVertex[k]);
    const Project& project = CurrentProject();
    ReceptorDrawing::PrintLocations(device, xf, SoilGasReceptorMap::Locations(project.derived), Check1[0]->isChecked());
    // The scale caption reads the print scale as typed in its box.
    ScreenPlot::PrintScaleCaption(device, MapTexts::ScaleCaption(ToSingle(txtPrintScale->text())));
    // The preview sets the title and the site line smaller than the printer does.
    const bool printer = target == PageTarget::Printer;
    ReceptorDrawing::PrintSiteTitle(device, SoilGasReceptorMap::MapTitle(), SiteTag(project.site), false,
                                    printer ? 11 : 8, printer ? 9 : 8);
    // Class `box` is printed when print box box + 1 is ticked, since box 0 holds the labels.
    for (int box = 0; box < SoilGasReceptorMap::kReceptorClasses; ++box)
        if (Check1[static_cast<std::size_t>(box) + 1]->isChecked())
            ReceptorDrawing::PrintReceptors(device, xf, SoilGasReceptorMap::PlotClassOf(project.site, box));
    MapTexts::PrintText(device, plot_.NotPlottedList);
}

void SoilGasReceptorID::WriteDXFEntities(DxfWriter& dxf, float feetPerInch)
{
    const Project& project = CurrentProject();
    std::vector<ReceptorPlotClass> classes;
    for (int box = 0; box < SoilGasReceptorMap::kReceptorClasses; ++box)
        if (Check1[static_cast<std::size_t>(box) + 1]->isChecked())
            classes.push_back(SoilGasReceptorMap::PlotClassOf(project.site, box));
    ReceptorDxf::SoilGasFile file;
    file.Plot = &plot_;
    for (const ReceptorPlotClass& cls : classes)
        file.Receptors.push_back(&cls);
    file.Locations = SoilGasReceptorMap::Locations(project.derived);
    file.Labels = Check1[0]->isChecked();
    // The feet-per-inch value is the S that scales every text height in the file.
    ReceptorDxf::WriteSoilGasEntities(dxf, file, project.site, feetPerInch);
}

}  // namespace strativa
