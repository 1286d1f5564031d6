/*
 * Shows one row per monitoring well with Monitor and Risk Class marks that the keys change, and on
 * OK/Back writes the justification and the locations of wells marked NO back into the site.
 * StartUp sizes the controls, then sets up and loads the grid, then puts the stored justification
 * into the box. NoWellsFlag, set in LoadTheGrid from the result of NG::LoadRows, is read by the
 * key handler and by UpDateMonPlan, so neither acts on the grid while it holds no wells. The row
 * contents, the key marking and the reading of NO marks come from the NonGranPlan helpers.
 */
#include "plans/frmnongranulargwmonplan.h"

#include "model/project.h"
#include "plans/nongranplanrows.h"
#include "platform/busycursor.h"
#include "platform/dialogs.h"
#include "platform/gridfit.h"
#include "platform/windowlayout.h"
#include "questions/justificationbox.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <algorithm>
#include <array>
#include <cmath>

namespace strativa {

namespace WM = WindowMetrics;
namespace NG = NonGranPlan;

namespace {

// The three lines of each column's heading, joined by CR LF.
const std::array<const char*, NG::Columns> kHeadings = {
    " \r\n \r\nLabel",
    " \r\nX\r\n(ft)",
    " \r\nY\r\n(ft)",
    " \r\nMonitor (Annual) \r\n(Y/N)",
    "Risk Class.\r\nPlan\r\n(Y/N)",
};
constexpr std::array<int, 3> kFixedWidths = {3000, 1500, 1500};  // twips, columns 0 to 2

QString Instruction()
{
    return QStringLiteral(
               "For non-granular bedrock all groundwater monitoring wells must be sampled annually. Any proposal for "
               "reducing monitoring must have a thorough justification provided.") +
           QStringLiteral(
               " All groundwater monitoring wells must be used for risk classification. A through justification "
               "must be provided for a monitoring well not used for risk classification.");
}

}  // namespace

FrmNonGranularGWMonPlan::FrmNonGranularGWMonPlan()
    : WorkingWindow(QStringLiteral("FrmNonGranularGWMonPlan"),
                    QStringLiteral("Non-Granular Bedrock, Groundwater Monitoring Plan"))
{
    // Created empty; SizeControls gives it the instruction text before placing it.
    LblJust = JustificationBox::AddInstruction(Client(), QStringLiteral("LblJust"), QString());
    LblGrid = AddLabel(QStringLiteral("LblGrid"), QStringLiteral("Monitoring Plan"));
    GrdMonPlan = AddGrid(QStringLiteral("GrdMonPlan"), FlexGrid::EditStyle::KeyHandlers);
    LblJustification =
        AddLabel(QStringLiteral("LblJustification"),
                 QStringLiteral("Justification if a well is not monitored or not used for risk classification."));
    TxtJustification = JustificationBox::Add(Client(), QStringLiteral("TxtJustification"));
    // The key arrives by reference, so the handler can drop it by setting it to 0.
    connect(GrdMonPlan, &FlexGrid::KeyPress, this, [this](int& keyAscii) { GrdMonPlan_KeyPress(keyAscii); });
    AddMenuCommand(QStringLiteral("mnuOKBack"), QStringLiteral("OK/Back"), [this] { mnuOKBack_Click(); });
}

void FrmNonGranularGWMonPlan::StartUp()
{
    Guarded(ErrorForm::TextCommaNumber, [this] {
        WM::SizeToWorkArea(this, 300, 300, 50);
        SizeControls();
        InitializeGrid();
        LoadTheGrid();
        // Must follow SizeControls, which clears the box.
        JustificationBox::ShowStored(TxtJustification, CurrentProject().site.NonGranMonPlanJustification);
        show();
        HideMainWindow();
        GrdMonPlan->SetFocus();
    });
}

void FrmNonGranularGWMonPlan::SizeControls()
{
    const double width = WM::InnerWidth(this);
    const double height = WM::InnerHeight(this);
    // The text is set before the label is placed, so the placement can fit the label's height to
    // the full instruction.
    LblJust->setText(Instruction());
    WM::PlaceLabel(LblJust, 100, 100, width - 100 - 100);
    WM::PlaceLabel(LblGrid, 100, WM::Bottom(LblJust) + 100);
    const double gridTop = WM::Bottom(LblGrid) + 100;
    // The grid gets 70% of the height left below its top after the 100-twip bottom margin; the
    // justification label and box share the rest. Example: height 9000 and gridTop 1200 give 0.7 *
    // 7700 = 5390.
    WM::Place(GrdMonPlan, 100, gridTop, width - 100 - 100, 0.7 * (height - gridTop - 100));
    WM::PlaceLabel(LblJustification, 100, WM::Bottom(GrdMonPlan) + 100);
    const double boxTop = WM::Bottom(LblJustification) + 100;
    // Indented to 180 twips, 80 more than the other controls, and filling the window down to the
    // bottom margin.
    WM::Place(TxtJustification, 180, boxTop, width - 180 - 100, height - boxTop - 100);
    TxtJustification->clear();
}

void FrmNonGranularGWMonPlan::InitializeGrid()
{
    FlexGrid& g = *GrdMonPlan;
    FlexGrid::BulkUpdate bulk(g);
    g.SetCols(NG::Columns);
    g.SetFixedCols(0);
    // Five rows with one fixed heading row until LoadTheGrid fills the real rows.
    g.SetRows(5);
    g.SetFixedRows(1);
    // Three lines of the window's font and 200 twips, and never less than three lines need
    // in the grid.
    const double heading = 3 * WM::TextHeight(this, QStringLiteral("B")) + 200;
    // Example: a one-line text height of 195 gives 785 twips, raised to HeadingRoom's figure if
    // that is larger.
    g.SetRowHeight(0, static_cast<int>(std::ceil(std::max(heading, WM::HeadingRoom(&g, 3)))));
    for (int c = 0; c < NG::Columns; ++c) {
        g.SetTextMatrix(0, c, QString::fromLatin1(kHeadings[static_cast<std::size_t>(c)]));
        g.SetColAlignment(c, GridAlign::Center);
        g.SetFixedAlignment(c, GridAlign::Center);
    }
    // Every column is centred in the loop above, then the label column is set back to left.
    g.SetColAlignment(NG::ColLabel, GridAlign::Left);
    g.SetFixedAlignment(NG::ColLabel, GridAlign::Left);
    for (int c = 0; c < static_cast<int>(kFixedWidths.size()); ++c)
        g.SetColWidth(c, kFixedWidths[static_cast<std::size_t>(c)]);
    // The two mark columns: their heading's widest line and 300 twips.
    for (int c : {NG::ColMonitor, NG::ColRiskClass}) {
        g.SetColWidth(c, static_cast<int>(std::ceil(WM::TextWidth(this, g.TextMatrix(0, c)) + 300)));
        GridFit::FitColumnToTexts(g, c, 0, 0);
    }
}

void FrmNonGranularGWMonPlan::LoadTheGrid()
{
    FlexGrid::BulkUpdate bulk(*GrdMonPlan);
    // NoWellsFlag is 1 exactly when LoadRows returns false.
    NoWellsFlag = NG::LoadRows(*GrdMonPlan, CurrentProject()) ? 0 : 1;
    // The first well's Monitor cell is current, so the keys act at once on a mark.
    GrdMonPlan->Select(1, NoWellsFlag == 1 ? NG::ColLabel : NG::ColMonitor);
}

void FrmNonGranularGWMonPlan::UpDateMonPlan()
{
    Project& project = CurrentProject();
    project.site.NonGranMonPlanJustification = JustificationBox::TextToStore(TxtJustification);
    // Both lists are emptied first, so a site without wells stores empty lists rather than keeping
    // those of an earlier save.
    Empty(project.site.NonGranNotMonitoredXY);
    if (NoWellsFlag != 1)
        project.site.NonGranNotMonitoredXY = NG::LocationsMarkedNo(*GrdMonPlan, NG::ColMonitor, project);
    Empty(project.site.NonGranNotRiskClassXY);
    if (NoWellsFlag == 1) return;
    project.site.NonGranNotRiskClassXY = NG::LocationsMarkedNo(*GrdMonPlan, NG::ColRiskClass, project);
}

void FrmNonGranularGWMonPlan::GrdMonPlan_KeyPress(int& keyAscii)
{
    try {
        // Without wells, a key is neither marked nor dropped; otherwise MarkKey decides what the
        // key does to the current cell.
        if (NoWellsFlag == 1) return;
        NG::MarkKey(*GrdMonPlan, keyAscii);
    } catch (const std::exception& e) {
        // The key is dropped; the window stays.
        keyAscii = 0;
        RestoreAllCursors(this);
        ReportError(e, ErrorForm::TextCommaNumber);
    }
}

void FrmNonGranularGWMonPlan::mnuOKBack_Click()
{
    StoreAndShutDown(ErrorForm::TextCommaNumber, [this] { UpDateMonPlan(); });
}

}  // namespace strativa
