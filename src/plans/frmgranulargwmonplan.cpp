/*
 * Shows the granular monitoring plan one column at a time. StartUp builds the plan into plan_,
 * sets up the grid's heading row, fills the chemical list and shows the window. Choosing a list
 * entry reloads the grid with that column's rows and well count. Print opens the single print menu
 * with each column's well count. Shutting down or an error unloads that menu as well.
 */
#include "plans/frmgranulargwmonplan.h"

#include "model/constants.h"
#include "plans/frmgrangwmonplanprtmenu.h"
#include "plans/granplanrows.h"
#include "platform/dialogs.h"
#include "platform/gridfit.h"
#include "platform/twips.h"
#include "platform/windowlayout.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

namespace strativa {

namespace WM = WindowMetrics;

namespace {

// Three heading lines for each grid column, indexed by GranPlanCol; most columns start with a
// blank line so that every heading has three lines.
const QString kHeadings[GranPlanCol::Count][3] = {
    {QStringLiteral(" "), QStringLiteral("MW"), QStringLiteral("Label")},
    {QStringLiteral("Most Recent"), QStringLiteral("Sample"), QStringLiteral("(ug/L)")},
    {QStringLiteral(" "), QStringLiteral("Receptor"), QStringLiteral("Type/Short/Description")},
    {QStringLiteral(" "), QStringLiteral("Chemical"), QStringLiteral("Risk")},
    {QStringLiteral(" "), QStringLiteral("Well"), QStringLiteral("Type")},
    {QStringLiteral("Target"), QStringLiteral("Level"), QStringLiteral("(ug/L)")},
    {QStringLiteral(" "), QStringLiteral("Minimum"), QStringLiteral("Frequency")},
};

QString HeadingText(int col)
{
    return kHeadings[col][0] + QStringLiteral("\r\n") + kHeadings[col][1] + QStringLiteral("\r\n") + kHeadings[col][2];
}

void UnloadPrintMenu()
{
    // Only a menu that is already loaded is unloaded; if none is loaded, nothing happens.
    if (FrmGranGWMonPlanPrtMenu* menu = SingleInstance<FrmGranGWMonPlanPrtMenu>::Loaded()) menu->Unload();
}

}  // namespace

FrmGranularGWMonPlan::FrmGranularGWMonPlan()
    : WorkingWindow(QStringLiteral("FrmGranularGWMonPlan"),
                    QStringLiteral("Granular Bedrock, Groundwater Monitoring Plan"))
{
    CmdPrintMenu = PlaceTwips(new QPushButton(QStringLiteral("Print"), Client()), 5625, 90, 1140, 285);
    CmdPrintMenu->setObjectName(QStringLiteral("CmdPrintMenu"));
    GrdMonPlan = AddGrid(QStringLiteral("GrdMonPlan"), FlexGrid::EditStyle::KeyHandlers);
    GrdMonPlan->SetDisplayOnly(true);
    PlaceTwips(GrdMonPlan, 60, 510, 8000, 3000);
    CmboChemical = new QComboBox(Client());
    CmboChemical->setObjectName(QStringLiteral("CmboChemical"));
    PlaceTwips(CmboChemical, 30, 60, 2760, std::max(315.0, PixelsToTwipsY(CmboChemical->sizeHint().height())));
    LblNumWells = AddLabel(QStringLiteral("LblNumWells"), QString());
    LblNumWells->setFrameStyle(QFrame::Box | QFrame::Plain);
    PlaceTwips(LblNumWells, 4230, 90, 1185, 285);
    Label1 = AddLabel(QStringLiteral("Label1"), QStringLiteral("Number of Wells:"));
    WM::PlaceLabel(Label1, 2925, 135);
    AddMenuCommand(QStringLiteral("mnuOKBack"), QStringLiteral("OK/Back"), [this] { mnuOKBack_Click(); });
    // activated fires only on a user's choice, so setting the index in code does not reach this
    // handler.
    connect(CmboChemical, &QComboBox::activated, this, [this] { CmboChemical_Click(); });
    connect(CmdPrintMenu, &QPushButton::clicked, this, [this] { CmdPrintMenu_Click(); });
}

void FrmGranularGWMonPlan::StartUp()
{
    Guarded(ErrorForm::TextCommaNumber, [this] {
        WM::SizeToWorkArea(this, 300, 300, 100);
        // The plan is built first because the grid and the chemical list both read plan_.
        ModGranGWMonPlan::BuildGranGWMonPlan(CurrentProject(), plan_);
        InitializeTheGrid();
        LoadChemDDL();
        show();
        HideMainWindow();
    });
}

void FrmGranularGWMonPlan::ShutDown()
{
    // The print menu is unloaded here because its own Close only hides it.
    UnloadPrintMenu();
    WorkingWindow::ShutDown();
}

void FrmGranularGWMonPlan::AfterError()
{
    UnloadPrintMenu();
    WorkingWindow::AfterError();
}

void FrmGranularGWMonPlan::InitializeTheGrid()
{
    FlexGrid& g = *GrdMonPlan;
    FlexGrid::BulkUpdate bulk(g);
    const double left = WM::Left(&g), top = WM::Top(&g);
    // Stretches the grid to the window's inner size less 100 twips on the right and bottom,
    // keeping its top-left corner where it is.
    WM::Place(&g, left, top, WM::InnerWidth(this) - left - 100, WM::InnerHeight(this) - top - 100);
    g.SetCols(GranPlanCol::Count);
    g.SetRows(1);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    // 3.2 lines of "By", and at least what the grid needs to show three lines.
    const double heading = std::nearbyint(3.2 * WM::TextHeight(this, QStringLiteral("By")));
    // Example: a text height of 200 twips gives 3.2 × 200 = 640, which is used unless the grid
    // needs more room for three lines.
    g.SetRowHeight(0, static_cast<int>(std::max(heading, std::ceil(WM::HeadingRoom(&g, 3)))));
    for (int c = 0; c < GranPlanCol::Count; ++c) {
        g.SetTextMatrix(0, c, HeadingText(c));
        // Label and Receptor are left-aligned; all other columns are centred, in both the heading
        // and the body.
        const GridAlign align =
            c == GranPlanCol::Label || c == GranPlanCol::Receptor ? GridAlign::Left : GridAlign::Center;
        g.SetColAlignment(c, align);
        g.SetFixedAlignment(c, align);
    }
    g.SetColWidth(GranPlanCol::Label, 2000);
    g.SetColWidth(GranPlanCol::Receptor, 3000);
    double widest = 0;
    for (const QString& line : kHeadings[GranPlanCol::RecentValue])
        widest = std::max(widest, WM::TextWidth(this, line));
    // The sample column gets 1.2 times the width of its widest heading line.
    g.SetColWidth(GranPlanCol::RecentValue, static_cast<int>(std::nearbyint(1.2 * widest)));
    // The grid's cells have wider margins than the grid the widths were made for.
    for (int c = 0; c < GranPlanCol::Count; ++c)
        GridFit::FitColumnToTexts(g, c, 0, 0);
}

void FrmGranularGWMonPlan::LoadChemDDL()
{
    {
        const QSignalBlocker block(CmboChemical);
        // Signals are blocked while the list is refilled, so clear and addItem do not trigger
        // reloads; one reload follows after the block ends.
        CmboChemical->clear();
        for (int c = 0; c <= kGranPlanLastColumn; ++c)
            CmboChemical->addItem(GranPlanColumnName(c) + QStringLiteral(", ") + QString::number(plan_(0, c).Used) +
                                  QStringLiteral(" wells"));
        CmboChemical->setCurrentIndex(0);
    }
    CmboChemical_Click();
}

void FrmGranularGWMonPlan::LoadGrid()
{
    FlexGrid& g = *GrdMonPlan;
    FlexGrid::BulkUpdate bulk(g);
    // The grid goes back to the heading row alone before the range check, so an invalid choice
    // leaves an empty grid.
    g.SetRows(1);
    const int c = CmboChemical->currentIndex();
    if (c < 0 || c > kGranPlanLastColumn) return;
    LblNumWells->setText(QStringLiteral(" ") + QString::number(plan_(0, c).Used));
    const VbArray<GranPlanRow> rows = GranPlanRows(plan_, c);
    // Plan rows are 1-based, and grid row k receives plan row k, with one grid row added at a
    // time.
    for (int k = 1; k <= rows.UBound(); ++k) {
        g.SetRows(g.Rows() + 1);
        for (int i = 0; i < GranPlanCol::Count; ++i)
            g.SetTextMatrix(k, i, rows[k][static_cast<std::size_t>(i)]);
    }
    // Every text shown whole: a column narrower than its widest text widens.
    for (int i = 0; i < GranPlanCol::Count; ++i)
        GridFit::FitColumnToTexts(g, i, 0, g.Rows() - 1);
    g.SetTopRow(g.FixedRows());
}

void FrmGranularGWMonPlan::CmboChemical_Click()
{
    RunReported(ErrorForm::TextCommaNumber, [this] { LoadGrid(); });
}

void FrmGranularGWMonPlan::CmdPrintMenu_Click()
{
    // counts comes from row 0 of the plan, with element 0 the Summary, in the same order as the
    // menu's boxes.
    const bool done = RunReported(ErrorForm::TextCommaNumber, [this] {
        VbArray<std::int32_t> counts(kGranPlanLastColumn);
        for (int c = 0; c <= kGranPlanLastColumn; ++c)
            counts[c] = plan_(0, c).Used;
        SingleInstance<FrmGranGWMonPlanPrtMenu>::Get().StartUp(counts);
    });
    // On failure, a loaded menu is hidden so that a half-captioned menu does not stay on screen.
    if (!done)
        if (FrmGranGWMonPlanPrtMenu* menu = SingleInstance<FrmGranGWMonPlanPrtMenu>::Loaded()) menu->hide();
}

void FrmGranularGWMonPlan::mnuOKBack_Click()
{
    Guarded(ErrorForm::TextCommaNumber, [this] { ShutDown(); });
}

}  // namespace strativa
