#pragma once
// Page 12 of the report, landscape: every soil sample, one boxed row per sample, location
// by location in date order, the concentrations set to Ignore struck through. Labelled 12,
// 12a, ... One print job of its own; a failure shows the error number and description and
// keeps what was drawn.

namespace strativa {

class PrintJob;
struct Project;

namespace PrtSoilData {

// From the site's samples and ignore lists and the locations of the derived data.
void PrintSoilData(PrintJob& printer, const Project& project);
// On the program's printer, for the open project.
void PrintSoilData();

}  // namespace PrtSoilData

}  // namespace strativa
