#pragma once
// Turns the site into an empty one: every list emptied, every answer and flag at its value
// for no answer, every text empty. The constant tables are not touched. The whole
// project's reset (site, derived data, results, file name) is ResetProjectData.

#include "model/project.h"
#include "model/sitedata.h"

namespace strativa {

void ResetSiteData(SiteData& site);

}  // namespace strativa
