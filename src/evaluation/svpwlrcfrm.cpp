/*
 * Runs the soil vapour and plastic water line risk window: a legend grid on top, the result grid
 * in the middle and the corrective-action legend below. Open recomputes the requirements and rows,
 * sizes the working arrays and fills the legends and the result grid. It then stacks the grids to
 * the window height and shows the window, and only after that applies the pathway downgrade and
 * writes the final classes. The user columns are edited through a move-right entry over
 * SampConfirmFlags, CurrentRiskCodes and ToTier3Flags. SaveUserInputs writes them back with each
 * row's key and kind.
 */
#include "evaluation/svpwlrcfrm.h"

#include "evaluation/legendstack.h"
#include "evaluation/recepttypeeval.h"
#include "evaluation/results.h"
#include "evaluation/svpwl.h"
#include "model/constants.h"
#include "model/project.h"
#include "platform/dialogs.h"
#include "platform/windowlayout.h"
#include "processing/deriveddata.h"
#include "processing/messageboxes.h"
#include "runtime/errors.h"
#include "runtime/text.h"

namespace strativa {

namespace WM = WindowMetrics;

namespace {

// One width per column of the 12-column result grid: type, label, six chemicals, then the four
// user columns.
constexpr int kColumnWidths[] = {1150, 1000, 800, 800, 800, 800, 800, 800, 800, 800, 800, 800};
// The headings of chemicals 1 to 6 in order; chemical 7 has no column in this window.
const char* const kChemHeadings[] = {"Benzene", "Toluene", "Ethylb.", "Xylenes", "TEH-D", "TEH-WO"};

// A saved 1/0 column as shown: "YES" or "NO", an empty cell (and 0) for any other value.
UserColumns::Setting StoredYesNo(int value)
{
    if (value == 0 || value == 1) return UserColumns::YesNo(value);
    return {};
}

}  // namespace

SVPWLRCFrm::SVPWLRCFrm()
    : RiskClassWindow(QStringLiteral("SVPWLRCFrm"),
                      QStringLiteral("Soil Vapor/Soil to Plastic Water Line Risk Classification"),
                      QStringLiteral("mnuOKBack"))
{
    GridSLLegend = AddGrid("GridSLLegend", FlexGrid::EditStyle::KeyHandlers);
    Grid1 = AddGrid("Grid1", FlexGrid::EditStyle::InCellEditor);
    GridCorrectiveAction = AddGrid("GridCorrectiveAction", FlexGrid::EditStyle::KeyHandlers);
    // Starting places only: InitializeGrids and StackGrids later move and resize all three grids.
    WM::Place(GridSLLegend, 45, 45, 5055, 975);
    WM::Place(Grid1, 45, 1080, 6975, 3735);
    WM::Place(GridCorrectiveAction, 60, 5265, 4455, 1095);
    userColumns_ =
        AddMoveRightColumns(*Grid1, UserLayout(), ArrayValues(SampConfirmFlags, CurrentRiskCodes, ToTier3Flags));
    // A corrective-action text longer than its column widens it.
    connect(Grid1, &FlexGrid::AfterEdit, this, [this](int, int col) { FitColumnToTexts(*Grid1, col); });
}

UserColumns::Layout SVPWLRCFrm::UserLayout()
{
    UserColumns::Layout layout = UserColumns::Layout::From(8);
    layout.yesNoFrom = UserColumns::Source::Value;
    layout.riskFrom = UserColumns::Source::Value;
    return layout;
}

void SVPWLRCFrm::Open()
{
    WM::FitFormToScreen(this, 400, 600, 100);
    InitializeGrids();
    Project& project = CurrentProject();
    // BuildAndClassifyRows is called here rather than the whole pathway, so the downgrade can wait
    // until the window is shown. Failures outside RunReported go to StartUp's trap, while the
    // wrapped steps only report and let Open go on.
    SVReceptTypeEvalReqr::EvaluateReceptorTypeRequirements(project, Processing::MessageBoxes());
    SVPWL::BuildAndClassifyRows(project);
    // Sizes the working arrays to the row count; the saved values reach the grid from the rows in
    // LoadRiskClassGrid.
    GetPreviousToTier3();
    RunReported(ErrorForm::TextCommaNumber, [this] { LoadCorrectiveActionLegend(); });
    LoadSLLegend();
    RunReported(ErrorForm::TextCommaNumber, [this] { LoadRiskClassGrid(); });
    // Needs the legends and the result grid already filled, because RowsHeight measures their
    // rows.
    StackGrids();
    show();
    SVPWL::ApplyPathwayEvaluation(project);
    RunReported(ErrorForm::TextCommaNumber, [this] { ShowFinalClasses(); });
}

void SVPWLRCFrm::InitializeGrids()
{
    const double innerWidth = WM::InnerWidth(this);
    const double innerHeight = WM::InnerHeight(this);
    // Puts the corrective-action legend 50 twips above the inner bottom and stretches the result
    // grid down to 50 above it.
    const double legendTop = innerHeight - WM::Height(GridCorrectiveAction) - 50;
    WM::Place(GridCorrectiveAction, WM::Left(GridCorrectiveAction), legendTop, WM::Width(GridCorrectiveAction),
              WM::Height(GridCorrectiveAction));
    // All three grids share this width: the inner width less Grid1's left and 300.
    const double width = innerWidth - WM::Left(Grid1) - 300;
    WM::Place(Grid1, WM::Left(Grid1), WM::Top(Grid1), width, legendTop - WM::Top(Grid1) - 50);
    WM::Place(GridSLLegend, WM::Left(GridSLLegend), WM::Top(GridSLLegend), width, WM::Height(GridSLLegend));
    WM::Place(GridCorrectiveAction, WM::Left(GridCorrectiveAction), legendTop, width, WM::Height(GridCorrectiveAction));
}

void SVPWLRCFrm::StackGrids()
{
    // The legends keep their places and heights where their texts fit; where the window
    // font needs more, they grow to show every row and the result grid gives way, keeping
    // its heading and three rows.
    constexpr double kTop = 45, kGapAbove = 60, kGapBelow = 50, kBottom = 50;
    constexpr double kLegendHeight = 975, kActionHeight = 1095;
    constexpr int kGridRows = 4;
    // The height the three grids may share after the fixed margins; an inner height of 7000 leaves
    // 6795.
    const double room = WM::InnerHeight(this) - kTop - kGapAbove - kGapBelow - kBottom;
    // Each legend offers its design height and the height its rows need. The result grid asks for
    // rows 0 to 3, its heading and three data rows.
    const LegendStack::Heights h =
        LegendStack::Share(room, {kLegendHeight, RowsHeight(*GridSLLegend, GridSLLegend->Rows())},
                           {kActionHeight, RowsHeight(*GridCorrectiveAction, GridCorrectiveAction->Rows())},
                           RowsHeight(*Grid1, kGridRows));
    const double width = WM::Width(Grid1);
    // Stacked from kTop down, each grid below the previous one after its gap.
    WM::Place(GridSLLegend, WM::Left(GridSLLegend), kTop, width, h.above);
    WM::Place(Grid1, WM::Left(Grid1), kTop + h.above + kGapAbove, width, h.grid);
    WM::Place(GridCorrectiveAction, WM::Left(GridCorrectiveAction), WM::Bottom(Grid1) + kGapBelow, width, h.below);
}

void SVPWLRCFrm::GetPreviousToTier3()
{
    const int n = CurrentProject().results.NumSVPWLRows;
    // Redim to n, so indices 1 to n match the result rows.
    ToTier3Flags.Redim(n);
    SampConfirmFlags.Redim(n);
    CurrentRiskCodes.Redim(n);
}

void SVPWLRCFrm::LoadCorrectiveActionLegend()
{
    LoadCorrectiveActionLegends(*GridCorrectiveAction, 200);
    FitColumnsToTexts(*GridCorrectiveAction);
}

void SVPWLRCFrm::LoadSLLegend()
{
    // Exactly 12 rows are given, so SLLegend texts past the 12th are not shown.
    LoadLegend(*GridSLLegend, Consts().SLLegend, 12, 200);
    FitColumnsToTexts(*GridSLLegend);
}

void SVPWLRCFrm::LoadRiskClassGrid()
{
    const EvaluationResults& results = CurrentProject().results;
    const int n = results.NumSVPWLRows;
    FlexGrid& g = *Grid1;
    FlexGrid::BulkUpdate bulk(g);
    g.SetCols(12);
    g.SetFixedCols(2);
    g.SetRows(n + 1);
    g.SetRowHeight(0, LineHeadingHeight(3.2));
    for (int c = 0; c < 12; ++c)
        g.SetColWidth(c, kColumnWidths[c]);
    SetHeading(g, 0, {QString(), QStringLiteral("Receptor"), QStringLiteral("Type")});
    SetHeading(g, 1, {QString(), QString(), QStringLiteral("Receptor")});
    // Chemical c goes to column c + 1, so chemicals 1 to 6 fill columns 2 to 7.
    for (int c = 1; c <= 6; ++c)
        SetHeading(g, c + 1, {QString(), QString(), QString::fromLatin1(kChemHeadings[c - 1])});
    SetHeading(g, 8, {QString(), QStringLiteral("Confirm."), QStringLiteral("Samp.")});
    SetHeading(g, 9, UserColumns::HeadingLines(UserColumns::Role::CorrectiveActions));
    SetHeading(g, 10, {QString(), QStringLiteral("Current"), QStringLiteral("Risk")});
    SetHeading(g, 11, {QString(), QStringLiteral("To"), QStringLiteral("Tier 3")});
    for (int c = 0; c < 12; ++c)
        g.SetFixedAlignment(c, GridAlign::Center);
    // Type and label are left out, so only the columns from 2 on are centred.
    for (int c = 2; c < 12; ++c)
        g.SetColAlignment(c, GridAlign::Center);

    using UserColumns::Role;
    for (int r = 1; r <= n; ++r) {
        const SVPWLRiskRow& row = results.SVPWLRows[r];
        g.SetTextMatrix(r, 0, row.ReceptorType);
        g.SetTextMatrix(r, 1, row.Label);
        userColumns_->Apply(r, Role::ConfirmSampling, StoredYesNo(row.SampConfirm));
        // Trimmed for display, just as the text is trimmed when it is saved.
        g.SetTextMatrix(r, 9, Trim(row.CorrectiveActions));
        FitRowToTexts(g, r);  // a text of several lines, as a project file can hold
        userColumns_->Apply(r, Role::CurrentRisk, UserColumns::Risk(row.CurrentRisk));
        userColumns_->Apply(r, Role::ToTier3, StoredYesNo(row.ToTier3));
    }
}

void SVPWLRCFrm::ShowFinalClasses()
{
    const EvaluationResults& results = CurrentProject().results;
    FlexGrid& g = *Grid1;
    for (int r = 1; r <= results.NumSVPWLRows; ++r)
        for (int c = 1; c <= 6; ++c)
            g.SetTextMatrix(r, c + 1, SVPWL::DisplayClass(results.SVPWLRows[r], c, results.SoilGasFailed));
    // Fitted after the class texts are in, so a suffixed class widens its column.
    FitColumnsToTexts(g);
    g.Select(1, 2);
    g.SetFocus();
}

void SVPWLRCFrm::SaveUserInputs()
{
    RunReported(ErrorForm::TextCommaNumber, [this] {
        Project& project = CurrentProject();
        const int n = project.results.NumSVPWLRows;
        // Ends the edit at the current cell, so text still being typed reaches the grid before it
        // is read.
        EndEdit(*Grid1, Grid1->Row(), Grid1->Col());
        // Built whole before it replaces the saved entries.
        VbArray<SVPWLUserInput> inputs(n);
        for (int r = 1; r <= n; ++r) {
            const SVPWLRiskRow& row = project.results.SVPWLRows[r];
            SVPWLUserInput& input = inputs[r];
            input.Key = row.Key;
            input.RowKind = row.RowKind;
            input.ToTier3 = ToTier3Flags[r];
            input.SampConfirm = SampConfirmFlags[r];
            input.CurrentRisk = CurrentRiskCodes[r];
            // The text is read back from the grid's corrective-action column, not from the row.
            input.CorrectiveActions = StoredText(*Grid1, r, UserLayout().correctiveActions, true);
        }
        project.site.SVPWLUserInputs = std::move(inputs);
        // Set together with the array, so the count equals its bound n.
        project.site.NumSVPWLUserInputs = n;
    });
}

}  // namespace strativa
