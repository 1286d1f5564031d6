/*
 * Picks the inspection status sentence from SWBGUPresent and answers 1 to 5 of SWBGUAnswers,
 * testing the rules in a fixed order so that the first one that holds wins.
 */
#include "evaluation/swbvisual.h"

namespace strativa {

QString GWtoSWB::GetSWBVisualInspectionStatus(const SiteData& s)
{
    const QString complete = QStringLiteral("Please complete visual inspection questions.");
    const QString passedJustified = QStringLiteral("Visual inspection passed (justification required).");
    const QString failed = QStringLiteral("Visual Inspection FAILED.");
    if (s.SWBGUPresent == 0 || s.SWBGUPresent == 3)
        return QStringLiteral("You need to answer SWB: General use question(s).");
    if (s.SWBGUPresent == 2) return QStringLiteral("No surface water bodies within 200 feet.");
    const VbArray<std::int32_t>& a = s.SWBGUAnswers;
    if (a[1] == 2) return QStringLiteral("Visual inspection of surface water bodies required.");
    if (a[2] == 2) return QStringLiteral("Visual inspection passed.");
    // A later answer is only read once the earlier ones leave the case open: answers 1, 1, 1, 1, 0
    // pass every test above and stop at answer 5, giving the "complete" prompt.
    if (a[2] == 0 || a[3] == 0) return complete;
    if (a[3] == 2) return passedJustified;
    if (a[4] == 0) return complete;
    if (a[4] == 2) return failed;
    if (a[5] == 0) return complete;
    if (a[5] == 1) return passedJustified;
    if (a[5] == 2) return failed;
    // Reached only when answer 5 holds a value other than 0, 1 or 2.
    return QString();
}

}  // namespace strativa
