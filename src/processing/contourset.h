#pragma once
// Building blocks of the groundwater and soil gas point sets.

#include "processing/deriveddata.h"
#include "processing/reporter.h"

namespace strativa {

enum class FitColumn { FitValue, FlooredValue };

// Count = n and the point arrays dimensioned 0..n afresh; of the two right-hand sides
// only the one the set fits with is dimensioned.
void SizeContourSet(ContourDataSet& set, int n, FitColumn column);

// Each set's Weight dimensioned 0..Count, all 0, then fitted against `column` when the set
// has more than two points (fewer are not fitted: Range stays as it is, 0 in a fresh set),
// the sets in order and those of the same points with one elimination (see
// Processing::FitContourSets). Set k of the list is parameter k of `parameters`.
void FitContourSets(VbArray<ContourDataSet>& sets, int parameters, FitColumn column,
                    const Processing::Reporter& report);

// The point with the largest value: values 1..count in order against a running maximum
// that starts at -100, a value taken only when strictly greater (and, with aboveZero,
// greater than 0), so the first of equal maxima wins. 0 when no value was taken.
int FirstLargest(const VbArray<float>& values, int count, bool aboveZero);

// A maximum record (soil or groundwater) from point i of its set.
template <class Max, class Set>
void TakeMaximum(Max& m, const Set& set, int i, std::int16_t pointIndex, float value)
{
    m.HasData = 1;
    m.PointIndex = pointIndex;
    m.X = set.X[i];
    m.Y = set.Y[i];
    m.ConcText = set.ConcText[i];
    m.MaxValue = value;
    m.Label = set.Label[i];
    m.SampleDate = set.SampleDate[i];
}

}  // namespace strativa
