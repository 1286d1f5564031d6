/*
 * Copies between the general questions' option indices and the two stored globals. Each function
 * first sets its target to a default, so every value except the one it checks maps to that
 * default.
 */
#include "model/bedrockcategory.h"

namespace strativa::BedrockCategorySoilSourceWell {

void GetBedrockCategory(SiteData& site)
{
    site.BedrockGranular = 0;
    if (site.GeneralOptions.OptBedrockCategory == 1) site.BedrockGranular = 1;
}

void GetSoilSourceWell(SiteData& site)
{
    // Only option 0 gives answer 0; every other index, including unexpected ones, gives 1.
    site.GWSourceWellAnswer = 1;
    if (site.GeneralOptions.OptSoilSourceWell == 0) site.GWSourceWellAnswer = 0;
}

void SetBedrockCategory(SiteData& site)
{
    site.GeneralOptions.OptBedrockCategory = 0;
    if (site.BedrockGranular == 1) site.GeneralOptions.OptBedrockCategory = 1;
}

void SetSoilSourceWell(SiteData& site)
{
    site.GeneralOptions.OptSoilSourceWell = 1;
    if (site.GWSourceWellAnswer == 0) site.GeneralOptions.OptSoilSourceWell = 0;
}

}  // namespace strativa::BedrockCategorySoilSourceWell
