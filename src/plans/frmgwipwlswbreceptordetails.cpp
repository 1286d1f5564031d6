/*
 * Shows, for one receptor and one chemical picked in two combo boxes, the receptor's risk class,
 * its target levels and three display-only grids of T, G/Sentry and E wells. StartUp runs the
 * groundwater ingestion evaluation first, so every later read of the project's results (the
 * receptor table, the class texts, the well lists) sees fresh values. It then builds the grid
 * headings, fills both lists and prepares the print menu singleton, and only then lays out and
 * shows the window. Each list load and each combo activation ends in DisplayReceptorChemResults,
 * which rewrites the text boxes and refills all three grids from the ReceptorWells and
 * WellRoleTables helpers. Closing, or a failed start, also unloads the print menu.
 */
#include "plans/frmgwipwlswbreceptordetails.h"

#include "evaluation/classcodes.h"
#include "evaluation/gwireceptors.h"
#include "evaluation/receptorwells.h"
#include "model/constants.h"
#include "model/project.h"
#include "plans/frmtgwellsprintmenu.h"
#include "plans/wellroletables.h"
#include "platform/gridfit.h"
#include "platform/twips.h"
#include "platform/windowlayout.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

namespace strativa {

namespace WM = WindowMetrics;

namespace {

// Combo index i stands for chemical i + 1, because the list starts at chemical 1 and stops one
// short of NumChemicals; the print menu uses the same numbering for its columns.
constexpr int kChemicalsOffered = NumChemicals - 1;  // Naphthalene is not offered
constexpr double kLeft = 120;                        // twips, the left edge of every section
constexpr double kGridWidth = 7800;
constexpr double kLabelColumnWidth = 1500;  // the wells' label column
constexpr double kTestColumnWidth = 1200;   // every other column
// Lowest height of the combo boxes and of TxtRisk; a taller combo sizeHint wins.
constexpr double kBoxHeight = 315;
const QString kNA = QStringLiteral("N/A");

// Joins three heading lines with CR LF; InitializeWellGrid makes the heading row tall enough for
// three lines.
QString Heading(const char* line1, const char* line2, const char* line3)
{
    return QString::fromLatin1(line1) + QStringLiteral("\r\n") + QString::fromLatin1(line2) + QStringLiteral("\r\n") +
           QString::fromLatin1(line3);
}

const QString kLabelHeading = QStringLiteral("Well\r\nLabel");  // two lines, the others three
const QString kRecentHeading = Heading("Most Recent", "Valid Sample", "(ug/L)");
// The blank first line keeps this heading at three lines, so its text lines up with the three-line
// headings beside it.
const QString kThreeSamplesHeading = Heading(" ", "3 Samples", "@ 6 Months");
const QString kSteadyHeading = Heading(" ", "Steady &", "Declining");
// Put in column 3 of the G grid instead of kSteadyHeading for receptor types where UsesSpanTest
// holds.
const QString kSpanHeading = Heading("3 Samples", "@ 6 Months", "<=TL");
const QString kEverAboveHeading = Heading("Ever", "Above", "Non-Detect?");

// The rows of a well grid under its heading: one per list entry.
template <class Row>
void FillRows(FlexGrid& grid, const std::vector<Row>& rows)
{
    // The bulk update is held for the whole fill. Cutting the grid to one row first drops the
    // previous selection's rows and keeps only heading row 0.
    FlexGrid::BulkUpdate bulk(grid);
    grid.SetRows(1);
    // One row per entry plus the heading, so entry i lands in grid row i + 1.
    grid.SetRows(static_cast<int>(rows.size()) + 1);
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t c = 0; c < rows[i].size(); ++c)
            grid.SetTextMatrix(static_cast<int>(i) + 1, static_cast<int>(c), rows[i][c]);
    // Each column is refitted over the heading and every data row, from row 0 to the last.
    for (int c = 0; c < grid.Cols(); ++c)
        GridFit::FitColumnToTexts(grid, c, 0, grid.Rows() - 1);
}

// A row per listed well, or the "NONE" row (well 0) of an empty list.
template <class Cells>
auto WellRows(const VbArray<std::int32_t>& wells, int count, Cells&& cells)
{
    // The row type is whatever cells returns. The list is read 1-based, wells[1] to wells[count],
    // as the GetNum*Wells calls fill it; with count 0 the single row comes from cells(0).
    std::vector<decltype(cells(0))> rows;
    if (count == 0) rows.push_back(cells(0));
    // Example: count 2 with wells[1] = 7 and wells[2] = 3 gives rows cells(7) then cells(3);
    // element 0 is never read.
    for (int i = 1; i <= count; ++i)
        rows.push_back(cells(wells[i]));
    return rows;
}

// Acts only if a print menu is loaded; a null result leaves nothing to unload.
void UnloadPrintMenu()
{
    if (FrmTGWellsPrintMenu* menu = SingleInstance<FrmTGWellsPrintMenu>::Loaded()) menu->Unload();
}

// A label whose bottom stands 5 twips above the bottom of the box beside it.
void PlaceBeside(QLabel* label, double left, const QWidget* box)
{
    // The first placement gives the label its height, which the second one needs. Example: a box
    // bottom at 435 and a label 195 tall put the label's top at 435 - 5 - 195 = 235.
    WM::PlaceLabel(label, left, 0);
    WM::PlaceLabel(label, left, WM::Bottom(box) - 5 - WM::Height(label));
}

}  // namespace

// Only the top row and the T target box are placed here; the G and E sections are placed in
// LayOutWellSections once StartUp has sized the window.
FrmGWIPWLSWBReceptorDetails::FrmGWIPWLSWBReceptorDetails()
    : WorkingWindow(QStringLiteral("FrmGWIPWLSWBReceptorDetails"),
                    QStringLiteral("Granular Bedrock, GW Ingestion, PWL, SWB Receptor Details"))
{
    CmboReceptors = new QComboBox(Client());
    CmboReceptors->setObjectName(QStringLiteral("CmboReceptors"));
    // The combos take kBoxHeight or their own sizeHint height in twips, whichever is larger, and
    // TxtRisk takes the same height.
    const double comboHeight = std::max(kBoxHeight, PixelsToTwipsY(CmboReceptors->sizeHint().height()));
    PlaceTwips(CmboReceptors, kLeft, 120, 5400, comboHeight);
    CmboChemical = new QComboBox(Client());
    CmboChemical->setObjectName(QStringLiteral("CmboChemical"));
    PlaceTwips(CmboChemical, 5640, 120, 2160, comboHeight);
    TxtRisk = AddTextBox("TxtRisk");
    PlaceTwips(TxtRisk, 8520, 120, 900, comboHeight);
    LblRiskReclassification = AddLabel(QStringLiteral("LblRiskReclassification"), QStringLiteral("Risk"));
    PlaceBeside(LblRiskReclassification, 7980, TxtRisk);

    TxtTWellTargetLevel = AddTextBox("TxtTWellTargetLevel");
    // The T target box sits one combo height plus 120 twips below the top row. The G and E target
    // boxes later copy its left, width and height.
    PlaceTwips(TxtTWellTargetLevel, 5400, 120 + comboHeight + 120, 1200, WM::Height(TxtRisk));
    LblTWells = AddLabel(QStringLiteral("LblTWells"), QStringLiteral("T Well(s)"));
    PlaceBeside(LblTWells, kLeft, TxtTWellTargetLevel);
    LblTWellTargetLevel = AddLabel(QStringLiteral("LblTWellTargetLevel"), QStringLiteral("T Well Target Level (ug/L)"));
    PlaceBeside(LblTWellTargetLevel, 2520, TxtTWellTargetLevel);
    GrdTWells = AddGrid(QStringLiteral("GrdTWells"), FlexGrid::EditStyle::KeyHandlers);

    TxtGWellTargetLevel = AddTextBox("TxtGWellTargetLevel");
    LblGWells = AddLabel(QStringLiteral("LblGWells"), QStringLiteral("G/Sentry Well(s)"));
    LblGWellTargetLevel =
        AddLabel(QStringLiteral("LblGWellTargetLevel"), QStringLiteral("G/Sentry Well Target Level (ug/L)"));
    GrdGWells = AddGrid(QStringLiteral("GrdGWells"), FlexGrid::EditStyle::KeyHandlers);

    TxtEWellTargetLevel = AddTextBox("TxtEWellTargetLevel");
    LblEWells = AddLabel(QStringLiteral("LblEWells"), QStringLiteral("E Well(s) (PGWS Only)"));
    LblEWellTargetLevel = AddLabel(QStringLiteral("LblEWellTargetLevel"), QStringLiteral("E Well Target Level (ug/L)"));
    GrdEWells = AddGrid(QStringLiteral("GrdEWells"), FlexGrid::EditStyle::KeyHandlers);
    // None of the three grids takes edits; the window only reports results.
    for (FlexGrid* grid : {GrdTWells, GrdGWells, GrdEWells})
        grid->SetDisplayOnly(true);

    AddMenuCommand(QStringLiteral("FrmPrintMenu"), QStringLiteral("Print Menu"), [this] { FrmPrintMenu_Click(); });
    AddMenuCommand(QStringLiteral("mnuOKBack"), QStringLiteral("OK/Back"), [this] { mnuOKBack_Click(); });
    // Qt emits activated only for a choice the user makes, so the list loaders' setCurrentIndex
    // calls do not redraw; the loaders call the display themselves.
    connect(CmboReceptors, &QComboBox::activated, this, [this] { CmboReceptors_Click(); });
    connect(CmboChemical, &QComboBox::activated, this, [this] { CmboChemical_Click(); });
}

QLineEdit* FrmGWIPWLSWBReceptorDetails::AddTextBox(const char* name)
{
    auto* box = new QLineEdit(Client());
    box->setObjectName(QString::fromLatin1(name));
    // Every text box is read-only, like the grids.
    box->setReadOnly(true);
    return box;
}

void FrmGWIPWLSWBReceptorDetails::StartUp()
{
    Guarded(ErrorForm::TextCommaNumber, [this] {
        WM::SizeToWorkArea(this, 200, 200, 50);
        // Must come first: the lists, the grids and the print menu's StartUp all read the results
        // table this evaluation writes.
        GWIngestion::EvaluateGWIReceptors(CurrentProject());
        InitializeTWellGrid();
        InitializeGWellGrid();
        InitializeEWellGrid();
        // The chemical list is filled first. Its display call then finds the receptor list empty
        // (index -1, so r = 0) and returns at once. LoadReceptorDDL then shows the first receptor
        // with the first chemical.
        LoadChemDDL();
        LoadReceptorDDL();
        SingleInstance<FrmTGWellsPrintMenu>::Get().StartUp();
        // Laid out after SizeToWorkArea and the grid setup, because the section heights come from
        // the window's inner height.
        LayOutWellSections();
        show();
        HideMainWindow();
    });
}

void FrmGWIPWLSWBReceptorDetails::ShutDown()
{
    // The print menu is unloaded before the base shutdown, so it does not stay open without this
    // window.
    UnloadPrintMenu();
    WorkingWindow::ShutDown();
}

void FrmGWIPWLSWBReceptorDetails::AfterError()
{
    UnloadPrintMenu();
    WorkingWindow::AfterError();
}

void FrmGWIPWLSWBReceptorDetails::LayOutWellSections()
{
    // The room below the T target box, less the heights of the G and E target boxes, is split into
    // thirds for the T and G grids. Example: inner 9000, T box bottom 1000 and boxes 315 tall give
    // h = (9000 - 1000 - 630) / 3 = 2456.67.
    const double inner = WM::InnerHeight(this);
    const double h =
        (inner - WM::Bottom(TxtTWellTargetLevel) - WM::Height(TxtGWellTargetLevel) - WM::Height(TxtEWellTargetLevel)) /
        3;
    const double boxLeft = WM::Left(TxtTWellTargetLevel), boxWidth = WM::Width(TxtTWellTargetLevel);
    const double boxHeight = WM::Height(TxtTWellTargetLevel);
    // Each grid starts 20 twips under its target box, and each later box 20 twips under the grid
    // above it. These gaps come out of the E grid's share.
    WM::Place(GrdTWells, kLeft, WM::Bottom(TxtTWellTargetLevel) + 20, kGridWidth, h);
    WM::Place(TxtGWellTargetLevel, boxLeft, WM::Bottom(GrdTWells) + 20, boxWidth, boxHeight);
    PlaceBeside(LblGWells, kLeft, TxtGWellTargetLevel);
    PlaceBeside(LblGWellTargetLevel, WM::Left(LblTWellTargetLevel), TxtGWellTargetLevel);
    WM::Place(GrdGWells, kLeft, WM::Bottom(TxtGWellTargetLevel) + 20, kGridWidth, h);
    WM::Place(TxtEWellTargetLevel, boxLeft, WM::Bottom(GrdGWells) + 20, boxWidth, boxHeight);
    PlaceBeside(LblEWells, kLeft, TxtEWellTargetLevel);
    PlaceBeside(LblEWellTargetLevel, WM::Left(LblTWellTargetLevel), TxtEWellTargetLevel);
    // The E grid starts 10 twips under its box, not 20, and takes whatever height is left, down to
    // 50 twips above the inner bottom, rather than h.
    const double top = WM::Bottom(TxtEWellTargetLevel) + 10;
    WM::Place(GrdEWells, kLeft, top, kGridWidth, inner - top - 50);
}

void FrmGWIPWLSWBReceptorDetails::InitializeWellGrid(FlexGrid& g, const std::vector<QString>& headings)
{
    FlexGrid::BulkUpdate bulk(g);
    const int cols = static_cast<int>(headings.size());
    g.SetCols(cols);
    // A heading row and one data row until FillRows sets the real row count.
    g.SetRows(2);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    // 1.2 lines of three "B", and at least what the grid needs to show three lines.
    const double heading = std::nearbyint(1.2 * WM::TextHeight(this, Heading("B", "B", "B")));
    // Example: a three-line text height of 600 gives 720. If HeadingRoom asks for 750.2, the row
    // is 751.
    g.SetRowHeight(0, static_cast<int>(std::max(heading, std::ceil(WM::HeadingRoom(&g, 3)))));
    for (int c = 0; c < cols; ++c) {
        g.SetTextMatrix(0, c, headings[static_cast<std::size_t>(c)]);
        g.SetColAlignment(c, GridAlign::Center);
        g.SetFixedAlignment(c, GridAlign::Center);
        // Column 0 starts at the label width and the others at the test width. Each is then fitted
        // to its heading alone, rows 0 to 0, since there is no data yet.
        g.SetColWidth(c, static_cast<int>(c == 0 ? kLabelColumnWidth : kTestColumnWidth));
        GridFit::FitColumnToTexts(g, c, 0, 0);
    }
}

void FrmGWIPWLSWBReceptorDetails::InitializeTWellGrid()
{
    // Five columns; LoadTWells rows match this order.
    InitializeWellGrid(*GrdTWells,
                       {kLabelHeading, kRecentHeading, kThreeSamplesHeading, kSteadyHeading, kEverAboveHeading});
}

void FrmGWIPWLSWBReceptorDetails::InitializeGWellGrid()
{
    // Column 3 starts with the steady heading; DisplayReceptorChemResults swaps it for each
    // receptor.
    InitializeWellGrid(*GrdGWells, {kLabelHeading, kRecentHeading, kThreeSamplesHeading, kSteadyHeading});
}

void FrmGWIPWLSWBReceptorDetails::InitializeEWellGrid()
{
    // Only label and level; E wells are listed only for a PGWS receptor.
    InitializeWellGrid(*GrdEWells, {kLabelHeading, kRecentHeading});
}

void FrmGWIPWLSWBReceptorDetails::LoadChemDDL()
{
    {
        // Signals are blocked while the list is rebuilt and its first item selected. The one
        // explicit call afterwards shows the selection exactly once.
        const QSignalBlocker block(CmboChemical);
        CmboChemical->clear();
        for (int c = 1; c <= kChemicalsOffered; ++c)
            CmboChemical->addItem(Consts().ChemNames[c]);
        CmboChemical->setCurrentIndex(0);
    }
    CmboChemical_Click();
}

void FrmGWIPWLSWBReceptorDetails::LoadReceptorDDL()
{
    const VbArray<GWIReceptorRecord>& table = CurrentProject().results.GWIReceptorTable;
    {
        const QSignalBlocker block(CmboReceptors);
        CmboReceptors->clear();
        // Receptors are read from 1 to UBound, so combo index i is receptor i + 1. An empty table
        // leaves the list empty, and the display call that follows returns at once.
        for (int r = 1; r <= table.UBound(); ++r)
            CmboReceptors->addItem(WellRoleTables::ReceptorText(table[r], QStringLiteral(" / ")));
        CmboReceptors->setCurrentIndex(0);
    }
    CmboReceptors_Click();
}

void FrmGWIPWLSWBReceptorDetails::DisplayReceptorChemResults()
{
    Trapped(ErrorForm::TextCommaNumber, [this] {
        // currentIndex is -1 for an empty list, which makes r or c 0. Nothing is then changed and
        // what was shown stays.
        const int r = CmboReceptors->currentIndex() + 1, c = CmboChemical->currentIndex() + 1;
        if (r < 1 || c < 1) return;
        const EvaluationResults& results = CurrentProject().results;
        const GWIReceptorRecord& receptor = results.GWIReceptorTable[r];
        // This one target level fills the T, E and G target boxes.
        const float tl = receptor.TargetLevels[c];
        TxtRisk->setText(QStringLiteral(" ") + results.GWIRecClassText(r, c));
        // Only a PGWS receptor loads E wells. For any other type, both E texts show N/A and the E
        // grid holds one N/A row.
        if (receptor.TypeCode == ReceptorType::PGWS) {
            TxtTWellTargetLevel->setText(QStringLiteral(" ") + WellRoleTables::LevelText(tl));
            TxtEWellTargetLevel->setText(QStringLiteral(" ") + WellRoleTables::LevelText(tl));
            LoadEWells(r, c);
        } else {
            TxtTWellTargetLevel->setText(QStringLiteral(" ") + kNA);
            TxtEWellTargetLevel->setText(kNA);
            FillRows(*GrdEWells, std::vector<WellRoleTables::EWellRow>{{kNA}});
        }
        // Set for every selection, because the same grid is reused when the receptor type changes.
        GrdGWells->SetTextMatrix(0, 3, ReceptorWells::UsesSpanTest(receptor.TypeCode) ? kSpanHeading : kSteadyHeading);
        TxtGWellTargetLevel->setText(WellRoleTables::PositiveLevelText(tl));
        // T and G wells are loaded for every receptor type, after the E section has been decided.
        LoadTWells(r, c);
        LoadGWells(r, c);
    });
}

void FrmGWIPWLSWBReceptorDetails::LoadTWells(int receptor, int chem)
{
    const Project& p = CurrentProject();
    VbArray<std::int32_t> wells;
    // GetNumTWells fills wells[1..n] and returns n. Each row's cells come from TWellCells for that
    // chemical and well.
    const int n = ReceptorWells::GetNumTWells(p.results.GWIReceptorTable, p.derived, receptor, chem, wells);
    FillRows(*GrdTWells, WellRows(wells, n, [&](int w) { return WellRoleTables::TWellCells(p.derived, chem, w); }));
}

void FrmGWIPWLSWBReceptorDetails::LoadGWells(int receptor, int chem)
{
    const Project& p = CurrentProject();
    const VbArray<GWIReceptorRecord>& table = p.results.GWIReceptorTable;
    VbArray<std::int32_t> wells;
    const int n = ReceptorWells::GetNumGWells(table, p.derived, receptor, chem, wells);
    // Unlike the T and E rows, G rows also take the receptor table and the receptor index.
    FillRows(*GrdGWells, WellRows(wells, n, [&](int w) {
        return WellRoleTables::GWellCells(table, p.derived, receptor, chem, w);
    }));
}

void FrmGWIPWLSWBReceptorDetails::LoadEWells(int receptor, int chem)
{
    const Project& p = CurrentProject();
    VbArray<std::int32_t> wells;
    const int n = ReceptorWells::GetNumEWells(p.results.GWIReceptorTable, p.derived, receptor, chem, wells);
    FillRows(*GrdEWells, WellRows(wells, n, [&](int w) { return WellRoleTables::EWellCells(p.derived, chem, w); }));
}

void FrmGWIPWLSWBReceptorDetails::CmboReceptors_Click()
{
    DisplayReceptorChemResults();
}

void FrmGWIPWLSWBReceptorDetails::CmboChemical_Click()
{
    DisplayReceptorChemResults();
}

void FrmGWIPWLSWBReceptorDetails::FrmPrintMenu_Click()
{
    // Get returns the print menu prepared in StartUp. show and raise bring it to the front and
    // leave this window open.
    FrmTGWellsPrintMenu& menu = SingleInstance<FrmTGWellsPrintMenu>::Get();
    menu.show();
    menu.raise();
}

void FrmGWIPWLSWBReceptorDetails::mnuOKBack_Click()
{
    try {
        // A failure during shutdown falls to AfterError, which still unloads the print menu and
        // brings back the main window.
        ShutDown();
    } catch (const std::exception&) {
        // Closed anyway, without a message.
        AfterError();
    }
}

}  // namespace strativa
