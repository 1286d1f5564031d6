/*
 * Shows the water supply well classes and their user columns. Open lays out the labels and grids,
 * recomputes the water supply data under a progress display and takes a fresh WSSRiskTable from
 * GetWSSRiskClass. LoadWSSResults writes that table into the grid, or a NO RECEPTORS row when it
 * is empty, and records in HasWSSReceptors whether receptors exist. The editor has no record
 * accessor, so the user columns exist only in the grid cells until OK/Back. On OK/Back,
 * StoreUserColumns ends the edit and UpdateWSSUserInfo rebuilds WSSUserRiskInfo from the table's
 * keys and the cells.
 */
#include "evaluation/frmwssriskclass.h"

#include "evaluation/results.h"
#include "evaluation/wssriskclass.h"
#include "model/constants.h"
#include "model/project.h"
#include "platform/windowlayout.h"
#include "processing/deriveddata.h"
#include "processing/messageboxes.h"
#include "processing/pipeline.h"
#include "runtime/text.h"

#include <QLabel>

#include <algorithm>

namespace strativa {

namespace WM = WindowMetrics;
namespace F = WSSGWData::WSSField;

namespace {

// The cell where a failed key handler and OK/Back leave the current cell.
constexpr int kRestRow = 1, kRestCol = 3;

}  // namespace

FrmWSSRiskClass::FrmWSSRiskClass()
    : RiskClassWindow(QStringLiteral("FrmWSSRiskClass"), QStringLiteral("Water Supply Wells, Risk Classification"),
                      QStringLiteral("mnuOKBack"))
{
    LblWSSRiskClassification =
        AddLabel("LblWSSRiskClassification",
                 QStringLiteral("DWW, NDWW, PWSW Risk Classification: Using only water sample data at the receptors."));
    GrdWSSRiskClass = AddGrid("GrdWSSRiskClass", FlexGrid::EditStyle::InCellEditor);
    LblCorrectiveActionLegend = AddLabel("LblCorrectiveActionLegend", QStringLiteral("Corrective Action Legend"));
    GrdCorrectiveActionLegend = AddGrid("GrdCorrectiveActionLegend", FlexGrid::EditStyle::KeyHandlers);
    // No working values: the cells are the user columns until OK/Back.
    userColumns_ = AddEditorColumns(*GrdWSSRiskClass, UserLayout(), {});
    // After a failed edit the selection returns to the rest cell, row 1, column 3.
    userColumns_->SetAfterFailure([this] { GrdWSSRiskClass->Select(kRestRow, kRestCol); });
}

UserColumns::Layout FrmWSSRiskClass::UserLayout()
{
    // The user columns start at grid column 9, Confirm Sampling, with Monitor at column 13. These
    // are the columns that LoadWSSResults and UpdateWSSUserInfo use for them.
    UserColumns::Layout layout = UserColumns::Layout::From(9);
    layout.monitor = 13;
    layout.riskFrom = UserColumns::Source::Text;
    return layout;
}

void FrmWSSRiskClass::Open()
{
    WM::SizeToWorkArea(this, 200, 200, 50);
    const double w = WM::InnerWidth(this);
    const double h = WM::InnerHeight(this);
    WM::PlaceLabel(LblWSSRiskClassification, 0, 0);
    // The grid sits right under the heading label and takes two thirds of the inner height.
    WM::Place(GrdWSSRiskClass, 0, WM::Bottom(LblWSSRiskClassification), w - 100, 2 * h / 3);
    WM::PlaceLabel(LblCorrectiveActionLegend, 0, WM::Bottom(GrdWSSRiskClass) + 20);
    const double legendTop = WM::Bottom(LblCorrectiveActionLegend);
    // The legend fills the rest of the height, down to 50 twips above the bottom.
    WM::Place(GrdCorrectiveActionLegend, 0, legendTop, w - 100, h - legendTop - 50);

    Project& project = CurrentProject();
    Processing::RunShowingProgress(
        [&project](const auto& report, const auto& steps) { Processing::RecomputeWSSData(project, report, steps); });
    // The table is replaced on every Open, so the load and the store always work from the latest
    // classification.
    WSSRiskTable = WSSGWData::GetWSSRiskClass(project);
    LoadWSSResults();
    LoadCorrectiveActionLegends();
}

void FrmWSSRiskClass::LoadWSSResults()
{
    // n is the number of receptors, and the table rows 1 to n go to grid rows 1 to n.
    const int n = WSSRiskTable.UBound(1);
    FlexGrid& g = *GrdWSSRiskClass;
    FlexGrid::BulkUpdate bulk(g);
    // The grid gets 14 columns (0 to 13) and n + 1 rows, the heading included.
    LayOutReceptorGrid(g, 14, n + 1, 3, UserLayout());
    SetHeading(g, 2, {QStringLiteral(" "), QStringLiteral("Receptor"), QStringLiteral("Active")});

    // With no receptors, one placeholder row is shown. The flag set here also makes the editor
    // treat the grid as rowless and makes UpdateWSSUserInfo store an empty list.
    if (n == 0) {
        g.SetRows(2);
        g.SetTextMatrix(1, 0, QStringLiteral("NO"));
        g.SetTextMatrix(1, 1, QStringLiteral("RECEPTORS"));
        HasWSSReceptors = 0;
    } else {
        HasWSSReceptors = 1;
    }
    userColumns_->SetHasRows(HasWSSReceptors != 0);

    // Grid column of each shown table field.
    static constexpr std::pair<int, int> kShown[] = {
        {0, F::Type},         {1, F::Label},    {2, F::Within},  {9, F::ConfirmSampling}, {10, F::CorrectiveActions},
        {11, F::CurrentRisk}, {12, F::ToTier3}, {13, F::Monitor}};
    // Each row copies the shown fields into their fixed columns; the class columns are filled
    // next.
    for (int i = 1; i <= n; ++i) {
        for (const auto& [col, field] : kShown)
            g.SetTextMatrix(i, col, WSSRiskTable(i, field));
        // Chemical c takes grid column c + 2 from table field FirstClass + c - 1, so chemical 1
        // lands in column 3 from FirstClass.
        for (int c = 1; c <= NumChemicals - 1; ++c)
            g.SetTextMatrix(i, c + 2, WSSRiskTable(i, F::FirstClass + c - 1));
    }
    FitColumnsToTexts(g);
}

void FrmWSSRiskClass::LoadCorrectiveActionLegends()
{
    FlexGrid& g = *GrdCorrectiveActionLegend;
    RiskClassWindow::LoadCorrectiveActionLegends(g);
    const VbArray<QString>& texts = Consts().CorrectiveActionTexts;
    double widest = 0;
    for (int k = 1; k <= texts.UBound(); ++k)
        widest = std::max(widest, WM::TextWidth(this, texts[k]));
    // If the widest corrective action text is 5000 twips, w is 5600. A wider legend grid shrinks
    // to 5600, with column 0 set to 5200. A narrower grid is left alone.
    const double w = widest + 600;
    if (WM::Width(&g) > w) {
        g.SetColWidth(0, static_cast<int>(w - 400));
        WM::Place(&g, WM::Left(&g), WM::Top(&g), w, WM::Height(&g));
    }
}

void FrmWSSRiskClass::UpdateWSSUserInfo()
{
    // The store is built whole and then replaces the old one, so a failure on the way
    // leaves the saved entries as they were.
    VbArray<WSSUserInfoRecord> info;
    // Without receptors, info stays empty and replaces the saved entries with none.
    if (HasWSSReceptors != 0) {
        const int n = WSSRiskTable.UBound(1);
        const GridText& g = *GrdWSSRiskClass;
        info.Redim(n);
        for (int i = 1; i <= n; ++i) {
            WSSUserInfoRecord& r = info[i];
            // Type, X and Y come from the table and identify the receptor. The user values are
            // read from the cells, trimmed of blanks.
            r.TypeKey = WSSRiskTable(i, F::Type);
            r.X = WSSRiskTable(i, F::X);
            r.Y = WSSRiskTable(i, F::Y);
            r.ConfirmSampling = Trim(g.TextMatrix(i, 9));
            r.CorrectiveActions = StoredText(g, i, 10, true);
            r.CurrentRisk = Trim(g.TextMatrix(i, 11));
            r.ToTier3 = Trim(g.TextMatrix(i, 12));
            r.Monitor = Trim(g.TextMatrix(i, 13));
        }
    }
    CurrentProject().site.WSSUserRiskInfo = std::move(info);
}

void FrmWSSRiskClass::StoreUserColumns()
{
    // The open edit is committed first, so the value being typed reaches its cell before
    // UpdateWSSUserInfo reads the cells.
    EndEdit(*GrdWSSRiskClass, kRestRow, kRestCol);
    UpdateWSSUserInfo();
}

}  // namespace strativa
