#pragma once
// The non-granular monitoring plan: one row per monitoring well saying whether it is
// monitored annually and whether it is used for risk classification. The marks are not
// kept per well but as the locations of the wells marked NO (NonGranNotMonitoredXY and
// NonGranNotRiskClassXY); a well shows NO when the masks match it to a stored location, so
// the plan window and the printed page always read the same marks.
//
// The window's grid: heading row 0, then row r for well r; columns Label, X, Y, Monitor
// and Risk Class. Plan. Cells change only through the mark keys.

#include "model/project.h"
#include "platform/gridtext.h"
#include "runtime/vbarray.h"

#include <QString>

namespace strativa::NonGranPlan {

inline constexpr int ColLabel = 0, ColX = 1, ColY = 2, ColMonitor = 3, ColRiskClass = 4;
inline constexpr int Columns = 5;

struct WellPlanRow {
    QString Label;      // the well's labels joined by a blank
    QString X, Y;       // the well's mean position in the default single-precision text form
    QString Monitor;    // "YES", or "NO" when a not-monitored location matches the well
    QString RiskClass;  // "YES", or "NO" when a not-for-risk-classification location matches it
    bool operator==(const WellPlanRow&) const = default;
};

// Rows 1 to NumMWPoints (none without wells).
VbArray<WellPlanRow> WellPlanRows(const Project& project);

// The grid's data rows from the wells: false when there is no well, and the grid then shows
// one row with "NONE" in the Label column.
bool LoadRows(GridText& grid, const Project& project);

// A key typed on the grid: the key becomes its upper-case letter; on a Monitor or Risk
// Class. Plan cell below the heading Y sets "YES", N sets "NO" and Space turns "YES" into
// "NO" and "NO" into "YES". True when the key was one of the three on such a cell.
bool MarkKey(GridText& grid, int& keyAscii);

// The locations (well order) of the wells whose cell in the column reads "NO", trimmed: the
// list that the column is stored as, elements 1 to n.
VbArray<XYPoint> LocationsMarkedNo(const GridText& grid, int col, const Project& project);

}  // namespace strativa::NonGranPlan
