/*
 * Builds the common map window. It holds a PictureBox with a mouse-dragged zoom box and a
 * coordinate readout, a hidden Data Ranges group, and a hidden print panel. The print panel holds
 * a scale box, centring or coordinate placement, six placement boxes, and buttons for printer
 * setup, DXF export, preview, print and close. Redraws pass a mode to Scaling_PlotOnScreen, after
 * which the point labels follow the new ScreenTransform. Preview, print and export each validate
 * the panel first, then run inside RunReported with the error forms held in members_, so a thrown
 * error is reported rather than propagated. Layout is in twips through WindowMetrics.
 */
#include "maps/common/mapform.h"

#include "contour/checkmessages.h"
#include "contour/printscale.h"
#include "contour/prtpreviewfrm.h"
#include "contour/scalebar.h"
#include "contour/transforms.h"
#include "maps/common/dxfwriter.h"
#include "model/project.h"
#include "platform/busycursor.h"
#include "platform/dialogs.h"
#include "platform/picturebox.h"
#include "platform/printerdevice.h"
#include "platform/twips.h"
#include "platform/windowlayout.h"
#include "runtime/numbertext.h"
#include "runtime/numparse.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

namespace strativa {

namespace {

bool Portrait()
{
    // Selects which of the site's two stored printer-shift pairs ShowPrinterShifts shows.
    return PrinterDevice::Instance().GetOrientation() == Orientation::Portrait;
}

// The width a group needs to show its caption whole, beside the frame's corners.
double CaptionRoom(const QGroupBox* group)
{
    // The 300 twips leave room for the frame's corners on both sides of the caption.
    return WindowMetrics::TextWidth(group, group->title()) + 300;
}

QLabel* FrameLabel(QWidget* parent, const QString& caption, double left, double top, double width = 0)
{
    auto* label = new QLabel(caption, parent);
    WindowMetrics::PlaceLabel(label, left, top, width);
    return label;
}

QPushButton* FrameButton(QWidget* parent, const QString& name, const QString& caption, double left, double top,
                         double width)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // Buttons in the print panel are 375 twips tall; boxes made by FrameBox are 315.
    WindowMetrics::Place(button, left, top, width, 375);
    return button;
}

QLineEdit* FrameBox(QWidget* parent, const QString& name, double left, double top, double width)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    WindowMetrics::Place(box, left, top, width, 315);
    return box;
}

}  // namespace

MapFormWindow::MapFormWindow(const MapFormMembers& members)
    : WorkingWindow(members.name, members.caption), members_(members)
{
    QWidget* client = Client();
    PlotPicture = new PictureBox(client);
    PlotPicture->setObjectName(members.pictureName);
    connect(PlotPicture, &PictureBox::MouseDown, this, &MapFormWindow::PlotPicture_MouseDown);
    connect(PlotPicture, &PictureBox::MouseMove, this, &MapFormWindow::PlotPicture_MouseMove);
    connect(PlotPicture, &PictureBox::MouseUp, this, &MapFormWindow::PlotPicture_MouseUp);
    // Created after PlotPicture, because the labels are placed on that picture.
    pointLabels_ = std::make_unique<MapPointLabels>(PlotPicture, members.pointLabelName, members.pointLabelColour);

    XYLOCText = new QLineEdit(client);
    XYLOCText->setObjectName(QStringLiteral("XYLOCText"));
    // The readout only displays coordinates written by the mouse-move handler.
    XYLOCText->setReadOnly(true);
    XYLOCText->setAlignment(Qt::AlignCenter);

    ContourFrame = new QGroupBox(QStringLiteral("Data Ranges"), client);
    ContourFrame->setObjectName(QStringLiteral("ContourFrame"));
    // Starts empty and hidden; cmdShowRange_Click looks up a box named Text2_0 inside it and
    // focuses it only if such a box exists.
    ContourFrame->hide();

    BuildPrintFrame();
}

void MapFormWindow::BuildPrintFrame()
{
    PrintFrame = new QGroupBox(members_.printFrameCaption, Client());
    PrintFrame->setObjectName(QStringLiteral("PrintFrame"));
    QGroupBox* frame = PrintFrame;
    // Every row of the panel starts at kLeft and spans kInner, so the frame's minimum width is 120
    // * 2 + 3460 = 3700.
    constexpr double kLeft = 120, kInner = 3460;

    Label4 = FrameLabel(frame, QString(), kLeft, 300, kInner);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setWordWrap(true);
    // Placed again with a height of 600, so the wrapped item text has room for more than one line.
    WindowMetrics::Place(Label4, kLeft, 300, kInner, 600);

    auto* scale = new QGroupBox(QStringLiteral("Print Scale"), frame);
    WindowMetrics::Place(scale, kLeft, 960, kInner, 720);
    FrameLabel(scale, QStringLiteral("1 inch ="), 120, 330);
    txtPrintScale = FrameBox(scale, QStringLiteral("txtPrintScale"), 1000, 300, 1300);
    FrameLabel(scale, QStringLiteral("(feet)"), 2400, 330);

    auto* placement = new QGroupBox(members_.placementCaption, frame);
    WindowMetrics::Place(placement, kLeft, 1780, kInner, 900);
    const QString placements[2] = {QStringLiteral("Center Contour Plot on Page"),
                                   QStringLiteral("Select a Map Coordinate")};
    for (int i = 0; i < 2; ++i) {
        // Index 0 is the centring choice; PlacementNow, PrintPreview and PrintPlot read only that
        // button to decide the mode.
        optPrintPlacement1[static_cast<std::size_t>(i)] = new QRadioButton(placements[i], placement);
        optPrintPlacement1[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("optPrintPlacement1_%1").arg(i));
        WindowMetrics::Place(optPrintPlacement1[static_cast<std::size_t>(i)], 120, 280 + i * 300, 3200, 285);
    }
    // Centring is the default, so a fresh panel needs no map coordinate.
    optPrintPlacement1[0]->setChecked(true);

    // Map coordinate, paper location and printer shift: a heading and two boxes each.
    struct Pair {
        const char* heading;
        const char* first;
        const char* second;
    };
    const Pair pairs[3] = {{"Map Coordinate (feet)", "X", "Y"},
                           {"Paper Location (inches)", "From left edge", "From bottom edge"},
                           {"Printer Shift (inches)", "Horizontal", "Vertical"}};
    double top = 2780;
    for (int p = 0; p < 3; ++p) {
        FrameLabel(frame, QString::fromLatin1(pairs[p].heading), kLeft, top);
        FrameLabel(frame, QString::fromLatin1(pairs[p].first), kLeft, top + 260);
        FrameLabel(frame, QString::fromLatin1(pairs[p].second), kLeft + 1780, top + 260);
        for (int b = 0; b < 2; ++b) {
            // Boxes 0 and 1 hold the map X and Y, 2 and 3 the paper position, and 4 and 5 the
            // printer shifts; PlacementNow and ShowPrinterShifts depend on this order.
            const int index = p * 2 + b;
            Text4[static_cast<std::size_t>(index)] =
                FrameBox(frame, QStringLiteral("Text4_%1").arg(index), kLeft + b * 1780, top + 520, 1600);
        }
        // The headings fall at 2780, 3680 and 4580, so the loop leaves top at 5480 for the options
        // group.
        top += 900;
    }

    // Untitled and empty here; PlacePrintOptionRows fills it and grows it when its rows need more
    // height.
    printOptions_ = new QGroupBox(frame);
    printOptions_->setObjectName(QStringLiteral("PrintOptions"));
    WindowMetrics::Place(printOptions_, kLeft, top, kInner, 660);
    top += 760;

    auto* setup =
        FrameButton(frame, QStringLiteral("cmdPrinterSetup"), QStringLiteral("Printer Setup"), kLeft, top, 1660);
    auto* dxf =
        FrameButton(frame, QStringLiteral("cmdDXFOut"), QStringLiteral("Export DXF File"), kLeft + 1800, top, 1660);
    top += 460;
    auto* preview = FrameButton(frame, QStringLiteral("cmdPrintPreview"), QStringLiteral("Preview"), kLeft, top, 1080);
    auto* print =
        FrameButton(frame, QStringLiteral("CmdPrintThePlot"), QStringLiteral("Print"), kLeft + 1190, top, 1080);
    auto* close =
        FrameButton(frame, QStringLiteral("cmdPrintCancel"), QStringLiteral("Close"), kLeft + 2380, top, 1080);
    // As wide as a long caption needs.
    WindowMetrics::Place(frame, 0, 0, std::max(kLeft * 2 + kInner, CaptionRoom(frame)), top + 520);
    frame->setAutoFillBackground(true);
    connect(setup, &QPushButton::clicked, this, [this] { cmdPrinterSetup_Click(); });
    connect(dxf, &QPushButton::clicked, this, [this] { cmdDXFOut_Click(); });
    connect(preview, &QPushButton::clicked, this, [this] { cmdPrintPreview_Click(); });
    connect(print, &QPushButton::clicked, this, [this] { CmdPrintThePlot_Click(); });
    connect(close, &QPushButton::clicked, this, [this] { cmdPrintCancel_Click(); });
    PrintFrame->hide();
}

void MapFormWindow::UnloadPreview()
{
    // Does nothing when no preview window is loaded.
    if (PrtPreviewfrm* preview = SingleInstance<PrtPreviewfrm>::Loaded()) preview->Unload();
}

void MapFormWindow::PlacePrintOptionRows(const std::vector<std::vector<QWidget*>>& rows)
{
    constexpr double kLeft = 120, kGap = 120, kRowHeight = 285, kRowStep = 290, kBottomMargin = 80;
    QGroupBox* options = printOptions_;
    // A titled group needs its first row below the caption; an untitled one starts near its top
    // edge.
    const double firstTop = options->title().isEmpty() ? 60 : 280;  // below the caption
    double top = firstTop;
    for (const std::vector<QWidget*>& row : rows) {
        double left = kLeft;
        for (QWidget* control : row) {
            const QString text = control->property("text").toString();
            // The extra 360 twips leave room for the check box or radio circle beside the caption.
            const double width = WindowMetrics::TextWidth(control, text) + 360;  // with its box or button
            WindowMetrics::Place(control, left, top, width, kRowHeight);
            left += width + kGap;
        }
        top += kRowStep;
    }
    // The group never shrinks. With two rows in an untitled group, top ends at 640, so it needs
    // 640 - 290 + 285 + 80 = 715; a group 660 tall grows by 55.
    const double height = std::max(WindowMetrics::Height(options), top - kRowStep + kRowHeight + kBottomMargin);
    const double grow = height - WindowMetrics::Height(options);
    if (grow <= 0) return;
    const double below = WindowMetrics::Bottom(options);
    // Every widget whose top lies at or below the old bottom of the group, such as the button
    // rows, moves down by the growth, and the frame grows by the same amount.
    for (QObject* child : PrintFrame->children())
        if (auto* w = qobject_cast<QWidget*>(child); w && w != options && WindowMetrics::Top(w) >= below)
            WindowMetrics::Place(w, WindowMetrics::Left(w), WindowMetrics::Top(w) + grow, WindowMetrics::Width(w),
                                 WindowMetrics::Height(w));
    WindowMetrics::Place(options, WindowMetrics::Left(options), WindowMetrics::Top(options),
                         WindowMetrics::Width(options), height);
    WindowMetrics::Place(PrintFrame, WindowMetrics::Left(PrintFrame), WindowMetrics::Top(PrintFrame),
                         WindowMetrics::Width(PrintFrame), WindowMetrics::Height(PrintFrame) + grow);
}

void MapFormWindow::PlaceControls(double pictureLeft, double pictureTop, double readoutTop)
{
    const double width = WindowMetrics::InnerWidth(this) - pictureLeft - 100;
    const double height = WindowMetrics::InnerHeight(this) - pictureTop - 100;
    // The picture fills the window up to 100 twips from its right and bottom edges.
    PlotPicture->PlaceTwips(pictureLeft, pictureTop, width, height);
    constexpr double kReadoutWidth = 3600;
    // The readout is right-aligned with the picture, 3600 twips wide, and ends 20 twips above the
    // picture.
    WindowMetrics::Place(XYLOCText, pictureLeft + width - kReadoutWidth, readoutTop, kReadoutWidth,
                         pictureTop - readoutTop - 20);
    WindowMetrics::Place(PrintFrame, 0, 0, WindowMetrics::Width(PrintFrame), WindowMetrics::Height(PrintFrame));
    // The print frame keeps its size at the top-left corner and is raised above the picture it
    // overlaps.
    PrintFrame->raise();
}

QPushButton* MapFormWindow::PanelButton(QWidget* panel, const QString& name, const QString& caption)
{
    auto* button = new QPushButton(caption, panel);
    button->setObjectName(name);
    return button;
}

double MapFormWindow::StackPanel(QWidget* panel, const std::vector<std::pair<QWidget*, double>>& controls)
{
    // The panel is at least 1300 twips wide and widens to its longest button caption, label or
    // group caption.
    constexpr double kMargin = 80, kDesignWidth = 1300;
    double width = kDesignWidth;
    for (const auto& [control, height] : controls) {
        if (auto* button = qobject_cast<QPushButton*>(control))
            width = std::max(width, WindowMetrics::TextWidth(button, button->text()) + 300);
        else if (auto* label = qobject_cast<QLabel*>(control))
            width = std::max(width, WindowMetrics::TextWidth(label, label->text()));
        else if (auto* box = qobject_cast<QGroupBox*>(control))
            width = std::max(width, CaptionRoom(box));
    }
    double top = 120;
    for (const auto& [control, height] : controls) {
        WindowMetrics::Place(control, kMargin, top, width, height);
        // For heights 375, 375 and 900, the controls start at 120, 600 and 1080, and top ends at
        // 2085, making the panel 2145 tall.
        top += height + 105;
    }
    WindowMetrics::Place(panel, 0, 0, width + 2 * kMargin, top + 60);
    return width + 2 * kMargin;
}

// ---- Full Screen, Zoom, the zoom box and the readout ----

void MapFormWindow::cmdFulScrn_Click()
{
    // Mode 1 is passed for the full view; the cursors are restored even when RunReported caught an
    // error.
    RunReported(members_.viewErrors, [this] { Redraw(1); });
    RestoreAllCursors(this);
}

void MapFormWindow::cmdRedraw_Click()
{
    // Mode 2 is passed for a redraw after zooming.
    RunReported(members_.viewErrors, [this] { Redraw(2); });
    RestoreAllCursors(this);
}

void MapFormWindow::Redraw(std::int16_t mode)
{
    Scaling_PlotOnScreen(mode);
    // The labels are moved after the plot, so they use the transform of that drawing.
    pointLabels_->Follow(PlotPicture->Picture(), ScreenTransform);
}

void MapFormWindow::ZoomScaling()
{
    // Computed from the dragged box in screen coordinates, the current transform, the window's
    // smallest side and the previous view.
    ViewWindow = MapForm::ZoomScaling(zoomBox_, ScreenTransform, members_.smallestSide, ViewWindow);
}

void MapFormWindow::ChooseView(std::int16_t mode, const ExtentsRecord& full)
{
    // Mode 1 copies the full extents; mode 2 zooms; any other mode leaves ViewWindow as it was.
    if (mode == 1) {
        ViewWindow.MinX = full.MinX;
        ViewWindow.MaxX = full.MaxX;
        ViewWindow.MinY = full.MinY;
        ViewWindow.MaxY = full.MaxY;
    } else if (mode == 2) {
        ZoomScaling();
    }
}

void MapFormWindow::PlotPicture_MouseDown(int, int, float x, float y)
{
    PlotPicture->HideRubberBand();
    // The box collapses to the pressed point until the mouse moves.
    zoomBox_ = {x, y, x, y};
    ZoomDragging = 1;
}

void MapFormWindow::PlotPicture_MouseMove(int, int, float x, float y)
{
    RunReported(ErrorForm::NumberBlankText, [&] {
        // Coordinates are shown only once PlotDone is 1, when ScreenTransform describes the drawn
        // picture.
        if (PlotDone == 1) XYLOCText->setText(MapForm::CoordinateReadout(ScreenTransform, x, y));
        if (ZoomDragging == 1) {
            zoomBox_.X2 = x;
            zoomBox_.Y2 = y;
            PlotPicture->ShowRubberBand(zoomBox_.X1, zoomBox_.Y1, zoomBox_.X2, zoomBox_.Y2);
        }
    });
}

void MapFormWindow::PlotPicture_MouseUp(int, int, float, float)
{
    // The drag ends, but zoomBox_ keeps the last box for a later zoom.
    ZoomDragging = 0;
}

// ---- Panels ----

void MapFormWindow::cmdShowRange_Click()
{
    ContourFrame->show();
    ContourFrame->raise();
    if (auto* first = ContourFrame->findChild<QLineEdit*>(QStringLiteral("Text2_0"))) first->setFocus();
}

void MapFormWindow::cmdCloseInterpRange_Click()
{
    ContourFrame->hide();
}

void MapFormWindow::cmdPrint_Click()
{
    PrintFrame->show();
    PrintFrame->raise();
    const QString item = PrintedItemText();
    // A null text leaves the caption unchanged, while an empty non-null text clears it.
    if (!item.isNull()) Label4->setText(item);
    txtPrintScale->setFocus();
}

void MapFormWindow::cmdPrintCancel_Click()
{
    PrintFrame->hide();
}

// ---- Printing ----

PrintFrameTexts MapFormWindow::PrintFrameNow() const
{
    // A snapshot of every box, so a check works on plain texts rather than on the widgets.
    PrintFrameTexts texts;
    texts.PrintScale = txtPrintScale->text();
    texts.Centred = optPrintPlacement1[0]->isChecked();
    for (std::size_t i = 0; i < Text4.size(); ++i)
        texts.Placement[i] = Text4[i]->text();
    return texts;
}

bool MapFormWindow::PrintFrameValid(ErrorForm form)
{
    return PanelValid(form, RcptIDTools::ValidatePrintScale);
}

bool MapFormWindow::PanelValid(ErrorForm form, PanelCheck check)
{
    std::int16_t ok = 0;
    std::optional<int> refused;
    // A thrown error counts as failure and focuses no box.
    if (!RunReported(form, [&] { refused = check(PrintFrameNow(), ok, form); })) return false;
    if (refused) {
        // The panel stays open with the refused box selected.
        QLineEdit* box =
            *refused == RcptIDTools::kPrintScaleBox ? txtPrintScale : Text4.at(static_cast<std::size_t>(*refused));
        PrintFrame->show();
        box->setFocus();
        box->selectAll();
    }
    // The result is the ok flag set by the check; a refused box alone does not decide it.
    return ok != 0;
}

PrintPlacement MapFormWindow::PlacementNow() const
{
    // The extent to print is supplied by PrintExtent.
    const ExtentsRecord extent = PrintExtent();
    PrintPlacement opts;
    opts.MinX = extent.MinX;
    opts.MaxX = extent.MaxX;
    opts.MinY = extent.MinY;
    opts.MaxY = extent.MaxY;
    opts.PrintScale = ToSingle(txtPrintScale->text());
    // Centred printing reads no placement boxes, so the placement fields keep their defaults.
    if (!optPrintPlacement1[0]->isChecked()) {
        opts.MapX = ToSingle(Text4[0]->text());
        opts.MapY = ToSingle(Text4[1]->text());
        opts.PageLeft = ToSingle(Text4[2]->text());
        opts.PageBottom = ToSingle(Text4[3]->text());
        opts.PrinterShiftX = ToSingle(Text4[4]->text());
        opts.PrinterShiftY = ToSingle(Text4[5]->text());
    }
    return opts;
}

void MapFormWindow::cmdPrintPreview_Click()
{
    PrintPreview();
}

void MapFormWindow::CmdPrintThePlot_Click()
{
    PrintPlot();
}

void MapFormWindow::PrintPreview()
{
    if (!PrintFrameValid(ErrorForm::NumberBlankText)) return;
    BusyCursor busy(this);
    RunReported(members_.previewErrors, [this] {
        // The mode is 1 for centred placement and 2 for placement at a map coordinate.
        const std::int16_t mode = optPrintPlacement1[0]->isChecked() ? 1 : 2;
        const PrintPlacement opts = PlacementNow();
        PrtPreviewfrm& preview = SingleInstance<PrtPreviewfrm>::Get();
        Surface& page = preview.NewPage();
        PlotTransform xf;
        ScreenPlot::SetPrinterScale(page, mode, opts, xf);
        // The preview in the sheet's proportions: 95 % of the screen's tighter side, 50 twips
        // from the top, centred across.
        const double PW = preview.Sheet().sheet.width();
        const double PH = preview.Sheet().sheet.height();
        const QSize screen = ScreenSizeTwips();
        double w = 0, h = 0;
        // The side that would overflow first sets the size. On a 28800 by 16200 twip screen with
        // an 8.5 by 11 sheet, 16200 / 11 is below 28800 / 8.5, so h = 15390, w is about 11892, and
        // the preview sits about 8454 twips from the left.
        if (screen.height() / PH <= screen.width() / PW) {
            h = 0.95 * screen.height();
            w = h * PW / PH;
        } else {
            w = 0.95 * screen.width();
            h = w * PH / PW;
        }
        WindowMetrics::SizeWindow(&preview, w, h, (screen.width() - w) / 2, 50);
        preview.show();
        preview.raise();
        // The page is composed after the preview has been sized and shown; update then repaints
        // it.
        ComposePage(page, xf, PageTarget::Preview);
        preview.update();
    });
}

void MapFormWindow::PrintPlot()
{
    if (!PrintFrameValid(ErrorForm::NumberBlankText)) return;
    BusyCursor busy(this);
    PrinterDevice& printer = PrinterDevice::Instance();
    const bool printed = RunReported(members_.printErrors, [&] {
        const std::int16_t mode = optPrintPlacement1[0]->isChecked() ? 1 : 2;
        const PrintPlacement opts = PlacementNow();
        Surface& page = printer.Page();
        PlotTransform xf;
        ScreenPlot::SetPrinterScale(page, mode, opts, xf);
        ComposePage(page, xf, PageTarget::Printer);
        // EndDoc sits inside the guarded call, so it is reached only when composing the page
        // completed.
        printer.EndDoc();
    });
    // A page cut short is never sent: the job is dropped, not ended.
    if (!printed) {
        printer.KillDoc();
        // On failure the panel is hidden only for windows that set printFailureHidesPrintFrame.
        if (members_.printFailureHidesPrintFrame) PrintFrame->hide();
        return;
    }
    PrintFrame->hide();
}

void MapFormWindow::ShowPrinterShifts()
{
    const SiteData& site = CurrentProject().site;
    const bool portrait = Portrait();
    // Each shift is shown for the orientation the printer has after Setup.
    Text4[4]->setText(ScreenPlot::DigitsText(portrait ? site.PrinterShiftXPortrait : site.PrinterShiftXLandscape));
    Text4[5]->setText(ScreenPlot::DigitsText(portrait ? site.PrinterShiftYPortrait : site.PrinterShiftYLandscape));
}

void MapFormWindow::cmdPrinterSetup_Click()
{
    BusyCursor busy(this);
    // The shifts typed so far, checked box by box as Print checks them, belong to the
    // orientation the printer has now.
    if (PanelValid(ErrorForm::TextCommaNumber, RcptIDTools::ValidatePrinterShifts)) {
        RunReported(ErrorForm::TextCommaNumber, [this] {
            // If Setup returns false, the boxes keep the shifts already typed.
            if (!PrinterDevice::Instance().Setup()) return;
            ShowPrinterShifts();
        });
    }
    RestoreAllCursors(this);
}

// ---- DXF export ----

void MapFormWindow::cmdDXFOut_Click()
{
    if (!PrintFrameValid(ErrorForm::TextCommaNumber)) return;
    RunReported(members_.exportErrors, [this] { ExportDXF(); });
    RestoreAllCursors(this);
    // Hidden after any attempt, successful or not, when the window sets exportHidesPrintFrame.
    if (members_.exportHidesPrintFrame) PrintFrame->hide();
}

void MapFormWindow::ExportDXF()
{
    FileDialogRequest request;
    // The filter list pairs each description with its pattern, separated by bars; index 1 selects
    // the DXF pattern.
    request.filter = QStringLiteral("AutoCad DXF Files (*.dxf)|*.dxf|All Files (*.*)|*.*");
    request.filterIndex = 1;
    const std::optional<QString> path = Dlg().SaveFile(request);
    // A cancelled dialog writes nothing.
    if (!path) return;
    BusyCursor busy(this);
    if (QFileInfo::exists(*path)) {
        // The normal cursor comes back while the question is shown; any answer but OK leaves the
        // file untouched.
        busy.Restore();
        if (MsgBox(*path + QStringLiteral(" already exists. Replace it ?"), MsgButtons::OKCancel, QString(), 0,
                   MsgIcon::Exclamation) != MsgResult::OK)
            return;
    }
    BusyCursor writing(this);
    WriteDXFFile(*path);
}

void MapFormWindow::WriteDXFFile(const QString& path)
{
    DxfWriter dxf;
    DxfResult result;
    try {
        // Entities are written at the scale typed in the panel, parsed as it was validated.
        WriteDXFEntities(dxf, ToSingle(txtPrintScale->text()));
        result = dxf.WriteDXFFile(path);
    } catch (const std::exception& e) {
        // A thrown error is turned into the same number and description that a failed write
        // returns, so both are reported alike.
        const RuntimeError error = AsRuntimeError(e);
        result = {error.number(), error.description()};
    }
    if (result.Written()) return;
    RestoreAllCursors(this);
    // The message reads as the prefix, the description, the separator, then the error number.
    MsgBox(members_.fileErrorPrefix + result.description + members_.fileErrorSeparator +
           QString::number(result.number));
}

}  // namespace strativa
