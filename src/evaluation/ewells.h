#pragma once
// The E wells of the protected groundwater source, beside the T and G/Sentry wells the user
// chooses (evaluation/classcodes.h): wells the evaluation adds because their latest value
// lies above the source's level. E wells are looked for at the source only, element 1 of
// the receptor table, whose level every form of the test compares with.

#include "evaluation/results.h"
#include "processing/deriveddata.h"
#include "runtime/vbarray.h"

#include <cstdint>

namespace strativa {

// Well `well` is an E well of receptor `receptor` for chemical `chem`: it is neither a T
// nor a G/Sentry well of the receptor for the chemical, it has data for the chemical, and
// its latest value exceeds the level of element 1 of the table plus 0.01 taken as single
// (a level of 5: 5.01 is no E well, 5.02 is one). The receptor details window's form:
// wells at water-well receptors count.
bool IsEWell(const VbArray<GWIReceptorRecord>& table, const DerivedData& derived, int receptor, int chem, int well);

// The same, and the well stands at no water-well receptor: waterWellFlags(well) is 0, 1
// for a well within 6 ft of a drinking, non-drinking or public water supply well. The
// form of the monitoring plan, its map and the printed E-well table.
bool IsEWell(const VbArray<GWIReceptorRecord>& table, const DerivedData& derived, int receptor, int chem, int well,
             const VbArray<std::int32_t>& waterWellFlags);

}  // namespace strativa
