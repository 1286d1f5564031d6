/*
 * Builds the ignore-flag tables. One hash from sample key to its first sample is filled, and then
 * each column's ignore list is looked up in it. The cost is one pass over the samples plus one
 * lookup per listed key.
 */
#include "report/tables/ignoreflags.h"

#include "model/sitedata.h"

#include <QHash>

namespace strativa {

namespace {

template <class Sample>
VbArray2<std::int32_t> IgnoreFlags(const VbArray<Sample>& samples, int sampleCount, const VbArray<IgnoreList>& lists,
                                   int columns)
{
    VbArray2<std::int32_t> flags(sampleCount, columns);
    // Each key's first sample in list order, found once for every list.
    QHash<QString, int> first;
    first.reserve(sampleCount);
    // Walking from the last sample down lets an earlier sample's insert replace a later one, so a
    // repeated key ends on its lowest index; for example, samples 2 and 5 sharing a key leave 2.
    for (int s = sampleCount; s >= 1; --s)
        first.insert(samples[s].SampleKey, s);
    for (int c = 1; c <= columns; ++c) {
        const IgnoreList& list = lists[c];
        for (int k = 1; k <= list.Count; ++k) {
            const auto found = first.constFind(list.SampleKeys[k]);
            // Flags are only ever set, so a key listed twice still gives 1.
            if (found != first.cend()) flags(*found, c) = 1;
        }
    }
    return flags;
}

}  // namespace

VbArray2<std::int32_t> PrtSoilData::BuildBoringIndex(const SiteData& site)
{
    return IgnoreFlags(site.SoilSamples, site.NumSoilSamples, site.SoilIgnoreLists, 7);
}

VbArray2<std::int32_t> PrtGwData::BuildWellChemicalIndex(const SiteData& site)
{
    return IgnoreFlags(site.GWSamples, site.NumGWSamples, site.GWIgnoreLists, 8);
}

}  // namespace strativa
