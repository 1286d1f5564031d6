#include "questions/ktdsinfo.h"

#include "runtime/numparse.h"
#include "runtime/text.h"

#include <functional>
#include <vector>

namespace strativa::KTDSInfo {

namespace {

using Visit = std::function<void(const GWSample&)>;

// Monitoring wells first, then water supply wells, each from element 1 on.
void WalkSamples(const SiteData& site, const Visit& visit)
{
    for (const VbArray<GWSample>* list : {&site.GWSamples, &site.WSSSamples})
        for (int i = 1; i <= list->UBound(); ++i)
            visit((*list)[i]);
}

// The text of the sample whose field beats every earlier one (strictly, so the first of
// equal values stays); a value is a candidate only when its text reads as a number.
QString BestText(const SiteData& site, const ValueTriple GWSample::*field, double start,
                 const std::function<bool(double value, double best)>& beats)
{
    double best = start;
    const GWSample* bestSample = nullptr;
    WalkSamples(site, [&](const GWSample& s) {
        const QString& text = (s.*field).Text;
        if (!IsNumeric(text)) return;
        const double value = ToDouble(text);
        if (value > 0 && beats(value, best)) {
            best = value;
            bestSample = &s;
        }
    });
    return bestSample ? (bestSample->*field).Text : QString();
}

}  // namespace

VbArray2<QString> BuildKTDSTable(const SiteData& site)
{
    std::vector<const GWSample*> noted;
    WalkSamples(site, [&noted](const GWSample& s) {
        if (IsNumeric(s.HydraulicConductivity.Text) || IsNumeric(s.TDS.Text)) noted.push_back(&s);
    });
    VbArray2<QString> table(static_cast<int>(noted.size()), kLastColumn);
    for (int k = 1; k <= static_cast<int>(noted.size()); ++k) {
        const GWSample& s = *noted[k - 1];
        table(k, LabelCol) = Trim(s.Label);
        table(k, DateCol) = Trim(s.DateText);
        table(k, XCol) = Trim(s.X.Text);
        table(k, YCol) = Trim(s.Y.Text);
        table(k, KCol) = Trim(s.HydraulicConductivity.Text);
        table(k, TDSCol) = Trim(s.TDS.Text);
        table(k, ElevationCol) = Trim(s.StaticWaterElevation.Text);
    }
    return table;
}

QString GetMaxK(const SiteData& site)
{
    return BestText(site, &GWSample::HydraulicConductivity, -1, [](double value, double best) { return value > best; });
}

QString GetMinTDS(const SiteData& site)
{
    return BestText(site, &GWSample::TDS, 1e12, [](double value, double best) { return value < best; });
}

}  // namespace strativa::KTDSInfo
