/*
 * The soil gas contouring window. At opening it prepares the site's soil gas data, data sets and
 * extents, and restores saved source ticks, print texts and range texts. The user picks a
 * chemical, the interpolation range and the tier-2 source chemicals. Plot checks the range boxes,
 * contours the chemical into plot_, adds the source and full-view extents, and draws the picture.
 * Screen redraws, printed pages and DXF files are all built from the same plot_, soil gas points
 * and source lists. ChemFrame and PlotFrame take turns in the left column, while ContourFrame,
 * PrintFrame and FramePlotSources share one place over the picture.
 */
#include "maps/plume/soilgascontouring.h"

#include "contour/checkmessages.h"
#include "contour/prtpreviewfrm.h"
#include "contour/transforms.h"
#include "maps/common/maptexts.h"
#include "maps/common/rangeboxes.h"
#include "maps/plume/plumesettings.h"
#include "maps/plume/soilgaspage.h"
#include "model/constants.h"
#include "model/project.h"
#include "model/sitetag.h"
#include "model/storedtext.h"
#include "platform/busycursor.h"
#include "platform/dialogs.h"
#include "platform/picturebox.h"
#include "platform/progress.h"
#include "platform/twips.h"
#include "platform/windowlayout.h"
#include "processing/deriveddata.h"
#include "processing/messageboxes.h"
#include "processing/soilgasdata.h"
#include "runtime/numbertext.h"
#include "runtime/numparse.h"
#include "runtime/random.h"
#include "runtime/text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace strativa {

namespace {

// The base window's set-up for this map: its names, captions, smallest side and picture name.
MapFormMembers SoilGasMembers()
{
    MapFormMembers m;
    m.name = QStringLiteral("SoilGasContouring");
    m.caption = QStringLiteral("Soil Gas Contouring");
    m.printFrameCaption = QStringLiteral("Print the Soil Gas Plume");
    m.placementCaption = QStringLiteral("Select Plot Placement");
    m.smallestSide = MapForm::kPlumeSmallestSide;
    m.exportHidesPrintFrame = true;
    m.pictureName = QStringLiteral("Picture1");
    return m;
}

// The captions of the source check boxes. Both columns use the same order, and box i of each
// column stands for source chemical i.
const QString kSourceNames[kSourceChems] = {QStringLiteral("Benzene"),      QStringLiteral("Toluene"),
                                            QStringLiteral("Ethylbenzene"), QStringLiteral("Xylenes"),
                                            QStringLiteral("TEH-Diesel"),   QStringLiteral("TEH-Waste Oil")};

// Heights in twips: the top of the picture, and the top of the row that shows the plotted
// chemical.
constexpr double kPictureTop = 420, kReadoutTop = 60;

}  // namespace

SoilGasContouring::SoilGasContouring() : MapFormWindow(SoilGasMembers())
{
    BuildChemFrame();
    BuildPlotFrame();
    BuildSourceFrame();
    BuildPrintOptions();
    lblChemicalPlotted = new QLabel(Client());
    lblChemicalPlotted->setObjectName(QStringLiteral("lblChemicalPlotted"));
    // The range boxes live inside ContourFrame, and their close button is wired to
    // cmdCloseInterpRange_Click.
    rangeBoxes_ = new MapRangeBoxes(QStringLiteral("Soil Gas Data"), QStringLiteral("ug/m3"), ContourFrame,
                                    QStringLiteral("cmdCloseInterpRange"));
    connect(rangeBoxes_->CloseButton(), &QPushButton::clicked, this, [this] { cmdCloseInterpRange_Click(); });
}

SoilGasContouring::~SoilGasContouring() = default;

void SoilGasContouring::BuildChemFrame()
{
    ChemFrame = new QWidget(Client());
    ChemFrame->setObjectName(QStringLiteral("ChemFrame"));
    CmboSGChemical = new QComboBox(ChemFrame);
    CmboSGChemical->setObjectName(QStringLiteral("CmboSGChemical"));
    auto* sources = PanelButton(ChemFrame, QStringLiteral("CmdSourcesPlotSelect"), QStringLiteral("Sources"));
    auto* range = PanelButton(ChemFrame, QStringLiteral("cmdShowRange"), QStringLiteral("Interpolation Range"));
    auto* plot = PanelButton(ChemFrame, QStringLiteral("CmdPlot"), QStringLiteral("Plot"));
    auto* okBack = PanelButton(ChemFrame, QStringLiteral("CmdFrmOKBack"), QStringLiteral("OK/Back"));
    StackPanel(ChemFrame, {{CmboSGChemical, 315},
                           {sources, kButtonHeight},
                           {range, kButtonHeight},
                           {plot, kButtonHeight},
                           {okBack, kButtonHeight}});
    // activated fires only on a user's choice, not on setCurrentIndex. For that reason StartUp
    // calls CmboSGChemical_Click itself.
    connect(CmboSGChemical, &QComboBox::activated, this, [this] { CmboSGChemical_Click(); });
    connect(sources, &QPushButton::clicked, this, [this] { CmdSourcesPlotSelect_Click(); });
    connect(range, &QPushButton::clicked, this, [this] { cmdShowRange_Click(); });
    connect(plot, &QPushButton::clicked, this, [this] { CmdPlot_Click(); });
    connect(okBack, &QPushButton::clicked, this, [this] { CmdFrmOKBack_Click(); });
}

void SoilGasContouring::BuildPlotFrame()
{
    PlotFrame = new QWidget(Client());
    PlotFrame->setObjectName(QStringLiteral("PlotFrame"));
    auto* show = new QGroupBox(QStringLiteral("Show Sources"), PlotFrame);
    show->setObjectName(QStringLiteral("Frame6"));
    const QString captions[2] = {QStringLiteral("GW"), QStringLiteral("Soil")};
    for (int i = 0; i < 2; ++i) {
        // Box 0 is GW and box 1 is Soil; Scaling_PlotOnScreen reads them in that order as ShowGW
        // and ShowSoil. Both start ticked, and each click redraws the picture.
        auto*& box = ChkPlotSources[static_cast<std::size_t>(i)];
        box = new QCheckBox(captions[i], show);
        box->setObjectName(QStringLiteral("ChkPlotSources_%1").arg(i));
        box->setChecked(true);
        WindowMetrics::Place(box, 120, 280 + i * 300, 1000, 285);
        connect(box, &QCheckBox::clicked, this, [this] { ChkPlotSources_Click(); });
    }
    auto* print = PanelButton(PlotFrame, QStringLiteral("cmdPrint"), QStringLiteral("Print"));
    auto* zoom = PanelButton(PlotFrame, QStringLiteral("CmdZoom"), QStringLiteral("Zoom"));
    auto* full = PanelButton(PlotFrame, QStringLiteral("CmdFullScreen"), QStringLiteral("Full Screen"));
    auto* okBack = PanelButton(PlotFrame, QStringLiteral("CmdPlotOKBack"), QStringLiteral("OK/Back"));
    StackPanel(
        PlotFrame,
        {{show, 960}, {print, kButtonHeight}, {zoom, kButtonHeight}, {full, kButtonHeight}, {okBack, kButtonHeight}});
    // PlotFrame stays hidden until a Plot succeeds.
    PlotFrame->hide();
    connect(print, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    // The Zoom button runs cmdRedraw_Click.
    connect(zoom, &QPushButton::clicked, this, [this] { cmdRedraw_Click(); });
    connect(full, &QPushButton::clicked, this, [this] { cmdFulScrn_Click(); });
    connect(okBack, &QPushButton::clicked, this, [this] { CmdPlotOKBack_Click(); });
}

void SoilGasContouring::BuildSourceFrame()
{
    FramePlotSources = new QGroupBox(QStringLiteral("Plot Tier-2 Source Locations"), Client());
    FramePlotSources->setObjectName(QStringLiteral("FramePlotSources"));
    FramePlotSources->setAutoFillBackground(true);
    const QString heads[2] = {QStringLiteral("Groundwater"), QStringLiteral("Soil")};
    const QString names[2] = {QStringLiteral("ChkPlotGWSource_%1"), QStringLiteral("ChkPlotSoilSource_%1")};
    // Pointers to the two member arrays let one loop build both columns: groundwater at 200 twips
    // and soil 2000 twips to its right.
    std::array<QCheckBox*, kSourceChems>* columns[2] = {&ChkPlotGWSource, &ChkPlotSoilSource};
    for (int col = 0; col < 2; ++col) {
        auto* head = new QLabel(heads[col], FramePlotSources);
        WindowMetrics::PlaceLabel(head, 200 + col * 2000, 300);
        for (int i = 0; i < kSourceChems; ++i) {
            auto*& box = (*columns[col])[static_cast<std::size_t>(i)];
            box = new QCheckBox(kSourceNames[i], FramePlotSources);
            box->setObjectName(names[col].arg(i));
            WindowMetrics::Place(box, 200 + col * 2000, 620 + i * 330, 1800, 285);
        }
    }
    // The frame's height follows its row count. With six rows, for example, it is 620 + 1980 + 200
    // = 2800 twips.
    WindowMetrics::Place(FramePlotSources, 0, 0, 4200, 620 + kSourceChems * 330 + 200);
    FramePlotSources->hide();
}

void SoilGasContouring::BuildPrintOptions()
{
    QGroupBox* options = PrintOptionsFrame();
    // The print options frame loses its title, and its three boxes all start ticked.
    options->setTitle(QString());
    ChkPrintSoilSources = new QCheckBox(QStringLiteral("Print Soil Sources"), options);
    ChkPrintSoilSources->setObjectName(QStringLiteral("ChkPrintSoilSources"));
    ChkPrintGWSources = new QCheckBox(QStringLiteral("Print GW Sources"), options);
    ChkPrintGWSources->setObjectName(QStringLiteral("ChkPrintGWSources"));
    ChkPrintLabels = new QCheckBox(QStringLiteral("Print SG Labels"), options);
    ChkPrintLabels->setObjectName(QStringLiteral("ChkPrintLabels"));
    WindowMetrics::Place(ChkPrintSoilSources, 120, 60, 1700, 285);
    WindowMetrics::Place(ChkPrintGWSources, 120, 350, 1700, 285);
    WindowMetrics::Place(ChkPrintLabels, 1850, 60, 1500, 285);
    for (QCheckBox* box : {ChkPrintSoilSources, ChkPrintGWSources, ChkPrintLabels})
        box->setChecked(true);
}

// ---- Opening and leaving ----

void SoilGasContouring::StartUp()
{
    BusyCursor busy(this);
    try {
        Project& project = CurrentProject();
        // Without soil gas samples the window is unloaded before anything is computed. The normal
        // cursor comes back first, so the message shows without the busy cursor.
        if (project.site.NumSoilGasSamples <= 0) {
            busy.Restore();
            MsgBox(QStringLiteral("No soil gas data has been entered."));
            Unload();
            return;
        }
        // The extents are cleared so that no entry from an earlier opening remains.
        extents_ = ExtentsList{};
        // The soil gas steps run in order: sort by location and date, then the location values,
        // then the contour data. GetGlobalContourData builds sets_ from their results.
        SoilGasData::SoilGasLocationDateSort(project, Processing::MessageBoxes());
        SoilGasData::GetSoilGasLocationValues(project);
        SoilGasData::GetSoilGasContourData(project, Processing::MessageBoxes());
        GetGlobalContourData();
        LayOut();
        // The data extents are copied from sets_, so this must follow GetGlobalContourData.
        GetSoilGasDataExtents();
        grid_ = InterpolationGrid{};
        const MapRangeSettings& saved = project.site.SGRangeSettings;
        // An absent saved text leaves its range box empty.
        rangeBoxes_->SetRangeTexts({saved.MinX.value_or(QString()), saved.MaxX.value_or(QString()),
                                    saved.MinY.value_or(QString()), saved.MaxY.value_or(QString()),
                                    saved.XSpacing.value_or(QString()), saved.YSpacing.value_or(QString())});
        PlotDone = 0;
        lblChemicalPlotted->clear();
        CmboSGChemical->clear();
        // Combo index i holds chemical i + 1, as CmboSGChemical_Click assumes.
        for (int c = 1; c <= NumSoilGasChems; ++c)
            CmboSGChemical->addItem(Consts().ChemNames[c]);
        selectedChem_ = 0;
        CmboSGChemical->setCurrentIndex(0);
        CmboSGChemical_Click();
        ShowPrinterShifts();
        // The saved source ticks and print texts go onto boxes that already exist. BuildSourceList
        // then uses the derived maxima.
        RestoreContourSettings();
        BuildSourceList();
        show();
        HideMainWindow();
    } catch (const std::exception& e) {
        busy.Restore();
        RestoreAllCursors(this);
        ReportError(e, ErrorForm::NumberCommaText);
        CloseWindow();
    }
}

void SoilGasContouring::LayOut()
{
    const QRect work = WorkAreaTwips();
    const QSize screen = ScreenSizeTwips();
    // The window takes 95% of the work area, centred across the screen, with its top at 1% of the
    // work area's height.
    const double w = 0.95 * work.width(), h = 0.95 * work.height();
    WindowMetrics::SizeWindow(this, w, h, (screen.width() - w) / 2, 0.01 * work.height());
    // The picture starts 120 twips to the right of the wider of the two left-column frames.
    const double column = std::max(WindowMetrics::Width(ChemFrame), WindowMetrics::Width(PlotFrame));
    const double pictureLeft = column + 120;
    PlaceControls(pictureLeft, kPictureTop, kReadoutTop);
    WindowMetrics::PlaceLabel(lblChemicalPlotted, pictureLeft, kReadoutTop + 30);
    // The three panels share one spot over the picture and are raised above it. Which one shows is
    // decided only by hide and show elsewhere.
    for (QWidget* panel : {static_cast<QWidget*>(PrintFrame), static_cast<QWidget*>(ContourFrame),
                           static_cast<QWidget*>(FramePlotSources)}) {
        WindowMetrics::Place(panel, pictureLeft, kPictureTop, WindowMetrics::Width(panel),
                             WindowMetrics::Height(panel));
        panel->raise();
    }
}

void SoilGasContouring::CloseWindow()
{
    UnloadPreview();
    WorkingWindow::ShutDown();
}

void SoilGasContouring::ShutDown()
{
    CloseWindow();
}

void SoilGasContouring::CmdFrmOKBack_Click()
{
    // The site data are stored through SaveContourSettings as part of leaving. When
    // StoreAndShutDown returns false, the preview is unloaded here.
    if (!StoreAndShutDown(ErrorForm::NumberCommaText, [this] { SaveContourSettings(); })) {
        UnloadPreview();
    }
}

// ---- Data, sources and settings ----

void SoilGasContouring::GetGlobalContourData()
{
    sets_ = PlumeMaps::GetSoilGasContourData(CurrentProject().derived, Consts().SoilGasTargetLevels);
}

void SoilGasContouring::GetSoilGasDataExtents()
{
    extents_[SoilGasMap::kDataExtents] = sets_.Locations;
}

void SoilGasContouring::GetFullSizeRange()
{
    // The full view spans entries 1 to 5. Sides that are too narrow are centred to 50 feet.
    extents_[kFullExtents] = MapExtents::FullView(extents_, {1, 2, 3, 4, 5}, MapExtents::NarrowSides::CentredTo50Feet);
}

void SoilGasContouring::ShowDataRanges(int chem)
{
    rangeBoxes_->ShowDataRanges(MapRanges::ShowDataRanges(sets_.ChemStatus[chem]));
}

void SoilGasContouring::BuildSourceList()
{
    const DerivedData& derived = CurrentProject().derived;
    // The maxima are kept in members because ComputeSourceExtents reads them again at every Plot.
    // The groundwater list is built with the prefix "GWS:" and the soil list with "SS:".
    gwMaxima_ = GWSourceMaxima(derived.GWMaxima);
    soilMaxima_ = SoilSourceMaxima(derived.SoilMaxima);
    gwSources_ = SoilGasSources::BuildSourceList(gwMaxima_, QStringLiteral("GWS:"), Consts().ChemShortNames);
    soilSources_ = SoilGasSources::BuildSourceList(soilMaxima_, QStringLiteral("SS:"), Consts().ChemShortNames);
}

SoilGasSources::SourceTicks SoilGasContouring::Ticks(const std::array<QCheckBox*, kSourceChems>& boxes) const
{
    // One tick per box, in box order; positions beyond the boxes stay false.
    SoilGasSources::SourceTicks ticks{};
    for (std::size_t i = 0; i < boxes.size(); ++i)
        ticks[i] = boxes[i]->isChecked();
    return ticks;
}

void SoilGasContouring::ComputeSourceExtents()
{
    // The source extents cover only the chemicals ticked in each column.
    extents_[SoilGasMap::kSourceExtents] =
        SoilGasSources::ComputeSourceExtents(Ticks(ChkPlotGWSource), gwMaxima_, Ticks(ChkPlotSoilSource), soilMaxima_);
}

void SoilGasContouring::UpdateSourceSelection()
{
    SoilGasSources::UpdateSourceSelection(gwSources_, Ticks(ChkPlotGWSource));
    SoilGasSources::UpdateSourceSelection(soilSources_, Ticks(ChkPlotSoilSource));
}

void SoilGasContouring::SaveContourSettings()
{
    SiteData& site = CurrentProject().site;
    site.SGGWSourcePlotMask = SoilGasSources::MaskOfTicks(Ticks(ChkPlotGWSource));
    site.SGSoilSourcePlotMask = SoilGasSources::MaskOfTicks(Ticks(ChkPlotSoilSource));
    // Text4 0..3 map to MapX, MapY, PageLeft and PageBottom. RestoreContourSettings reads them
    // back in the same order.
    const PlumeLevels::PrintTexts boxes{txtPrintScale->text(), Text4[0]->text(), Text4[1]->text(), Text4[2]->text(),
                                        Text4[3]->text()};
    PlumeLevels::StorePrintTexts(boxes, site.SGPrintSettings);
    // The range boxes are kept as they stand, empty ones included (no text keeps a double quote).
    const ScreenPlot::RangeTexts range = rangeBoxes_->RangeTexts();
    MapRangeSettings& saved = site.SGRangeSettings;
    // The range flag is set to 1 even when every box is empty. The site's plot window is not
    // written here.
    saved.RangeSaved = 1;
    saved.MinX = GridTools::ReplaceDoubleQuotes(range.MinX);
    saved.MaxX = GridTools::ReplaceDoubleQuotes(range.MaxX);
    saved.MinY = GridTools::ReplaceDoubleQuotes(range.MinY);
    saved.MaxY = GridTools::ReplaceDoubleQuotes(range.MaxY);
    saved.XSpacing = GridTools::ReplaceDoubleQuotes(range.DX);
    saved.YSpacing = GridTools::ReplaceDoubleQuotes(range.DY);
}

void SoilGasContouring::RestoreContourSettings()
{
    const SiteData& site = CurrentProject().site;
    const SoilGasSources::SourceTicks gw = SoilGasSources::TicksOfMask(site.SGGWSourcePlotMask);
    const SoilGasSources::SourceTicks soil = SoilGasSources::TicksOfMask(site.SGSoilSourcePlotMask);
    // Both tick arrays have the same type and so the same size, which lets one loop set both
    // columns.
    for (std::size_t i = 0; i < gw.size(); ++i) {
        ChkPlotGWSource[i]->setChecked(gw[i]);
        ChkPlotSoilSource[i]->setChecked(soil[i]);
    }
    // Without saved print texts the boxes keep their opening texts.
    if (const auto texts = PlumeLevels::RestoredPrintTexts(site.SGPrintSettings)) {
        txtPrintScale->setText(texts->PrintScale);
        Text4[0]->setText(texts->MapX);
        Text4[1]->setText(texts->MapY);
        Text4[2]->setText(texts->PageLeft);
        Text4[3]->setText(texts->PageBottom);
    }
}

// ---- Commands ----

void SoilGasContouring::CmboSGChemical_Click()
{
    BusyCursor busy(this);
    RunReported(ErrorForm::NumberCommaText, [this] {
        // Combo index 0 is chemical 1.
        selectedChem_ = CmboSGChemical->currentIndex() + 1;
        ContourFrame->setTitle(QStringLiteral("Data Ranges: ") + Consts().ChemNames[selectedChem_]);
        ShowDataRanges(selectedChem_);
    });
}

void SoilGasContouring::CmdSourcesPlotSelect_Click()
{
    // ContourFrame is hidden so the sources panel, placed on the same spot, shows alone.
    ContourFrame->hide();
    FramePlotSources->raise();
    FramePlotSources->show();
}

void SoilGasContouring::cmdShowRange_Click()
{
    // The sources panel is hidden before the base window shows the range boxes in that same place.
    FramePlotSources->hide();
    MapFormWindow::cmdShowRange_Click();
}

void SoilGasContouring::CmdPlotOKBack_Click()
{
    ChemFrame->show();
    PlotFrame->hide();
    PrintFrame->hide();
}

void SoilGasContouring::ChkPlotSources_Click()
{
    // Mode 3 redraws without resetting the screen scale, because SetScreenScale runs only for
    // modes 1 and 2.
    RunReported(ErrorForm::TextCommaNumber, [this] { Scaling_PlotOnScreen(3); });
    RestoreAllCursors(this);
}

void SoilGasContouring::CmdPlot_Click()
{
    BusyCursor busy(this);
    try {
        std::int16_t ok = 0;
        // The busy cursor stays off while the range boxes are checked. A second busy cursor is set
        // only after they pass.
        busy.Restore();
        ScreenPlot::ValidateInterpolationRange(rangeBoxes_->RangeTexts(), ContourFrame, ok);
        if (ok == 0) {
            // The boxes to correct must not stay under the sources panel, which shares the place.
            FramePlotSources->hide();
            ContourFrame->raise();
            return;
        }
        BusyCursor contouring(this);
        // The order matters. Contouring fills plot_ and the contour extents, and the source
        // extents follow. The full view is then built from all entries, and mode 1 sets the screen
        // scale from it before drawing.
        Contouring_PlotOnScreen();
        ComputeSourceExtents();
        GetFullSizeRange();
        PlotFrame->show();
        ChemFrame->hide();
        ContourFrame->hide();
        FramePlotSources->hide();
        UpdateSourceSelection();
        Scaling_PlotOnScreen(1);
        // The chemical's name is padded with a blank on each side.
        lblChemicalPlotted->setText(QStringLiteral(" ") + Consts().ChemNames[plot_.PlottedChem] + QStringLiteral(" "));
        lblChemicalPlotted->adjustSize();
        PlotDone = 1;
    } catch (const std::exception& e) {
        // A failed Plot leaves PlotDone at 0 and returns to the chemical frame with the three
        // shared panels hidden.
        PlotDone = 0;
        busy.Restore();
        RestoreAllCursors(this);
        ReportError(e, ErrorForm::TextCommaNumber);
        PlotFrame->hide();
        ChemFrame->show();
        ContourFrame->hide();
        FramePlotSources->hide();
    }
}

// ---- Contouring and drawing ----

void SoilGasContouring::Contouring_PlotOnScreen()
{
    ScreenPlot::RangeTexts texts = rangeBoxes_->RangeTexts();
    ProgressRun progress;  // off the screen again before any message of the Plot
    SoilGasMap::ContourSoilGas(selectedChem_, sets_, texts, grid_, plot_, extents_[SoilGasMap::kContourExtents],
                               ProgramRandom(), progress.Observer());
    // The texts go back into the range boxes as ContourSoilGas leaves them.
    rangeBoxes_->SetRangeTexts(texts);
}

std::vector<SoilGasMap::SoilGasPoint> SoilGasContouring::Points() const
{
    std::vector<SoilGasMap::SoilGasPoint> points;
    const DerivedData& derived = CurrentProject().derived;
    // Before any Plot, PlottedChem is 0 and there are no points to show.
    if (plot_.PlottedChem < 1) return points;
    // Every soil gas location is added with its values for the plotted chemical.
    for (int i = 1; i <= derived.NumSoilGasLocations; ++i) {
        const SoilGasLocationValue& v = derived.SoilGasLocationValues[i].Values[plot_.PlottedChem];
        points.push_back({v.X, v.Y, v.SampleID, v.ConcText});
    }
    return points;
}

void SoilGasContouring::Scaling_PlotOnScreen(std::int16_t mode)
{
    // The rubber band is hidden and the picture cleared before each redraw.
    PlotPicture->HideRubberBand();
    Surface& picture = PlotPicture->Picture();
    picture.Cls();
    ChooseView(mode, extents_[kFullExtents]);
    if (mode == 1 || mode == 2) ScreenPlot::SetScreenScale(picture, ViewWindow, ScreenTransform);
    const std::vector<SoilGasMap::SoilGasPoint> points = Points();
    SoilGasMap::SoilGasScreen screen;
    // The screen record holds pointers to members and to the local points, which are valid only
    // for the PlotOnScreen call below.
    screen.Plot = &plot_;
    screen.Points = &points;
    screen.GWSources = &gwSources_;
    screen.SoilSources = &soilSources_;
    screen.ShowGW = ChkPlotSources[0]->isChecked();
    screen.ShowSoil = ChkPlotSources[1]->isChecked();
    SoilGasMap::PlotOnScreen(picture, ScreenTransform, screen, ProgramRandom());
    PlotPicture->update();
}

// ---- Page and file ----

QString SoilGasContouring::PrintedItemText() const
{
    // The text is empty before any Plot.
    return plot_.PlottedChem > 0 ? Consts().ChemNames[plot_.PlottedChem] : QString();
}

ExtentsRecord SoilGasContouring::PrintExtent() const
{
    const ExtentsRecord& contour = extents_[SoilGasMap::kContourExtents];
    // The printed extent is the traced lines' entry when it is present, and the full view
    // otherwise.
    return contour.Present == 1 ? contour : extents_[kFullExtents];
}

SoilGasMap::SourcePrinting SoilGasContouring::Printing() const
{
    // GW first and soil second, as the record is built here.
    return {ChkPrintGWSources->isChecked(), ChkPrintSoilSources->isChecked()};
}

void SoilGasContouring::ComposePage(Surface& device, const PlotTransform& xf, PageTarget)
{
    const std::vector<SoilGasMap::SoilGasPoint> points = Points();
    SoilGasMap::SoilGasPage page;
    page.Plot = &plot_;
    page.Points = &points;
    page.GWSources = &gwSources_;
    page.SoilSources = &soilSources_;
    page.Labels = ChkPrintLabels->isChecked();
    page.Printing = Printing();
    // The page texts are the title, the site tag and the caption for the scale typed in the print
    // box. The status line is left empty.
    page.Texts = {SoilGasMap::PageTitle(Consts().ChemNames[plot_.PlottedChem]), SiteTag(CurrentProject().site),
                  MapTexts::ScaleCaption(ToSingle(txtPrintScale->text())), QString()};
    SoilGasMap::ComposeSoilGasPage(device, xf, page);
}

void SoilGasContouring::WriteDXFEntities(DxfWriter& dxf, float feetPerInch)
{
    // The DXF file is written from the same plot, points, source lists and print ticks as the
    // printed page.
    SoilGasMap::WriteDXFEntities(dxf, plot_, Consts().ChemNames[plot_.PlottedChem], Points(), gwSources_, soilSources_,
                                 Printing(), CurrentProject().site, feetPerInch);
}

}  // namespace strativa
