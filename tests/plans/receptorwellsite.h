#pragma once
// A granular site for the monitoring-well print run, its wells and well choices set in
// code: MW-1 and MW-2 the T and G/Sentry wells of the protected groundwater source for
// Benzene (MW-1 also its T well for Toluene), MW-3 above the source's Benzene level (an E
// well), and MW-4 onward the T wells of the drinking water well DW-1 for Benzene, whose
// G/Sentry well is MW-2. The evaluation has run.

#include "model/project.h"

namespace strativa::test {

inline constexpr int kTablesBenzene = 1, kTablesToluene = 2;
// The receptor table's elements: the protected groundwater source, then DW-1.
inline constexpr int kTablesSource = 1, kTablesDrinkingWell = 2;

// dwwTWells wells from MW-4 on, 40 ft apart along the x axis.
void ReceptorWellSite(Project& p, int dwwTWells);

}  // namespace strativa::test
