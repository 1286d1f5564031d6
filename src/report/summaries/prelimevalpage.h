#pragma once
// Page 6 of the report, landscape: the preliminary pathway evaluation, evaluated afresh. A
// ruled table of the nine pathways (further action YES or NO, the requirement), the soil
// vapour table of the four receptor types with a column per chemical, every column as wide
// as its texts, and a legend of three lines. One print job of its own; a failure shows the
// error description and number and keeps what was drawn.

#include "processing/reporter.h"

namespace strativa {

class PrintJob;
struct Project;

namespace PrtPrelimEval {

// The evaluation's own failures go to report.
void PrintPrelimEval(PrintJob& printer, Project& project, const Processing::Reporter& report);
// On the program's printer, for the open project, the messages in message boxes.
void PrintPrelimEval();

}  // namespace PrtPrelimEval

}  // namespace strativa
