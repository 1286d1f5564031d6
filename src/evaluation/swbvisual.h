#pragma once
// The status sentence of the visual inspection of the surface water bodies within 200
// feet, from the general-use surface water answers.

#include "model/sitedata.h"

#include <QString>

namespace strativa::GWtoSWB {

// The first rule that holds gives the sentence; empty when none does. Changes nothing.
QString GetSWBVisualInspectionStatus(const SiteData& site);

}  // namespace strativa::GWtoSWB
