/*
 * A map window for choosing, per groundwater-ingestion receptor and chemical, which monitoring
 * wells take the T or the G/Sentry role. StartUp builds the receptor table, fills the receptor and
 * chemical combos and the well grid, lays out the panels, picture, caption line and grid, and
 * places one clickable label per well. A T or G button stores the mode, receptor and chemical,
 * loads the grid, colours the labels and draws the map at full extent. Clicking a well label then
 * toggles its role, OK/Back on the zoom panel ends the selection, and the OK/Back menu stores the
 * receptor–well pairs and shuts the window.
 */
#include "maps/wellselect/frmpgwsmwselect.h"

#include "contour/clipping.h"
#include "contour/scalebar.h"
#include "contour/transforms.h"
#include "evaluation/classcodes.h"
#include "evaluation/gwireceptors.h"
#include "maps/common/mapextents.h"
#include "maps/monitoring/monitoringextents.h"
#include "maps/wellselect/welllabellayer.h"
#include "maps/wellselect/wellselection.h"
#include "model/constants.h"
#include "model/listbound.h"
#include "model/project.h"
#include "platform/busycursor.h"
#include "platform/dialogs.h"
#include "platform/flexgrid.h"
#include "platform/flexgrid_view.h"
#include "platform/picturebox.h"
#include "platform/twips.h"
#include "platform/windowlayout.h"
#include "processing/deriveddata.h"

#include <QAction>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <functional>

namespace strativa {

namespace {

namespace WM = WindowMetrics;

// Hands the MapFormWindow base its window name, caption, smallest plume side, error style and
// picture name.
MapFormMembers SelectMembers()
{
    MapFormMembers m;
    m.name = QStringLiteral("FrmPGWSMWSelect");
    m.caption = QStringLiteral("Granular Bedrock, T and G/Sentry Monitoring Well Selection");
    m.smallestSide = MapForm::kPlumeSmallestSide;
    m.viewErrors = ErrorForm::TextCommaNumber;
    m.pictureName = QStringLiteral("Picture1");
    return m;
}

// Layout sizes in twips: the panel width and its inner margin, the combo and button heights, the
// grid's design height, the caption line's height and the coordinate readout's width.
constexpr double kPanelWidth = 2700, kPanelMargin = 80, kComboHeight = 315, kButtonHeight = 375;
constexpr double kGridHeight = 2400, kCaptionHeight = 285, kReadoutWidth = 3000;
// What the window's width holds beside the panels and the line above the map (LayOut): the
// gap before the picture, the picture's right margin, the readout and the gap before it.
constexpr double kBesideLine = 100 + 100 + kReadoutWidth + 200;
// The hidden template label sits at this corner (twips), and InitializeMWLabels cascades each well
// label from it.
const WellSelect::LabelCorner kTemplateCorner{120, 120};
constexpr std::int32_t kBlack = RGB(0, 0, 0), kBlue = RGB(0, 0, 255);

// The caption of a running selection as the label shows it whole: where the label is too
// narrow, the receptor item is shortened from its end (its description before its label),
// never the role or the chemical.
QString FittedCaption(const QLabel& label, std::int32_t mode, const QString& item, const QString& chem)
{
    const QFontMetrics metrics(label.font());
    const int room = label.contentsRect().width() - 2 * label.margin();
    QString caption = WellSelect::SelectionCaption(mode, item, chem);
    // The room for the item starts at what the label leaves beside a caption with no item, and it
    // shrinks one pixel at a time. The loop stops when the caption fits or the room falls below 0;
    // in that case the caption with the item elided to zero room is returned.
    for (int fit = room - metrics.horizontalAdvance(WellSelect::SelectionCaption(mode, QString(), chem));
         metrics.horizontalAdvance(caption) > room && fit >= 0; --fit)
        caption = WellSelect::SelectionCaption(mode, metrics.elidedText(item, Qt::ElideRight, fit), chem);
    return caption;
}

// The width (twips) of the line above the map in its shortest form: the longer role, the
// widest short label of the receptors with their descriptions cut to "…", and the widest
// chemical name.
double ShortestCaptionWidth(const QLabel& label, const VbArray<GWIReceptorRecord>& receptors)
{
    const QFontMetrics metrics(label.font());
    // Keeps the entry with the largest pixel advance. On a tie the earlier entry stays, and an
    // empty list gives an empty string.
    auto widest = [&](const QStringList& texts) {
        QString w;
        for (const QString& t : texts)
            if (metrics.horizontalAdvance(t) > metrics.horizontalAdvance(w)) w = t;
        return w;
    };
    QStringList labels, chems;
    for (int r = 1; r <= receptors.UBound(); ++r)
        labels << receptors[r].ShortLabel + QStringLiteral(":\u2026");
    for (int c = 1; c <= WellSelect::kChemicals; ++c)
        chems << Consts().ChemNames[c];
    // The G role stands in for the longer role text.
    const QString shortest = WellSelect::SelectionCaption(WellRole::G, widest(labels), widest(chems));
    // Adds the margin and the frame on both sides, then converts the pixel total to twips.
    return PixelsToTwipsX(metrics.horizontalAdvance(shortest) + 2 * label.margin() + 2 * label.frameWidth());
}

// Stacks a panel's controls from the top, each as wide as the panel; returns its height.
double Stack(std::initializer_list<std::pair<QWidget*, double>> controls)
{
    // Controls start 300 twips down, with 105 twips between them, and 60 twips are added below the
    // last. With two combos (315) and two buttons (375), top ends at 300 + 420 + 420 + 480 + 480 =
    // 2100, so the panel is 2160 high.
    double top = 300;
    for (const auto& [control, height] : controls) {
        WM::Place(control, kPanelMargin, top, kPanelWidth - 2 * kPanelMargin, height);
        top += height + 105;
    }
    return top + 60;
}

}  // namespace

// Creates the controls only: both panels, the caption label, the hidden template label, and the
// label layer that sends a click on well i to LblMWLoc_Click. It also creates the display-only
// grid and the OK/Back menu command. StartUp does the sizing and filling.
FrmPGWSMWSelect::FrmPGWSMWSelect() : MapFormWindow(SelectMembers())
{
    BuildSelectFrame();
    BuildZoomFrame();
    LblSelectType = AddLabel(QStringLiteral("LblSelectType"), QStringLiteral("Well Type Selection"));
    LblMWLocTemplate = new QLabel(QStringLiteral("MWLoc"), PlotPicture);
    LblMWLocTemplate->setObjectName(QStringLiteral("LblMWLoc_0"));
    LblMWLocTemplate->move(TwipsToPixelsX(kTemplateCorner.Left), TwipsToPixelsY(kTemplateCorner.Top));
    LblMWLocTemplate->hide();
    LblMWLoc = new WellLabelLayer(PlotPicture, [this](int i) { LblMWLoc_Click(i); });
    LblMWLoc->setObjectName(QStringLiteral("LblMWLoc"));
    GrdMWInfo = AddGrid(QStringLiteral("GrdMWInfo"), FlexGrid::EditStyle::KeyHandlers);
    GrdMWInfo->SetDisplayOnly(true);
    mnuOKBack = AddMenuCommand(QStringLiteral("mnuOKBack"), QStringLiteral("OK/Back"), [this] { mnuOKBack_Click(); });
}

FrmPGWSMWSelect::~FrmPGWSMWSelect() = default;

int FrmPGWSMWSelect::WellLabelCount() const
{
    return LblMWLoc->Count();
}

void FrmPGWSMWSelect::BuildSelectFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("Show/Select"), Client());
    frame->setObjectName(QStringLiteral("FraSelectWellType"));
    FraSelectWellType = frame;
    CmboReceptor = new QComboBox(frame);
    CmboReceptor->setObjectName(QStringLiteral("CmboReceptor"));
    CmboChemical = new QComboBox(frame);
    CmboChemical->setObjectName(QStringLiteral("CmboChemical"));
    auto* t = PanelButton(frame, QStringLiteral("CmdSelectTWells"), QStringLiteral("T Well(s)"));
    auto* g = PanelButton(frame, QStringLiteral("CmdSelectGWells"), QStringLiteral("G/Sen Well(s)"));
    const double height =
        Stack({{CmboReceptor, kComboHeight}, {CmboChemical, kComboHeight}, {t, kButtonHeight}, {g, kButtonHeight}});
    // The frame takes the height Stack measured. LayOut later keeps its size and only moves it to
    // the corner.
    WM::Place(frame, 0, 0, kPanelWidth, height);
    connect(t, &QPushButton::clicked, this, [this] { CmdSelectTWells_Click(); });
    connect(g, &QPushButton::clicked, this, [this] { CmdSelectGWells_Click(); });
}

void FrmPGWSMWSelect::BuildZoomFrame()
{
    auto* frame = new QGroupBox(Client());
    frame->setObjectName(QStringLiteral("FraZoom"));
    FraZoom = frame;
    auto* done = PanelButton(frame, QStringLiteral("CmdWellSelectDone"), QStringLiteral("OK/Back"));
    auto* zoom = PanelButton(frame, QStringLiteral("CmdZoomIn"), QStringLiteral("Zoom In"));
    auto* full = PanelButton(frame, QStringLiteral("CmdFullScreen"), QStringLiteral("Full Screen"));
    const double height = Stack({{done, kButtonHeight}, {zoom, kButtonHeight}, {full, kButtonHeight}});
    WM::Place(frame, 0, 0, kPanelWidth, height);
    // Hidden until a selection starts. ShowSelecting swaps it with the Show/Select panel, which
    // sits at the same corner.
    frame->hide();
    connect(done, &QPushButton::clicked, this, [this] { CmdWellSelectDone_Click(); });
    connect(zoom, &QPushButton::clicked, this, [this] { CmdZoomIn_Click(); });
    connect(full, &QPushButton::clicked, this, [this] { CmdFullScreen_Click(); });
}

// ---- Opening and leaving ----

void FrmPGWSMWSelect::StartUp()
{
    Guarded(ErrorForm::NumberBlankText, [this] {
        // The window is 95% of the screen width, centred across it, 50 twips from the top and 200
        // twips shorter than the work area.
        const QSize screen = ScreenSizeTwips();
        const double width = screen.width() * 0.95;
        WM::SizeWindow(this, width, WorkAreaTwips().height() - 200.0, (screen.width() - width) / 2, 50);
        // The receptor table is built first because the receptor combo and the shortest caption
        // width both read it.
        GWIngestion::BuildGWIReceptorTable(CurrentProject());
        InitializeReceptorCombo();
        InitializeGrdMWInfo();
        LayOut();
        InitializeMWLabels();
        SelectMode_ = WellSelect::kNotActive;
        SetWellSelectCaption(SelectMode_);
        PlotDone = 0;
        {
            // Signals are blocked so that filling the list fires no change handlers.
            const QSignalBlocker block(CmboChemical);
            CmboChemical->clear();
            for (int c = 1; c <= WellSelect::kChemicals; ++c)
                CmboChemical->addItem(Consts().ChemNames[c]);
            CmboChemical->setCurrentIndex(0);
        }
        // Both panels as wide as the widest entry of the two lists, as far as half the
        // window and as far as leaves the line above the map the room for its shortest form
        // (LayOut gives it the window less the panel, the picture's margins and the
        // readout); the picture then starts right of them.
        const double inner = WM::InnerWidth(this);
        const double lineRoom =
            inner - kBesideLine - ShortestCaptionWidth(*LblSelectType, CurrentProject().results.GWIReceptorTable);
        // LayOut runs a second time only when WidenPanelsToLists reports that it changed the
        // panels.
        if (WM::WidenPanelsToLists({CmboReceptor, CmboChemical}, {FraSelectWellType, FraZoom},
                                   std::min(inner / 2, lineRoom) - 2 * kPanelMargin))
            LayOut();
        show();
        HideMainWindow();
    });
}

void FrmPGWSMWSelect::LayOut()
{
    const double innerWidth = WM::InnerWidth(this);
    const double innerHeight = WM::InnerHeight(this);
    const double gridHeight = GridHeight(innerHeight);
    // The grid ends 100 twips above the bottom. The picture runs from below the caption line to
    // 100 twips above the grid.
    const double gridTop = innerHeight - gridHeight - 100;
    WM::Place(FraSelectWellType, 0, 0, WM::Width(FraSelectWellType), WM::Height(FraSelectWellType));
    WM::Place(FraZoom, 0, 0, WM::Width(FraZoom), WM::Height(FraZoom));
    const double pictureTop = 0 + kCaptionHeight + 100;
    // Both panels sit at the origin and are widened together, so the picture starts 100 twips
    // right of them.
    const double pictureLeft = WM::Left(FraZoom) + WM::Width(FraZoom) + 100;
    const double pictureWidth = innerWidth - pictureLeft - 100;
    PlotPicture->PlaceTwips(pictureLeft, pictureTop, pictureWidth, gridTop - pictureTop - 100);
    // The caption starts 100 twips into the picture's width and ends 50 twips before the readout,
    // which in turn ends 50 twips short of the picture's right edge.
    WM::Place(LblSelectType, pictureLeft + 100, 0, pictureWidth - kReadoutWidth - 200, kCaptionHeight);
    WM::Place(XYLOCText, pictureLeft + pictureWidth - kReadoutWidth - 50, 0, kReadoutWidth, kCaptionHeight);
    // As wide as the window allows, and no wider than its columns need.
    const double gridWidth = std::min(innerWidth - 200, static_cast<double>(GrdMWInfo->WholeColumnsWidthTwips()));
    PlaceTwips(GrdMWInfo, 100, gridTop, gridWidth, gridHeight);
}

double FrmPGWSMWSelect::GridHeight(double innerHeight) const
{
    // The heading and a row for every well (the one empty row of a site without wells) whole,
    // at least the design height and no more than half the window: the map takes the rest.
    const FlexGrid& g = *GrdMWInfo;
    // Counts at least one row. For example, with an inner height of 9000, the cap is max(2400,
    // 4500) = 4500: rows needing 6000 twips get 4500, and rows needing 1000 get 2400.
    const int rows = std::max<int>(CurrentProject().derived.NumMWPoints, 1);
    const int pixels = 2 * g.MainView()->frameWidth() + TwipsToPixelsY(g.RowHeight(0)) +
                       rows * TwipsToPixelsY(g.DefaultRowHeightTwips());
    const double most = std::max(kGridHeight, innerHeight / 2);
    return std::clamp(std::ceil(PixelsToTwipsY(pixels)), kGridHeight, most);
}

void FrmPGWSMWSelect::UpDate()
{
    GWIngestion::StoreReceptorWellPairs(CurrentProject());
}

void FrmPGWSMWSelect::mnuOKBack_Click()
{
    Guarded(ErrorForm::TextCommaNumber, [this] {
        // More choices than a project keeps: nothing is stored and the window stays open,
        // so that choices can be taken back.
        try {
            UpDate();
        } catch (const ListTooLong& e) {
            ReportError(e, ErrorForm::NumberCommaText);
            return;
        }
        // Reached only when the pairs were stored.
        ShutDown();
    });
}

// ---- The receptors, the chemicals and the grid ----

const GWIReceptorRecord& FrmPGWSMWSelect::Receptor() const
{
    // SelectedReceptor_ is 1-based, matching the table, and StartSelection sets it from the combo.
    return CurrentProject().results.GWIReceptorTable[SelectedReceptor_];
}

void FrmPGWSMWSelect::InitializeReceptorCombo()
{
    const QSignalBlocker block(CmboReceptor);
    CmboReceptor->clear();
    const VbArray<GWIReceptorRecord>& table = CurrentProject().results.GWIReceptorTable;
    for (int r = 1; r <= table.UBound(); ++r)
        CmboReceptor->addItem(WellSelect::ReceptorItem(table[r]));
    // The items follow table order, so receptor r is combo item r - 1.
    CmboReceptor->setCurrentIndex(0);
}

void FrmPGWSMWSelect::InitializeGrdMWInfo()
{
    FlexGrid::BulkUpdate bulk(*GrdMWInfo);
    // The heading is sized for three lines of text, with 20% to spare.
    const double headingHeight = 1.2 * WM::TextHeight(this, QStringLiteral("B\r\nB\r\nB"));
    WellSelect::InitializeGrdMWInfo(*GrdMWInfo, static_cast<int>(std::lround(headingHeight)));
}

void FrmPGWSMWSelect::LoadMWGrid()
{
    FlexGrid::BulkUpdate bulk(*GrdMWInfo);
    WellSelect::LoadMWGrid(*GrdMWInfo, CurrentProject().derived, Receptor());
}

QString FrmPGWSMWSelect::ReceptorItemText() const
{
    return CmboReceptor->itemText(SelectedReceptor_ - 1);
}

void FrmPGWSMWSelect::SetWellSelectCaption(std::int32_t mode)
{
    LblSelectType->setText(QStringLiteral(" Not Active"));
    // Only the T and G modes name a chemical and fit their caption. Any other mode shows
    // SelectionCaption's text unfitted, with no tooltip.
    const bool running = mode == WellRole::T || mode == WellRole::G;
    const QString chem = running ? Consts().ChemNames[SelectedChemical_] : QString();
    const QString caption = WellSelect::SelectionCaption(mode, ReceptorItemText(), chem);
    // This line is the one place that names the chosen chemical: a caption too wide for the
    // label has its receptor shortened and shows whole in the tooltip.
    const QString shown = running ? FittedCaption(*LblSelectType, mode, ReceptorItemText(), chem) : caption;
    LblSelectType->setText(shown);
    // The tooltip stays empty unless the shown text was shortened.
    LblSelectType->setToolTip(shown == caption ? QString() : caption);
}

// ---- The selection ----

void FrmPGWSMWSelect::ShowSelecting(bool selecting)
{
    // The panels share one place, so exactly one shows. The OK/Back menu is off while selecting,
    // so no pairs can be stored mid-selection.
    FraZoom->setVisible(selecting);
    FraSelectWellType->setVisible(!selecting);
    mnuOKBack->setEnabled(!selecting);
}

void FrmPGWSMWSelect::StartSelection(std::int32_t mode)
{
    // Combo indexes are 0-based and the chemical and receptor numbers 1-based. Mode, chemical and
    // receptor are set before the grid, caption and colours that read them, and the full extent is
    // computed before the plot uses it.
    const bool started = Trapped(ErrorForm::TextCommaNumber, [&] {
        SelectMode_ = mode;
        SelectedChemical_ = CmboChemical->currentIndex() + 1;
        SelectedReceptor_ = CmboReceptor->currentIndex() + 1;
        LoadMWGrid();
        SetWellSelectCaption(SelectMode_);
        InitializeMWLabelColor(SelectMode_);
        ShowSelecting(true);
        GetFullScreenSize();
        Scaling_PlotOnScreen(1);
        PlotDone = 1;
    });
    if (started) return;
    // On any failure the plot is marked not done and the Show/Select panel comes back.
    PlotDone = 0;
    ShowSelecting(false);
}

void FrmPGWSMWSelect::CmdSelectTWells_Click()
{
    StartSelection(WellRole::T);
}

void FrmPGWSMWSelect::CmdSelectGWells_Click()
{
    StartSelection(WellRole::G);
}

void FrmPGWSMWSelect::CmdWellSelectDone_Click()
{
    const bool done = Trapped(ErrorForm::TextCommaNumber, [this] {
        SelectMode_ = WellSelect::kNotActive;
        SetWellSelectCaption(SelectMode_);
        ShowSelecting(false);
        ResetMWSelections();
    });
    // If ending the selection failed, the panels are still swapped back.
    if (!done) ShowSelecting(false);
}

void FrmPGWSMWSelect::InitializeMWLabelColor(std::int32_t mode)
{
    // Only the T and G modes colour labels; any other mode leaves them as they are.
    if (mode != WellRole::T && mode != WellRole::G) return;
    const GWIReceptorRecord& receptor = Receptor();
    // Every label is shown, enabled and given the colour LabelColour assigns for this receptor,
    // mode, well and chemical.
    for (int i = 1; i <= WellLabelCount(); ++i) {
        LblMWLoc->SetColour(i, kBlack);
        LblMWLoc->SetColour(i, WellSelect::LabelColour(receptor, mode, i, SelectedChemical_));
        LblMWLoc->SetShown(i, true);
        LblMWLoc->SetEnabled(i, true);
    }
}

void FrmPGWSMWSelect::ResetMWSelections()
{
    // Labels stay shown but turn black and disabled.
    for (int i = 1; i <= WellLabelCount(); ++i) {
        LblMWLoc->SetColour(i, kBlack);
        LblMWLoc->SetEnabled(i, false);
    }
}

void FrmPGWSMWSelect::LblMWLoc_Click(int index)
{
    // Outside a selection a click does nothing. Otherwise the well's role is toggled in the
    // project's table for the receptor and chemical, and its label turns red when the returned
    // flag is 1 and black otherwise.
    if (SelectMode_ == WellSelect::kNotActive) return;
    Trapped(ErrorForm::TextCommaNumber, [&] {
        GWIReceptorRecord& receptor = CurrentProject().results.GWIReceptorTable[SelectedReceptor_];
        const std::int32_t flag = WellSelect::ToggleRunningRole(receptor, SelectMode_, index, SelectedChemical_);
        LblMWLoc->SetColour(index, flag == 1 ? RGB(255, 0, 0) : kBlack);
    });
}

// ---- The map ----

void FrmPGWSMWSelect::InitializeMWLabels()
{
    const bool done = RunReported(ErrorForm::NumberBlankText, [this] {
        const DerivedData& derived = CurrentProject().derived;
        QStringList texts;
        // Labels are 1-based like the wells: label i is well i's label text.
        texts.reserve(derived.NumMWPoints);
        for (int i = 1; i <= derived.NumMWPoints; ++i)
            texts.append(derived.MWPoints[i].Label);
        // Each label's position comes from cascading the template corner by the label's index.
        LblMWLoc->SetLabels(texts, [](int i) {
            const WellSelect::LabelCorner corner = WellSelect::CascadeCorner(kTemplateCorner, i);
            return QPoint(TwipsToPixelsX(corner.Left), TwipsToPixelsY(corner.Top));
        });
        LblMWLocTemplate->hide();
        // Box 1 holds the wells. Box 2 (the receptor) and the full box are set for each selection
        // in GetFullScreenSize.
        RangeBoxes_[1] = WellSelect::WellBox(derived);
    });
    if (!done) RestoreAllCursors();
}

void FrmPGWSMWSelect::GetFullScreenSize()
{
    if (!RunReported(ErrorForm::NumberBlankText, [this] {
            RangeBoxes_[2] = MapExtents::ReceptorExtent(Receptor());
            // The full extent is derived from the boxes, so box 2 is replaced first.
            RangeBoxes_[kFullExtents] = MonitoringMaps::FullExtent(RangeBoxes_);
        }))
        RestoreAllCursors();
}

void FrmPGWSMWSelect::Scaling_PlotOnScreen(std::int16_t mode)
{
    PlotOnScreen(mode);
}

void FrmPGWSMWSelect::PlotOnScreen(std::int16_t mode)
{
    // Each step reports its own failure and the drawing goes on with the next.
    auto step = [](const std::function<void()>& action) {
        if (!RunReported(ErrorForm::NumberBlankText, action)) RestoreAllCursors();
    };
    step([&] {
        PlotPicture->HideRubberBand();
        ChooseView(mode, RangeBoxes_[kFullExtents]);
        // The picture is cleared with its new scale.
        ScreenPlot::SetScreenScale(PlotPicture->Picture(), ViewWindow, ScreenTransform);
    });
    // The later steps draw onto the picture with the scale and transform the first step set.
    Surface& picture = PlotPicture->Picture();
    step([&] { PositionMWLabels(picture, ScreenTransform); });
    step([&] { PlotReceptors(picture, ScreenTransform); });
    step([&] { RcptIDTools::DrawScaleBar(picture, ScreenTransform); });
    PlotPicture->update();
}

void FrmPGWSMWSelect::PositionMWLabels(Surface& device, const PlotTransform& xf)
{
    const DerivedData& derived = CurrentProject().derived;
    // Only wells that have both a point and a label are placed.
    const int n = std::min<int>(derived.NumMWPoints, WellLabelCount());
    for (int i = 1; i <= n; ++i) {
        // Each label is hidden first and shown again only when its well falls inside the view.
        LblMWLoc->SetShown(i, false);
        const ScreenPlot::PointPlace place =
            ScreenPlot::PlaceOf(device, xf, derived.MWPoints[i].X, derived.MWPoints[i].Y);
        if (!place.Inside) continue;
        device.ForeColor = kBlack;
        device.Circle(place.X, place.Y, 60);
        // Below and right of the circle; a later well's label lies over an earlier one's.
        LblMWLoc->Move(i, PlotPicture->ScaleToWidget(place.X + 25, place.Y + 50).toPoint());
        LblMWLoc->SetShown(i, true);
    }
}

void FrmPGWSMWSelect::PlotReceptors(Surface& device, const PlotTransform& xf)
{
    const GWIReceptorRecord& r = Receptor();
    // Geometry 0 is drawn as a point: a circle with the short label above it. Geometry 1 is drawn
    // as a line clipped to the picture, with the label at the visible part's midpoint. Any other
    // value draws nothing.
    if (r.Geometry == 0) {
        const float sx = xf.DeviceX(r.X1);
        // Clipping works in upward y over 0..H, and each y is turned into a device y as PageHeight
        // minus it.
        const float sy = xf.PageHeight - xf.UpwardY(r.Y1);
        device.ForeColor = kBlue;
        device.Circle(sx, sy, 60);
        device.CurrentX = sx;
        device.CurrentY = sy - device.TextHeight(r.ShortLabel);
        device.Print(r.ShortLabel);
    } else if (r.Geometry == 1) {
        const float W = device.ScaleWidth();
        const float H = std::fabs(device.ScaleHeight());
        std::int16_t visible = 0;
        float cx1 = 0, cy1 = 0, cx2 = 0, cy2 = 0;
        ScreenPlot::ClipLineToWindow(0, W, 0, H, xf.DeviceX(r.X1), xf.UpwardY(r.Y1), xf.DeviceX(r.X2), xf.UpwardY(r.Y2),
                                     visible, cx1, cy1, cx2, cy2);
        // Only a line with a visible part is drawn.
        if (visible == 1) {
            device.ForeColor = kBlue;
            device.Line(cx1, xf.PageHeight - cy1, cx2, xf.PageHeight - cy2);
            device.CurrentX = (cx1 + cx2) / 2;
            device.CurrentY = xf.PageHeight - (cy1 + cy2) / 2;
            device.Print(r.ShortLabel);
        }
    }
    // The pen is left black for the drawing that follows.
    device.ForeColor = kBlack;
}

void FrmPGWSMWSelect::CmdFullScreen_Click()
{
    // Full Screen and Zoom In hand over to the base window's handlers.
    cmdFulScrn_Click();
}

void FrmPGWSMWSelect::CmdZoomIn_Click()
{
    cmdRedraw_Click();
}

}  // namespace strativa
