#pragma once
// Page 25 of the report, portrait: the possible deficiencies of the site data, built afresh,
// one printed line each, a line wider than the rule above them wrapped onto continuation
// lines of the same indent, never cut, under a bold title with the site line and the rule;
// further pages carry "(continued) " in the title. Labelled 25, 25a, ... One print job of
// its own; a failure shows "Error during printing, ", the error description and number,
// and keeps what was drawn.

#include "processing/reporter.h"

namespace strativa {

class PrintJob;
struct Project;

namespace PrtDeficiencies {

// Building the list regroups the soil gas locations; their messages go to report.
void PrintDeficiencies(PrintJob& printer, Project& project, const Processing::Reporter& report);
// On the program's printer, for the open project, the messages in message boxes.
void PrintDeficiencies();

}  // namespace PrtDeficiencies

}  // namespace strativa
