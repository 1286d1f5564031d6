/*
 * Builds and fills the groundwater-vapour classification window. Open first recomputes the soil
 * gas data under a progress display and classifies the vapour receptors. It then stacks the label,
 * grid, note, second label and legend top to bottom, each one placed from the bottom of the one
 * above, and fills the grid. Grid row i shows and edits VaporRiskRows[i] through the editor
 * columns' record accessor, so the user columns live in the project rows while the window is open.
 * On OK/Back, StoreUserColumns ends any open edit, copies the corrective action cells back into
 * the rows and saves the user entries.
 */
#include "evaluation/frmgwvaporriskclass.h"

#include "evaluation/gwvapour.h"
#include "evaluation/results.h"
#include "model/project.h"
#include "platform/windowlayout.h"
#include "processing/deriveddata.h"
#include "processing/messageboxes.h"
#include "processing/pipeline.h"
#include "runtime/text.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace strativa {

namespace WM = WindowMetrics;

namespace {

// The grid's design widths, columns 0 to 7.
constexpr int kColumnWidths[] = {1100, 1100, 1000, 1000, 1000, 1600, 900, 900};
// Height, in twips, of the read-only note under the grid; the note's width comes from the window.
constexpr double kNoteHeight = 900;

}  // namespace

FrmGWVaporToEnclosedSpaceRiskClass::FrmGWVaporToEnclosedSpaceRiskClass()
    : RiskClassWindow(QStringLiteral("FrmGWVaporToEnclosedSpaceRiskClass"),
                      QStringLiteral("Groundwater Vapor to Enclosed Space: Risk Classification and Receptor Summary"),
                      QStringLiteral("mnuOKBack"))
{
    Label1 = AddLabel("Label1", QStringLiteral("Risk Classification"));
    GrdRS = AddGrid("GrdRS", FlexGrid::EditStyle::InCellEditor);
    Text1 = new QPlainTextEdit(Client());
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Label3 = AddLabel("Label3", QStringLiteral("Corrective Action Legend"));
    GrdCorrectiveActionLegend = AddGrid("GrdCorrectiveActionLegend", FlexGrid::EditStyle::KeyHandlers);
    // The accessor maps grid row i to record i of VaporRiskRows, which holds only because
    // LoadRSGrid writes record i on grid row i and row 0 is the heading.
    userColumns_ = AddEditorColumns(*GrdRS, UserLayout(), RecordValues([](int row) -> VaporRiskRow& {
        return CurrentProject().results.VaporRiskRows[row];
    }));
}

UserColumns::Layout FrmGWVaporToEnclosedSpaceRiskClass::UserLayout()
{
    // The user columns start at column 4, which InitializeRSGrid heads Confirm. Samp.; columns 5
    // to 7 take their headings from this layout's roles.
    UserColumns::Layout layout = UserColumns::Layout::From(4);
    // The confirmation column ignores keys, because the classification sets it for all rows at
    // once, as the note explains.
    layout.confirmTakesKeys = false;
    return layout;
}

void FrmGWVaporToEnclosedSpaceRiskClass::Open()
{
    Project& project = CurrentProject();
    // The recomputation has to finish before ClassifyVaporReceptors runs, because the classes are
    // built from the soil gas data it refreshes.
    Processing::RunShowingProgress([&project](const auto& report, const auto& steps) {
        Processing::RecomputeSoilGasData(project, report, steps);
    });
    GWVaporRiskClass::ClassifyVaporReceptors(project);

    WM::SizeToWorkArea(this, 200, 200, 50);
    const double w = WM::InnerWidth(this);
    const double h = WM::InnerHeight(this);
    WM::PlaceLabel(Label1, 100, 50);
    const double gridTop = WM::Bottom(Label1) + 100;
    // The grid takes half of the height left below its top. With h = 9000 and gridTop = 600 its
    // height is 4200. Its width is set later by SizeRSGrid.
    WM::Place(GrdRS, 100, gridTop, WM::Width(GrdRS), (h - gridTop) / 2);
    // The note runs from the 100-twip left margin to 200 twips short of the right edge.
    WM::Place(Text1, 100, WM::Bottom(GrdRS) + 100, w - 100 - 200, kNoteHeight);
    WM::PlaceLabel(Label3, 100, WM::Bottom(Text1) + 100);
    const double legendTop = WM::Bottom(Label3) + 100;
    // The legend fills what is left, down to 100 twips above the bottom.
    WM::Place(GrdCorrectiveActionLegend, 100, legendTop, w - 100 - 100, h - legendTop - 100);

    // The grid's shape has to be set before LoadRSGrid writes cells into rows 1 to UBound.
    InitializeRSGrid();
    LoadRSGrid();
    LoadConfirmationSampNote();
    LoadCorrectiveActionLegends(*GrdCorrectiveActionLegend);
}

void FrmGWVaporToEnclosedSpaceRiskClass::InitializeRSGrid()
{
    FlexGrid& g = *GrdRS;
    g.SetCols(8);
    for (int c = 0; c < 8; ++c)
        g.SetColWidth(c, kColumnWidths[c]);
    g.SetRowHeight(0, HeadingHeight());
    CenterColumns(g);
    SetHeading(g, 0, {QStringLiteral(" "), QStringLiteral("Receptor"), QStringLiteral("Type")});
    SetHeading(g, 1, {QStringLiteral(" "), QStringLiteral("Receptor"), QStringLiteral("Label")});
    SetHeading(g, 2, {QStringLiteral(" "), QStringLiteral(" "), QStringLiteral("Benzene")});
    SetHeading(g, 3, {QStringLiteral(" "), QStringLiteral(" "), QStringLiteral("Toluene")});
    SetHeading(g, 4, {QStringLiteral(" "), QStringLiteral("Confirm."), QStringLiteral("Samp.*")});
    for (int c = 5; c <= 7; ++c)
        SetHeading(g, c, UserColumns::HeadingLines(UserLayout().RoleOf(c)));
    // Row 0 is the heading and rows 1 to UBound hold the records. With UBound 0 only the heading
    // row exists.
    g.SetRows(CurrentProject().results.VaporRiskRows.UBound() + 1);
    SizeRSGrid();
}

void FrmGWVaporToEnclosedSpaceRiskClass::SizeRSGrid()
{
    FlexGrid& g = *GrdRS;
    // The 200 twips are a margin added to the sum of the column widths.
    double width = 200;
    for (int c = 0; c < g.Cols(); ++c)
        width += g.ColWidth(c);
    const double room = WM::InnerWidth(this) - WM::Left(GrdRS) - 100;
    // With an inner width of 12000, a left edge of 100 and columns that sum to 13000, the width is
    // 13200. Since 100 + 13200 + 100 exceeds 12000, the width is cut to 12000 - 100 - 100 = 11800.
    if (WM::Left(GrdRS) + width + 100 > WM::InnerWidth(this)) width = room;
    WM::Place(GrdRS, WM::Left(GrdRS), WM::Top(GrdRS), width, WM::Height(GrdRS));
}

void FrmGWVaporToEnclosedSpaceRiskClass::LoadRSGrid()
{
    const VbArray<VaporRiskRow>& rows = CurrentProject().results.VaporRiskRows;
    FlexGrid& g = *GrdRS;
    // Element 0 is not shown; record i goes to grid row i.
    for (int i = 1; i <= rows.UBound(); ++i) {
        g.SetTextMatrix(i, 0, rows[i].KindCode);
        g.SetTextMatrix(i, 1, rows[i].Label);
        // RiskText[1] and RiskText[2] fill the Benzene and Toluene columns.
        g.SetTextMatrix(i, 2, rows[i].RiskText[1]);
        g.SetTextMatrix(i, 3, rows[i].RiskText[2]);
        // ShowRow fills the user columns of the row, with the stored corrective actions trimmed of
        // blanks.
        userColumns_->ShowRow(i, Trim(rows[i].CorrectiveActions));
    }
    // Fitting the columns to their texts changes their widths, so the grid's width is computed
    // again.
    FitColumnsToTexts(g);
    SizeRSGrid();
}

void FrmGWVaporToEnclosedSpaceRiskClass::LoadConfirmationSampNote()
{
    Text1->setPlainText(
        QStringLiteral(" * The ''Confirm. Samp.'' column, is set automatically.") +
        QStringLiteral(" The entire column is set to YES if each soil gas sampling location has") +
        QStringLiteral(" 2 or more soil gas samples for each chemical (B and T). The entire column is") +
        QStringLiteral(" set to NO if one or more soil gas sampling locations has less than 2 soil gas samples") +
        QStringLiteral(" for a chemical."));
}

void FrmGWVaporToEnclosedSpaceRiskClass::UpdateCorrectiveActions()
{
    VbArray<VaporRiskRow>& rows = CurrentProject().results.VaporRiskRows;
    // The column is taken from the layout so it matches the column the editor writes to.
    const int col = UserLayout().correctiveActions;
    for (int i = 1; i <= rows.UBound(); ++i)
        rows[i].CorrectiveActions = StoredText(*GrdRS, i, col, true);
}

void FrmGWVaporToEnclosedSpaceRiskClass::StoreUserColumns()
{
    // The open in-cell edit is committed first, so a value still being typed reaches the cell
    // before the cells are read. The current cell is left at row 1, column 1.
    EndEdit(*GrdRS, 1, 1);
    UpdateCorrectiveActions();
    // The rows have to be updated before this save, or the save would store the old corrective
    // actions.
    GWVaporRiskClass::SaveVaporRiskUserEntries(CurrentProject());
}

}  // namespace strativa
