/*
 * Joins the constant version tag, a comma and a space, and the site's LUST number.
 */
#include "model/sitetag.h"

#include "model/constants.h"
#include "model/sitedata.h"

namespace strativa {

QString SiteTag(const SiteData& site)
{
    return Consts().VersionTag + QStringLiteral(", ") + site.SiteInfo.LustNumber;
}

}  // namespace strativa
