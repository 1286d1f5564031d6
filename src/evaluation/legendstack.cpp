/*
 * Computes the three heights in one pass, holding no state.
 */
#include "evaluation/legendstack.h"

#include <algorithm>

namespace strativa::LegendStack {

Heights Share(double room, Legend above, Legend below, double gridMinimum)
{
    const double growAbove = std::max(0.0, above.whole - above.designed);
    const double growBelow = std::max(0.0, below.whole - below.designed);
    Heights h{above.designed + growAbove, 0, below.designed + growBelow};
    // Example: room 1000, legends 200→300 and 100→200, minimum 600: shortfall 100, each legend
    // gives 50, giving 250, 600, 150.
    const double shortfall = gridMinimum - (room - h.above - h.below);
    const double growth = growAbove + growBelow;
    if (shortfall > 0 && growth > 0) {
        const double given = std::min(shortfall, growth);
        h.above -= given * growAbove / growth;
        h.below -= given * growBelow / growth;
    }
    h.grid = std::max(0.0, room - h.above - h.below);
    return h;
}

}  // namespace strativa::LegendStack
