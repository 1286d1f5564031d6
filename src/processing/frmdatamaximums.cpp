#include "processing/frmdatamaximums.h"

#include "model/project.h"
#include "platform/dialogs.h"
#include "platform/flexgrid.h"
#include "platform/twips.h"
#include "processing/datamaxima.h"
#include "processing/deriveddata.h"
#include "processing/messageboxes.h"
#include "processing/pipeline.h"
#include "shell/mainglobal.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>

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
{
    setObjectName(QStringLiteral("FrmDataMaximums"));
    setWindowTitle(QStringLiteral("Data Maximums: Groundwater, Soil and Soil Gas"));
    auto* client = new QWidget(this);
    setCentralWidget(client);
    LblGroundwater = AddLabel(client, "LblGroundwater", QStringLiteral("Groundwater"));
    GrdGW = AddGrid(client, "GrdGW");
    LblSoil = AddLabel(client, "LblSoil", QStringLiteral("Soil"));
    GrdSoil = AddGrid(client, "GrdSoil");
    LblSoilGas = AddLabel(client, "LblSoilGas", QStringLiteral("Vapor (Soil Gas)"));
    GrdSoilGas = AddGrid(client, "GrdSoilGas");
    QAction* ok = menuBar()->addAction(QStringLiteral("OK/Back"));
    ok->setObjectName(QStringLiteral("mnuOKBack"));
    connect(ok, &QAction::triggered, this, [this] { mnuOKBack_Click(); });
}

QLabel* FrmDataMaximums::AddLabel(QWidget* parent, const char* name, const QString& caption)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

FlexGrid* FrmDataMaximums::AddGrid(QWidget* parent, const char* name)
{
    auto* grid = new FlexGrid(parent, FlexGrid::EditStyle::KeyHandlers);
    grid->setObjectName(QString::fromLatin1(name));
    return grid;
}

void FrmDataMaximums::StartUp()
{
    try {
        const QRect work = WorkAreaTwips();
        const QSize screen = ScreenSizeTwips();
        const double outerWidth = work.width() - 400;
        const double outerHeight = work.height() - 400;
        const QSize frame = frameGeometry().size() - geometry().size();
        resize(TwipsToPixelsX(outerWidth) - frame.width(), TwipsToPixelsY(outerHeight) - frame.height());
        move(TwipsToPixelsX((screen.width() - outerWidth) / 2), TwipsToPixelsY(100));
        InitializeGroundwaterGrid();
        InitializeSoilGrid();
        InitializeSoilGasGrid();
        StackControls();
        show();
        HideMainWindow();
    } catch (const std::exception& e) {
        ReportWindowError(this, e, ErrorForm::TextCommaNumber);
    }
}

void FrmDataMaximums::StackControls()
{
    const int innerWidth = static_cast<int>(PixelsToTwipsX(width()));
    const int innerHeight = static_cast<int>(PixelsToTwipsY(height() - menuBar()->sizeHint().height()));
    const DataMaxima::Stack s = DataMaxima::StackControls(innerWidth, innerHeight);
    PlaceTwips(LblGroundwater, 0, s.lblGroundwater.top, kLabelWidth, s.lblGroundwater.height);
    PlaceTwips(GrdGW, 0, s.grdGW.top, s.gridWidth[0], s.grdGW.height);
    PlaceTwips(LblSoil, 0, s.lblSoil.top, kLabelWidth, s.lblSoil.height);
    PlaceTwips(GrdSoil, 0, s.grdSoil.top, s.gridWidth[1], s.grdSoil.height);
    PlaceTwips(LblSoilGas, 0, s.lblSoilGas.top, kLabelWidth, s.lblSoilGas.height);
    PlaceTwips(GrdSoilGas, 0, s.grdSoilGas.top, s.gridWidth[2], s.grdSoilGas.height);
}

void FrmDataMaximums::ShutDown()
{
    ShowMainWindow();
    Unload();
}

void FrmDataMaximums::FillMaximaGrid(FlexGrid* grid, DataMaxima::Table table)
{
    try {
        if (table == DataMaxima::Table::SoilGas)
            Processing::RecomputeSoilGasData(CurrentProject(), Processing::MessageBoxes());
        FlexGrid::BulkUpdate bulk(*grid);
        DataMaxima::FillGrid(*grid, table, CurrentProject().derived);
        grid->SetRowHeight(0, HeaderHeightTwips(this));
    } catch (const std::exception& e) {
        MsgBox(ErrorMessage(AsRuntimeError(e), ErrorForm::TextCommaNumber));
    }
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
    try {
        ShutDown();
    } catch (const std::exception& e) {
        ReportWindowError(this, e, ErrorForm::TextCommaNumber);
    }
}

}  // namespace strativa
