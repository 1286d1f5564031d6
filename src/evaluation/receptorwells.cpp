/*
 * Lists the monitoring wells of a receptor and chemical by role, each through ListWells, which
 * scans wells 1 to NumMWPoints and keeps those a predicate accepts. T and G/Sentry wells come from
 * the receptor's flag matrices unless its no-well flag is set, and E wells come from IsEWell. The
 * span test reads a well's series values against the receptor's target level.
 */
#include "evaluation/receptorwells.h"

#include "evaluation/classcodes.h"
#include "evaluation/ewells.h"
#include "evaluation/thresholds.h"

namespace strativa::ReceptorWells {

namespace {

// wells(1..count) = the wells w, in order, for which `in(w)` holds.
template <class In>
int ListWells(const DerivedData& derived, VbArray<std::int32_t>& wells, In&& in)
{
    // Emptied first so a search that finds nothing leaves no stale wells. Each hit grows the array
    // by one, so if wells 2 and 5 of 6 pass, wells(1..2) = 2, 5 and the count is 2.
    Empty(wells);
    int count = 0;
    for (int w = 1; w <= derived.NumMWPoints; ++w) {
        if (!in(w)) continue;
        ++count;
        wells.RedimPreserve(count);
        wells[count] = w;
    }
    return count;
}

// The wells of one role: none when the receptor has none of the role (noWell 1), else the
// wells whose flag for the chemical is 1.
int ChosenWells(const DerivedData& derived, std::int32_t noWell, const VbArray2<std::int32_t>& flags, int chem,
                VbArray<std::int32_t>& wells)
{
    // A set no-well flag wins over the flags matrix, so no wells come back even where flags are 1.
    if (noWell == 1) {
        Empty(wells);
        return 0;
    }
    return ListWells(derived, wells, [&](int w) { return flags(w, chem) == 1; });
}

}  // namespace

int GetNumTWells(const VbArray<GWIReceptorRecord>& table, const DerivedData& derived, int receptor, int chem,
                 VbArray<std::int32_t>& wells)
{
    const GWIReceptorRecord& r = table[receptor];
    return ChosenWells(derived, r.NoTWell[chem], r.TWellFlags, chem, wells);
}

int GetNumGWells(const VbArray<GWIReceptorRecord>& table, const DerivedData& derived, int receptor, int chem,
                 VbArray<std::int32_t>& wells)
{
    const GWIReceptorRecord& r = table[receptor];
    return ChosenWells(derived, r.NoGWell[chem], r.GWellFlags, chem, wells);
}

int GetNumEWells(const VbArray<GWIReceptorRecord>& table, const DerivedData& derived, int receptor, int chem,
                 VbArray<std::int32_t>& wells)
{
    return ListWells(derived, wells, [&](int w) { return IsEWell(table, derived, receptor, chem, w); });
}

int GetNumEWells(const VbArray<GWIReceptorRecord>& table, const DerivedData& derived, int receptor, int chem,
                 const VbArray<std::int32_t>& waterWellFlags, VbArray<std::int32_t>& wells)
{
    return ListWells(derived, wells, [&](int w) { return IsEWell(table, derived, receptor, chem, w, waterWellFlags); });
}

bool SpanAtOrBelowLevel(const MWPointChemRecord& chem, float level)
{
    // Stops at the first value above the level plus its margin; a span of 0 samples passes.
    for (int i = 1; i <= chem.ThreeSampleSpan; ++i)
        if (ExceedsWithMargin(chem.SeriesValue[i], level, kGWMargin)) return false;
    return true;
}

QString DWWGWellPass(const VbArray<GWIReceptorRecord>& table, const DerivedData& derived, int receptor, int chem,
                     int well)
{
    const bool passes = SpanAtOrBelowLevel(derived.MWPoints[well].Chem[chem], table[receptor].TargetLevels[chem]);
    return YesNoText(passes ? 1 : 0);
}

bool UsesSpanTest(std::int32_t typeCode)
{
    // Only these two type codes take the span test.
    return typeCode == ReceptorType::DWW || typeCode == ReceptorType::PWSW;
}

}  // namespace strativa::ReceptorWells
