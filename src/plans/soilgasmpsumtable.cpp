/*
 * Runs the summary table window on top of the shared SoilGasPlanTable routines, which do all the
 * grid work; this class only supplies its grid and the current project's site. The constructor
 * builds the edit strip, the grid with its GridEntry over the shared layout, and the Edit, Cancel
 * and OK/Back commands. StartUp sizes the window, prepares and fills the grid, then shows it.
 * OK/Back needs GetDataInGrid before UpdateGlobalData, because the second stores whatever
 * workRows_ holds at that moment.
 */
#include "plans/soilgasmpsumtable.h"

#include "entry/common/gridtools.h"
#include "model/project.h"
#include "plans/soilgasplantable.h"
#include "platform/busycursor.h"
#include "platform/dialogs.h"
#include "platform/twips.h"
#include "platform/windowlayout.h"

#include <QMenu>
#include <QMenuBar>

namespace strativa {

namespace WM = WindowMetrics;

namespace {

// The grid's offset inside the window; StartUp subtracts it and a further 200 twips from the inner
// size, so the grid fills the rest.
constexpr double kGridLeft = 90, kGridTop = 450;  // twips

}  // namespace

SoilGasMPSumTable::SoilGasMPSumTable()
    : EntryWindow(QStringLiteral("SoilGasMPSumTable"), QStringLiteral("Soil Gas Monitoring Plan Summary Table"))
{
    BuildEditStrip(QStringLiteral("Label1"), QStringLiteral("F2 (edit)"), QRectF(180, 90, 570, 195),
                   QRectF(900, 45, 2985, 285));
    Grid1 = AddGrid(QStringLiteral("Grid1"), FlexGrid::EditStyle::KeyHandlers);
    entry_ = std::make_unique<GridEntry>(*Grid1, SoilGasPlanTable::Layout(), *this);
    // Paste reports a failure with a comma after the number, the other commands with a blank.
    entry_->SetPasteErrorForm(ErrorForm::NumberCommaText);
    // Delete Rows goes through DeleteRowsDataCheck, so rows without text are removed without a
    // question.
    entry_->SetDeleteConfirmation([this](int first, int last, std::int16_t& answer) {
        DeleteRowsDataCheck(*Grid1, static_cast<std::int16_t>(first), static_cast<std::int16_t>(last), answer);
    });
    ConnectGrid(*Grid1, *entry_, false);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("Edit"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    BuildEditCommands(edit);
    AddMenuCommand(QStringLiteral("mnuCancel"), QStringLiteral("Cancel"), [this] { mnuCancel_Click(); });
    AddMenuCommand(QStringLiteral("mnuOKBack"), QStringLiteral("OK/Back"), [this] { mnuOKBack_Click(); });
    BuildInsertPanel(QPointF(1200, 810), false, false);
}

SoilGasMPSumTable::~SoilGasMPSumTable() = default;

void SoilGasMPSumTable::StartUp()
{
    Guarded(ErrorForm::NumberBlankText, [this] {
        const QRect work = WorkAreaTwips();
        // The window is the work area less 200 twips on each side: a work area 15000 wide at left
        // 0 gives a window 14600 wide starting at 200.
        WM::SizeWindow(this, work.width() - 400, work.height() - 400, work.left() + 200, work.top() + 200);
        PlaceTwips(Grid1, kGridLeft, kGridTop, WM::InnerWidth(this) - kGridLeft - 200,
                   WM::InnerHeight(this) - kGridTop - 200);
        // Initialise before loading, since InitializeTheGrid cuts the grid back to one row and
        // would discard rows loaded earlier.
        InitializeTheGrid();
        LoadTheGrid();
        show();
        HideMainWindow();
        Grid1->SetFocus();
    });
}

void SoilGasMPSumTable::InitializeTheGrid()
{
    FlexGrid::BulkUpdate bulk(*Grid1);
    SoilGasPlanTable::InitializeTheGrid(*Grid1);
}

void SoilGasMPSumTable::LoadTheGrid()
{
    FlexGrid::BulkUpdate bulk(*Grid1);
    SoilGasPlanTable::LoadTheGrid(*Grid1, CurrentProject().site.SoilGasMPSumRows);
}

void SoilGasMPSumTable::DeleteRowsDataCheck(FlexGrid& grid, std::int16_t firstRow, std::int16_t lastRow,
                                            std::int16_t& answer)
{
    // Starts at 1 so a range with no text is deleted silently; the question is asked only when
    // some cell in the range holds text.
    answer = 1;
    if (!GridTools::RowsHoldData(grid, firstRow, lastRow)) return;
    answer = MsgBox(QString::fromLatin1(GridTools::kDeleteRowsQuestion), MsgButtons::YesNo) == MsgResult::Yes ? 1 : 0;
}

void SoilGasMPSumTable::GetDataInGrid()
{
    workRows_ = SoilGasPlanTable::GetDataInGrid(*Grid1);
}

void SoilGasMPSumTable::UpdateGlobalData()
{
    SoilGasPlanTable::UpdateGlobalData(CurrentProject().site, workRows_);
}

void SoilGasMPSumTable::mnuCancel_Click()
{
    Guarded(ErrorForm::NumberBlankText, [this] {
        // Only Yes leaves the window; any other answer returns with the edits still in the grid.
        if (MsgBox(QStringLiteral("Ignore changes and exit Soil Gas Monitoring Plan Summary Table form?"),
                   MsgButtons::YesNo, QStringLiteral("Confirm"), 1) != MsgResult::Yes)
            return;
        BusyCursor busy(this);
        ShutDown();
    });
}

void SoilGasMPSumTable::mnuOKBack_Click()
{
    // The grid is read into workRows_ first, and only then copied into the project's site.
    StoreAndShutDown(ErrorForm::NumberBlankText, [this] {
        GetDataInGrid();
        UpdateGlobalData();
    });
}

}  // namespace strativa
