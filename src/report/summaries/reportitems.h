#pragma once
// The report's items as the print menu prints them: each box of the menu with its section
// printer, in the fixed order from the last page of the report (page 25) to the first (the
// cover page). An item whose section is not built yet has no printer; its box stays disabled.

#include <functional>
#include <vector>

namespace strativa {

struct ReportItem {
    int box;                      // the index of the menu's check box
    std::function<void()> print;  // the section printer, on the program's printer
};

std::vector<ReportItem> ReportPrintOrder();

}  // namespace strativa
