/*
 * Derives the soil data from the soil samples, through project.derived only: BTEX sums go into
 * slot 8 of each sample, the samples are grouped into locations, each location gets one
 * representative sample per parameter, the locations carrying a parameter become a contour point
 * set with fitted weights, and each chemical gets its largest value. Each function reads what the
 * one before it wrote: BuildSoilLocationSeries reads SoilLocationIndex, SetSoilConData reads
 * SoilLocations, and SetSoilSourceArray reads SoilContourData. Running them out of order would
 * build from stale or empty arrays.
 */
#include "processing/soilchain.h"

#include "processing/contourset.h"
#include "processing/ignoremarks.h"
#include "processing/locations.h"
#include "processing/sumofbtex.h"
#include "processing/weightfit.h"

namespace strativa::GWTransSim {

namespace {

constexpr double kSoilLocationReach = 5.1;  // ft from the seed
constexpr double kNoPointDate = 36892;      // 1 January 2001

// The sample that represents location `location` for parameter k, and whether it counts.
struct Representative {
    int sample = 0;
    bool hasData = false;
};

Representative ChooseSoilRepresentative(const SiteData& site, const LocationSampleList& location, int k,
                                        const IgnoreMarks& marks)
{
    // Asks the ignore marks whether sample s's value of parameter k counts, given its
    // concentration code.
    auto counts = [&](int s) { return marks.Counts(site.SoilSamples[s].ConcCode[k], k, s); };
    const int n = location.Count;
    // A one-sample location returns that sample whether or not it counts; hasData then carries the
    // answer.
    if (n == 1) {
        const int s = location.SampleIndex[1];
        return {s, counts(s)};
    }
    // The samples that count, latest first.
    std::vector<int> counted;
    // Walking the location's index from its end gives the latest sample first, which the date
    // check below relies on.
    for (int e = n; e >= 1; --e)
        if (counts(location.SampleIndex[e])) counted.push_back(location.SampleIndex[e]);
    // When no sample counts, the latest sample still represents the location, marked without data,
    // so the record keeps a position and label.
    if (counted.empty()) return {location.SampleIndex[n], false};
    if (counted.size() == 1) return {counted[0], true};
    // Several: the largest value among those of the latest date; among equal values the
    // one met first (later in the location's date order).
    const double latest = site.SoilSamples[counted[0]].SampleDate;
    // Starts far below zero, so the first sample of the latest date is always taken. Example:
    // counted dates D, D, D-30 with values 2, 5, 9 give 5, because the 9 is not of date D.
    float best = -1000000.0f;
    int chosen = counted[0];
    for (int s : counted) {
        const SoilSample& sample = site.SoilSamples[s];
        // Strict greater-than keeps the first of equal values; counted runs latest first, so that
        // is the later sample in date order.
        if (sample.SampleDate == latest && sample.ConcValue[k] > best) {
            best = sample.ConcValue[k];
            chosen = s;
        }
    }
    return {chosen, true};
}

SoilLocationChemRecord ChemRecordOf(const SoilSample& s, int k, bool hasData)
{
    SoilLocationChemRecord r;
    r.HasData = hasData ? 1 : 0;
    r.X = s.X.Value;
    r.Y = s.Y.Value;
    r.Label = s.Label;
    r.ElevationText = s.SoilSampleElevation.Text;
    r.SampleDate = s.SampleDate;
    r.ConcCode = s.ConcCode[k];
    r.ConcText = s.ConcText[k];
    r.ConcValue = s.ConcValue[k];
    // A code 2 value is contoured at half its value (0.8 becomes 0.4), while ConcValue keeps the
    // value as entered.
    r.ContourValue = r.ConcCode == 2 ? r.ConcValue / 2 : r.ConcValue;
    return r;
}

// Sets Count and dimensions every point column to n. Weight and Range are left to the fit.
void SizeSet(SoilContourDataSet& set, int n)
{
    set.Count = static_cast<std::int16_t>(n);
    set.LocationIndex.Redim(n);
    set.X.Redim(n);
    set.Y.Redim(n);
    set.Label.Redim(n);
    set.ConcText.Redim(n);
    set.ContourValue.Redim(n);
    set.FitValue.Redim(n);
    set.SampleDate.Redim(n);
    set.ElevationText.Redim(n);
}

}  // namespace

void SetSoilSumBTEX(Project& project)
{
    SiteData& site = project.site;
    // Instantiated with double, so the partial sums are not rounded to single and the text is in
    // the double form; the result goes to slot kSoilParameters.
    SetSumOfBTEX<double>(site.SoilSamples, site.NumSoilSamples, site.SoilIgnoreLists, kSoilParameters);
}

void SoilLocationDateSort(Project& project, const Processing::Reporter& report)
{
    DerivedData& d = project.derived;
    // The prefix names this routine in the message of any failure SortLocations reports.
    SortLocations(QStringLiteral("GWTransSim.SoilLocationDateSort: "), report, project.site.SoilSamples,
                  project.site.NumSoilSamples, DistanceRule::Double, kSoilLocationReach, d.NumSoilLocations,
                  d.SoilLocationIndex, d.SoilSortIndex);
}

void BuildSoilLocationSeries(Project& project)
{
    const SiteData& site = project.site;
    DerivedData& d = project.derived;
    const IgnoreMarks marks = IgnoreMarks::Of(site.SoilSamples, site.NumSoilSamples, site.SoilIgnoreLists, 7);
    d.SoilLocations.Redim(d.NumSoilLocations);
    for (int l = 1; l <= d.NumSoilLocations; ++l) {
        const LocationSampleList& location = d.SoilLocationIndex[l];
        SoilLocationRecord& record = d.SoilLocations[l];
        double sumX = 0, sumY = 0;
        QStringList labels;
        for (int e = 1; e <= location.Count; ++e) {
            const SoilSample& s = site.SoilSamples[location.SampleIndex[e]];
            sumX += s.X.Value;
            sumY += s.Y.Value;
            labels << s.Label;
        }
        // The location sits at the mean of its samples, summed in double and then made single:
        // samples at X 100 and 103 give 101.5.
        record.X = CSng(sumX / location.Count);
        record.Y = CSng(sumY / location.Count);
        record.Label = JoinLocationLabels(labels);
        // Each parameter chooses its own representative, so one location can show different
        // samples for different parameters.
        for (int k = 1; k <= kSoilParameters; ++k) {
            const Representative r = ChooseSoilRepresentative(site, location, k, marks);
            record.Chem[k] = ChemRecordOf(site.SoilSamples[r.sample], k, r.hasData);
        }
    }
}

void SetSoilConData(Project& project, const Processing::Reporter& report)
{
    DerivedData& d = project.derived;
    d.SoilContourData.Redim(kSoilParameters);
    for (int k = 1; k <= kSoilParameters; ++k) {
        SoilContourDataSet& set = d.SoilContourData[k];
        std::vector<int> points;
        // Only locations whose representative counts become points. Example: of 5 locations, data
        // at 2 and 4 give Count 2 with LocationIndex 2 and 4.
        for (int l = 1; l <= d.NumSoilLocations; ++l)
            if (d.SoilLocations[l].Chem[k].HasData == 1) points.push_back(l);
        SizeSet(set, static_cast<int>(points.size()));
        for (int i = 1; i <= set.Count; ++i) {
            const int l = points[static_cast<std::size_t>(i) - 1];
            const SoilLocationChemRecord& c = d.SoilLocations[l].Chem[k];
            set.LocationIndex[i] = static_cast<std::int16_t>(l);
            set.X[i] = c.X;
            set.Y[i] = c.Y;
            set.Label[i] = c.Label;
            set.ConcText[i] = c.ConcText;
            set.ContourValue[i] = c.ContourValue;
            // The fit uses the entered value (FitValue), not the halved ContourValue.
            set.FitValue[i] = c.ConcValue;
            set.SampleDate[i] = c.SampleDate;
            set.ElevationText[i] = c.ElevationText;
        }
    }
    // The fits are collected only after every set is filled, so they run as one batch. The
    // pointers stay valid because SoilContourData is not redimensioned after this point.
    std::vector<Processing::ContourFit> fits;
    for (int k = 1; k <= kSoilParameters; ++k) {
        SoilContourDataSet& set = d.SoilContourData[k];
        fits.push_back({set.Count, &set.X, &set.Y, &set.FitValue, &set.Weight, &set.Range,
                        Processing::ParameterName(k, kSoilParameters)});
    }
    // There is no handler here, so a range or matrix failure of any set leaves this routine and
    // ends the sequence.
    Processing::FitContourSets(fits, report);
}

void SetSoilSourceArray(Project& project)
{
    DerivedData& d = project.derived;
    d.SoilMaxima.Redim(NumChemicals);
    for (int k = 1; k <= NumChemicals; ++k) {
        const SoilContourDataSet& set = d.SoilContourData[k];
        SoilMaxSampleRecord& m = d.SoilMaxima[k];
        // A chemical without points gets the placeholder record: "NSC", value -1, kNoPointDate and
        // elevation text "-1".
        if (set.Count == 0) {
            m.ConcText = QStringLiteral("NSC");
            m.MaxValue = -1;
            m.SampleDate = kNoPointDate;
            m.ElevationText = QStringLiteral("-1");
            continue;
        }
        // The largest entered value is chosen by FirstLargest. A result of 0 leaves the record as
        // the Redim above made it.
        const int taken = FirstLargest(set.FitValue, set.Count, false);
        if (taken == 0) continue;
        TakeMaximum(m, set, taken, set.LocationIndex[taken], set.FitValue[taken]);
        m.ElevationText = set.ElevationText[taken];
    }
}

}  // namespace strativa::GWTransSim
