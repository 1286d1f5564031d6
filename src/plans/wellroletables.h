#pragma once
// The T, G/Sentry and E well tables of a granular receptor and chemical, as the receptor
// details window shows them and its print run prints them: the cells of a well's row (well
// 0 the "NONE" row of an empty table), the target level texts of the titles, and the print
// run's room test of a block (a receptor heading with its tables) before it starts.

#include "evaluation/results.h"
#include "processing/deriveddata.h"
#include "runtime/vbarray.h"

#include <QString>
#include <array>

namespace strativa::WellRoleTables {

// Label, most recent value (its text as stored, "NONE" without data), three samples at six
// months, steady and declining, ever above non-detect ("YES" or "NO").
using TWellRow = std::array<QString, 5>;
// Label, most recent value, three samples at six months, and the receptor's test: the span
// at or below its level for a drinking water or public water supply well receptor ("NO"
// without three samples at six months, the span unread), steady and declining for others.
using GWellRow = std::array<QString, 4>;
// Label and the most recent value's text.
using EWellRow = std::array<QString, 2>;

TWellRow TWellCells(const DerivedData& derived, int chem, int well);
GWellRow GWellCells(const VbArray<GWIReceptorRecord>& table, const DerivedData& derived, int receptor, int chem,
                    int well);
EWellRow EWellCells(const DerivedData& derived, int chem, int well);

// The receptor's type name, label and description joined by the separator (" / " in the
// details window's list and the printed heading, " | " in the print menu's grid).
QString ReceptorText(const GWIReceptorRecord& receptor, const QString& separator);

// A level in the general single form ("290", "5E+07").
QString LevelText(float level);
// The T wells' level: the level of the protected groundwater source, "N/A" for any other
// receptor whatever its levels.
QString TWellLevelText(const GWIReceptorRecord& receptor, int chem);
// A blank and the level when it is above 0, else " N/A".
QString PositiveLevelText(float level);

// The rows a block is estimated at: 9, one more for each T and each G/Sentry well past the
// first, and for the protected groundwater source 4 more and one for each E well past the
// first.
int BlockEstimate(int nT, int nG, bool pgws, int nE);
// The block does not fit below y: y + rowHeight x estimate + 150, in single precision, is
// past the limit. A block ending exactly at the limit fits.
bool BlockStartsNewPage(float y, float rowHeight, int estimate, float limit);

}  // namespace strativa::WellRoleTables
