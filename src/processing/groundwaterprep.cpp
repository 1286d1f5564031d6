/*
 * Fills the free-product and sum-of-BTEX slots of the groundwater samples and groups groundwater
 * and water-supply-well samples into wells; each routine catches and reports its own failure.
 */
#include "processing/groundwaterprep.h"

#include "processing/locations.h"
#include "processing/sumofbtex.h"

namespace strativa {

namespace {

// Shared by both sorts, so groundwater and water supply well samples group with the same reach; a
// sample joins when its single-precision distance to the seed is at most this value.
constexpr double kWellReach = 5.1;  // ft from the seed

}  // namespace

void GWTransSim::SetGWFPSumBTEX(Project& project, const Processing::Reporter& report)
{
    Processing::RunHandled(QStringLiteral("GWTransSim.SetGWFPSumBTEX: "), report, [&] {
        SiteData& site = project.site;
        // Slot 9 receives the sum first; the loop then sets slot 8 for every sample, whatever the
        // ignore lists say.
        SetSumOfBTEX<float>(site.GWSamples, site.NumGWSamples, site.GWIgnoreLists, 9);
        for (int i = 1; i <= site.NumGWSamples; ++i) {
            GWSample& s = site.GWSamples[i];
            // Code 1 makes slot 8 a number, so it counts wherever IgnoreMarks::Counts is asked,
            // unless it is ignored.
            s.ConcCode[8] = 1;
            s.ConcText[8] = s.FreeProductText;
            // Free product code 5 gives 2.0; any other code, 0 included, gives 102.0.
            s.ConcValue[8] = s.FreeProductCode == 5 ? 2.0f : 102.0f;
        }
    });
}

void GWTransSim::GWLocationDateSort(Project& project, const Processing::Reporter& report)
{
    DerivedData& d = project.derived;
    // An empty failure prefix, so a failure message here carries no routine name, unlike
    // SetGWFPSumBTEX.
    SortLocations(QString(), report, project.site.GWSamples, project.site.NumGWSamples, DistanceRule::Single,
                  kWellReach, d.NumMWPoints, d.GWLocationIndex, d.GWSortIndex);
}

void WSSGWData::WSSLocationDateSort(Project& project, const Processing::Reporter& report)
{
    DerivedData& d = project.derived;
    SortLocations(QString(), report, project.site.WSSSamples, project.site.NumWSSSamples, DistanceRule::Single,
                  kWellReach, d.NumWSSPoints, d.WSSLocationIndex, d.WSSSortIndex);
}

}  // namespace strativa
