#pragma once
// Why a receptor-identification map draws no plume for a chemical: an ordered table of
// rules per map, the first rule that applies deciding. The rules before the interpolation
// look at the chemical's level, data and maximum; the last ones at the smallest and largest
// interpolated value, so a chemical is interpolated only when the earlier rules pass.
// A chemical that no rule stops is traced at its target level.

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace strativa::ReceptorOutcomes {

// What the rules look at for one chemical.
struct ChemFacts {
    float TargetLevel = 0;
    std::int16_t Status = 0;   // 2 when the chemical has 3 or more data points
    std::int16_t HasData = 0;  // the chemical's maximum record holds a value
    float MaxValue = 0;        // the largest value of the chemical
    float ZMin = 0, ZMax = 0;  // the smallest and largest interpolated value, once interpolated
};

struct Rule {
    bool NeedsGrid;  // looks at ZMin and ZMax
    bool (*Applies)(const ChemFacts&);
    const char* Suffix;  // what follows the chemical's code in the list of chemicals not plotted
};

// The soil vapour / plastic water line map: a level below 0 (the chemical does not apply to
// the receptor type), fewer than 3 data points, no soil concentration, a level at or above
// the largest soil concentration, a level below the smallest or above the largest
// interpolated value.
std::span<const Rule> SoilVapourChain();

// The soil gas map: fewer than 3 data points, a largest value below the level, a level
// below the smallest or above the largest interpolated value.
std::span<const Rule> SoilGasChain();

// The suffix of the first rule of the chain that applies, or nothing when the chemical is
// to be traced. `interpolate` runs once, before the first rule that needs the grid, and
// fills ZMin and ZMax of the facts.
std::optional<QString> Decide(std::span<const Rule> chain, ChemFacts& facts,
                              const std::function<void(ChemFacts&)>& interpolate);

}  // namespace strativa::ReceptorOutcomes
