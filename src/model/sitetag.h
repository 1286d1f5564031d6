#pragma once
// The site line printed on every page and map: the version tag, ", " and the LUST number
// as typed.

#include <QString>

namespace strativa {

struct SiteData;

QString SiteTag(const SiteData& site);

}  // namespace strativa
