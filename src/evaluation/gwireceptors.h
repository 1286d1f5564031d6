#pragma once
// Granular bedrock: groundwater ingestion, groundwater to plastic water line and to
// surface water classified receptor by receptor, through the T and G/Sentry monitoring
// wells the user assigns to each receptor and chemical. GWIReceptorTable is the one
// shared table: the monitoring-well selection window toggles its flags in place.

#include "evaluation/results.h"
#include "model/project.h"
#include "processing/deriveddata.h"

namespace strativa::GWIngestion {

// The key of the protected groundwater source pseudo-receptor.
inline const QString kPGWSKey = QStringLiteral("ZZZZ4656PGWS4738");

// Rebuilds GWIReceptorTable from the receptor lists (the protected groundwater source
// first), applies the saved well pairs (receptor by type code and key, well by position:
// the nearest less than 5.1 ft away, of wells equally near the first) and sets the five
// per-chemical well flags.
void BuildGWIReceptorTable(Project& project);

// BuildGWIReceptorTable, then the class of every receptor and chemical, then the user
// columns restored from GWIGranReclassUserInfo (by type code and key).
void EvaluateGWIReceptors(Project& project);

// GWIReceptorWellPairs rebuilt from the T and G/Sentry flags of the table, with each
// well's current position. More pairs than a project keeps (kMaxListCount) raise
// ListTooLong and leave the saved pairs as they were.
void StoreReceptorWellPairs(Project& project);

// GWIGranReclassUserInfo rebuilt from the user columns of every receptor of the table;
// more receptors than a project keeps raise ListTooLong, the saved entries unchanged.
void StoreGranReclassUserInfo(Project& project);

}  // namespace strativa::GWIngestion
