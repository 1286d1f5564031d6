#pragma once
// Page 24 of the report, landscape: every receptor entered, one boxed row each with its
// type, label, description, whether it is active, its end points and, for vapour receptors,
// the depths and the volume-to-area ratio; texts cut to their columns. Arial 9 under an
// Arial 11 title; labelled 24, 24a, ... One print job of its own; a failure shows the error
// description and number and keeps what was drawn.

namespace strativa {

class PrintJob;
struct SiteData;

namespace PrtReceptors {

void PrintReceptorList(PrintJob& printer, const SiteData& site);
// On the program's printer, for the open project.
void PrintReceptorList();

}  // namespace PrtReceptors

}  // namespace strativa
