#pragma once
// Sampling locations, shared by soil, groundwater, water supply wells and soil gas: the
// grouping of samples around seeds, the date order within a location, and the joined
// labels of a location.

#include "model/receptors.h"
#include "processing/deriveddata.h"
#include "processing/reporter.h"

#include <QString>
#include <QStringList>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace strativa {

// Plane distance in double precision.
inline double DoubleDistance(double x1, double y1, double x2, double y2)
{
    const double dx = x1 - x2;
    const double dy = y1 - y2;
    return std::sqrt(dx * dx + dy * dy);
}

// Plane distance in single precision: the differences, their squares, the sum and the
// square root are each rounded to single.
inline float SingleDistance(float x1, float y1, float x2, float y2)
{
    const float dx = x1 - x2;
    const float dy = y1 - y2;
    const float dx2 = dx * dx;
    const float dy2 = dy * dy;
    const float sum = dx2 + dy2;
    return std::sqrt(sum);
}

// Of candidates 1..count, the one nearest to (x, y) at a single-precision distance less
// than `reach`; of candidates equally near, the first. `position(i)` gives candidate i's
// position, or nothing when candidate i does not take part. 0 when none is in reach.
// So a saved point comes back on the well or receptor it was saved at, not on a
// neighbour that stands within reach of it and comes earlier in the list.
template <class Position>
int NearestWithin(float x, float y, float reach, int count, Position&& position)
{
    int nearest = 0;
    float best = reach;
    for (int i = 1; i <= count; ++i) {
        const std::optional<XYPoint> p = position(i);
        if (!p) continue;
        const float distance = SingleDistance(x, y, p->X, p->Y);
        if (distance < best) {
            best = distance;
            nearest = i;
        }
    }
    return nearest;
}

enum class DistanceRule { Double, Single };

struct LocatedSample {
    float X = 0, Y = 0;
    double Date = 0;
};

// Groups samples 1..n (samples[i - 1] is sample i) into locations. The first unassigned
// sample in list order seeds a location, and every later unassigned sample whose distance
// to the seed is at most `limit` joins it: the distance is always measured to the seed.
// Locations are numbered in the order of their seeds. Each location's samples are then
// put in ascending date by selection (a later entry replaces the minimum only when its
// date is strictly smaller, and the minimum is exchanged into place), so equal dates need
// not keep their list order. The sort index lists every sample once, location by
// location. The outputs are rebuilt as the work goes, so a failure leaves what was built.
template <class Count>
void GroupByLocationAndDate(const std::vector<LocatedSample>& samples, DistanceRule rule, double limit,
                            Count& numLocations, VbArray<LocationSampleList>& index, VbArray<std::int16_t>& sortIndex);

// The positions and dates of samples 1..count of a sample list.
template <class Sample>
std::vector<LocatedSample> LocatedSamples(const VbArray<Sample>& samples, int count)
{
    std::vector<LocatedSample> out;
    out.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
    for (int i = 1; i <= count; ++i) {
        const Sample& s = samples[i];
        out.push_back({s.X.Value, s.Y.Value, s.SampleDate});
    }
    return out;
}

// A location sort with failure handling of its own: the grouping of samples 1..count of
// a sample list, a failure reported with `failurePrefix` (see Processing::RunHandled).
template <class Sample, class Count>
void SortLocations(const QString& failurePrefix, const Processing::Reporter& report, const VbArray<Sample>& samples,
                   int count, DistanceRule rule, double limit, Count& numLocations, VbArray<LocationSampleList>& index,
                   VbArray<std::int16_t>& sortIndex)
{
    Processing::RunHandled(failurePrefix, report, [&] {
        numLocations = 0;
        index.Redim(0);
        sortIndex.Redim(count);
        GroupByLocationAndDate(LocatedSamples(samples, count), rule, limit, numLocations, index, sortIndex);
    });
}

// The distinct labels of a location, in the order of their first sample: each label is
// trimmed of blanks, upper-cased and followed by one blank, and appended unless that
// piece already occurs anywhere in the joined text (a plain substring search, so after
// "AB-1" the label "B-1" is not added); the result is trimmed.
QString JoinLocationLabels(const QStringList& labels);

}  // namespace strativa
