#pragma once
// The rows in which the granular monitoring plan is shown, one column of the plan at a
// time: the same rows, in the same order and with the same texts, in the plan window's grid
// and in the printed table.

#include "plans/granplan.h"

#include <QString>
#include <array>

namespace strativa {

// The seven columns of a shown row.
namespace GranPlanCol {
inline constexpr int Label = 0, RecentValue = 1, Receptor = 2, Risk = 3, WellType = 4, Level = 5, Frequency = 6;
inline constexpr int Count = 7;
}  // namespace GranPlanCol

using GranPlanRow = std::array<QString, GranPlanCol::Count>;

// Rows 1 to m of plan column `column`: for every well in well order with a role in the
// column, its well row, then its receptor rows in receptor order. The Summary (column 0)
// shows one row per receptor with the receptor's type, label and description; a chemical
// shows, per receptor, a T row, a Sentry row ("G" under the protected groundwater source)
// and an E row, for each role the well has. No rows for a column outside the plan.
VbArray<GranPlanRow> GranPlanRows(const GranPlan& plan, int column);

// The printed table of a column: its rows, or one row reading "NONE" in the label column
// when the column lists no well. Empty for a column outside the plan.
VbArray<GranPlanRow> GranPlanPrintTable(const GranPlan& plan, int column);

// "Summary" for column 0, else the chemical's name.
QString GranPlanColumnName(int column);

}  // namespace strativa
