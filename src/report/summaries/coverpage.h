#pragma once
// The cover page, the report's first sheet: the agency's form "Tier 2 Site Cleanup Report,
// Bedrock" filled in from the site identification, laid out in centimetres in a frame of
// 18.4 by 26 cm centred on the printable area, with the check boxes of the classification,
// the recommendations and the revised-report answer marked by an "X". No site line and no
// label. One page, one print job of its own; a failure resets the pointer, shows the error
// number and description and keeps what was drawn.

namespace strativa {

class PrintJob;
class Surface;
struct SiteData;

namespace PrtCoverPage {

void PrtCoverPage(PrintJob& printer, const SiteData& site);
// On the program's printer, for the open project.
void PrtCoverPage();

// The rectangle with corners (x1, y1) and (x2, y2) as four lines: top, bottom, left side,
// right side; the current position ends at (x2, y2).
void DrawBox(Surface& p, float x1, float y1, float x2, float y2);

}  // namespace PrtCoverPage

}  // namespace strativa
