/*
 * Builds the title line of the possible deficiencies pages, with "(continued) " inserted before
 * the three blanks on continuation pages.
 */
#include "report/summaries/deficiencytitle.h"

namespace strativa::PrtDeficiencies {

QString DeficienciesTitle(bool continued, const QString& siteTag)
{
    return QStringLiteral("Possible Deficiencies ") + (continued ? QStringLiteral("(continued) ") : QString()) +
           QStringLiteral("   ") + siteTag;
}

}  // namespace strativa::PrtDeficiencies
