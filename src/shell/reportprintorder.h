#pragma once
// The report's items for the print menu: each box with the argument-free form of its section
// printer, in the fixed order from the last page of the report (page 25) to the first (the
// cover page). An item whose section is not built yet has no printer; its box stays
// disabled. Wiring a section in is one line here.

#include "report/summaries/reportitems.h"

#include <vector>

namespace strativa {

std::vector<ReportItem> ReportPrintOrder();

}  // namespace strativa
