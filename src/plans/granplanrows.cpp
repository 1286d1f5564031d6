/*
 * Turns one column of a built plan into shown rows. GranPlanRows walks the wells in order and, for
 * each well used in the column, emits a well row followed by one row per receptor role taken from
 * the cell's held entries. GranPlanPrintTable wraps it for printing and puts a single "NONE" row
 * in place of an empty result. ReceptorText and RoleRow build the shared texts, so the grid and
 * the printout read alike.
 */
#include "plans/granplanrows.h"

#include "model/constants.h"
#include "runtime/text.h"

#include <vector>

namespace strativa {

namespace {

QString ReceptorText(const GranPlanReceptorEntry& e)
{
    return e.TypeName + QLatin1Char('/') + e.ShortLabel + QLatin1Char('/') + e.Description;
}

GranPlanRow RoleRow(const GranPlanReceptorEntry& e, const QString& wellType, const QString& level,
                    const QString& frequency)
{
    GranPlanRow row;
    row[GranPlanCol::Receptor] = ReceptorText(e);
    row[GranPlanCol::Risk] = e.Risk;
    row[GranPlanCol::WellType] = wellType;
    row[GranPlanCol::Level] = level;
    row[GranPlanCol::Frequency] = frequency;
    return row;
}

}  // namespace

VbArray<GranPlanRow> GranPlanRows(const GranPlan& plan, int column)
{
    std::vector<GranPlanRow> rows;
    // A column past the plan's second bound gives no rows rather than an out-of-range error.
    if (column >= 0 && column <= kGranPlanLastColumn && column <= plan.UBound(2)) {
        for (int w = 1; w <= plan.UBound(1); ++w) {
            const GranPlanCell& cell = plan(w, column);
            if (cell.Used != 1) continue;
            GranPlanRow well;
            well[GranPlanCol::Label] = cell.WellLabel;
            // The Summary has no latest value, so its RecentValue cell stays empty.
            if (column > 0) well[GranPlanCol::RecentValue] = Trim(cell.RecentValueText);
            rows.push_back(std::move(well));
            // Only held entries are visited, in receptor order; receptors without a role at the
            // well are never reached.
            for (const auto& [r, e] : cell.Entries.Held()) {
                if (e.Included != 1) continue;
                if (column == 0) {
                    GranPlanRow receptor;
                    receptor[GranPlanCol::Receptor] = ReceptorText(e);
                    rows.push_back(std::move(receptor));
                    continue;
                }
                const QString annual = QStringLiteral("Annual");
                // A receptor with several roles gives several rows, e.g. T and Sentry give two
                // rows with the same receptor text.
                if (e.RoleT == 1) rows.push_back(RoleRow(e, QStringLiteral("T"), e.TValue, annual));
                if (e.RoleSentry == 1)
                    rows.push_back(
                        RoleRow(e, r == 1 ? QStringLiteral("G") : QStringLiteral("Sentry"), e.SentryValue, annual));
                if (e.RoleE == 1) rows.push_back(RoleRow(e, QStringLiteral("E"), e.EValue, QStringLiteral("Once")));
            }
        }
    }
    // The rows are copied into elements 1 to m; with no rows the table's upper bound is 0.
    VbArray<GranPlanRow> table(static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i)
        table[static_cast<long long>(i) + 1] = std::move(rows[i]);
    return table;
}

VbArray<GranPlanRow> GranPlanPrintTable(const GranPlan& plan, int column)
{
    // An out-of-range column returns at once, without the "NONE" row.
    if (column < 0 || column > kGranPlanLastColumn) return {};
    VbArray<GranPlanRow> table = GranPlanRows(plan, column);
    if (table.UBound() == 0) {
        table.Redim(1);
        table[1][GranPlanCol::Label] = QStringLiteral("NONE");
    }
    return table;
}

QString GranPlanColumnName(int column)
{
    return column == 0 ? QStringLiteral("Summary") : Consts().ChemNames[column];
}

}  // namespace strativa
