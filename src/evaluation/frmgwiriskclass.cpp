/*
 * Classifies the groundwater ingestion receptors in one of two grids, chosen at Open by bedrock
 * category. For non-granular bedrock, Open recomputes the WSS data under a progress display and
 * initializes the evaluation. GrdInitialClass then gets one row per receptor type. For granular
 * bedrock, Open evaluates the receptor table and fills GrdGWIReclass with one row per receptor.
 * Open records granular_, and UpDateAll uses it to pick which grid and storage to read back. Open
 * must therefore run before StoreUserColumns.
 */
#include "evaluation/frmgwiriskclass.h"

#include "evaluation/gwingestion.h"
#include "evaluation/gwireceptors.h"
#include "evaluation/results.h"
#include "model/bedrockcategory.h"
#include "model/constants.h"
#include "model/project.h"
#include "platform/windowlayout.h"
#include "processing/deriveddata.h"
#include "processing/messageboxes.h"
#include "processing/pipeline.h"
#include "runtime/text.h"

#include <QLabel>

namespace strativa {

namespace WM = WindowMetrics;

FrmGWIRiskClass::FrmGWIRiskClass()
    : RiskClassWindow(QStringLiteral("FrmGWIRiskClass"),
                      QStringLiteral("Strativa, Groundwater Ingestion, Risk Classification"),
                      QStringLiteral("mnuOKBACK"))
{
    LblBedRockType = AddLabel("LblBedRockType", QString());
    LblGWSourceWell = AddLabel("LblGWSourceWell", QString());
    LblRiskClassification = AddLabel("LblRiskClassification", QStringLiteral("Risk Classification"));
    LblRiskReclassification = AddLabel("LblRiskReclassification", QString());
    GrdInitialClass = AddGrid("GrdInitialClass", FlexGrid::EditStyle::InCellEditor);
    GrdGWIReclass = AddGrid("GrdGWIReclass", FlexGrid::EditStyle::InCellEditor);
    LblCorrectiveActionLegend = AddLabel("LblCorrectiveActionLegend", QStringLiteral("Corrective Action Legend"));
    GrdCorrectiveActionLegend = AddGrid("GrdCorrectiveActionLegend", FlexGrid::EditStyle::KeyHandlers);

    SiteData& site = CurrentProject().site;
    EvaluationResults& results = CurrentProject().results;
    // Both editor bindings are made here whatever the bedrock: GrdInitialClass writes to the
    // site's IRC arrays, GrdGWIReclass to the results' ReC arrays.
    typeColumns_ = AddEditorColumns(*GrdInitialClass, ReceptorTypeLayout(),
                                    ArrayValues(site.IRCConfirmSampling, site.IRCCurrentRisk, site.IRCToTier3));
    receptorColumns_ =
        AddEditorColumns(*GrdGWIReclass, ReceptorLayout(),
                         ArrayValues(results.ReCConfirmSampling, results.ReCCurrentRisk, results.ReCToTier3));
}

UserColumns::Layout FrmGWIRiskClass::ReceptorTypeLayout()
{
    // The user columns start at column 7. Only this receptor-type layout sets keepUnknownRisk.
    UserColumns::Layout layout = UserColumns::Layout::From(7);
    layout.keepUnknownRisk = true;
    return layout;
}

// One column further right than the type grid, because column 1 holds the receptor's short label
// and the chemicals start at column 2.
UserColumns::Layout FrmGWIRiskClass::ReceptorLayout()
{
    return UserColumns::Layout::From(8);
}

void FrmGWIRiskClass::Open()
{
    WM::SizeToWorkArea(this, 300, 300, 100);
    LayOut();

    Project& project = CurrentProject();
    granular_ = GranularSelected(project.site) ? 1 : 0;
    soilSourceWell_ = SoilSourceWellYesSelected(project.site) ? 1 : 0;

    // Exactly one grid and its caption are visible; both occupy the same place in LayOut.
    const bool granular = granular_ == 1;
    GrdInitialClass->setVisible(!granular);
    LblRiskClassification->setVisible(!granular);
    GrdGWIReclass->setVisible(granular);
    LblRiskReclassification->setVisible(granular);
    if (granular) {
        LblRiskReclassification->setText(QStringLiteral("Receptor Risk Classification: T, G/Sentry Wells"));
        LblBedRockType->setText(QStringLiteral("Bedrock Category: GRANULAR"));
        LblGWSourceWell->setText(QStringLiteral("Groundwater monitoring well at the soil source: N/A"));
        GWIngestion::EvaluateGWIReceptors(project);
        GetGranBedRockResults();
    } else {
        LblBedRockType->setText(QStringLiteral("Bedrock Category: NON-GRANULAR"));
        LblGWSourceWell->setText(soilSourceWell_ == 1
                                     ? QStringLiteral("Groundwater monitoring well at the soil source: YES")
                                     : QStringLiteral("Groundwater monitoring well at the soil source: NO"));
        // The recompute finishes before InitGWIngestionEvaluation, whose results
        // InitialGWRiskClass then reads as GWIClassText.
        Processing::RunShowingProgress([&project](const auto& report, const auto& steps) {
            Processing::RecomputeWSSData(project, report, steps);
        });
        GWIngestion::InitGWIngestionEvaluation(project);
        InitialGWRiskClass();
    }
    // The captions changed: the labels take their new widths before the layout is final.
    LayOut();
    LoadCorrectiveActionLegends(*GrdCorrectiveActionLegend);
}

void FrmGWIRiskClass::LayOut()
{
    const double w = WM::InnerWidth(this);
    const double h = WM::InnerHeight(this);
    WM::PlaceLabel(LblBedRockType, 0, 0);
    // Set 400 to the right of the bedrock label's right edge, so it follows that label's current
    // width.
    WM::PlaceLabel(LblGWSourceWell, WM::Left(LblBedRockType) + WM::Width(LblBedRockType) + 400, 0);
    const double labelTop = WM::Bottom(LblBedRockType) + 50;
    WM::PlaceLabel(LblRiskClassification, 0, labelTop);
    // Both captions and both grids share one position, which is possible because only one of each
    // is shown.
    WM::PlaceLabel(LblRiskReclassification, 0, labelTop);
    const double gridTop = WM::Bottom(LblRiskClassification) + 50;
    for (FlexGrid* grid : {GrdInitialClass, GrdGWIReclass})
        WM::Place(grid, 0, gridTop, w - 100, 2 * h / 3);
    WM::PlaceLabel(LblCorrectiveActionLegend, 0, WM::Bottom(GrdInitialClass) + 50);
    const double legendTop = WM::Bottom(LblCorrectiveActionLegend) + 50;
    WM::Place(GrdCorrectiveActionLegend, 0, legendTop, w - 100, h - legendTop - 100);
}

void FrmGWIRiskClass::InitialGWRiskClass()
{
    const Project& project = CurrentProject();
    FlexGrid& g = *GrdInitialClass;
    const UserColumns::Layout layout = ReceptorTypeLayout();
    // A heading row plus one row per receptor type, with 11 columns.
    g.SetRows(NumGWIReceptorTypes + 1);
    g.SetCols(11);
    g.SetRowHeight(0, HeadingHeight());
    g.SetColWidth(0, 1100);
    CenterColumns(g);
    SetHeading(g, 0, {QStringLiteral(" "), QStringLiteral(" "), QStringLiteral("Receptor")});
    SetUserHeadings(g, layout);
    for (int i = 1; i <= NumGWIReceptorTypes; ++i)
        g.SetTextMatrix(i, 0, project.results.GWIReceptorTypeNames[i]);
    SetChemColumns(g, 1, 1000);
    for (int i = 1; i <= NumGWIReceptorTypes; ++i) {
        // The user columns show the stored corrective-action text trimmed.
        typeColumns_->ShowRow(i, Trim(project.site.IRCCorrectiveActions[i]));
        for (int c = 1; c <= NumChemicals - 1; ++c)
            g.SetTextMatrix(i, c, project.results.GWIClassText(i, c));
    }
    // The corrective-actions column is widened before FitColumnsToTexts adjusts the widths to the
    // texts.
    g.SetColWidth(layout.correctiveActions, 1200);
    FitColumnsToTexts(g);
}

void FrmGWIRiskClass::GetGranBedRockResults()
{
    const Project& project = CurrentProject();
    const EvaluationResults& results = project.results;
    FlexGrid& g = *GrdGWIReclass;
    g.setVisible(true);
    LblRiskReclassification->setVisible(true);
    // The row count comes from the first dimension of GWIRecClassText; the grid gets n + 1 rows
    // including the heading.
    const int n = results.GWIRecClassText.UBound(1);
    FlexGrid::BulkUpdate bulk(g);
    LayOutReceptorGrid(g, 12, n + 1, 2, ReceptorLayout());
    for (int i = 1; i <= n; ++i) {
        const GWIReceptorRecord& receptor = results.GWIReceptorTable[i];
        g.SetTextMatrix(i, 0, receptor.TypeName);
        g.SetTextMatrix(i, 1, receptor.ShortLabel);
        receptorColumns_->ShowRow(i, results.ReCCorrectiveActions[i]);
        for (int c = 1; c <= NumChemicals - 1; ++c)
            g.SetTextMatrix(i, c + 1, results.GWIRecClassText(i, c));
    }
    FitColumnsToTexts(g);
}

void FrmGWIRiskClass::UpdateIRCCorrectiveActions()
{
    SiteData& site = CurrentProject().site;
    // Reads back rows 1..NumGWIReceptorTypes of the column the layout gives for corrective
    // actions.
    const int col = ReceptorTypeLayout().correctiveActions;
    for (int i = 1; i <= NumGWIReceptorTypes; ++i)
        site.IRCCorrectiveActions[i] = StoredText(*GrdInitialClass, i, col, true);
}

void FrmGWIRiskClass::UpdateReCCorrectiveActions()
{
    EvaluationResults& results = CurrentProject().results;
    const int col = ReceptorLayout().correctiveActions;
    // The loop bound is the grid's current row count, not the size of the results arrays.
    for (int i = 1; i <= GrdGWIReclass->Rows() - 1; ++i)
        results.ReCCorrectiveActions[i] = StoredText(*GrdGWIReclass, i, col, false);
}

void FrmGWIRiskClass::UpDateAll()
{
    // EndEdit comes first, so text still open in the in-cell editor is in the grid before it is
    // read back. The granular branch also saves the reclass user info.
    if (granular_ == 0) {
        EndEdit(*GrdInitialClass, 1, 3);
        UpdateIRCCorrectiveActions();
    } else {
        EndEdit(*GrdGWIReclass, 1, 3);
        UpdateReCCorrectiveActions();
        GWIngestion::StoreGranReclassUserInfo(CurrentProject());
    }
}

}  // namespace strativa
