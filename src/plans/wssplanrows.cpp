/*
 * Turns the water-supply-well risk table into plan rows of seven texts, one per table row, and can
 * rebuild that table for the current project before reading it.
 */
#include "plans/wssplanrows.h"

#include "evaluation/wssriskclass.h"
#include "processing/pipeline.h"
#include "runtime/errors.h"

namespace strativa {

namespace F = WSSGWData::WSSField;

const QString& WSSPlan::WSSPlanRow::Cell(int column) const
{
    switch (column) {
        case 1:
            return Type;
        case 2:
            return Label;
        case 3:
            return Description;
        case 4:
            return Active;
        case 5:
            return X;
        case 6:
            return Y;
        case 7:
            return Monitor;
        default:
            // Any column outside 1 to 7 raises a subscript-out-of-range error instead of returning
            // a text.
            Raise(err::SubscriptOutOfRange);
    }
}

VbArray<WSSPlan::WSSPlanRow> WSSPlan::PlanRows(const VbArray2<QString>& riskTable)
{
    const int n = riskTable.UBound(1);
    // A table with an upper bound of 0 or below gives an array of upper bound 0, so the page sees
    // no receptor.
    VbArray<WSSPlanRow> rows(n > 0 ? n : 0);
    for (int r = 1; r <= n; ++r)
        rows[r] = WSSPlanRow{riskTable(r, F::Type),   riskTable(r, F::Label), riskTable(r, F::Description),
                             riskTable(r, F::Within), riskTable(r, F::X),     riskTable(r, F::Y),
                             riskTable(r, F::Monitor)};
    return rows;
}

VbArray<WSSPlan::WSSPlanRow> WSSPlan::CurrentRows(Project& project, const Processing::Reporter& report)
{
    // The regrouping runs first so that the risk table is built from the freshly grouped sampling
    // points.
    Processing::RecomputeWSSData(project, report);
    return PlanRows(WSSGWData::GetWSSRiskClass(project));
}

}  // namespace strativa
