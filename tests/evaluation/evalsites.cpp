/*
 * Builds receptors and derived data for the evaluation tests. Ends fills the label, a description
 * of label plus a kind word, and both ends. Each maker then builds the key from that filled
 * record. AddReceptorRing spreads receptors round a circle, cycling through twelve kinds. AddPoint
 * labels points with a prefix and the next index and appends them through AppendTo. SetSeries,
 * SetGWMax and SetSoilMax write the derived records directly.
 */
#include "evalsites.h"

#include <cmath>
#include <utility>

namespace strativa::test {

namespace {

template <class Receptor>
Receptor Ends(const QString& label, const char* what, float x1, float y1, float x2, float y2)
{
    Receptor r;
    r.ShortLabel = label;
    r.Description = label + QString::fromLatin1(what);
    r.X1 = x1;
    r.Y1 = y1;
    r.X2 = x2;
    r.Y2 = y2;
    return r;
}

}  // namespace

ReceptorRecord WellReceptor(const QString& label, float x, float y)
{
    ReceptorRecord r = Ends<ReceptorRecord>(label, " well", x, y, x, y);
    r.Key = BuildWellKey(r);
    return r;
}

ReceptorRecord LineReceptor(const QString& label, float x1, float y1, float x2, float y2)
{
    ReceptorRecord r = Ends<ReceptorRecord>(label, " line", x1, y1, x2, y2);
    r.Key = BuildLineKey(r);
    return r;
}

VESReceptorRecord VapourReceptor(const QString& label, float x1, float y1, float x2, float y2)
{
    VESReceptorRecord r = Ends<VESReceptorRecord>(label, " basement", x1, y1, x2, y2);
    r.Key = BuildReceptorKey(r);
    return r;
}

SWBReceptorRecord SurfaceWater(const QString& label, float x1, float y1, float x2, float y2)
{
    SWBReceptorRecord r = Ends<SWBReceptorRecord>(label, " creek", x1, y1, x2, y2);
    r.Key = BuildReceptorKey(r);
    return r;
}

void AddReceptorRing(SiteData& s, int count, float radius, float step)
{
    // The eight surface water lists, in the order the ring uses them. Holding pointers to each
    // count and list lets the default case pick one by index.
    const std::pair<std::int16_t*, VbArray<SWBReceptorRecord>*> surface[] = {
        {&s.NumSWBDUBCWReceptors, &s.SWBDUBCWReceptors}, {&s.NumSWBDUBWWReceptors, &s.SWBDUBWWReceptors},
        {&s.NumSWBDUBLRReceptors, &s.SWBDUBLRReceptors}, {&s.NumSWBDUBLWReceptors, &s.SWBDUBLWReceptors},
        {&s.NumSWBDUCReceptors, &s.SWBDUCReceptors},     {&s.NumSWBDUSOLReceptors, &s.SWBDUSOLReceptors},
        {&s.NumSWBGUASWReceptors, &s.SWBGUASWReceptors}, {&s.NumSWBGUPLReceptors, &s.SWBGUPLReceptors}};
    for (int i = 0; i < count; ++i) {
        // Receptor i sits at angle i times step. With radius 100 and step 0.5, receptor 2 lands
        // near (54.0, 84.1).
        const float x = radius * std::cos(static_cast<float>(i) * step);
        const float y = radius * std::sin(static_cast<float>(i) * step);
        const QString label = QStringLiteral("R-%1").arg(i);
        // The remainder picks the kind: 0 to 3 are the three wells and the line, and 4 to 11 map
        // to surface entries 0 to 7. For example, i = 13 gives a non-drinking well and i = 16 a
        // SWBDUBCW receptor.
        switch (i % 12) {
            case 0:
                AppendTo(s.NumDWWReceptors, s.DWWReceptors, WellReceptor(label, x, y));
                break;
            case 1:
                AppendTo(s.NumNDWWReceptors, s.NDWWReceptors, WellReceptor(label, x, y));
                break;
            case 2:
                AppendTo(s.NumPWSWReceptors, s.PWSWReceptors, WellReceptor(label, x, y));
                break;
            case 3:
                AppendTo(s.NumPWLReceptors, s.PWLReceptorList, LineReceptor(label, x, y, x + 100, y));
                break;
            default:
                AppendTo(*surface[i % 12 - 4].first, *surface[i % 12 - 4].second,
                         SurfaceWater(label, x, y, x + 200, y + 20));
                break;
        }
    }
}

namespace {

int AddPoint(std::int16_t& count, VbArray<MWPointRecord>& list, float x, float y, const QString& prefix)
{
    MWPointRecord point;
    point.X = x;
    point.Y = y;
    // The number is the count before appending plus one, so the label matches the index AppendTo
    // returns. The third well added is "MW-3" at index 3.
    point.Label = prefix + QString::number(count + 1);
    return AppendTo(count, list, point);
}

}  // namespace

int AddWell(Project& p, float x, float y)
{
    return AddPoint(p.derived.NumMWPoints, p.derived.MWPoints, x, y, QStringLiteral("MW-"));
}

int AddWSSPoint(Project& p, float x, float y)
{
    return AddPoint(p.derived.NumWSSPoints, p.derived.WSSPoints, x, y, QStringLiteral("WS-"));
}

void SetSeries(MWPointRecord& point, int chemical, std::initializer_list<float> values)
{
    MWPointChemRecord& c = point.Chem[chemical];
    const int n = static_cast<int>(values.size());
    // An empty list clears HasData and EverAboveND and resizes every series array to zero.
    c.HasData = n > 0 ? 1 : 0;
    c.EverAboveND = n > 0 ? 1 : 0;
    c.SeriesCount = static_cast<std::int16_t>(n);
    c.SeriesValue.Redim(n);
    c.SeriesDate.Redim(n);
    c.SeriesText.Redim(n);
    c.SeriesSampleIndex.Redim(n);
    int k = 0;
    for (float v : values) {
        ++k;
        c.SeriesValue[k] = v;
        // Dates step back 365 days per entry, so the first value is the latest: k = 1 gives 45000
        // and k = 2 gives 44635.
        c.SeriesDate[k] = 45000.0 - 365.0 * (k - 1);
        c.SeriesText[k] = QString::number(v);
        c.SeriesSampleIndex[k] = static_cast<std::int16_t>(k);
    }
    // LatestValue is the first value. An empty list leaves its previous value untouched.
    if (n > 0) c.LatestValue = c.SeriesValue[1];
}

void SetGWMax(Project& p, int chemical, float value)
{
    p.derived.GWMaxima[chemical].HasData = 1;
    p.derived.GWMaxima[chemical].MaxValue = value;
}

void SetSoilMax(Project& p, int chemical, float value, float x, float y)
{
    SoilMaxSampleRecord& m = p.derived.SoilMaxima[chemical];
    m.HasData = 1;
    m.MaxValue = value;
    m.X = x;
    m.Y = y;
}

}  // namespace strativa::test
