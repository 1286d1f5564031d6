#include "processing/wellseries.h"

#include "processing/ignoremarks.h"
#include "processing/locations.h"
#include "runtime/rounding.h"

#include <optional>
#include <vector>

namespace strativa {

namespace {

constexpr double kSpacing = 180;     // days between spaced samples
constexpr float kSteadyRise = 0.2f;  // largest rise that still counts as steady

// The counted samples of one slot at one well, most recent first (S(1) = entry 0).
struct Series {
    std::vector<int> sample;
    std::vector<float> value;
    std::vector<double> date;
    int m() const { return static_cast<int>(sample.size()); }
    float v(int j) const { return value[static_cast<std::size_t>(j) - 1]; }
    double d(int j) const { return date[static_cast<std::size_t>(j) - 1]; }
};

// The last position of the representative window: the first sample from S(2) on that
// lies at least 180 days before S(1), else the whole series.
int WindowEnd(const Series& s)
{
    if (s.m() == 1) return 1;
    for (int j = 2; j <= s.m(); ++j)
        if (s.d(1) - s.d(j) >= kSpacing) return j;
    return s.m();
}

// The largest value in the window; among equal values the more recent wins.
int WindowMaximum(const Series& s, int end)
{
    float best = -10.0f;
    int chosen = 1;  // values at or below -10 only come from a damaged file
    for (int j = 1; j <= end; ++j)
        if (s.v(j) > best) {
            best = s.v(j);
            chosen = j;
        }
    return chosen;
}

// The position p of the third of three samples each at least 180 days before the one
// before it, walking back from S(1); nothing when the series has no such three.
std::optional<int> ThirdSpacedSample(const Series& s)
{
    double reference = s.d(1);
    int spaced = 0;
    for (int j = 2; j <= s.m(); ++j) {
        if (reference - s.d(j) >= kSpacing) {
            reference = s.d(j);
            if (++spaced == 2) return j;
        }
    }
    return std::nullopt;
}

// No sample from S(p) up to S(1) rises more than 20 % above the one before it in time,
// and S(1) is not more than 20 % above S(p). A ratio over an older value of 0 cannot be
// formed: the test is then not passed.
bool SteadyAndDeclining(const Series& s, int p)
{
    auto risesTooMuch = [](float newer, float older) { return (newer - older) / older > kSteadyRise; };
    for (int j = 2; j <= p; ++j)
        if (s.v(j) == 0.0f) return false;
    for (int j = 1; j <= p - 1; ++j)
        if (risesTooMuch(s.v(j), s.v(j + 1))) return false;
    return !risesTooMuch(s.v(1), s.v(p));
}

void FillSlot(MWPointChemRecord& r, const VbArray<GWSample>& samples, const LocationSampleList& location, int c,
              const IgnoreMarks* marks, bool trendTests)
{
    Series s;
    for (int e = location.Count; e >= 1; --e) {
        const int i = location.SampleIndex[e];
        const GWSample& sample = samples[i];
        const std::int16_t code = sample.ConcCode[c];
        if (code != 1 && code != 2) continue;
        if (marks && marks->Marked(c, i)) continue;
        s.sample.push_back(i);
        s.value.push_back(sample.ConcValue[c]);
        s.date.push_back(sample.SampleDate);
        if (code == 1) r.EverAboveND = 1;
    }
    const int m = s.m();
    int representative = location.SampleIndex[location.Count];
    int latest = representative;
    if (m >= 1) {
        r.ContourFlag = 1;
        r.HasData = 1;
        r.SeriesCount = ToInt16Checked(m);
        r.SeriesSampleIndex.Redim(m);
        r.SeriesValue.Redim(m);
        r.SeriesText.Redim(m);
        r.SeriesDate.Redim(m);
        for (int j = 1; j <= m; ++j) {
            r.SeriesSampleIndex[j] = static_cast<std::int16_t>(s.sample[static_cast<std::size_t>(j) - 1]);
            r.SeriesValue[j] = s.v(j);
            r.SeriesText[j] = samples[s.sample[static_cast<std::size_t>(j) - 1]].ConcText[c];
            r.SeriesDate[j] = s.d(j);
        }
        int chosen = WindowMaximum(s, WindowEnd(s));
        if (m <= 2) {
            r.ThreeSampleSpan = static_cast<std::int16_t>(m);
        } else if (trendTests) {
            const std::optional<int> p = ThirdSpacedSample(s);
            r.ThreeSamples6Months = p ? 1 : 0;
            r.ThreeSampleSpan = static_cast<std::int16_t>(p ? *p : m);
            if (p && SteadyAndDeclining(s, *p)) {
                r.SteadyDeclining = 1;
                chosen = 1;
            }
        }
        representative = s.sample[static_cast<std::size_t>(chosen) - 1];
        latest = s.sample[0];
    }
    const GWSample& rep = samples[representative];
    r.X = rep.X.Value;
    r.Y = rep.Y.Value;
    r.Label = rep.Label;
    r.SampleDate = rep.SampleDate;
    r.ConcCode = rep.ConcCode[c];
    r.ConcText = rep.ConcText[c];
    r.ConcValue = rep.ConcValue[c];
    r.ContourValue = r.ConcCode == 2 ? r.ConcValue / 2 : r.ConcValue;
    const GWSample& last = samples[latest];
    r.LatestSampleIndex = static_cast<std::int16_t>(latest);
    r.LatestValue = last.ConcValue[c];
    r.LatestText = last.ConcText[c];
    r.LatestContourValue = last.ConcCode[c] == 2 ? r.LatestValue / 2 : r.LatestValue;
}

// One procedure for both lists: `marks` is null for the water-supply points, whose
// samples carry no ignore marks.
void BuildWellSeries(const VbArray<GWSample>& samples, int numPoints, const VbArray<LocationSampleList>& index,
                     const IgnoreMarks* marks, int lastSlot, VbArray<MWPointRecord>& points)
{
    points.Redim(numPoints);
    for (int w = 1; w <= numPoints; ++w) {
        const LocationSampleList& location = index[w];
        MWPointRecord& point = points[w];
        const int n = location.Count;
        if (n == 0) continue;
        float sumX = 0, sumY = 0;
        QStringList labels;
        for (int e = 1; e <= n; ++e) {
            const GWSample& s = samples[location.SampleIndex[e]];
            sumX = CSng(static_cast<double>(sumX) + s.X.Value);
            sumY = CSng(static_cast<double>(sumY) + s.Y.Value);
            labels << s.Label;
        }
        point.X = sumX / static_cast<float>(n);
        point.Y = sumY / static_cast<float>(n);
        point.Label = JoinLocationLabels(labels);
    }
    for (int w = 1; w <= numPoints; ++w)
        for (int c = 1; c <= lastSlot; ++c)
            FillSlot(points[w].Chem[c], samples, index[w], c, marks, c != 8);
}

}  // namespace

void GWTransSim::GWMWData(Project& project, const Processing::Reporter& report)
{
    Processing::RunHandled(QStringLiteral("Error in GWTransSim.GWMWData: "), report, [&] {
        const SiteData& site = project.site;
        DerivedData& d = project.derived;
        const IgnoreMarks marks = IgnoreMarks::Of(site.GWSamples, site.NumGWSamples, site.GWIgnoreLists, 8);
        BuildWellSeries(site.GWSamples, d.NumMWPoints, d.GWLocationIndex, &marks, kGWParameters, d.MWPoints);
    });
}

void WSSGWData::GWMWData(Project& project, const Processing::Reporter& report)
{
    Processing::RunHandled(QStringLiteral("Error in wssgwdata.GWMWData: "), report, [&] {
        DerivedData& d = project.derived;
        BuildWellSeries(project.site.WSSSamples, d.NumWSSPoints, d.WSSLocationIndex, nullptr, NumChemicals,
                        d.WSSPoints);
    });
}

}  // namespace strativa
