/*
 * The non-granular monitoring map window shows a list of receptors to tick, a Plot button under it
 * and a row of Select All, Clear All and Toggle buttons, then draws the ticked receptors with the
 * site's wells. StartUp reads the receptors into plotReceptors_, builds one grid row per receptor,
 * fills monitoredWellFlags_ and takes the well extent before showing the list. Plot reads the
 * ticks into plotReceptorFlags_, then builds the receptor and full extents and plot_.Receptors
 * inside PlotMap, which then hides the list and draws. Grid row i-1 always stands for receptor
 * entry i, and every read of the ticks relies on that.
 */
#include "maps/monitoring/frmnongranularmonitoringmap.h"

#include "maps/monitoring/monitoringextents.h"
#include "model/project.h"
#include "platform/busycursor.h"
#include "platform/dialogs.h"
#include "platform/picturebox.h"
#include "platform/twips.h"
#include "platform/windowlayout.h"
#include "processing/wellflags.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace strativa {

namespace {

// Width of the Plot column in twips. The description column gets the rest of the grid less a
// further 300 twips.
constexpr double kPlotColumnWidth = 600;

}  // namespace

FrmNonGranularMonitoringMap::FrmNonGranularMonitoringMap()
    : MonitoringMapWindow(
          Frame(QStringLiteral("FrmNonGranularMonitoringMap"), QStringLiteral("Non-Granular Monitoring Map")),
          MonitoringMaps::NonGranularKind(), &SiteData::NonGranMonMapPrintInfo, ErrorForm::TextCommaNumber)
{
    // Panel that holds the three tick buttons. Its width is set at the end from where the last
    // button's slot ends.
    FraExitButtons = new QWidget(Client());
    FraExitButtons->setObjectName(QStringLiteral("FraExitButtons"));
    struct Button {
        const char* name;
        const char* caption;
        void (FrmNonGranularMonitoringMap::*click)();
    };
    // Each entry gives the object name, the caption and the member to call on click. The lambda
    // copies the member pointer, so it does not refer back to the loop variable.
    const Button buttons[] = {{"CmdSelectAll", "Select All", &FrmNonGranularMonitoringMap::CmdSelectAll_Click},
                              {"CmdClearALl", "Clear All", &FrmNonGranularMonitoringMap::CmdClearALl_Click},
                              {"CmdToggle", "Toggle", &FrmNonGranularMonitoringMap::CmdToggle_Click}};
    // Buttons are 1300 twips wide on a 1400 twip stride from 100, so their lefts are 100, 1500 and
    // 2900, and left ends at 4300, which becomes the panel's width.
    double left = 100;
    for (const Button& b : buttons) {
        QPushButton* button = PanelButton(FraExitButtons, QString::fromLatin1(b.name), QString::fromLatin1(b.caption));
        WindowMetrics::Place(button, left, 60, 1300, kButtonHeight);
        left += 1400;
        connect(button, &QPushButton::clicked, this, [this, click = b.click] { (this->*click)(); });
    }
    // The extra 120 twips of height leave 60 above the buttons, matching their top at 60, and 60
    // below them.
    WindowMetrics::Place(FraExitButtons, 0, 0, left, kButtonHeight + 120);

    GrdReceptors = new QTableWidget(Client());
    GrdReceptors->setObjectName(QStringLiteral("GrdReceptors"));
    GrdReceptors->setColumnCount(2);
    GrdReceptors->verticalHeader()->hide();
    GrdReceptors->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With no selection and no editing, the only thing a user can change is the check box in
    // column 0.
    GrdReceptors->setSelectionMode(QAbstractItemView::NoSelection);
    GrdReceptors->setHorizontalHeaderLabels(
        {QStringLiteral("Plot"), QStringLiteral(" Receptor Type/Short Label/Description")});
    GrdReceptors->horizontalHeaderItem(1)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    CmdPlot = PanelButton(Client(), QStringLiteral("CmdPlot"), QStringLiteral("Plot"));
    connect(CmdPlot, &QPushButton::clicked, this, [this] { CmdPlot_Click(); });
}

void FrmNonGranularMonitoringMap::StartUp()
{
    Guarded(ErrorForm::TextCommaNumber, [this] {
        SizeAndPlace(FraExitButtons, 25, 0);  // the print frame on the picture's corner
        WindowMetrics::Place(FraPlotted, 0, 0, WindowMetrics::Width(FraPlotted), WindowMetrics::Height(FraPlotted));
        // Order matters. The grid rows come from plotReceptors_, so GetReceptorInfo must run
        // first, and GetWellLocRange reads the monitoredWellFlags_ that MaskNotMonitorLocations
        // fills.
        GetReceptorInfo();
        InitializeGrd();
        GridTools::MaskNotMonitorLocations(CurrentProject(), monitoredWellFlags_);
        GetWellLocRange();
        ShowSelection(true);
        // No map has been drawn yet.
        PlotDone = 0;
        show();
        HideMainWindow();
        RestorePrintTexts();
        // Label4 is cleared here and keeps that text on the page, because PrintedItemText returns
        // an empty string.
        Label4->setText(QString());
    });
}

void FrmNonGranularMonitoringMap::GetReceptorInfo()
{
    // Replaces any earlier list. The array is 1-based, so UBound is the receptor count.
    plotReceptors_ = MonitoringMaps::GetReceptorInfo(CurrentProject().site);
}

void FrmNonGranularMonitoringMap::InitializeGrd()
{
    // The grid starts 10 twips below the button panel, with 100 twips of margin at the left and
    // 200 at the right.
    const double gridTop = WindowMetrics::Bottom(FraExitButtons) + 10;
    const double gridWidth = WindowMetrics::InnerWidth(this) - 100 - 200;
    const int n = plotReceptors_.UBound();
    GrdReceptors->clearContents();
    // With no receptors one row is still kept, to hold the NO RECEPTORS message. That row has no
    // check box item, which is why SetPlotBoxes and GetPlotReceptorIndex work from n rather than
    // the row count.
    GrdReceptors->setRowCount(n == 0 ? 1 : n);
    GrdReceptors->setColumnWidth(0, TwipsToPixelsX(kPlotColumnWidth));
    GrdReceptors->setColumnWidth(1, TwipsToPixelsX(gridWidth - kPlotColumnWidth - 300));
    // Every item gets explicit flags, so no cell is editable or selectable, and column 0 is
    // centred.
    const auto cell = [this](int row, int col, const QString& text, Qt::ItemFlags flags) {
        auto* item = new QTableWidgetItem(text);
        item->setFlags(flags);
        item->setTextAlignment(col == 0 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        GrdReceptors->setItem(row, col, item);
        return item;
    };
    if (n == 0) {
        cell(0, 1, QStringLiteral(" NO RECEPTORS"), Qt::ItemIsEnabled);
        GrdReceptors->setEnabled(false);  // nothing to tick: out of the tab order and deaf to the mouse
    } else {
        GrdReceptors->setEnabled(true);
        for (int i = 1; i <= n; ++i) {
            // Receptor i goes to row i-1, and its box starts unticked.
            cell(i - 1, 0, QString(), Qt::ItemIsEnabled | Qt::ItemIsUserCheckable)->setCheckState(Qt::Unchecked);
            cell(i - 1, 1, QLatin1Char(' ') + plotReceptors_[i].Caption, Qt::ItemIsEnabled);
        }
    }
    GrdReceptors->resizeRowsToContents();
    // The grid as high as its rows and 300 twips more when the window has the room; the
    // Plot button under it.
    const double buttonHeight = kButtonHeight;
    // By default the Plot button sits two button heights above the inner bottom, and the grid
    // fills the space down to 200 twips above it.
    double plotTop = WindowMetrics::InnerHeight(this) - 2 * buttonHeight;
    double gridHeight = plotTop - gridTop - 200;
    // Header height plus all row heights, converted to twips.
    double rowsHeight = PixelsToTwipsY(GrdReceptors->horizontalHeader()->height());
    for (int r = 0; r < GrdReceptors->rowCount(); ++r)
        rowsHeight += PixelsToTwipsY(GrdReceptors->rowHeight(r));
    // Example: if the space gives gridHeight 5000 and the rows total 2000, the grid shrinks to
    // 2300 and Plot moves up to gridTop + 2400. If the rows total 4800, 5000 is not greater than
    // 5100, so the grid stays 5000 high and Plot stays near the bottom.
    if (gridHeight > rowsHeight + 300) {
        gridHeight = rowsHeight + 300;
        plotTop = gridTop + gridHeight + 100;
    }
    WindowMetrics::Place(GrdReceptors, 100, gridTop, gridWidth, gridHeight);
    WindowMetrics::Place(CmdPlot, 100, plotTop, 1300, buttonHeight);
}

void FrmNonGranularMonitoringMap::GetWellLocRange()
{
    // The well flags from the plan decide which wells are singled out, while the well extent
    // covers every well.
    plot_.Wells = MonitoringMaps::NonGranularWells(CurrentProject().derived, monitoredWellFlags_);
    plot_.Extents[MonitoringMaps::kWellExtents] = MonitoringMaps::WellExtent(plot_.Wells);
}

void FrmNonGranularMonitoringMap::GetPlotReceptorIndex(VbArray<std::int32_t>& flags) const
{
    const int n = plotReceptors_.UBound();
    // Resized to n with 1-based entries. When there are no receptors the loop does nothing and no
    // grid item is read.
    flags.Redim(n);
    for (int i = 1; i <= n; ++i)
        flags[i] = GrdReceptors->item(i - 1, 0)->checkState() == Qt::Checked ? 1 : 0;
}

void FrmNonGranularMonitoringMap::GetFullSizeRange()
{
    RunReported(ErrorForm::NumberBlankText, [this] {
        // Only ticked receptors count toward the receptor extent, so with nothing ticked the full
        // view rests on the wells alone.
        plot_.Extents[MonitoringMaps::kReceptorExtents] =
            MonitoringMaps::TickedReceptorsExtent(plotReceptors_, plotReceptorFlags_);
        plot_.Extents[kFullExtents] = MonitoringMaps::FullExtent(plot_.Extents);
        // Cleared before refilling, so a replot drops earlier picks. The ticked receptors are kept
        // in list order.
        plot_.Receptors.clear();
        for (int i = 1; i <= plotReceptors_.UBound(); ++i)
            if (plotReceptorFlags_[i] == 1) plot_.Receptors.push_back(plotReceptors_[i]);
    });
    // Runs after the reported block whatever its outcome.
    RestoreAllCursors(this);
}

template <class Rule>
void FrmNonGranularMonitoringMap::SetPlotBoxes(Rule rule)
{
    Trapped(ErrorForm::TextCommaNumber, [&] {
        // With no receptors, column 0 of the only row has no item, so returning here avoids
        // touching it.
        if (plotReceptors_.UBound() == 0) return;
        for (int r = 0; r < GrdReceptors->rowCount(); ++r) {
            QTableWidgetItem* box = GrdReceptors->item(r, 0);
            // The rule gets each box's current state: Select All always answers true, Clear All
            // false, and Toggle the opposite.
            box->setCheckState(rule(box->checkState() == Qt::Checked) ? Qt::Checked : Qt::Unchecked);
        }
    });
}

void FrmNonGranularMonitoringMap::CmdSelectAll_Click()
{
    SetPlotBoxes([](bool) { return true; });
}

void FrmNonGranularMonitoringMap::CmdClearALl_Click()
{
    SetPlotBoxes([](bool) { return false; });
}

void FrmNonGranularMonitoringMap::CmdToggle_Click()
{
    SetPlotBoxes([](bool checked) { return !checked; });
}

void FrmNonGranularMonitoringMap::ShowSelection(bool selection)
{
    // Switches between the list view and the plotted view. OK/Back is enabled only while the list
    // shows.
    GrdReceptors->setVisible(selection);
    CmdPlot->setVisible(selection);
    FraExitButtons->setVisible(selection);
    mnuOKBack->setEnabled(selection);
    PlotPicture->setVisible(!selection);
    FraPlotted->setVisible(!selection);
    XYLOCText->setVisible(!selection);
    // The print frame is hidden when going back to the list; switching to the plot leaves it as it
    // is.
    if (selection) PrintFrame->hide();
}

void FrmNonGranularMonitoringMap::CmdPlot_Click()
{
    // The ticks must be read before GetFullSizeRange uses them. If either step throws, PlotMap
    // reports the error, sets PlotDone to 0 and keeps the list shown.
    PlotMap([this] {
        GetPlotReceptorIndex(plotReceptorFlags_);
        GetFullSizeRange();
    });
}

}  // namespace strativa
