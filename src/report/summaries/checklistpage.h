#pragma once
// The report checklist, two portrait pages: every document of the report package in report
// order with an empty box, the pages the program prints marked "(SW)" and each document's
// report page behind a dot leader, and the ruled table of the pathway maps. The page break
// always falls after the Groundwater Flow Direction Map; no label. One print job of its
// own; a failure shows the error description and number and keeps what was drawn.

namespace strativa {

class PrintJob;
struct SiteData;

namespace PrtBedRockCheckList {

void PrintBedrockChecklist(PrintJob& printer, const SiteData& site);
// On the program's printer, for the open project.
void PrintBedrockChecklist();

}  // namespace PrtBedRockCheckList

}  // namespace strativa
