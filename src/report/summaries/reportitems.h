#pragma once
// A report item as the print menu prints it: a box of the menu with its section printer. The
// shell gives the menu the report's items (ReportPrintOrder, shell/reportprintorder.h).

#include <functional>
#include <vector>

namespace strativa {

struct ReportItem {
    int box;                      // the index of the menu's check box
    std::function<void()> print;  // the section printer, on the program's printer
};

}  // namespace strativa
