/*
 * Reduces the soil gas samples to one value per location and chemical, then builds the contour
 * data from those values. SoilGasLocationDateSort groups the samples into locations.
 * GetSoilGasLocationValues chooses a representative analysed sample for each location and chemical
 * and records in element 0 whether every choice was confirmed. GetSoilGasContourData turns the
 * representatives into floored point sets, per-chemical maxima and fitted weights. Each step reads
 * what the previous one wrote in project.derived, so they run in that order.
 */
#include "processing/soilgasdata.h"

#include "processing/contourset.h"
#include "processing/locations.h"

#include <vector>

namespace strativa::SoilGasData {

namespace {

constexpr double kSoilGasReach = 10.1;     // ft from the seed
constexpr double kConfirmationGap = 14.0;  // days before the latest analysed sample
constexpr double kLookBack = 180.0;        // days before the confirmation sample
constexpr double kBeforeAnyDate = 3654;    // 1 January 1910

void TakeSample(SoilGasLocationValue& v, const SoilGasSample& s, int k)
{
    v.ConcText = s.ConcText[k];
    v.ConcValue = s.ConcValue[k];
    v.SampleID = s.SampleID;
    v.X = s.X.Value;
    v.Y = s.Y.Value;
    v.SampleDate = s.SampleDate;
}

// The representative of m >= 2 analysed samples (latest first): the largest value from
// the confirmation date on, raised by any earlier sample of the 180 days before it that
// exceeds the target level. Sets `confirmed` to false when there is no confirmation sample.
int ChooseAmongAnalysed(const std::vector<const SoilGasSample*>& list, int k, float targetLevel, bool& confirmed)
{
    const int m = static_cast<int>(list.size());
    // Gives j a 1-based view of the list, so j = 1 is the latest analysed sample.
    auto at = [&](int j) -> const SoilGasSample& { return *list[static_cast<std::size_t>(j) - 1]; };
    const double latest = at(1).SampleDate;
    // While no confirmation sample is found, cutOff stays at kBeforeAnyDate. Samples dated on or
    // after it then all compete in the first pass.
    double cutOff = kBeforeAnyDate;
    confirmed = false;
    // Because the list runs latest first, the confirmation sample is the latest one at least 14
    // days older than the first. Example: dates D, D-5, D-20, D-40 make D-20 the confirmation
    // sample and the cutOff.
    for (int j = 2; j <= m; ++j)
        if (latest - at(j).SampleDate >= kConfirmationGap) {
            cutOff = at(j).SampleDate;
            confirmed = true;
            break;
        }
    // best starts at 0 and the comparison is strict, so values of 0 or less are never chosen, and
    // of equal values the later sample wins.
    float best = 0.0f;
    int chosen = 0;
    for (int j = 1; j <= m; ++j)
        if (at(j).SampleDate >= cutOff && at(j).ConcValue[k] > best) {
            best = at(j).ConcValue[k];
            chosen = j;
        }
    // The look-back pass only raises the choice. In the example, D-40 is 20 days before the
    // cutOff: with target level 100 and best 50, a value of 300 takes over, while a value of 80
    // does not.
    for (int j = 1; j <= m; ++j) {
        const SoilGasSample& s = at(j);
        if (s.SampleDate < cutOff && cutOff - s.SampleDate < kLookBack && s.ConcValue[k] > targetLevel &&
            s.ConcValue[k] > best) {
            best = s.ConcValue[k];
            chosen = j;
        }
    }
    // Values of 0 or less only (not typed in the grid): the latest analysed sample stands.
    return chosen == 0 ? 1 : chosen;
}

}  // namespace

void SoilGasLocationDateSort(Project& project, const Processing::Reporter& report)
{
    DerivedData& d = project.derived;
    // Uses a reach of 10.1 ft measured in double. Failures are reported with this routine's name.
    SortLocations(QStringLiteral("SoilGasdata.SoilGasLocationDateSort: "), report, project.site.SoilGasSamples,
                  project.site.NumSoilGasSamples, DistanceRule::Double, kSoilGasReach, d.NumSoilGasLocations,
                  d.SoilGasLocationIndex, d.SoilGasSortedOrder);
}

void GetSoilGasLocationValues(Project& project)
{
    const SiteData& site = project.site;
    DerivedData& d = project.derived;
    d.SoilGasLocationValues.Redim(d.NumSoilGasLocations);
    // Element 0 holds AllConfirmed. It starts at 1 and is cleared by any location and chemical
    // with no analysed sample, only one, or no confirmation sample.
    std::int32_t& allConfirmed = d.SoilGasLocationValues[0].AllConfirmed;
    allConfirmed = 1;
    for (int l = 1; l <= d.NumSoilGasLocations; ++l) {
        const LocationSampleList& location = d.SoilGasLocationIndex[l];
        SoilGasLocationRecord& record = d.SoilGasLocationValues[l];
        record.Values.Redim(NumSoilGasChems);
        for (int k = 1; k <= NumSoilGasChems; ++k) {
            std::vector<const SoilGasSample*> analysed;
            for (int e = location.Count; e >= 1; --e) {
                const SoilGasSample& s = site.SoilGasSamples[location.SampleIndex[e]];
                // Only samples with a code above 0 count as analysed. They are collected latest
                // first, the order ChooseAmongAnalysed expects.
                if (s.ConcCode[k] > 0) analysed.push_back(&s);
            }
            SoilGasLocationValue& v = record.Values[k];
            const int m = static_cast<int>(analysed.size());
            if (m == 0) {
                allConfirmed = 0;
                // With nothing analysed, the value is "N" at -1 and without data, placed at the
                // location's latest sample.
                const SoilGasSample& latest = site.SoilGasSamples[location.SampleIndex[location.Count]];
                v.HasData = 0;
                v.ConcText = QStringLiteral("N");
                v.ConcValue = -1;
                v.NumValues = 0;
                v.SampleID = latest.SampleID;
                v.X = latest.X.Value;
                v.Y = latest.Y.Value;
                v.SampleDate = latest.SampleDate;
                continue;
            }
            int chosen = 1;
            // A single analysed sample stands as it is, and it can never be confirmed.
            if (m == 1) {
                allConfirmed = 0;
            } else {
                bool confirmed = false;
                chosen = ChooseAmongAnalysed(analysed, k, Consts().SoilGasTargetLevels[k], confirmed);
                if (!confirmed) allConfirmed = 0;
            }
            v.HasData = 1;
            v.NumValues = m;
            // chosen is 1-based into analysed.
            TakeSample(v, *analysed[static_cast<std::size_t>(chosen) - 1], k);
        }
    }
}

void GetSoilGasContourData(Project& project, const Processing::Reporter& report)
{
    // A failure inside is reported with this prefix, and the sequence goes on. Whatever sets and
    // maxima were written before the failure stay.
    Processing::RunHandled(QStringLiteral("SoilGasData.GetSoilGasContourData: "), report, [&] {
        DerivedData& d = project.derived;
        d.SoilGasContourData.Redim(NumSoilGasChems);
        d.SoilGasMaxima.Redim(NumSoilGasChems);
        for (int k = 1; k <= NumSoilGasChems; ++k) {
            ContourDataSet& set = d.SoilGasContourData[k];
            MaxSampleRecord& maximum = d.SoilGasMaxima[k];
            // -1 lets any point value above -1 become the maximum. A chemical without points
            // leaves its maximum record as the Redim left it.
            set.MaxValue = -1;
            std::vector<int> points;
            for (int l = 1; l <= d.NumSoilGasLocations; ++l)
                if (d.SoilGasLocationValues[l].Values[k].HasData == 1) points.push_back(l);
            SizeContourSet(set, static_cast<int>(points.size()), FitColumn::FlooredValue);
            const float floor = Consts().SoilGasContourFloors[k];
            for (int i = 1; i <= set.Count; ++i) {
                const int l = points[static_cast<std::size_t>(i) - 1];
                const SoilGasLocationValue& v = d.SoilGasLocationValues[l].Values[k];
                maximum.HasData = 1;
                set.PointIndex[i] = static_cast<std::int16_t>(l);
                set.Label[i] = v.SampleID;
                set.X[i] = v.X;
                set.Y[i] = v.Y;
                set.ConcText[i] = v.ConcText;
                set.ConcValue[i] = v.ConcValue;
                set.SampleDate[i] = v.SampleDate;
                if (v.ConcValue > set.MaxValue) {
                    set.MaxValue = v.ConcValue;
                    maximum.MaxValue = v.ConcValue;
                    maximum.Label = v.SampleID;
                    maximum.SampleDate = v.SampleDate;
                    maximum.ConcText = v.ConcText;
                    maximum.X = v.X;
                    maximum.Y = v.Y;
                }
                // Values at or below the chemical's floor are fitted at the floor: with floor 10,
                // a value of 4 becomes 10 and 25 stays 25. ConcValue and the maximum keep the real
                // value.
                set.FlooredValue[i] = v.ConcValue <= floor ? floor : v.ConcValue;
            }
        }
        // Fits the FlooredValue column of all chemicals together.
        FitContourSets(d.SoilGasContourData, NumSoilGasChems, FitColumn::FlooredValue, report);
    });
}

}  // namespace strativa::SoilGasData
