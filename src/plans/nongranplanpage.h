#pragma once
// Page 22 of the report for non-granular bedrock: the monitoring plan table, one boxed row
// per monitoring well with its annual-monitoring and risk-classification marks (read
// through the same masks as the plan window), and below it a framed block with the two
// rules and the user's justification. Portrait, Times New Roman 11; pages 22, 22a, ...
// One print job of its own; a failure shows one message (description, ", ", number) and
// keeps what was drawn.

#include "model/project.h"
#include "platform/printjob.h"

namespace strativa::PrtNonGranGWMonPlan {

void PrtNonGranGWMonPlan(PrintJob& printer, const Project& project);
// On the application's printer, for the open project.
void PrtNonGranGWMonPlan();

}  // namespace strativa::PrtNonGranGWMonPlan
