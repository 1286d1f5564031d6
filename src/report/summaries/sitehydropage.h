#pragma once
// Page 5 of the report, portrait: the hydraulic conductivity and dissolved solids measured
// at the monitoring and water supply wells in a ruled table, then the data justification
// and the site hydrogeology / bedrock type justification, each boxed under its heading with
// its instruction and the user's text. Labelled 5, 5a, ... One print job of its own; a
// failure shows the error description and number and keeps what was drawn.

namespace strativa {

class PrintJob;
struct SiteData;

namespace PrtSiteHydroBedrockType {

void PrintSiteHydroBedrockType(PrintJob& printer, const SiteData& site);
// On the program's printer, for the open project.
void PrintSiteHydroBedrockType();

}  // namespace PrtSiteHydroBedrockType

}  // namespace strativa
