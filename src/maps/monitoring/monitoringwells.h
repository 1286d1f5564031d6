#pragma once
// The monitoring wells as the two monitoring maps draw them: a well's place, the label it
// carries and whether it stands out (its label red on the picture, bold and underlined on
// paper). The granular map tags each well with its roles for one receptor and chemical;
// the non-granular map singles out the wells its monitoring plan keeps monitored.

#include "evaluation/results.h"
#include "processing/deriveddata.h"
#include "runtime/vbarray.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace strativa::MonitoringMaps {

struct MonitoringWell {
    float X = 0, Y = 0;  // feet
    QString Label;
    bool Highlight = false;
    bool operator==(const MonitoringWell&) const = default;
};

// The granular map's labels and highlights of receptor `receptor` and chemical `chem`, both
// re-made 0..NumMWPoints: labels(w) is the label of well w's sample for the chemical, then
// its tags in the order E, T, G/Sentry, the first after ":" and any next after ","
// (":E", ":T", ":G/Sen."; a well both T and G/Sentry reads "MW-1:T,G/Sen."); flags(w) is 1
// once the well carries a tag. E wells are tagged for the protected groundwater source
// only (type code 1), with the water-well test: wellsAtReceptorFlags(w) = 1 keeps well w
// from being an E well.
void SetWellLabels(const VbArray<GWIReceptorRecord>& table, const DerivedData& derived,
                   const VbArray<std::int32_t>& wellsAtReceptorFlags, int receptor, int chem, VbArray<QString>& labels,
                   VbArray<std::int32_t>& flags);

// The granular map's wells: each at the place of its sample for the chemical, with the
// labels and highlights of SetWellLabels.
std::vector<MonitoringWell> GranularWells(const DerivedData& derived, int chem, const VbArray<QString>& labels,
                                          const VbArray<std::int32_t>& flags);

// The non-granular map's wells: each at its mean place with its own label, highlighted
// when monitoredFlags(w) is 1.
std::vector<MonitoringWell> NonGranularWells(const DerivedData& derived, const VbArray<std::int32_t>& monitoredFlags);

}  // namespace strativa::MonitoringMaps
