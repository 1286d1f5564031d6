/*
 * Builds one plan row per monitoring well from the masks, loads those rows into the window's grid,
 * applies mark keys to it, and reads the NO marks back out as well locations. LocationsMarkedNo
 * takes grid row r to be well r, so it relies on the rows LoadRows wrote and on the wells not
 * changing between the two calls.
 */
#include "plans/nongranplanrows.h"

#include "processing/deriveddata.h"
#include "processing/wellflags.h"
#include "runtime/numbertext.h"
#include "runtime/text.h"

#include <QChar>
#include <cstdint>

namespace strativa {

namespace {

const QString kYes = QStringLiteral("YES");
const QString kNo = QStringLiteral("NO");

}  // namespace

VbArray<NonGranPlan::WellPlanRow> NonGranPlan::WellPlanRows(const Project& project)
{
    const DerivedData& d = project.derived;
    // A negative well count is treated as zero, which gives an empty array.
    const int n = d.NumMWPoints > 0 ? d.NumMWPoints : 0;
    VbArray<WellPlanRow> rows(n);
    if (n == 0) return rows;
    VbArray<std::int32_t> monitored, forRiskClass;
    GridTools::MaskNotMonitorLocations(project, monitored);
    GridTools::MaskNotRiskClassMonitorLocations(project, forRiskClass);
    for (int r = 1; r <= n; ++r) {
        const MWPointRecord& well = d.MWPoints[r];
        WellPlanRow& row = rows[r];
        row.Label = well.Label;
        row.X = SingleText(well.X);
        row.Y = SingleText(well.Y);
        // A mask value of 0 means the well matched a stored location; any other value reads "YES".
        row.Monitor = monitored[r] == 0 ? kNo : kYes;
        row.RiskClass = forRiskClass[r] == 0 ? kNo : kYes;
    }
    return rows;
}

bool NonGranPlan::LoadRows(GridText& grid, const Project& project)
{
    const VbArray<WellPlanRow> rows = WellPlanRows(project);
    const int n = rows.UBound();
    // The grid keeps its heading and one "NONE" row, and the cells after the Label column are
    // cleared so that no stale marks remain.
    if (n < 1) {
        grid.SetRows(2);
        grid.SetTextMatrix(1, ColLabel, QStringLiteral("NONE"));
        for (int c = ColLabel + 1; c < grid.Cols(); ++c)
            grid.SetTextMatrix(1, c, QString());
        return false;
    }
    grid.SetRows(n + 1);
    for (int r = 1; r <= n; ++r) {
        grid.SetTextMatrix(r, ColLabel, rows[r].Label);
        grid.SetTextMatrix(r, ColX, rows[r].X);
        grid.SetTextMatrix(r, ColY, rows[r].Y);
        grid.SetTextMatrix(r, ColMonitor, rows[r].Monitor);
        grid.SetTextMatrix(r, ColRiskClass, rows[r].RiskClass);
    }
    return true;
}

bool NonGranPlan::MarkKey(GridText& grid, int& keyAscii)
{
    const int row = grid.Row();
    const int col = grid.Col();
    // Keys on the Label, X or Y columns, or on the heading row, return here with keyAscii
    // unchanged.
    if ((col != ColMonitor && col != ColRiskClass) || row < 1) return false;
    // The upper-casing is written back, so a key that is not handled still comes back upper-cased.
    if (keyAscii > 0 && keyAscii <= 0xFFFF) keyAscii = QChar(keyAscii).toUpper().unicode();
    switch (keyAscii) {
        case 'Y':
            grid.SetTextMatrix(row, col, kYes);
            return true;
        case 'N':
            grid.SetTextMatrix(row, col, kNo);
            return true;
        // Space on a cell that reads neither "YES" nor "NO" leaves it unchanged but still returns
        // true.
        case ' ': {
            const QString& text = grid.TextMatrix(row, col);
            if (text == kYes)
                grid.SetTextMatrix(row, col, kNo);
            else if (text == kNo)
                grid.SetTextMatrix(row, col, kYes);
            return true;
        }
        default:
            return false;
    }
}

VbArray<XYPoint> NonGranPlan::LocationsMarkedNo(const GridText& grid, int col, const Project& project)
{
    const DerivedData& d = project.derived;
    VbArray<XYPoint> points;
    // In the "NONE" case the Monitor and Risk Class cells are empty, so no location is collected.
    for (int r = 1; r <= grid.Rows() - 1; ++r) {
        if (Trim(grid.TextMatrix(r, col)) != kNo) continue;
        // The array grows by one for each match, so the points run from 1 to n in grid order.
        const int next = points.UBound() + 1;
        points.RedimPreserve(next);
        points[next] = XYPoint{d.MWPoints[r].X, d.MWPoints[r].Y};
    }
    return points;
}

}  // namespace strativa
