/*
 * Decides whether a monitoring well counts as an E well. The form taking waterWellFlags adds one
 * test, then defers to the other form.
 */
#include "evaluation/ewells.h"

#include "evaluation/thresholds.h"

namespace strativa {

bool IsEWell(const VbArray<GWIReceptorRecord>& table, const DerivedData& derived, int receptor, int chem, int well)
{
    const GWIReceptorRecord& r = table[receptor];
    if (r.TWellFlags(well, chem) != 0 || r.GWellFlags(well, chem) != 0) return false;
    const MWPointChemRecord& m = derived.MWPoints[well].Chem[chem];
    return m.HasData > 0 && ExceedsWithMargin(m.LatestValue, table[1].TargetLevels[chem], kGWMargin);
}

bool IsEWell(const VbArray<GWIReceptorRecord>& table, const DerivedData& derived, int receptor, int chem, int well,
             const VbArray<std::int32_t>& waterWellFlags)
{
    // The flag test comes first, so a flagged well skips the receptor lookups.
    return waterWellFlags[well] == 0 && IsEWell(table, derived, receptor, chem, well);
}

}  // namespace strativa
