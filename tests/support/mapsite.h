#pragma once
// The site the map tests draw: a former filling station whose benzene plume runs east from
// the tank pit, entered row by row as a consultant types it into the sample and receptor
// grids.

#include "model/sitedata.h"

namespace strativa::test {

// The tank pit, where every field peaks (feet).
inline constexpr float kMapSourceX = 150.0f;
inline constexpr float kMapSourceY = 200.0f;

// Twelve monitoring wells over about 450 by 260 ft, each sampled in three rounds, with a
// benzene and toluene plume that falls off from the tank pit (below-detection and
// not-analysed values at the edges, gasoline free product once at MW-1); ten soil borings
// of two depths with a soil plume; six soil gas points of two events, benzene above the
// target level at SG-1 and around it at SG-2; two water supply wells of two samples; one
// drinking, non-drinking and public water supply well, one plastic water line, one vapour
// receptor of each of the eight classes and one surface water body of each of the eight
// classes. Every record is what the grids' row checks store, keys included; the derived
// data is left to the caller (Processing::RecomputeAfterLoad).
SiteData MapSite();

}  // namespace strativa::test
