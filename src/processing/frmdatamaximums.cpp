/*
 * A window that shows the groundwater, soil and soil gas maxima in three display-only grids under
 * labels. StartUp fills the grids in that order, recomputing the soil gas data with progress shown
 * before its grid, and sets each header row's height. It then stacks the controls using what the
 * font and the rows need, fits the window to the stack, shows it and hides the main window. Each
 * grid's fill reports its own errors, and OK/Back shuts the window down.
 */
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

#include <algorithm>
#include <cmath>

namespace strativa {

namespace {

constexpr int kLabelWidth = 3000;  // twips

// The header row: two lines of the window's font plus 100 twips, or what the grid's
// headings need around two lines where that is more.
int HeaderHeightTwips(const QWidget* window, const FlexGrid& grid)
{
    const QFontMetrics metrics(window->font());
    const int design =
        static_cast<int>(PixelsToTwipsY(metrics.boundingRect(QRect(), 0, QStringLiteral("B\nB")).height())) + 100;
    // The heading room is rounded up, so the header row is never shorter than the room the
    // headings report.
    return std::max(design, static_cast<int>(std::ceil(WindowMetrics::HeadingRoom(&grid, 2))));
}

int LabelHeightTwips(const QLabel* label)
{
    // Rounded up, so a label is never placed shorter than its size hint.
    return static_cast<int>(std::ceil(PixelsToTwipsY(label->sizeHint().height())));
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
    for (FlexGrid* grid : {GrdGW, GrdSoil, GrdSoilGas})
        grid->SetDisplayOnly(true);  // the window only shows the maxima: nothing is selected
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
    DataMaxima::Needs needs;
    // One height serves all three labels, the tallest hint, so each label slot in the stack is the
    // same.
    needs.label = std::max({LabelHeightTwips(LblGroundwater), LabelHeightTwips(LblSoil), LabelHeightTwips(LblSoilGas)});
    // These heights exist only once the grids are filled and their header rows set, which is why
    // StartUp stacks after the three Initialize calls.
    needs.grid[0] = GrdGW->WholeRowsHeightTwips();
    needs.grid[1] = GrdSoil->WholeRowsHeightTwips();
    needs.grid[2] = GrdSoilGas->WholeRowsHeightTwips();
    const DataMaxima::Stack s = DataMaxima::StackControls(innerWidth, innerHeight, needs);
    PlaceTwips(LblGroundwater, 0, s.lblGroundwater.top, kLabelWidth, s.lblGroundwater.height);
    PlaceTwips(GrdGW, 0, s.grdGW.top, s.gridWidth[0], s.grdGW.height);
    PlaceTwips(LblSoil, 0, s.lblSoil.top, kLabelWidth, s.lblSoil.height);
    PlaceTwips(GrdSoil, 0, s.grdSoil.top, s.gridWidth[1], s.grdSoil.height);
    PlaceTwips(LblSoilGas, 0, s.lblSoilGas.top, kLabelWidth, s.lblSoilGas.height);
    PlaceTwips(GrdSoilGas, 0, s.grdSoilGas.top, s.gridWidth[2], s.grdSoilGas.height);
    // FitToStack works from the stack just placed, comparing it with the same inner sizes the
    // placement used.
    FitToStack(s, innerWidth, innerHeight);
}

// A window larger than its stack of grids is narrowed and shortened to it, its margins
// kept, and stays centred across the screen with its top where it was.
void FrmDataMaximums::FitToStack(const DataMaxima::Stack& s, int innerWidth, int innerHeight)
{
    constexpr int kMargin = 100;  // twips right of the grids and below the last one
    const int spareWidth = std::max(0, innerWidth - (DataMaxima::WidestGrid(s) + kMargin));
    const int spareHeight = std::max(0, innerHeight - (DataMaxima::Bottom(s) + kMargin));
    // A window whose inner area is already no larger than the stack plus margins keeps its size;
    // the grids were narrowed or shortened instead.
    if (spareWidth == 0 && spareHeight == 0) return;
    // The left edge moves right by half the removed width in integer pixels. For example, a
    // converted 41 pixels narrows the window by 41 and moves it right by 20.
    const int left = x() + TwipsToPixelsX(spareWidth) / 2;
    resize(width() - TwipsToPixelsX(spareWidth), height() - TwipsToPixelsY(spareHeight));
    move(left, y());
}

void FrmDataMaximums::FillMaximaGrid(FlexGrid* grid, DataMaxima::Table table)
{
    RunReported(ErrorForm::TextCommaNumber, [this, grid, table] {
        // Only the soil gas maxima are rebuilt here, as DerivedData requires of every reader of
        // them. The groundwater and soil maxima are shown as they stand.
        if (table == DataMaxima::Table::SoilGas)
            Processing::RunShowingProgress([](const auto& report, const auto& steps) {
                Processing::RecomputeSoilGasData(CurrentProject(), report, steps);
            });
        FlexGrid::BulkUpdate bulk(*grid);
        DataMaxima::FillGrid(*grid, table, CurrentProject().derived);
        // Set after FillGrid, so the heading room is measured from the headings just written.
        grid->SetRowHeight(0, HeaderHeightTwips(this, *grid));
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
