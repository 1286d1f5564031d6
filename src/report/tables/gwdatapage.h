#pragma once
// Page 10 of the report, landscape: every groundwater sample at a monitoring well, one
// boxed row per sample, well by well in date order, the values set to Ignore struck
// through. Labelled 10, 10a, ... One print job of its own; a failure shows the error
// number and description and keeps what was drawn.

namespace strativa {

class PrintJob;
struct Project;

namespace PrtGwData {

// From the site's samples and ignore lists and the wells of the derived data.
void PrintGwData(PrintJob& printer, const Project& project);
// On the program's printer, for the open project.
void PrintGwData();

}  // namespace PrtGwData

}  // namespace strativa
