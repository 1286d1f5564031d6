#pragma once
// Page 13 of the report, portrait: the soil gas data table, one row per sample with the
// receptors evaluated wrapped down its second column, location by location between thick
// rules; then the soil gas sampling methods and the justification of the sampling
// locations, each in a frame under its heading band. Labelled 13, 13a, ... at the foot of
// every page, table and text pages alike. One print job of its own; a failure shows the
// error number and description and keeps what was drawn.

#include "processing/reporter.h"

namespace strativa {

class PrintJob;
struct Project;

namespace PrtSoilGasData {

// The soil gas locations are regrouped first; their messages go to report.
void PrintSoilGasData(PrintJob& printer, Project& project, const Processing::Reporter& report);
// On the program's printer, for the open project, the messages in message boxes.
void PrintSoilGasData();

}  // namespace PrtSoilGasData

}  // namespace strativa
