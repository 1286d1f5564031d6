#include "processing/gwdatavalidation.h"

#include "contour/mapforms.h"
#include "model/project.h"
#include "platform/busycursor.h"
#include "platform/dialogs.h"
#include "platform/flexgrid.h"
#include "platform/flexgrid_keys.h"
#include "platform/twips.h"
#include "processing/dataadjustment.h"
#include "processing/deriveddata.h"
#include "processing/messageboxes.h"
#include "entry/common/gridtools.h"
#include "shell/mainglobal.h"

#include <QLabel>
#include <QMenuBar>

namespace strativa {

namespace {
constexpr int kGridLeft = 90, kGridTop = 360, kMargin = 100;  // twips
constexpr int kLastColumn = 11;
}  // namespace

GWDataValidation::GWDataValidation()
{
    setObjectName(QStringLiteral("GWDataValidation"));
    auto* client = new QWidget(this);
    setCentralWidget(client);
    Label1 = new QLabel(QStringLiteral(" Press SPACE BAR to toggle Use/Ignore. "), client);
    Label1->setObjectName(QStringLiteral("Label1"));
    PlaceTwips(Label1, 90, 30, 3045, 255);
    Grid1 = new FlexGrid(client, FlexGrid::EditStyle::KeyHandlers);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    PlaceTwips(Grid1, kGridLeft, kGridTop, 8000, 3000);
    connect(Grid1, &FlexGrid::KeyDown, this, [this](int& keyCode, int shift) { Grid1_KeyDown(keyCode, shift); });
    connect(Grid1, &FlexGrid::KeyPress, this, [this](int& keyAscii) { Grid1_KeyPress(keyAscii); });

    QAction* cancel = menuBar()->addAction(QStringLiteral("Cancel"));
    cancel->setObjectName(QStringLiteral("mnuCancel"));
    connect(cancel, &QAction::triggered, this, [this] { mnuCancel_Click(); });
    QAction* ok = menuBar()->addAction(QStringLiteral("OK/Back"));
    ok->setObjectName(QStringLiteral("mnuOKBack"));
    connect(ok, &QAction::triggered, this, [this] { mnuOKBack_Click(); });
}

void GWDataValidation::StartUp(std::int16_t& mode)
{
    try {
        Mode = mode;
        const DataAdjustment::ModeLayout& layout = DataAdjustment::Layout(Mode);
        FormTitle = layout.formTitle;
        if (DataAdjustment::SampleCount(CurrentProject().site, Mode) == 0) {
            MsgBox(layout.noDataMessage);
            Unload();
            return;
        }
        setWindowTitle(FormTitle);
        ScreenPlot::FitFormToScreen(this, 400, 600, 100);
        const double innerWidth = PixelsToTwipsX(width());
        const double innerHeight = PixelsToTwipsY(height() - menuBar()->sizeHint().height());
        PlaceTwips(Grid1, kGridLeft, kGridTop, innerWidth - kGridLeft - kMargin, innerHeight - kGridTop - kMargin);
        MarkIgnoredCells();
        LoadGrid();
        show();
        HideMainWindow();
        Grid1->SetFocus();
    } catch (const std::exception& e) {
        ReportWindowError(this, e, ErrorForm::NumberBlankText);
    }
}

void GWDataValidation::ShutDown()
{
    CellStatus = VbArray2<QString>();
    ShowMainWindow();
    Unload();
}

void GWDataValidation::ReportRoutineError(const std::exception& e)
{
    MsgBox(ErrorMessage(AsRuntimeError(e), ErrorForm::NumberCommaText));
}

void GWDataValidation::MarkIgnoredCells()
{
    try {
        CellStatus = DataAdjustment::MarkIgnoredCells(CurrentProject(), Mode);
    } catch (const std::exception& e) {
        ReportRoutineError(e);
    }
}

void GWDataValidation::LoadGrid()
{
    try {
        FlexGrid::BulkUpdate bulk(*Grid1);
        DataAdjustment::LoadGrid(*Grid1, CurrentProject(), Mode, CellStatus);
    } catch (const std::exception& e) {
        ReportRoutineError(e);
    }
}

void GWDataValidation::StoreIgnoreLists()
{
    try {
        DataAdjustment::StoreIgnoreLists(*Grid1, CurrentProject(), Mode);
        DataAdjustment::Recompute(CurrentProject(), Mode, Processing::MessageBoxes());
    } catch (const std::exception& e) {
        ReportRoutineError(e);
    }
}

void GWDataValidation::Grid1_KeyDown(int& keyCode, int /*shift*/)
{
    try {
        if (keyCode == GridKeys::Space) {
            keyCode = 0;
            GridTools::ToggleUseIgnore(*Grid1);
            return;
        }
        if (keyCode == GridKeys::Tab || keyCode == GridKeys::Enter) keyCode = GridKeys::Right;
        if (Grid1->Col() == kLastColumn && keyCode == GridKeys::Right) {
            keyCode = 0;
            GridTools::NormalizeGridSelection(*Grid1);
        }
    } catch (const std::exception& e) {
        ReportRoutineError(e);
    }
}

void GWDataValidation::Grid1_KeyPress(int& keyAscii)
{
    try {
        if (keyAscii == GridKeys::Tab || keyAscii == GridKeys::Enter || keyAscii == GridKeys::Space) keyAscii = 0;
    } catch (const std::exception& e) {
        ReportRoutineError(e);
    }
}

void GWDataValidation::mnuOKBack_Click()
{
    try {
        BusyCursor busy(this);
        StoreIgnoreLists();
        ShutDown();
    } catch (const std::exception& e) {
        ReportWindowError(this, e, ErrorForm::NumberCommaText);
    }
}

void GWDataValidation::mnuCancel_Click()
{
    try {
        const MsgResult answer =
            MsgBox(QStringLiteral("Ignore changes and exit the ") + FormTitle + QStringLiteral(" form?"),
                   MsgButtons::YesNo, QStringLiteral("Confirm"), 0);
        if (answer != MsgResult::Yes) return;
        BusyCursor busy;
        ShutDown();
    } catch (const std::exception& e) {
        ReportWindowError(this, e, ErrorForm::NumberCommaText);
    }
}

}  // namespace strativa
