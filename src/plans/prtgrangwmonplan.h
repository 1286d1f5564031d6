#pragma once
// Page 22 of the report for granular bedrock: the groundwater monitoring plan, printed from
// its own print menu. The chosen tables (the Summary and the chemicals) follow one another
// in one portrait job, each under its name and boxed column headings, every cell text
// shortened to its column; the page heading (title, site tag, rule and the label 22, 22a,
// ...) is printed at the top of every page.

#include "model/project.h"
#include "platform/printjob.h"
#include "runtime/vbarray.h"

#include <cstdint>

namespace strativa::PrtGranGWMonPlan {

// Builds the plan afresh from the project (running its evaluation) and prints plan column i
// (0 the Summary, 1 to 6 the chemicals) for every selection(i) = 1. A failure shows the
// error's description, ", " and its number, and the job is closed with what was drawn.
void PrintGranGWMonPlan(PrintJob& printer, Project& project, const VbArray<std::int32_t>& selection);

}  // namespace strativa::PrtGranGWMonPlan
