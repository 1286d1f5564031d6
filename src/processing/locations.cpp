/*
 * Groups samples into locations around seeds, orders each location by date and writes the
 * location-ordered sort index; it also joins location labels. The grouping is defined here and
 * compiled only for the two count types instantiated below.
 */
#include "processing/locations.h"

#include "runtime/text.h"

#include <utility>

namespace strativa {

namespace {

bool Near(const LocatedSample& seed, const LocatedSample& s, DistanceRule rule, double limit)
{
    // The limit is rounded to single before the comparison, so 5.1 is compared as its float value.
    if (rule == DistanceRule::Single) return SingleDistance(seed.X, seed.Y, s.X, s.Y) <= static_cast<float>(limit);
    return DoubleDistance(seed.X, seed.Y, s.X, s.Y) <= limit;
}

void SortByDate(LocationSampleList& location, const std::vector<LocatedSample>& samples)
{
    // SampleIndex holds one-based sample numbers, and the vector is zero-based.
    auto date = [&](int entry) { return samples[static_cast<std::size_t>(location.SampleIndex[entry]) - 1].Date; };
    for (int a = 1; a <= location.Count - 1; ++a) {
        int smallest = a;
        for (int b = a + 1; b <= location.Count; ++b)
            if (date(b) < date(smallest)) smallest = b;
        // When no later date is smaller, smallest is still a and the swap changes nothing.
        std::swap(location.SampleIndex[a], location.SampleIndex[smallest]);
    }
}

}  // namespace

template <class Count>
void GroupByLocationAndDate(const std::vector<LocatedSample>& samples, DistanceRule rule, double limit,
                            Count& numLocations, VbArray<LocationSampleList>& index, VbArray<std::int16_t>& sortIndex)
{
    const int n = static_cast<int>(samples.size());
    numLocations = 0;
    // The outputs are cleared before any location is built.
    index.Redim(0);
    sortIndex.Redim(n);

    // The unassigned samples in list order; the seed is always the first of them.
    std::vector<int> unassigned;
    unassigned.reserve(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i)
        unassigned.push_back(i);
    std::vector<int> rest;
    std::vector<std::int16_t> members;
    std::size_t first = 0;
    while (first < unassigned.size()) {
        const int seed = unassigned[first];
        const LocatedSample& ref = samples[static_cast<std::size_t>(seed) - 1];
        members.assign(1, static_cast<std::int16_t>(seed));
        rest.clear();
        // Each pass splits the unassigned samples into the seed's members and the rest, and the
        // rest keep list order. With samples at x = 0, 3 and 8 and a limit of 5.1, seed 1 takes
        // sample 2 (distance 3), while sample 3 (distance 8) seeds location 2, even though it lies
        // 5 from sample 2.
        for (std::size_t u = first + 1; u < unassigned.size(); ++u) {
            const int j = unassigned[u];
            if (Near(ref, samples[static_cast<std::size_t>(j) - 1], rule, limit))
                members.push_back(static_cast<std::int16_t>(j));
            else
                rest.push_back(j);
        }
        unassigned.swap(rest);
        // After the swap, the next seed is always the first of the remaining samples.
        first = 0;

        ++numLocations;
        // The index grows by one per location and keeps the locations already built.
        index.RedimPreserve(numLocations);
        LocationSampleList& location = index[numLocations];
        // Counts and sample numbers are stored as 16-bit values.
        location.Count = static_cast<std::int16_t>(members.size());
        location.SampleIndex.Redim(location.Count);
        for (int m = 1; m <= location.Count; ++m)
            location.SampleIndex[m] = members[static_cast<std::size_t>(m) - 1];
    }

    // Locations with one sample need no sort.
    for (int l = 1; l <= numLocations; ++l)
        if (index[l].Count > 1) SortByDate(index[l], samples);

    // Every sample belongs to exactly one location, so this fills entries 1..n exactly.
    int entry = 0;
    for (int l = 1; l <= numLocations; ++l)
        for (int m = 1; m <= index[l].Count; ++m)
            sortIndex[++entry] = index[l].SampleIndex[m];
}

// Explicit instantiations, because the template is defined only in this file; a count of another
// type would not link.
template void GroupByLocationAndDate<std::int16_t>(const std::vector<LocatedSample>&, DistanceRule, double,
                                                   std::int16_t&, VbArray<LocationSampleList>&, VbArray<std::int16_t>&);
template void GroupByLocationAndDate<std::int32_t>(const std::vector<LocatedSample>&, DistanceRule, double,
                                                   std::int32_t&, VbArray<LocationSampleList>&, VbArray<std::int16_t>&);

QString JoinLocationLabels(const QStringList& labels)
{
    // An empty label gives the piece " ", which the initial blank already contains, so empty
    // labels are never added.
    QString joined = QStringLiteral(" ");
    for (const QString& label : labels) {
        const QString piece = Trim(label).toUpper() + QLatin1Char(' ');
        if (!joined.contains(piece)) joined += piece;
    }
    // Removes the initial blank and the last piece's trailing blank.
    return Trim(joined);
}

}  // namespace strativa
