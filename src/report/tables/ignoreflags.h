#pragma once
// The ignore-flag tables of the soil and groundwater data tables: element (sample, column)
// is 1 when the user set that sample's value in that column to Ignore. For each key of a
// column's ignore list only the first sample whose key is exactly that key is flagged; a
// key that matches no sample flags nothing.

#include "runtime/vbarray.h"

#include <cstdint>

namespace strativa {

struct SiteData;

namespace PrtSoilData {
// SoilLookup: samples 0..NumSoilSamples by chemical columns 0..7 (row and column 0 unused).
VbArray2<std::int32_t> BuildBoringIndex(const SiteData& site);
}  // namespace PrtSoilData

namespace PrtGwData {
// GwLookup: samples 0..NumGWSamples by columns 0..8, 1..7 the chemicals and 8 the free
// product (row and column 0 unused).
VbArray2<std::int32_t> BuildWellChemicalIndex(const SiteData& site);
}  // namespace PrtGwData

}  // namespace strativa
