/*
 * The granular bedrock receptor monitoring map window, built on the monitoring map frame with its
 * own panel for choosing a receptor and a chemical. StartUp evaluates the receptors, flags their
 * wells and fills both lists from the project. A Plot stores the 1-based choices, sets the
 * caption, builds the well labels and flags, then builds a fresh plot_ from the wells, the chosen
 * receptor and their boxes. ShowSelection switches between the choosing panel and the plotted
 * panel.
 */
#include "maps/monitoring/frmgranreceptormonitoringmap.h"

#include "evaluation/gwireceptors.h"
#include "maps/monitoring/monitoringextents.h"
#include "maps/monitoring/monitoringreceptors.h"
#include "model/project.h"
#include "platform/busycursor.h"
#include "platform/dialogs.h"
#include "platform/picturebox.h"
#include "platform/twips.h"
#include "platform/windowlayout.h"
#include "processing/wellflags.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace strativa {

namespace {

// The granular map reports a failed preview as number, ", ", description and a failed
// export by its description alone.
MapFormMembers GranularFrame(MapFormMembers m)
{
    m.previewErrors = ErrorForm::NumberCommaText;
    m.exportErrors = ErrorForm::Text;
    return m;
}

}  // namespace

// The frame gets the granular kind of monitoring map, keeps its print placement in the site data's
// granular print info, and takes no extra option.
FrmGranReceptorMonitoringMap::FrmGranReceptorMonitoringMap()
    : MonitoringMapWindow(GranularFrame(Frame(QStringLiteral("FrmGranReceptorMonitoringMap"),
                                              QStringLiteral("Granular Bedrock, Receptor Monitoring Maps"))),
                          MonitoringMaps::GranularKind(), &SiteData::GranMonMapPrintInfo, std::nullopt)
{
    FraReceptChem = new QGroupBox(Client());
    FraReceptChem->setObjectName(QStringLiteral("FraReceptChem"));
    auto* receptorCaption = new QLabel(QStringLiteral("Receptor"), FraReceptChem);
    CmboReceptors = new QComboBox(FraReceptChem);
    CmboReceptors->setObjectName(QStringLiteral("CmboReceptors"));
    auto* chemicalCaption = new QLabel(QStringLiteral("Chemical"), FraReceptChem);
    CmboChemical = new QComboBox(FraReceptChem);
    CmboChemical->setObjectName(QStringLiteral("CmboChemical"));
    auto* plot = PanelButton(FraReceptChem, QStringLiteral("CmdPlot"), QStringLiteral("Plot"));
    // The captions and the lists stacked over the Plot button.
    StackPanel(FraReceptChem, {{receptorCaption, 255},
                               {CmboReceptors, 315},
                               {chemicalCaption, 255},
                               {CmboChemical, 315},
                               {plot, kButtonHeight}});
    connect(plot, &QPushButton::clicked, this, [this] { CmdPlot_Click(); });

    // The receptor and chemical caption, placed at the window's top by LayOut.
    LblReceptorChem = new QLabel(Client());
    LblReceptorChem->setObjectName(QStringLiteral("LblReceptorChem"));
}

void FrmGranReceptorMonitoringMap::StartUp()
{
    // The panel is laid out first; the receptors are evaluated before the wells are flagged and
    // the receptor list is filled, both of which read their results, and the lists are widened
    // only once filled.
    Guarded(ErrorForm::TextCommaNumber, [this] {
        LayOut();
        Project& project = CurrentProject();
        GWIngestion::EvaluateGWIReceptors(project);
        GWTransSim::FlagReceptorWells(project, receptorWellFlags_);
        LoadChemDDL();
        LoadReceptorDDL();
        FitListBoxes();
        PlotDone = 0;
        show();
        HideMainWindow();
        RestorePrintTexts();
    });
}

void FrmGranReceptorMonitoringMap::LoadChemDDL()
{
    // The first entry is chosen; an empty list leaves index −1, which CmdPlot_Click refuses.
    CmboChemical->clear();
    CmboChemical->addItems(MonitoringMaps::ChemicalItems());
    CmboChemical->setCurrentIndex(0);
}

void FrmGranReceptorMonitoringMap::LoadReceptorDDL()
{
    CmboReceptors->clear();
    CmboReceptors->addItems(MonitoringMaps::ReceptorItems(CurrentProject().results.GWIReceptorTable));
    CmboReceptors->setCurrentIndex(0);
}

void FrmGranReceptorMonitoringMap::LayOut()
{
    SizeAndPlace(FraReceptChem, 0, 10);  // the picture right under the readout
    // The caption sits 50 twips right of the picture's left edge, at the top.
    WindowMetrics::PlaceLabel(LblReceptorChem, WindowMetrics::Left(PlotPicture) + 50, 0);
}

void FrmGranReceptorMonitoringMap::FitListBoxes()
{
    // Both panels widen together to the widest entry of the two lists, as far as half the
    // window; the picture then starts right of them.
    const double most = WindowMetrics::InnerWidth(this) / 2 - 2 * WindowMetrics::Left(CmboReceptors);
    if (WindowMetrics::WidenPanelsToLists({CmboReceptors, CmboChemical}, {FraReceptChem, FraPlotted}, most)) LayOut();
}

void FrmGranReceptorMonitoringMap::SetWellLabels(int receptor, int chem, VbArray<QString>& labels,
                                                 VbArray<std::int32_t>& flags) const
{
    const Project& project = CurrentProject();
    MonitoringMaps::SetWellLabels(project.results.GWIReceptorTable, project.derived, receptorWellFlags_, receptor, chem,
                                  labels, flags);
}

void FrmGranReceptorMonitoringMap::GetFullScreenSize(int receptor, int chem)
{
    // The plot is built locally and moved into plot_ only at the end, so an error leaves the
    // previous plot whole; the cursors are restored even after an error.
    RunReported(ErrorForm::NumberBlankText, [&] {
        const Project& project = CurrentProject();
        MonitoringMaps::MonitoringMapPlot plot;
        plot.Wells = MonitoringMaps::GranularWells(project.derived, chem, wellLabels_, wellHighlightFlags_);
        const MonitoringMaps::MonitoringMapReceptor r =
            MonitoringMaps::TableReceptor(project.results.GWIReceptorTable[receptor]);
        // A receptor without geometry is not drawn, but its box is still taken into the full view.
        if (r.Geometry >= 0) plot.Receptors.push_back(r);
        plot.Extents[MonitoringMaps::kWellExtents] = MonitoringMaps::WellExtent(plot.Wells);
        plot.Extents[MonitoringMaps::kReceptorExtents] = MapExtents::ReceptorExtent(r);
        plot.Extents[kFullExtents] = MonitoringMaps::FullExtent(plot.Extents);
        // Label4 holds the caption CmdPlot_Click set just before this call.
        plot.ItemLine = Label4->text();
        plot_ = std::move(plot);
    });
    RestoreAllCursors(this);
}

void FrmGranReceptorMonitoringMap::CmdPlot_Click()
{
    // Nothing happens unless both lists have a choice.
    if (CmboReceptors->currentIndex() < 0 || CmboChemical->currentIndex() < 0) return;
    PlotMap([this] {
        // The list indices are stored 1-based, as the receptor table and chemicals are indexed.
        selectedReceptor_ = CmboReceptors->currentIndex() + 1;
        selectedChemical_ = CmboChemical->currentIndex() + 1;
        const QString caption = CmboReceptors->currentText() + QLatin1Char(':') + CmboChemical->currentText();
        LblReceptorChem->setText(caption);
        // Placed again at its current left, top 0, after its text changes.
        WindowMetrics::PlaceLabel(LblReceptorChem, WindowMetrics::Left(LblReceptorChem), 0);
        Label4->setText(caption);
        SetWellLabels(selectedReceptor_, selectedChemical_, wellLabels_, wellHighlightFlags_);
        GetFullScreenSize(selectedReceptor_, selectedChemical_);
    });
}

void FrmGranReceptorMonitoringMap::ShowSelection(bool selection)
{
    // True shows the choosing panel, enables the back menu and hides the print frame; false shows
    // the plotted panel and leaves the print frame as it is.
    mnuOKBack->setEnabled(selection);
    FraPlotted->setVisible(!selection);
    if (selection) PrintFrame->hide();
    FraReceptChem->setVisible(selection);
}

}  // namespace strativa
