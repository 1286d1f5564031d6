#pragma once
// Page 23 of the report: the water-supply-well monitoring plan, one boxed row per drinking
// water, non-drinking water and public water supply well receptor with its type, label,
// description, whether it is active, its position and whether it is monitored. Portrait,
// Arial 10 with an Arial 11 bold title; pages 23, 23a, ... One print job of its own; a
// failure shows "Error during printing, " with the description and number, and keeps what
// was drawn.

#include "model/project.h"
#include "platform/printjob.h"
#include "processing/reporter.h"

namespace strativa::PrtWSSGWMonitoringPlan {

// The water-supply-well sampling points are regrouped first; their messages go to report.
void PrintWSSMonitoringPlan(PrintJob& printer, Project& project, const Processing::Reporter& report);
// On the application's printer, for the open project, the messages in message boxes.
void PrintWSSMonitoringPlan();

}  // namespace strativa::PrtWSSGWMonitoringPlan
