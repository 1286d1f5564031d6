/*
 * Flags monitoring wells, read from the derived MWPoints and NumMWPoints, against receptor and
 * point lists. The receptor functions set a well's flag to 1 when it lies within 6 ft of a
 * receptor of one kind, and FlagReceptorWells combines the three kinds. The mask functions start
 * every well at 1 and clear one well per stored point. MinimumDepthToGroundwater scans the
 * groundwater samples on their own.
 */
#include "processing/wellflags.h"

#include "processing/locations.h"

namespace strativa {

namespace {

constexpr float kAtReceptor = 6.0f;  // ft
constexpr float kMaskReach = 5.19f;  // ft

void FlagWellsNear(const Project& project, const VbArray<ReceptorRecord>& receptors, int count,
                   VbArray<std::int32_t>& flags)
{
    const DerivedData& d = project.derived;
    // Wells near no receptor keep the value the Redim gives them.
    flags.Redim(d.NumMWPoints);
    for (int r = 1; r <= count; ++r)
        for (int w = 1; w <= d.NumMWPoints; ++w)
            if (SingleDistance(d.MWPoints[w].X, d.MWPoints[w].Y, receptors[r].X1, receptors[r].Y1) <= kAtReceptor)
                flags[w] = 1;
}

void MaskWells(const Project& project, const VbArray<XYPoint>& points, VbArray<std::int32_t>& flags)
{
    const DerivedData& d = project.derived;
    // A negative well count is treated as none.
    const int n = d.NumMWPoints > 0 ? d.NumMWPoints : 0;
    flags.Redim(n);
    for (int w = 1; w <= n; ++w)
        flags[w] = 1;
    // Each point, in list order, clears the nearest well strictly within reach that no earlier
    // point cleared; of wells equally near, the first in well order. So a point stored at one
    // of two nested wells comes back on that well, not on its neighbour.
    for (int i = 1; i <= points.UBound(); ++i) {
        const int nearest =
            NearestWithin(points[i].X, points[i].Y, kMaskReach, n, [&](int w) -> std::optional<XYPoint> {
                if (flags[w] == 0) return std::nullopt;
                return XYPoint{d.MWPoints[w].X, d.MWPoints[w].Y};
            });
        // NearestWithin gives 0 when no uncleared well is in reach. Example: wells 1 and 2 lie 3
        // and 4 ft from two points stored at the same place, so the first point clears well 1 and
        // the second clears well 2.
        if (nearest > 0) flags[nearest] = 0;
    }
}

}  // namespace

void GWTransSim::FlagWellsAtPWSWReceptors(const Project& project, VbArray<std::int32_t>& flags)
{
    FlagWellsNear(project, project.site.PWSWReceptors, project.site.NumPWSWReceptors, flags);
}

void GWTransSim::FlagWellsAtDWWReceptors(const Project& project, VbArray<std::int32_t>& flags)
{
    FlagWellsNear(project, project.site.DWWReceptors, project.site.NumDWWReceptors, flags);
}

void GWTransSim::FlagWellsAtNDWWReceptors(const Project& project, VbArray<std::int32_t>& flags)
{
    FlagWellsNear(project, project.site.NDWWReceptors, project.site.NumNDWWReceptors, flags);
}

void GWTransSim::FlagReceptorWells(const Project& project, VbArray<std::int32_t>& flags)
{
    VbArray<std::int32_t> pwsw, dww, ndww;
    FlagWellsAtPWSWReceptors(project, pwsw);
    FlagWellsAtDWWReceptors(project, dww);
    FlagWellsAtNDWWReceptors(project, ndww);
    const int n = project.derived.NumMWPoints;
    flags.Redim(n);
    for (int w = 1; w <= n; ++w)
        flags[w] = pwsw[w] + dww[w] + ndww[w] > 0 ? 1 : 0;
}

float GWTransSim::MinimumDepthToGroundwater(const Project& project)
{
    const SiteData& site = project.site;
    float minimum = 1.0e9f;
    bool found = false;
    for (int i = 1; i <= site.NumGWSamples; ++i) {
        const GWSample& s = site.GWSamples[i];
        // Only samples whose two elevations both have code 1 count. Depth is the ground surface
        // minus the static water elevation.
        if (s.StaticWaterElevation.Code != 1 || s.GroundSurfaceElevation.Code != 1) continue;
        found = true;
        const float depth = s.GroundSurfaceElevation.Value - s.StaticWaterElevation.Value;
        if (depth < minimum) minimum = depth;
    }
    // -1000 signals that no sample had both elevations.
    if (!found) return -1000.0f;
    // Very negative depths are capped: water 600 ft above ground gives -600, returned as -499.
    return minimum < -499.0f ? -499.0f : minimum;
}

void GridTools::MaskNotMonitorLocations(const Project& project, VbArray<std::int32_t>& flags)
{
    MaskWells(project, project.site.NonGranNotMonitoredXY, flags);
}

void GridTools::MaskNotRiskClassMonitorLocations(const Project& project, VbArray<std::int32_t>& flags)
{
    MaskWells(project, project.site.NonGranNotRiskClassXY, flags);
}

}  // namespace strativa
