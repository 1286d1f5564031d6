#pragma once
// The bedrock category and the soil-source monitoring-well answer are held by the option
// groups of the general questions window; these copy them to and from the two globals
// that the project file stores.

#include "model/sitedata.h"

namespace strativa::BedrockCategorySoilSourceWell {

// Option groups -> globals (before a save and before the groundwater ingestion evaluation).
void GetBedrockCategory(SiteData& site);
void GetSoilSourceWell(SiteData& site);
// Globals -> option groups (after a reset and after a load).
void SetBedrockCategory(SiteData& site);
void SetSoilSourceWell(SiteData& site);

}  // namespace strativa::BedrockCategorySoilSourceWell

namespace strativa {
// What the main window's guards and the engines read: the option selected right now.
inline bool GranularSelected(const SiteData& site)
{
    return site.GeneralOptions.OptBedrockCategory == 1;
}
inline bool NonGranularSelected(const SiteData& site)
{
    return site.GeneralOptions.OptBedrockCategory == 0;
}
inline bool SoilSourceWellYesSelected(const SiteData& site)
{
    return site.GeneralOptions.OptSoilSourceWell == 0;
}
}  // namespace strativa
