/*
 * Lists receptors by chemical in a grid whose cells the user toggles between NO and YES with the
 * space bar, to choose what TGWellsPage prints. StartUp sizes the window and grid to the screen,
 * builds the grid from the receptor table with every cell NO, widens the receptor column and
 * computes the receptor well flags that each print later uses. The receptor-details window starts
 * this menu and unloads it. Closing here only hides it, so the marks stay for as long as that
 * window keeps it loaded.
 */
#include "plans/frmtgwellsprintmenu.h"

#include "model/constants.h"
#include "model/project.h"
#include "plans/tgwellspage.h"
#include "plans/wellroletables.h"
#include "platform/busycursor.h"
#include "platform/dialogs.h"
#include "platform/gridfit.h"
#include "platform/gridselection.h"
#include "platform/printerdevice.h"
#include "platform/twips.h"
#include "platform/windowlayout.h"
#include "processing/wellflags.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace strativa {

namespace WM = WindowMetrics;

namespace {

constexpr int kSpace = 32;
constexpr int kChemColumns = NumChemicals - 1;  // Naphthalene has no column
constexpr double kReceptorColumnWidth = 2500;   // twips
constexpr double kMargin = 100;                 // twips, right of and below the grid

}  // namespace

FrmTGWellsPrintMenu::FrmTGWellsPrintMenu()
    : WorkingWindow(QStringLiteral("FrmTGWellsPrintMenu"),
                    QStringLiteral("Granular Bedrock, Monitoring Well Print Menu"))
{
    cmdSendToPrinter = PlaceTwips(new QPushButton(QStringLiteral("Send To Printer"), Client()), 135, 45, 1365, 330);
    cmdSendToPrinter->setObjectName(QStringLiteral("cmdSendToPrinter"));
    CmdClose = PlaceTwips(new QPushButton(QStringLiteral("Close"), Client()), 1575, 45, 1185, 330);
    CmdClose->setObjectName(QStringLiteral("CmdClose"));
    Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("Use the SPACE BAR to toggle NO/YES"));
    WM::PlaceLabel(Label1, 2925, 135);
    GrdTGWellPrintMenu = AddGrid(QStringLiteral("GrdTGWellPrintMenu"), FlexGrid::EditStyle::KeyHandlers);
    PlaceTwips(GrdTGWellPrintMenu, 90, 450, 8880, 5100);
    connect(cmdSendToPrinter, &QPushButton::clicked, this, [this] { CmdSendToPrinter_Click(); });
    connect(CmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    connect(GrdTGWellPrintMenu, &FlexGrid::KeyPress, this,
            [this](int& keyAscii) { GrdTGWellPrintMenu_KeyPress(keyAscii); });
}

void FrmTGWellsPrintMenu::StartUp()
{
    Trapped(ErrorForm::TextCommaNumber, QStringLiteral("Granular Bedrock, Monitoring Well Print Menu, "), [this] {
        const QRect work = WorkAreaTwips();
        const double width = 0.9 * work.width(), height = 0.9 * work.height();
        // Width and height are 90% of the work area. The window is centred across the full screen
        // width and sits 100 twips from the top.
        WM::SizeWindow(this, width, height, (ScreenSizeTwips().width() - width) / 2, 100);
        FlexGrid* g = GrdTGWellPrintMenu;
        // The grid keeps its left, top and width. Its height is the inner height less the button
        // row's bottom and kMargin; for example, inner 9000 gives 9000 - 375 - 100 = 8525.
        WM::Place(g, WM::Left(g), WM::Top(g), WM::Width(g),
                  WM::InnerHeight(this) - WM::Bottom(cmdSendToPrinter) - kMargin);
        InitializeGrid();
        // The receptor column as wide as its texts need and the grid as wide as its columns,
        // as far as the window has the room.
        const double room = WM::InnerWidth(this) - WM::Left(g) - kMargin;
        const double others = g->WholeColumnsWidthTwips() - g->ColWidth(0);  // chemical columns and border
        // The receptor column may grow up to the room the chemical columns leave, but its cap is
        // never below kReceptorColumnWidth. Example: room 12000 and others 6000 cap it at 6000.
        GridFit::FitColumnToTexts(*g, 0, 1, g->Rows() - 1, std::max(room - others, kReceptorColumnWidth));
        const double gridWidth =
            std::min(room, std::max(WM::Width(g), static_cast<double>(g->WholeColumnsWidthTwips())));
        WM::Place(g, WM::Left(g), WM::Top(g), gridWidth, WM::Height(g));
        // Computed once here and passed to every later send to the printer.
        GWTransSim::FlagReceptorWells(CurrentProject(), receptorWellFlags_);
    });
}

void FrmTGWellsPrintMenu::ShutDown()
{
    hide();
}

void FrmTGWellsPrintMenu::InitializeGrid()
{
    const VbArray<GWIReceptorRecord>& table = CurrentProject().results.GWIReceptorTable;
    const int n = table.UBound();
    FlexGrid& g = *GrdTGWellPrintMenu;
    FlexGrid::BulkUpdate bulk(g);
    // Column 0 holds the receptors; columns 1 to kChemColumns hold chemicals 1 onward.
    g.SetCols(kChemColumns + 1);
    g.SetFixedCols(1);
    // Row r is receptor r of the table; an empty table leaves only the heading row.
    g.SetRows(n + 1);
    g.SetFixedRows(1);
    for (int c = 1; c <= kChemColumns; ++c) {
        g.SetColAlignment(c, GridAlign::Center);
        g.SetFixedAlignment(c, GridAlign::Center);
        g.SetTextMatrix(0, c, Consts().ChemShortNames[c]);
    }
    g.SetColWidth(0, static_cast<int>(kReceptorColumnWidth));
    for (int r = 1; r <= n; ++r) {
        g.SetTextMatrix(r, 0, WellRoleTables::ReceptorText(table[r], QStringLiteral(" | ")));
        for (int c = 1; c <= kChemColumns; ++c)
            g.SetTextMatrix(r, c, QStringLiteral("NO"));
    }
}

void FrmTGWellsPrintMenu::toggle()
{
    ToggleYesNo(*GrdTGWellPrintMenu);
}

void FrmTGWellsPrintMenu::SendToPrinter()
{
    TGWellsPage::SendToPrinter(PrinterDevice::Instance(), CurrentProject(), *GrdTGWellPrintMenu, receptorWellFlags_);
}

void FrmTGWellsPrintMenu::CmdSendToPrinter_Click()
{
    RunReported(ErrorForm::TextCommaNumber, [this] {
        BusyCursor busy(this);
        SendToPrinter();
    });
}

void FrmTGWellsPrintMenu::cmdClose_Click()
{
    ShutDown();
}

void FrmTGWellsPrintMenu::GrdTGWellPrintMenu_KeyPress(int& keyAscii)
{
    RunReported(ErrorForm::TextCommaNumber, [&] {
        // Only the space bar toggles; other keys are left as they are.
        if (keyAscii == kSpace) toggle();
    });
}

bool FrmTGWellsPrintMenu::Form_QueryUnload(bool byUser)
{
    // A close not started by the user returns false at once. A user's close hides the window
    // through ShutDown and returns true.
    if (!byUser) return false;
    ShutDown();
    return true;
}

}  // namespace strativa
