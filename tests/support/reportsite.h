#pragma once
// The site the report tests print: the map site grown to a consultant's full report, with
// a few dozen samples of every kind, two or three receptors of every kind (wells out of
// reach, a public well within 1,000 ft, lines and water bodies that are no receptors, a
// description too long for its column), values set to Ignore, soil gas receptors that wrap
// over several lines and sampling texts long enough to carry page 13 onto further pages.

#include "model/sitedata.h"

namespace strativa::test {

// 36 groundwater samples at twelve wells (Benzene of MW-1's first round, its free product
// and Toluene of MW-4's second round ignored); 24 water samples at three water supply
// wells; 30 soil samples at ten borings of three depths (Benzene of SB-1 at 9 ft and
// Toluene of SB-2 at 4 ft ignored); 24 soil gas samples at six points of four events.
// LUST number "LUST-8812". The derived data is left to the caller
// (Processing::RecomputeAfterLoad).
SiteData ReportSite();

}  // namespace strativa::test
