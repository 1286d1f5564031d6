#pragma once
// The title line of the possible deficiencies pages.

#include <QString>

namespace strativa::PrtDeficiencies {

// "Possible Deficiencies ", "(continued) " on a continuation page, three blanks and the
// site line.
QString DeficienciesTitle(bool continued, const QString& siteTag);

}  // namespace strativa::PrtDeficiencies
