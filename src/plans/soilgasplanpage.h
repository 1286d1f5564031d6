#pragma once
// Page 21 of the report, in portrait: the soil gas monitoring plan's comments in a framed
// block under their heading band, then its summary table under a band of its own with the
// column headings Location, Receptor and Frequency; labelled 21, 21a, 21b... at the foot of
// every page, the letters running over comment and table pages alike.

class QString;

namespace strativa {

class PrintJob;
struct SiteData;

namespace PrtSoilGasMonPlanSum {

// The section on the printer given, from the site's comments and summary rows. Any error
// ends the section with one message (number first) and the caller goes on.
void PrintSoilGasMonPlan(PrintJob& printer, const SiteData& site);
// The same on the program's printer from the current project.
void PrintSoilGasMonPlan();

}  // namespace PrtSoilGasMonPlanSum

}  // namespace strativa
