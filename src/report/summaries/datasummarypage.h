#pragma once
// Item 4 of the report, portrait: the data summary. One first page, labelled 4, holds the
// title with the site line, the general answers, the groundwater and soil maxima, the soil
// gas maxima with the aquifer values and the soil-source soil gas results, and six boxes
// of questionnaire answers, each block at the position the one above it handed back; then,
// when a justification of the surface water visual inspection was typed, pages 4a, 4b, ...
// with the two texts framed under their headings. One print job of its own; a failure
// shows the error description and number, keeps what was drawn and skips the rest.

#include "processing/reporter.h"

namespace strativa {

class PrintJob;
struct Project;

namespace PrtStrativaDataSummary {

// The soil gas derived data are rebuilt on the way and stay; their messages go to report.
void PrintDataSummary(PrintJob& printer, Project& project, const Processing::Reporter& report);
// On the program's printer, for the open project, the messages in message boxes.
void PrintDataSummary();

}  // namespace PrtStrativaDataSummary

}  // namespace strativa
