/*
 * Picks the first outcome note a chemical earns from an ordered chain of rules: soil vapour or
 * soil gas. Each rule pairs a test on the chemical's facts with a suffix. Decide runs the tests in
 * order and returns the suffix of the first one that passes, or nothing if none passes.
 */
#include "maps/receptorid/outcomechains.h"

#include <array>

namespace strativa::ReceptorOutcomes {

namespace {

bool NotApplicable(const ChemFacts& f)
{
    // Only a negative level counts as not applicable here. A level of 0 goes on to the later
    // tests.
    return f.TargetLevel < 0;
}
bool TooFewPoints(const ChemFacts& f)
{
    // Status values 0 and 1 match the ": <3 data" note.
    return f.Status < 2;
}
bool NoSoilConcentration(const ChemFacts& f)
{
    return f.HasData == 0;
}
bool LevelAtOrAboveMaximum(const ChemFacts& f)
{
    // An equal level counts here. MaximumBelowLevel is strict, so an equal value does not trigger
    // it.
    return f.TargetLevel >= f.MaxValue;
}
bool MaximumBelowLevel(const ChemFacts& f)
{
    return f.MaxValue < f.TargetLevel;
}
// A level equal to the smallest or the largest interpolated value is traced.
bool BelowInterpolated(const ChemFacts& f)
{
    return f.TargetLevel < f.ZMin;
}
bool AboveInterpolated(const ChemFacts& f)
{
    return f.TargetLevel > f.ZMax;
}

constexpr std::array<Rule, 6> kSoilVapour{{
    {false, NotApplicable, ": N/A"},
    {false, TooFewPoints, ": <3 data"},
    {false, NoSoilConcentration, ": NSC"},
    {false, LevelAtOrAboveMaximum, ": TL>= SC"},
    {true, BelowInterpolated, ": TL<Interp.Min."},
    {true, AboveInterpolated, ": TL>Interp. Max."},
}};

constexpr std::array<Rule, 4> kSoilGas{{
    {false, TooFewPoints, ": <3 data"},
    {false, MaximumBelowLevel, ": Maximum Conc. < Target Level"},
    {true, BelowInterpolated, ": TL<Interp.Min."},
    {true, AboveInterpolated, ": TL>Interp. Max."},
}};

}  // namespace

std::span<const Rule> SoilVapourChain()
{
    return kSoilVapour;
}

std::span<const Rule> SoilGasChain()
{
    return kSoilGas;
}

std::optional<QString> Decide(std::span<const Rule> chain, ChemFacts& facts,
                              const std::function<void(ChemFacts&)>& interpolate)
{
    bool interpolated = false;
    for (const Rule& rule : chain) {
        // The interpolation runs at most once, and only when the chain reaches a rule that needs
        // it. Rules above that point are tested on the facts as passed in.
        if (rule.NeedsGrid && !interpolated) {
            interpolate(facts);
            interpolated = true;
        }
        // The first rule that applies wins, so a chemical with a negative level gets ": N/A" even
        // if it also has too few points.
        if (rule.Applies(facts)) return QString::fromLatin1(rule.Suffix);
    }
    return std::nullopt;
}

}  // namespace strativa::ReceptorOutcomes
