/*
 * Builds each monitoring well's annual sampling series for every chemical. SetAnnualSamplingSeries
 * visits every well and chemical slot, and SetSeries first clears the annual fields. It then
 * copies in, through AppendEntry, the first series sample and each following one until a sample is
 * more than 823 days older. Finally it sets AnnualFlag when the kept ages reach both the 273 to
 * 458 day window and 638 days or more.
 */
#include "processing/annualsampling.h"

#include "runtime/rounding.h"

namespace strativa::AnnualSampling {

namespace {

constexpr double kLongestAge = 823;  // days; all bounds inclusive
constexpr double kOldSample = 638;
constexpr double kYearBeforeFrom = 273;
constexpr double kYearBeforeTo = 458;

void AppendEntry(MWPointChemRecord& r, int k)
{
    const int n = ++r.AnnualCount;
    r.AnnualSampleIndex.RedimPreserve(n);
    r.AnnualValue.RedimPreserve(n);
    r.AnnualText.RedimPreserve(n);
    r.AnnualDate.RedimPreserve(n);
    r.AnnualSampleIndex[n] = r.SeriesSampleIndex[k];
    r.AnnualValue[n] = r.SeriesValue[k];
    r.AnnualText[n] = r.SeriesText[k];
    r.AnnualDate[n] = r.SeriesDate[k];
}

void SetSeries(MWPointChemRecord& r)
{
    r.AnnualFlag = 0;
    r.AnnualCount = 0;
    r.AnnualSampleIndex.Redim(0);
    r.AnnualValue.Redim(0);
    r.AnnualText.Redim(0);
    r.AnnualDate.Redim(0);
    if (r.SeriesCount == 0) return;
    AppendEntry(r, 1);
    const double reference = r.SeriesDate[1];
    bool oldSample = false, yearBefore = false;
    for (int k = 2; k <= r.SeriesCount; ++k) {
        const double age = RoundHalfEven(reference - r.SeriesDate[k]);
        // With the series most recent first, the first sample past 823 days ends the walk. For
        // example, a reference of 1000 and dates 700, 350 and 100 give ages 300 (year before), 650
        // (old) and 900 (stop), so the flag is 1.
        if (age > kLongestAge) break;
        AppendEntry(r, k);
        if (age >= kOldSample) oldSample = true;
        if (age >= kYearBeforeFrom && age <= kYearBeforeTo) yearBefore = true;
    }
    r.AnnualFlag = oldSample && yearBefore ? 1 : 0;
}

}  // namespace

void SetAnnualSamplingSeries(Project& project)
{
    DerivedData& d = project.derived;
    for (int c = 1; c <= NumChemicals; ++c)
        for (int w = 1; w <= d.NumMWPoints; ++w)
            SetSeries(d.MWPoints[w].Chem[c]);
}

}  // namespace strativa::AnnualSampling
