#pragma once
// The monitoring wells of a granular receptor and chemical by role: the T and G/Sentry
// wells the user chose, the E wells of the protected groundwater source, and the test a
// G/Sentry well of a drinking water or public water supply well passes when its samples of
// the three-samples-at-six-months span stay at or below the receptor's level. The receptor
// details window, its print run and the monitoring maps list the wells from here.

#include "evaluation/results.h"
#include "processing/deriveddata.h"
#include "runtime/vbarray.h"

#include <QString>
#include <cstdint>

namespace strativa::ReceptorWells {

// The T wells of receptor `receptor` for chemical `chem`, in well order: wells(1..count),
// the count returned. None when the receptor's NoTWell flag for the chemical is set.
int GetNumTWells(const VbArray<GWIReceptorRecord>& table, const DerivedData& derived, int receptor, int chem,
                 VbArray<std::int32_t>& wells);
// The same for the G/Sentry wells and NoGWell.
int GetNumGWells(const VbArray<GWIReceptorRecord>& table, const DerivedData& derived, int receptor, int chem,
                 VbArray<std::int32_t>& wells);

// The E wells (evaluation/ewells.h) in well order. Without the flags: the receptor details
// window's list, where a well at a water-well receptor counts. With them: the printed table
// and the maps, where waterWellFlags(w) = 1 leaves well w out.
int GetNumEWells(const VbArray<GWIReceptorRecord>& table, const DerivedData& derived, int receptor, int chem,
                 VbArray<std::int32_t>& wells);
int GetNumEWells(const VbArray<GWIReceptorRecord>& table, const DerivedData& derived, int receptor, int chem,
                 const VbArray<std::int32_t>& waterWellFlags, VbArray<std::int32_t>& wells);

// The well's values of its three-samples-at-six-months span (SeriesValue 1 to
// ThreeSampleSpan, non-detects at their detection limits) are all at or below the level
// plus 0.01 taken as single: a level of 5 passes 5.01 and fails 5.02.
bool SpanAtOrBelowLevel(const MWPointChemRecord& chem, float level);

// "YES" when the span of well `well` for `chem` passes against receptor `receptor`'s level,
// else "NO". Asked only of a well whose ThreeSamples6Months is 1.
QString DWWGWellPass(const VbArray<GWIReceptorRecord>& table, const DerivedData& derived, int receptor, int chem,
                     int well);

// A drinking water well or public water supply well receptor: its G/Sentry wells show the
// span test where other receptors show steady and declining.
bool UsesSpanTest(std::int32_t typeCode);

}  // namespace strativa::ReceptorWells
