#pragma once
// The printed form of a soil gas concentration in the soil gas data table.

#include <QString>

namespace strativa {

struct SoilGasSample;

namespace PrtSoilGasData {

// Chemical k (1 Benzene, 2 Toluene): a number or a below-detection value as its value
// formatted "###,###,###,###,###,##0.#" (a whole number keeps its point), "<" in front of
// a below-detection one; a value not analysed as its stored text, trimmed.
QString ConcentrationText(const SoilGasSample& sample, int k);

}  // namespace PrtSoilGasData

}  // namespace strativa
