/*
 * Shows the preliminary pathway evaluation. StartUp sizes the window to 95% of the work area,
 * centred across the screen, and runs the preliminary evaluation into rows_. It then fills the
 * pathways grid from evaluation rows 1 to 9 and the soil vapour grid from rows 10 to 13, which
 * land on grid rows 1 to 4. The legend is pinned to the bottom before the soil vapour grid is
 * sized, so that grid can fill the space between its label and the legend. ShutDown drops rows_
 * before the base shutdown.
 */
#include "evaluation/frmprelimeval.h"

#include "evaluation/results.h"
#include "model/constants.h"
#include "model/project.h"
#include "platform/dialogs.h"
#include "platform/flexgrid.h"
#include "platform/twips.h"
#include "platform/windowlayout.h"
#include "processing/deriveddata.h"
#include "processing/messageboxes.h"
#include "runtime/errors.h"
#include "runtime/text.h"

#include <QLabel>

#include <algorithm>
#include <cmath>

namespace strativa {

namespace WM = WindowMetrics;

namespace {

constexpr double kLeft = 100;  // the controls' left edge
constexpr double kTop = 100;   // the pathways grid's top
// Evaluation rows 10 to 13 belong to the soil vapour grid; the rows before them belong to the
// pathways grid.
constexpr int kFirstSoilVaporRow = 10;
constexpr int kLastRow = 13;

// Joins three parts with CRLF into the text of a three-line heading cell.
QString Heading3(const char* a, const char* b, const char* c)
{
    return QString::fromLatin1(a) + QStringLiteral("\r\n") + QString::fromLatin1(b) + QStringLiteral("\r\n") +
           QString::fromLatin1(c);
}

}  // namespace

FrmPrelimEval::FrmPrelimEval()
    : EvaluationWindow(QStringLiteral("FrmPrelimEval"), QStringLiteral("Preliminary Pathway Evaluation Requirements"),
                       QStringLiteral("mnuOKBack"))
{
    GrdPathways = AddGrid("GrdPathways", FlexGrid::EditStyle::KeyHandlers);
    LblSoilVapor = AddLabel("LblSoilVapor", QStringLiteral("Soil Vapor Pathway"));
    GrdSoilVapor = AddGrid("GrdSoilVapor", FlexGrid::EditStyle::KeyHandlers);
    LblLegend = AddLabel("LblLegend", QString());
    LblLegend->setWordWrap(true);
}

void FrmPrelimEval::ShutDown()
{
    // The evaluation rows are released so the closed window holds no results; StartUp fills them
    // again.
    rows_ = VbArray<PathwayEvalRow>();
    EvaluationWindow::ShutDown();
}

void FrmPrelimEval::StartUp()
{
    // The whole start-up runs inside Guarded, with the routine's name as the context of any error
    // it reports.
    Guarded(ErrorForm::NumberCommaText, QStringLiteral("FrmPrelimEval.Startup,  "), [this] {
        const QRect work = WorkAreaTwips();
        const double width = 0.95 * work.width();
        // The x position centres the window. On a screen 19200 twips wide with an 18000-twip work
        // area, width = 17100 and x = (19200 - 17100) / 2 = 1050.
        WM::SizeWindow(this, width, 0.95 * work.height(), (ScreenSizeTwips().width() - width) / 2, 100);
        PrelimEval::PreliminaryEvaluation(CurrentProject(), rows_, Processing::MessageBoxes());
        // The legend gets its text and width first, so its wrapped height is known when it is
        // pinned to the bottom below.
        SetLegendLabel();
        LoadPathwaysGrid();
        LoadSoilVaporGrid();
        // This reads the pathways grid's bottom, so it depends on LoadPathwaysGrid having set that
        // grid's final height.
        WM::PlaceLabel(LblSoilVapor, kLeft, WM::Bottom(GrdPathways) + 50);
        const double innerHeight = WM::InnerHeight(this);
        WM::Place(LblLegend, kLeft, innerHeight - WM::Height(LblLegend) - 50, WM::Width(LblLegend),
                  WM::Height(LblLegend));
        const double top = WM::Bottom(LblSoilVapor) + 50;
        // The soil vapour grid runs from 50 twips under its label to 50 twips above the legend.
        WM::Place(GrdSoilVapor, kLeft, top, WM::Width(GrdSoilVapor), WM::Top(LblLegend) - 50 - top);
        show();
        HideMainWindow();
    });
}

void FrmPrelimEval::LoadPathwaysGrid()
{
    FlexGrid& g = *GrdPathways;
    g.SetCols(3);
    // There are ten rows: the heading and evaluation rows 1 to 9.
    g.SetRows(10);
    g.SetFixedCols(0);
    const double width = WM::InnerWidth(this) - kLeft - 100;
    WM::Place(&g, kLeft, kTop, width, WM::Height(&g));
    g.SetTextMatrix(0, 0, QStringLiteral(" Pathway/Receptor Type"));
    g.SetTextMatrix(0, 1, QStringLiteral(" ") + Heading3("Further", "Action", "Required."));
    g.SetTextMatrix(0, 2, QStringLiteral(" Comments/Requirements"));
    // The loop is bounded both by the grid and by the evaluation. If fewer than 9 rows exist, the
    // remaining grid rows stay blank.
    for (int r = 1; r <= 9 && r <= rows_.UBound(); ++r) {
        const PathwayEvalRow& row = rows_[r];
        g.SetTextMatrix(r, 0, QStringLiteral(" ") + row.PathwayName);
        // Only a status of 1 reads YES; any other value reads NO.
        g.SetTextMatrix(r, 1, row.Status == 1 ? QStringLiteral(" YES") : QStringLiteral(" NO"));
        g.SetTextMatrix(r, 2, QStringLiteral(" ") + row.Comment);
    }
    // FitColumns sets the heading row's height, so it has to run before the row heights are
    // summed.
    FitColumns(g);
    double height = 300;
    for (int r = 0; r < g.Rows(); ++r)
        height += g.RowHeight(r);
    // The height is the rows plus 300 twips, capped at 60% of the inner height. A 900-twip heading
    // and nine 240-twip rows give 3360; with an inner height of 5000 the cap makes it 3000.
    height = std::min(height, 0.6 * WM::InnerHeight(this));
    WM::Place(&g, kLeft, kTop, width, height);
}

void FrmPrelimEval::LoadSoilVaporGrid()
{
    FlexGrid& g = *GrdSoilVapor;
    g.SetCols(9);
    // There are five rows: the heading and evaluation rows 10 to 13.
    g.SetRows(5);
    // The receptor type column is fixed, so it stays in view while the chemical columns scroll.
    g.SetFixedCols(1);
    WM::Place(&g, kLeft, WM::Top(&g), WM::InnerWidth(this) - kLeft - 100, WM::Height(&g));
    g.SetTextMatrix(0, 0, QStringLiteral("Receptor Type"));
    g.SetTextMatrix(0, 1, Heading3("Generate", "Receptor", "ID"));
    g.SetTextMatrix(0, 2, Heading3("Failed", "Soil", "Gas"));
    // Chemicals 1 to 6 head grid columns 3 to 8.
    for (int c = 1; c <= 6; ++c)
        g.SetTextMatrix(0, c + 2, Consts().ChemShortNames[c]);
    for (int r = kFirstSoilVaporRow; r <= kLastRow && r <= rows_.UBound(); ++r) {
        const PathwayEvalRow& row = rows_[r];
        // Evaluation row 10 goes to grid row 1 and row 13 to grid row 4.
        const int gridRow = r - kFirstSoilVaporRow + 1;
        g.SetTextMatrix(gridRow, 0, row.PathwayName);
        g.SetTextMatrix(gridRow, 1, row.GenerateReceptorID);
        g.SetTextMatrix(gridRow, 2, row.FailedSoilGas);
        for (int c = 1; c <= 6 && c <= row.ChemTexts.UBound(); ++c)
            g.SetTextMatrix(gridRow, c + 2, row.ChemTexts[c]);
    }
    FitColumns(g);
}

void FrmPrelimEval::FitColumns(FlexGrid& g)
{
    for (int c = 0; c < g.Cols(); ++c) {
        double widest = 0;
        for (int r = 0; r < g.Rows(); ++r)
            widest = std::max(widest, WM::TextWidth(this, LTrim(g.TextMatrix(r, c))));
        g.SetColWidth(c, static_cast<int>(std::nearbyint(widest + 300)));
        g.SetColAlignment(c, GridAlign::Left);
        g.SetFixedAlignment(c, GridAlign::Left);
    }
    // Column 1 holds the three-line heading in both grids. The row is the larger of 1.1 times that
    // text's height and the room HeadingRoom gives for three lines.
    const double heading = 1.1 * WM::TextHeight(this, LTrim(g.TextMatrix(0, 1)));
    g.SetRowHeight(0, static_cast<int>(std::max(std::nearbyint(heading), std::ceil(WM::HeadingRoom(&g, 3)))));
    // Both grids scroll back to their first non-fixed row and column after the resizing.
    g.SetTopRow(g.FixedRows());
    g.SetLeftCol(g.FixedCols());
}

void FrmPrelimEval::SetLegendLabel()
{
    LblLegend->setText(
        QStringLiteral("Pass: Soil maximum concentration <= target level. Fail: Soil maximum > target level.") +
        QStringLiteral(" NSC: No soil data for the chemical. PSG: Passed soil gas at soil source.") +
        QStringLiteral(" FSG: Failed soil gas at soil source. N/A: Chemical not applicable.") +
        QStringLiteral(" *: distance from the soil sources, or suspected source of petroleum release."));
    // Only the width is set here: the inner width less the left margin and 100 twips. StartUp
    // later moves the label to the bottom.
    WM::PlaceLabel(LblLegend, kLeft, WM::Top(LblLegend), WM::InnerWidth(this) - kLeft - 100);
}

}  // namespace strativa
