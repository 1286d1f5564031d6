/*
 * Shows the soil leaching to groundwater ingestion classification. Open stacks label and grid
 * pairs from the top and fills the legend. It then runs EvaluateSoilLeaching, and only after that
 * fills the two grids from its results. The constructor binds the classification grid's user
 * columns to site.SLRCUserInfo through a lambda that ignores the row number. StoreUserColumns
 * marks the site's user flag, commits the open edit and writes the corrective-action text back.
 * ClosesAfterFailedOKBack returns true here.
 */
#include "evaluation/frmgwislgwi.h"

#include "evaluation/results.h"
#include "evaluation/soilleaching.h"
#include "model/constants.h"
#include "model/project.h"
#include "platform/twips.h"
#include "platform/windowlayout.h"
#include "processing/deriveddata.h"
#include "runtime/format.h"
#include "runtime/text.h"

#include <QLabel>

namespace strativa {

namespace WM = WindowMetrics;

namespace {

// The single data row of GrdRC, under heading row 0.
constexpr int kDataRow = 1;
// Widths of the result grid's columns 1 to 10; column 0 is 1500 wide.
constexpr int kChemWidth = 900;
constexpr int kUserWidths[] = {900, 1600, 900, 900};  // Confirm, Corrective, Current Risk, To Tier 3

// Format pattern for positive target levels; a level of 0 or less is shown as N/A instead.
const char kLevelPattern[] = "###,###,###,###,###,###,###,###.###";

// Three heading lines; only the last carries text, the chemical's short name.
std::array<QString, 3> ChemHeading(int chemical)
{
    return {QStringLiteral(" "), QStringLiteral("  "), Consts().ChemShortNames[chemical]};
}

}  // namespace

FrmGWISLGWI::FrmGWISLGWI()
    : RiskClassWindow(QStringLiteral("FrmGWISLGWI"), QStringLiteral("Soil Leaching to Groundwater Ingestion"),
                      QStringLiteral("mnuOKBack"))
{
    LblMa = AddLabel("LblMa", QStringLiteral("Maximum Concentrations and Target Levels"));
    GrdMaxConc = AddGrid("GrdMaxConc", FlexGrid::EditStyle::KeyHandlers);
    Label3 = AddLabel("Label3", QStringLiteral("Risk Classification"));
    GrdRC = AddGrid("GrdRC", FlexGrid::EditStyle::InCellEditor);
    Label1 = AddLabel("Label1", QStringLiteral("Corrective Action Legend"));
    GrdCorrectiveActions = AddGrid("GrdCorrectiveActions", FlexGrid::EditStyle::KeyHandlers);
    // Key settings go straight into the site's record; there is one row.
    userColumns_ = AddEditorColumns(
        *GrdRC, UserLayout(), RecordValues([](int) -> RiskUserColumns& { return CurrentProject().site.SLRCUserInfo; }));
}

UserColumns::Layout FrmGWISLGWI::UserLayout()
{
    return UserColumns::Layout::From(7);
}

void FrmGWISLGWI::Open()
{
    const QRect work = WorkAreaTwips();
    // The margin is 1% of the work area height, in twips.
    WM::SizeToWorkArea(this, 300, 300, 0.01 * work.height());
    const double innerWidth = WM::InnerWidth(this);
    const double innerHeight = WM::InnerHeight(this);

    WM::PlaceLabel(LblMa, 50, 50);
    // The two grids have fixed heights of 1450 and 1320; the legend takes the rest of the height,
    // less 100.
    WM::Place(GrdMaxConc, 50, WM::Bottom(LblMa) + 100, innerWidth - 50 - 100, 1450);
    WM::PlaceLabel(Label3, 50, WM::Bottom(GrdMaxConc) + 100);
    WM::Place(GrdRC, 50, WM::Bottom(Label3) + 100, innerWidth - 50 - 100, 1320);
    WM::PlaceLabel(Label1, 50, WM::Bottom(GrdRC) + 100);
    const double legendTop = WM::Bottom(Label1) + 100;
    WM::Place(GrdCorrectiveActions, 50, legendTop, innerWidth - 50 - 100, innerHeight - legendTop - 100);

    LoadCorrectiveActionLegends(*GrdCorrectiveActions);
    SoilLeachToGWIngest::EvaluateSoilLeaching(CurrentProject());
    LoadMaxConcGrid();
    LoadSLRCGrid();
}

void FrmGWISLGWI::LoadMaxConcGrid()
{
    const Project& project = CurrentProject();
    FlexGrid& g = *GrdMaxConc;
    g.SetRows(3);
    // Column 0 holds the row captions; columns 1..NumChemicals-1 hold one chemical each.
    g.SetCols(NumChemicals);
    g.SetRowHeight(0, LineHeadingHeight(3.3));
    g.SetColWidth(0, 2000);
    CenterColumns(g);
    g.SetTextMatrix(0, 0, QString());
    g.SetTextMatrix(1, 0, QStringLiteral("Max. Conc. (mg/kg)"));
    g.SetTextMatrix(2, 0, QStringLiteral("Target Level (mg/kg)"));
    for (int c = 1; c <= NumChemicals - 1; ++c) {
        SetHeading(g, c, ChemHeading(c));
        const SoilMaxSampleRecord& max = project.derived.SoilMaxima[c];
        // NSC is shown when the chemical has no soil data.
        g.SetTextMatrix(1, c, max.HasData > 0 ? max.ConcText : QStringLiteral("NSC"));
        const double level = Consts().SLTargetLevels[c];
        g.SetTextMatrix(2, c, level > 0 ? Format(level, QString::fromLatin1(kLevelPattern)) : QStringLiteral("N/A"));
    }
    FitColumnsToTexts(g);
}

void FrmGWISLGWI::LoadSLRCGrid()
{
    const Project& project = CurrentProject();
    FlexGrid& g = *GrdRC;
    g.SetRows(2);
    // Column 0 is the receptor label, columns 1..6 are chemicals and columns 7..10 are the user
    // columns.
    g.SetCols(11);
    g.SetRowHeight(0, LineHeadingHeight(3.3));
    g.SetColWidth(0, 1500);
    for (int c = 1; c <= 6; ++c)
        g.SetColWidth(c, kChemWidth);
    // c - 7 maps columns 7..10 onto kUserWidths[0..3].
    for (int c = 7; c <= 10; ++c)
        g.SetColWidth(c, kUserWidths[c - 7]);
    CenterColumns(g);

    SetHeading(g, 0, {QStringLiteral(" "), QStringLiteral("Receptor"), QStringLiteral("Type")});
    for (int c = 1; c <= 6; ++c)
        SetHeading(g, c, ChemHeading(c));
    // Column 7 gets its heading set directly; columns 8..10 take theirs from their role in the
    // layout.
    SetHeading(g, 7, {QStringLiteral(" "), QStringLiteral("Confirm. "), QStringLiteral("Samp.")});
    for (int c = 8; c <= 10; ++c)
        SetHeading(g, c, UserColumns::HeadingLines(UserLayout().RoleOf(c)));

    g.SetTextMatrix(kDataRow, 0, QStringLiteral("Soil Leaching"));
    for (int c = 1; c <= 6; ++c)
        g.SetTextMatrix(kDataRow, c, project.results.SLGWIResults[c].RiskText);
    // The stored corrective-action text is trimmed before it is shown.
    userColumns_->ShowRow(kDataRow, Trim(project.site.SLRCUserInfo.CorrectiveActions));
    FitColumnsToTexts(g);
}

void FrmGWISLGWI::StoreUserColumns()
{
    SiteData& site = CurrentProject().site;
    // The flag is set before the edit is committed and the text stored.
    site.UserSLCorrectiveActionTier1Flag = 1;
    // Commits text still open in the in-cell editor so StoredText reads the final value.
    EndEdit(*GrdRC, kDataRow, 1);
    site.SLRCUserInfo.CorrectiveActions = StoredText(*GrdRC, kDataRow, UserLayout().correctiveActions, false);
}

}  // namespace strativa
