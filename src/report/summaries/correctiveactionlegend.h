#pragma once
// The boxed corrective-action legend under the summary of pathway evaluations: the heading
// and the thirteen corrective-action texts in three columns, between rules at x 950 and
// 11200 whatever the page's width. Drawn from the surface's current y, with no page-break
// test of its own; it leaves the position at the box's bottom right corner and the font
// Times New Roman 9.

namespace strativa {

class Surface;

namespace CorrectiveActionLegend {

void PrintCorrectiveActionLegend(Surface& p);

}  // namespace CorrectiveActionLegend

}  // namespace strativa
