/*
 * Sizes and fits the contour point sets shared by groundwater and soil gas, and finds their
 * largest point. FitContourSets gathers, per parameter, pointers to a set's count, coordinates,
 * chosen value column, weight and range, then hands the whole list to Processing::FitContourSets
 * in one call.
 */
#include "processing/contourset.h"

#include "processing/weightfit.h"

#include <vector>

namespace strativa {

void SizeContourSet(ContourDataSet& set, int n, FitColumn column)
{
    set.Count = static_cast<std::int16_t>(n);
    set.PointIndex.Redim(n);
    set.X.Redim(n);
    set.Y.Redim(n);
    set.Label.Redim(n);
    set.ConcText.Redim(n);
    (column == FitColumn::FitValue ? set.FitValue : set.FlooredValue).Redim(n);
    set.ConcValue.Redim(n);
    set.SampleDate.Redim(n);
}

void FitContourSets(VbArray<ContourDataSet>& sets, int parameters, FitColumn column, const Processing::Reporter& report)
{
    // The entries point into the elements of `sets`, so `sets` must not be redimensioned before
    // the fit returns.
    std::vector<Processing::ContourFit> fits;
    for (int k = 1; k <= parameters; ++k) {
        ContourDataSet& set = sets[k];
        const VbArray<float>& values = column == FitColumn::FitValue ? set.FitValue : set.FlooredValue;
        fits.push_back(
            {set.Count, &set.X, &set.Y, &values, &set.Weight, &set.Range, Processing::ParameterName(k, parameters)});
    }
    Processing::FitContourSets(fits, report);
}

int FirstLargest(const VbArray<float>& values, int count, bool aboveZero)
{
    float best = -100.0f;
    int taken = 0;
    for (int i = 1; i <= count; ++i)
        if ((!aboveZero || values[i] > 0) && values[i] > best) {
            best = values[i];
            taken = i;
        }
    return taken;
}

}  // namespace strativa
