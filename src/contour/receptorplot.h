#pragma once
// The receptor plot tables of the soil vapour / plastic water line receptor map: 16
// classes of potential and of actual receptors, each receptor a point or a line.

#include "contour/contourtypes.h"

namespace strativa {

struct SiteData;

using ReceptorPlotTable = VbArray<ReceptorPlotClass>;  // classes 1..16

namespace RcptIDTools {

// Ends closer than this (feet) make a receptor a point.
inline constexpr float kPointReceptorSize = 3.0f;

// Re-dimensions both tables to 0..16 and fills them from the site's receptor lists; the
// two counts are the largest class of each table.
void BuildReceptorPlotTables(const SiteData& site, ReceptorPlotTable& potential, ReceptorPlotTable& actual,
                             std::int16_t& maxPotential, std::int16_t& maxActual);

}  // namespace RcptIDTools
}  // namespace strativa
