#include "processing/frmdatamaximums.h"

#include "model/project.h"
#include "platform/dialogs.h"
#include "platform/flexgrid.h"
#include "platform/twips.h"
#include "platform/windowlayout.h"
#include "processing/datamaxima.h"
#include "processing/deriveddata.h"
#include "processing/messageboxes.h"
#include "processing/pipeline.h"

#include <QFontMetrics>
#include <QLabel>

namespace strativa {

namespace {

constexpr int kLabelWidth = 3000;  // twips

// The header row: two lines of the window's font plus 100 twips.
int HeaderHeightTwips(const QWidget* window)
{
    const QFontMetrics metrics(window->font());
    return static_cast<int>(PixelsToTwipsY(metrics.boundingRect(QRect(), 0, QStringLiteral("B\nB")).height())) + 100;
}

}  // namespace

FrmDataMaximums::FrmDataMaximums()
    : WorkingWindow(QStringLiteral("FrmDataMaximums"), QStringLiteral("Data Maximums: Groundwater, Soil and Soil Gas"))
{
    const auto style = FlexGrid::EditStyle::KeyHandlers;
    LblGroundwater = AddLabel(QStringLiteral("LblGroundwater"), QStringLiteral("Groundwater"));
    GrdGW = AddGrid(QStringLiteral("GrdGW"), style);
    LblSoil = AddLabel(QStringLiteral("LblSoil"), QStringLiteral("Soil"));
    GrdSoil = AddGrid(QStringLiteral("GrdSoil"), style);
    LblSoilGas = AddLabel(QStringLiteral("LblSoilGas"), QStringLiteral("Vapor (Soil Gas)"));
    GrdSoilGas = AddGrid(QStringLiteral("GrdSoilGas"), style);
    AddMenuCommand(QStringLiteral("mnuOKBack"), QStringLiteral("OK/Back"), [this] { mnuOKBack_Click(); });
}

void FrmDataMaximums::StartUp()
{
    Guarded(ErrorForm::TextCommaNumber, [this] {
        WindowMetrics::SizeToWorkArea(this, 400, 400, 100);
        InitializeGroundwaterGrid();
        InitializeSoilGrid();
        InitializeSoilGasGrid();
        StackControls();
        show();
        HideMainWindow();
    });
}

void FrmDataMaximums::StackControls()
{
    const int innerWidth = static_cast<int>(WindowMetrics::InnerWidth(this));
    const int innerHeight = static_cast<int>(WindowMetrics::InnerHeight(this));
    const DataMaxima::Stack s = DataMaxima::StackControls(innerWidth, innerHeight);
    PlaceTwips(LblGroundwater, 0, s.lblGroundwater.top, kLabelWidth, s.lblGroundwater.height);
    PlaceTwips(GrdGW, 0, s.grdGW.top, s.gridWidth[0], s.grdGW.height);
    PlaceTwips(LblSoil, 0, s.lblSoil.top, kLabelWidth, s.lblSoil.height);
    PlaceTwips(GrdSoil, 0, s.grdSoil.top, s.gridWidth[1], s.grdSoil.height);
    PlaceTwips(LblSoilGas, 0, s.lblSoilGas.top, kLabelWidth, s.lblSoilGas.height);
    PlaceTwips(GrdSoilGas, 0, s.grdSoilGas.top, s.gridWidth[2], s.grdSoilGas.height);
}

void FrmDataMaximums::FillMaximaGrid(FlexGrid* grid, DataMaxima::Table table)
{
    RunReported(ErrorForm::TextCommaNumber, [this, grid, table] {
        if (table == DataMaxima::Table::SoilGas)
            Processing::RunShowingProgress([](const auto& report, const auto& steps) {
                Processing::RecomputeSoilGasData(CurrentProject(), report, steps);
            });
        FlexGrid::BulkUpdate bulk(*grid);
        DataMaxima::FillGrid(*grid, table, CurrentProject().derived);
        grid->SetRowHeight(0, HeaderHeightTwips(this));
    });
}

void FrmDataMaximums::InitializeGroundwaterGrid()
{
    FillMaximaGrid(GrdGW, DataMaxima::Table::Groundwater);
}

void FrmDataMaximums::InitializeSoilGrid()
{
    FillMaximaGrid(GrdSoil, DataMaxima::Table::Soil);
}

void FrmDataMaximums::InitializeSoilGasGrid()
{
    FillMaximaGrid(GrdSoilGas, DataMaxima::Table::SoilGas);
}

void FrmDataMaximums::mnuOKBack_Click()
{
    Guarded(ErrorForm::TextCommaNumber, [this] { ShutDown(); });
}

}  // namespace strativa
