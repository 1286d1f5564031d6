/*
 * Runs the data adjustment window. The constructor lays out the label, the grid and the two menu
 * commands. StartUp then sets the mode, refuses to open without samples, sizes the grid, marks the
 * ignored cells and loads the grid. Key handlers toggle Use/Ignore with Space and keep Tab and
 * Enter moving right. OK/Back stores the ignore lists and recomputes under a progress box, and
 * Cancel asks before closing.
 */
#include "processing/gwdatavalidation.h"

#include "model/project.h"
#include "platform/busycursor.h"
#include "platform/dialogs.h"
#include "platform/flexgrid.h"
#include "platform/flexgrid_keys.h"
#include "platform/gridselection.h"
#include "platform/windowlayout.h"
#include "processing/dataadjustment.h"
#include "processing/deriveddata.h"
#include "processing/messageboxes.h"

#include <QLabel>

namespace strativa {

namespace {
// Grid1 sits at (kGridLeft, kGridTop), and kMargin is kept free to its right and below it.
constexpr int kGridLeft = 90, kGridTop = 360, kMargin = 100;  // twips
// At this column, Right (and Tab or Enter turned into Right) does not move on; the selection is
// normalized instead.
constexpr int kLastColumn = 11;
}  // namespace

GWDataValidation::GWDataValidation() : WorkingWindow(QStringLiteral("GWDataValidation"), QString())
{
    Label1 = PlaceTwips(AddLabel(QStringLiteral("Label1"), QStringLiteral(" Press SPACE BAR to toggle Use/Ignore. ")),
                        90, 30, 3045, 255);
    // This size holds only until StartUp refits the grid to the window.
    Grid1 =
        PlaceTwips(AddGrid(QStringLiteral("Grid1"), FlexGrid::EditStyle::KeyHandlers), kGridLeft, kGridTop, 8000, 3000);
    // A click on a sample's identification cells or on a heading picks a Use/Ignore cell in
    // view, so Space never toggles a cell the user cannot see.
    Grid1->SetFixedClick(FlexGrid::FixedClick::PicksCell);
    // keyCode goes by reference, so the handler can cancel a key by setting it to 0.
    connect(Grid1, &FlexGrid::KeyDown, this, [this](int& keyCode, int shift) { Grid1_KeyDown(keyCode, shift); });
    connect(Grid1, &FlexGrid::KeyPress, this, [this](int& keyAscii) { Grid1_KeyPress(keyAscii); });

    AddMenuCommand(QStringLiteral("mnuCancel"), QStringLiteral("Cancel"), [this] { mnuCancel_Click(); });
    AddMenuCommand(QStringLiteral("mnuOKBack"), QStringLiteral("OK/Back"), [this] { mnuOKBack_Click(); });
}

void GWDataValidation::StartUp(std::int16_t& mode)
{
    Guarded(ErrorForm::NumberBlankText, [this, &mode] {
        // Mode is stored first because the layout, the cell marks, the grid load and the store all
        // read it.
        Mode = mode;
        const DataAdjustment::ModeLayout& layout = DataAdjustment::Layout(Mode);
        FormTitle = layout.formTitle;
        // With no samples in the mode, the message shows and the window unloads without ever being
        // shown or hiding the main window.
        if (DataAdjustment::SampleCount(CurrentProject().site, Mode) == 0) {
            MsgBox(layout.noDataMessage);
            Unload();
            return;
        }
        setWindowTitle(FormTitle);
        WindowMetrics::FitFormToScreen(this, 400, 600, 100);
        const double innerWidth = WindowMetrics::InnerWidth(this);
        const double innerHeight = WindowMetrics::InnerHeight(this);
        // The grid fills the inner area less its offsets and margins; an inner width of 9000 twips
        // gives 9000 - 90 - 100 = 8810.
        PlaceTwips(Grid1, kGridLeft, kGridTop, innerWidth - kGridLeft - kMargin, innerHeight - kGridTop - kMargin);
        // Must come before LoadGrid, which draws the grid from CellStatus.
        MarkIgnoredCells();
        LoadGrid();
        show();
        HideMainWindow();
        Grid1->SetFocus();
    });
}

void GWDataValidation::ShutDown()
{
    // The cell states are released before the base shutdown returns to the main window.
    CellStatus = VbArray2<QString>();
    WorkingWindow::ShutDown();
}

void GWDataValidation::Routine(const std::function<void()>& routine)
{
    RunReported(ErrorForm::NumberCommaText, routine);
}

void GWDataValidation::MarkIgnoredCells()
{
    Routine([this] { CellStatus = DataAdjustment::MarkIgnoredCells(CurrentProject(), Mode); });
}

void GWDataValidation::LoadGrid()
{
    Routine([this] {
        // The bulk update lasts until the lambda returns, so the whole load happens inside it.
        FlexGrid::BulkUpdate bulk(*Grid1);
        DataAdjustment::LoadGrid(*Grid1, CurrentProject(), Mode, CellStatus);
    });
}

void GWDataValidation::StoreIgnoreLists()
{
    Routine([this] {
        // The lists are stored before the recompute, because the recompute works out the ignore
        // marks afresh from them.
        DataAdjustment::StoreIgnoreLists(*Grid1, CurrentProject(), Mode);
        Processing::RunShowingProgress([this](const auto& report, const auto& steps) {
            DataAdjustment::Recompute(CurrentProject(), Mode, report, steps);
        });
    });
}

void GWDataValidation::Grid1_KeyDown(int& keyCode, int /*shift*/)
{
    Routine([this, &keyCode] {
        if (keyCode == GridKeys::Space) {
            keyCode = 0;
            // The cell is scrolled into view before the toggle.
            Grid1->ShowCell(Grid1->Row(), Grid1->Col());  // the user sees what the key changes
            ToggleUseIgnore(*Grid1);
            return;
        }
        // Tab and Enter become Right here, so the last-column check below catches them as well.
        if (keyCode == GridKeys::Tab || keyCode == GridKeys::Enter) keyCode = GridKeys::Right;
        if (Grid1->Col() == kLastColumn && keyCode == GridKeys::Right) {
            keyCode = 0;
            NormalizeGridSelection(*Grid1);
        }
    });
}

void GWDataValidation::Grid1_KeyPress(int& keyAscii)
{
    // KeyDown already acted on these keys; cancelling them here keeps the grid from also taking
    // them as typed characters.
    if (keyAscii == GridKeys::Tab || keyAscii == GridKeys::Enter || keyAscii == GridKeys::Space) keyAscii = 0;
}

void GWDataValidation::mnuOKBack_Click()
{
    StoreAndShutDown(ErrorForm::NumberCommaText, [this] { StoreIgnoreLists(); });
}

void GWDataValidation::mnuCancel_Click()
{
    Guarded(ErrorForm::NumberCommaText, [this] {
        const MsgResult answer =
            MsgBox(QStringLiteral("Ignore changes and exit the ") + FormTitle + QStringLiteral(" form?"),
                   MsgButtons::YesNo, QStringLiteral("Confirm"), 0);
        // Any answer other than Yes keeps the window open with its changes.
        if (answer != MsgResult::Yes) return;
        // The busy cursor lasts until ShutDown has returned.
        BusyCursor busy;
        ShutDown();
    });
}

}  // namespace strativa
