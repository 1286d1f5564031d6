/*
 * The shared window behind both monitoring maps. It builds the plotted view's button panel and the
 * OK/Back menu command, places the picture and print frame, keeps the print text boxes in the
 * site's print info, and draws plot_ on the picture. A derived window fills plot_ in the prepare
 * step it passes to PlotMap. PlotOnScreen then clears the picture, picks the view from the full
 * extent and draws the wells, the receptors and the scale bar. Printing, preview and DXF export
 * read the same plot_ and kind_ through ComposePage, PrintExtent and WriteDXFEntities.
 */
#include "maps/monitoring/monitoringmapwindow.h"

#include "contour/prtpreviewfrm.h"
#include "contour/scalebar.h"
#include "contour/transforms.h"
#include "maps/monitoring/monitoringdrawing.h"
#include "maps/plume/plumesettings.h"
#include "model/project.h"
#include "model/sitetag.h"
#include "platform/busycursor.h"
#include "platform/dialogs.h"
#include "platform/picturebox.h"
#include "platform/windowlayout.h"
#include "runtime/numparse.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace strativa {

// Settings common to both maps; only the name and caption differ.
MapFormMembers MonitoringMapWindow::Frame(const QString& name, const QString& caption)
{
    MapFormMembers m;
    m.name = name;
    m.caption = caption;
    m.printFrameCaption = QStringLiteral("Print the Map");
    m.placementCaption = QStringLiteral("Select Plot Placement");
    m.smallestSide = MapForm::kPlumeSmallestSide;
    m.printFailureHidesPrintFrame = true;
    m.printErrors = ErrorForm::NumberCommaText;
    m.pictureName = QStringLiteral("Picture1");
    return m;
}

// printInfo points to a SiteData member holding this map's stored print texts. If okBackErrors is
// empty, a failed close from OK/Back goes unreported.
MonitoringMapWindow::MonitoringMapWindow(const MapFormMembers& frame, const MonitoringMaps::MonitoringMapKind& kind,
                                         PrintInfo printInfo, std::optional<ErrorForm> okBackErrors)
    : MapFormWindow(frame), kind_(kind), printInfo_(printInfo), okBackErrors_(okBackErrors)
{
    FraPlotted = new QWidget(Client());
    FraPlotted->setObjectName(QStringLiteral("FraPlotted"));
    auto* back = PanelButton(FraPlotted, QStringLiteral("CmdPlottedOKBack"), QStringLiteral("Done/Back"));
    auto* print = PanelButton(FraPlotted, QStringLiteral("CmdPrintForm"), QStringLiteral("Print"));
    auto* zoom = PanelButton(FraPlotted, QStringLiteral("CmdZoomIn"), QStringLiteral("Zoom In"));
    auto* full = PanelButton(FraPlotted, QStringLiteral("CmdFullScreen"), QStringLiteral("Full Screen"));
    StackPanel(FraPlotted,
               {{back, kButtonHeight}, {print, kButtonHeight}, {zoom, kButtonHeight}, {full, kButtonHeight}});
    // Stays hidden until a plot is shown.
    FraPlotted->hide();
    connect(back, &QPushButton::clicked, this, [this] { CmdPlottedOKBack_Click(); });
    connect(print, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(zoom, &QPushButton::clicked, this, [this] {
        // Zoom In and Full Screen both hide the print frame before redrawing.
        PrintFrame->hide();
        cmdRedraw_Click();
    });
    connect(full, &QPushButton::clicked, this, [this] {
        PrintFrame->hide();
        cmdFulScrn_Click();
    });
    mnuOKBack = AddMenuCommand(QStringLiteral("mnuOKBack"), QStringLiteral("OK/Back"), [this] { mnuOKBack_Click(); });
    PrintOptionsFrame()->hide();
}

void MonitoringMapWindow::SizeAndPlace(QWidget* selectionPanel, double pictureGap, double printFrameIndent)
{
    WindowMetrics::SizeToWorkArea(this, 200, 200, 50);
    WindowMetrics::Place(FraPlotted, 0, 0, WindowMetrics::Width(FraPlotted), WindowMetrics::Height(FraPlotted));
    WindowMetrics::Place(selectionPanel, 0, 0, WindowMetrics::Width(selectionPanel),
                         WindowMetrics::Height(selectionPanel));
    // The picture goes to the right of FraPlotted, 315 twips plus pictureGap down. With a gap of
    // 25 its top is at 340, and the print frame's top is the same.
    constexpr double kReadoutHeight = 315;
    const double left = WindowMetrics::Width(FraPlotted);
    PlaceControls(left, kReadoutHeight + pictureGap, 0);
    WindowMetrics::Place(PrintFrame, left + printFrameIndent, kReadoutHeight + pictureGap,
                         WindowMetrics::Width(PrintFrame), WindowMetrics::Height(PrintFrame));
}

void MonitoringMapWindow::RestorePrintTexts()
{
    // Texts are restored only when stored ones exist, otherwise the boxes keep their contents. The
    // printer shifts are shown in either case.
    if (const auto texts = PlumeLevels::RestoredPrintTexts(CurrentProject().site.*printInfo_)) {
        txtPrintScale->setText(texts->PrintScale);
        Text4[0]->setText(texts->MapX);
        Text4[1]->setText(texts->MapY);
        Text4[2]->setText(texts->PageLeft);
        Text4[3]->setText(texts->PageBottom);
    }
    ShowPrinterShifts();
}

void MonitoringMapWindow::ShutDown()
{
    // The order of scale, map X, map Y, page left and page bottom matches the fields that
    // RestorePrintTexts reads back.
    const PlumeLevels::PrintTexts boxes{txtPrintScale->text(), Text4[0]->text(), Text4[1]->text(), Text4[2]->text(),
                                        Text4[3]->text()};
    PlumeLevels::StorePrintTexts(boxes, CurrentProject().site.*printInfo_);
    UnloadPreview();
    MapFormWindow::ShutDown();
}

void MonitoringMapWindow::AfterError()
{
    UnloadPreview();
    MapFormWindow::AfterError();
}

void MonitoringMapWindow::mnuOKBack_Click()
{
    // If storing the texts or closing throws, the error is reported only when a form was given.
    // The preview is still unloaded and the base close still runs, so the window closes.
    try {
        ShutDown();
    } catch (const std::exception& e) {
        if (okBackErrors_) ReportError(e, *okBackErrors_);
        UnloadPreview();
        MapFormWindow::ShutDown();
    }
}

// ---- The map on the picture ----

void MonitoringMapWindow::PlotMap(const std::function<void()>& prepare)
{
    BusyCursor busy(this);
    try {
        // prepare runs first. If it throws, the view never switches, and the catch sets PlotDone
        // to 0 and shows the selection again.
        prepare();
        ShowSelection(false);
        PlotOnScreen(1);
        // The busy cursor is restored on both paths, and after an error every cursor is restored
        // as well.
        busy.Restore();
        PlotDone = 1;
    } catch (const std::exception& e) {
        PlotDone = 0;
        busy.Restore();
        RestoreAllCursors(this);
        ReportError(e, ErrorForm::TextCommaNumber);
        ShowSelection(true);
    }
}

void MonitoringMapWindow::Scaling_PlotOnScreen(std::int16_t mode)
{
    PlotOnScreen(mode);
}

void MonitoringMapWindow::PlotOnScreen(std::int16_t mode)
{
    RunReported(kind_.drawingErrors, [this, mode] {
        PlotPicture->HideRubberBand();
        Surface& picture = PlotPicture->Picture();
        // The picture is cleared before the view is chosen from the full extent, so nothing from
        // the previous drawing remains.
        picture.Cls();
        ChooseView(mode, plot_.Extents[kFullExtents]);
        ScreenPlot::SetScreenScale(picture, ViewWindow, ScreenTransform);
        // The wells and the receptors each report their own failure; the map goes on.
        RunReported(kind_.drawingErrors,
                    [&] { MonitoringMaps::PlotWellsOnScreen(picture, ScreenTransform, plot_.Wells); });
        RunReported(kind_.drawingErrors, [&] {
            // On screen, receptors are drawn in blue and every point is drawn, even one outside
            // the picture.
            MonitoringMaps::DrawReceptors(picture, ScreenTransform, plot_.Receptors, RGB(0, 0, 255), false);
        });
        RcptIDTools::DrawScaleBar(picture, ScreenTransform);
    });
    // Cursors are restored and the picture repainted even after a reported error.
    RestoreAllCursors(this);
    PlotPicture->update();
}

// ---- Page and file ----

QString MonitoringMapWindow::PrintedItemText() const
{
    return QString();  // Label4 keeps what the window put there
}

ExtentsRecord MonitoringMapWindow::PrintExtent() const
{
    // The page is placed by the same full extent that Full Screen shows.
    return plot_.Extents[kFullExtents];
}

void MonitoringMapWindow::ComposePage(Surface& device, const PlotTransform& xf, PageTarget)
{
    // The print scale box's text is parsed as feet per inch for the scale caption, and the site
    // line comes from the site's tag.
    MonitoringMaps::ComposePage(device, xf, kind_, plot_, SiteTag(CurrentProject().site),
                                ToSingle(txtPrintScale->text()));
}

void MonitoringMapWindow::WriteDXFEntities(DxfWriter& dxf, float feetPerInch)
{
    // feetPerInch becomes S, which sets the text heights in the drawing file.
    MonitoringMaps::WriteDXFEntities(dxf, kind_, plot_, CurrentProject().site, feetPerInch);
}

}  // namespace strativa
