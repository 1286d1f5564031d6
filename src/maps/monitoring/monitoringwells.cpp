/*
 * Builds the monitoring wells the two monitoring maps draw. SetWellLabels starts each well's label
 * from its sample label for the chemical and appends the E, T and G/Sen. tags through Tag. Tag's
 * flags array both marks a well for highlighting and decides which separator the next tag gets.
 * GranularWells then pairs those labels and flags with the sample places. NonGranularWells takes
 * each well's own place and label together with the caller's monitored flags.
 */
#include "maps/monitoring/monitoringwells.h"

#include "evaluation/receptorwells.h"

namespace strativa::MonitoringMaps {

namespace {

// The type code of the protected groundwater source, the only receptor whose wells can be E wells.
constexpr std::int32_t kProtectedSource = 1;

// A well whose flag is not yet 1 takes ":" before its tag, and any later tag takes ","; "MW-1"
// tagged T and then G/Sen. reads "MW-1:T,G/Sen.". The tag order of the caller is therefore the
// order in the label.
void Tag(VbArray<QString>& labels, VbArray<std::int32_t>& flags, int well, const char* tag)
{
    labels[well] += QLatin1Char(flags[well] == 1 ? ',' : ':') + QLatin1String(tag);
    flags[well] = 1;
}

}  // namespace

void SetWellLabels(const VbArray<GWIReceptorRecord>& table, const DerivedData& derived,
                   const VbArray<std::int32_t>& wellsAtReceptorFlags, int receptor, int chem, VbArray<QString>& labels,
                   VbArray<std::int32_t>& flags)
{
    const int n = derived.NumMWPoints;
    const GWIReceptorRecord& r = table[receptor];
    labels.Redim(n);
    flags.Redim(n);
    for (int w = 1; w <= n; ++w)
        labels[w] = derived.MWPoints[w].Chem[chem].Label;
    // The tags go on in the order E, T, G/Sen., which gives the label's order.
    if (r.TypeCode == kProtectedSource) {
        VbArray<std::int32_t> eWells;
        const int count = ReceptorWells::GetNumEWells(table, derived, receptor, chem, wellsAtReceptorFlags, eWells);
        for (int i = 1; i <= count; ++i)
            Tag(labels, flags, eWells[i], "E");
    }
    for (int w = 1; w <= n; ++w)
        if (r.TWellFlags(w, chem) == 1) Tag(labels, flags, w, "T");
    for (int w = 1; w <= n; ++w)
        if (r.GWellFlags(w, chem) == 1) Tag(labels, flags, w, "G/Sen.");
}

std::vector<MonitoringWell> GranularWells(const DerivedData& derived, int chem, const VbArray<QString>& labels,
                                          const VbArray<std::int32_t>& flags)
{
    std::vector<MonitoringWell> wells;
    wells.reserve(static_cast<std::size_t>(derived.NumMWPoints));
    for (int w = 1; w <= derived.NumMWPoints; ++w) {
        const MWPointChemRecord& m = derived.MWPoints[w].Chem[chem];
        // A well is highlighted exactly when SetWellLabels tagged it.
        wells.push_back({m.X, m.Y, labels[w], flags[w] == 1});
    }
    return wells;
}

std::vector<MonitoringWell> NonGranularWells(const DerivedData& derived, const VbArray<std::int32_t>& monitoredFlags)
{
    std::vector<MonitoringWell> wells;
    wells.reserve(static_cast<std::size_t>(derived.NumMWPoints));
    for (int w = 1; w <= derived.NumMWPoints; ++w) {
        const MWPointRecord& m = derived.MWPoints[w];
        wells.push_back({m.X, m.Y, m.Label, monitoredFlags[w] == 1});
    }
    return wells;
}

}  // namespace strativa::MonitoringMaps
