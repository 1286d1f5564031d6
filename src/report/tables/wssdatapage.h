#pragma once
// Page 11 of the report, landscape: every water sample taken at a water supply well, one
// boxed row per sample, sampling point by sampling point in date order. Labelled 11, 11a,
// ... One print job of its own; a failure shows the error number and description and
// keeps what was drawn.

#include "processing/reporter.h"

namespace strativa {

class PrintJob;
struct Project;

namespace PrtWSSGWData {

// The sampling points are regrouped first; their messages go to report.
void PrintWSSGWData(PrintJob& printer, Project& project, const Processing::Reporter& report);
// On the program's printer, for the open project, the messages in message boxes.
void PrintWSSGWData();

}  // namespace PrtWSSGWData

}  // namespace strativa
