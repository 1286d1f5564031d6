#pragma once
// Page 7 of the report, portrait: the summary of pathway evaluations, run afresh from the
// engines, in one ruled table of five sections (a title band each, " (continued)" after a
// page break inside a section), then three footnote lines and the corrective-action legend,
// each moved to a page of its own frame when it would start below the bottom limit.
// Labelled 7, 7a, ... One print job of its own; a failure shows the error description and
// number and keeps what was drawn.

#include "processing/reporter.h"

namespace strativa {

class PrintJob;
struct Project;

namespace PrtPathwayEvaluations {

// The engines' messages go to report.
void PrtPathwayEvaluations(PrintJob& printer, Project& project, const Processing::Reporter& report);
// On the program's printer, for the open project, the messages in message boxes.
void PrtPathwayEvaluations();

}  // namespace PrtPathwayEvaluations

}  // namespace strativa
