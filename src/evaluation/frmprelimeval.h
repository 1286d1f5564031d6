#pragma once
// The preliminary pathway evaluation window: the pathways table (evaluation rows 1 to 9)
// and the soil vapour table (rows 10 to 13) in two read-only grids whose columns and
// heading rows are sized to their texts, and the legend line at the bottom. Nothing is
// edited or stored.

#include "evaluation/evaluationwindow.h"
#include "evaluation/prelimeval.h"

namespace strativa {

class FrmPrelimEval : public EvaluationWindow {
    Q_OBJECT
public:
    FrmPrelimEval();

    void ShutDown() override;
    void StartUp();
    void LoadPathwaysGrid();
    void LoadSoilVaporGrid();
    void SetLegendLabel();

private:
    // Every column as wide as its widest text (leading blanks not counted) plus 300 twips,
    // aligned left; the heading row 1.1 times the height of column 1's heading.
    void FitColumns(FlexGrid& grid);

    VbArray<PathwayEvalRow> rows_;  // the evaluation as it was when the window opened
    FlexGrid* GrdPathways = nullptr;
    FlexGrid* GrdSoilVapor = nullptr;
    QLabel* LblSoilVapor = nullptr;
    QLabel* LblLegend = nullptr;
};

}  // namespace strativa
