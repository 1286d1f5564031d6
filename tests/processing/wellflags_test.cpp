/*
 * Exercises the well flagging and masking routines on hand-built projects. It covers receptor
 * flags that mark monitoring wells near each kind of receptor, the minimum depth to groundwater
 * over samples, and the masks that clear wells near non-granular points. Wells are placed through
 * WellsAt and receptors through AddReceptor. Each routine fills a 1-based int32 flag array, which
 * Flags copies out from index 0, so every expected vector starts with the unused slot 0.
 */
#include "processing/wellflags.h"
#include "processing/samplesites.h"

#include <gtest/gtest.h>

namespace strativa::test {
namespace {

// Builds a project whose 1-based monitoring-well points sit at the given positions. NumMWPoints is
// set first because MWPoints is dimensioned from it.
Project WellsAt(const std::vector<std::pair<float, float>>& wells)
{
    Project p;
    p.derived.NumMWPoints = static_cast<std::int16_t>(wells.size());
    p.derived.MWPoints.Redim(p.derived.NumMWPoints);
    for (std::size_t w = 0; w < wells.size(); ++w) {
        p.derived.MWPoints[int(w) + 1].X = wells[w].first;
        p.derived.MWPoints[int(w) + 1].Y = wells[w].second;
    }
    return p;
}

// Appends one receptor, growing the list by one with RedimPreserve so earlier entries stay. Both
// ends get the same coordinates, which makes the receptor a single point.
void AddReceptor(std::int16_t& count, VbArray<ReceptorRecord>& list, float x, float y)
{
    list.RedimPreserve(++count);
    list[count].X1 = list[count].X2 = x;
    list[count].Y1 = list[count].Y2 = y;
}

std::vector<int> Flags(const VbArray<std::int32_t>& flags)
{
    std::vector<int> f;
    for (int i = 0; i <= flags.UBound(); ++i)
        f.push_back(flags[i]);
    return f;
}

TEST(ReceptorWellFlags, FlagTheWellsWithin6FeetOfAReceptor)
{
    // Wells: 1 at 6.0 ft from the public water supply well, 2 at 6.01 ft from it, 3 near
    // a drinking water well and a public one, 4 near a non-drinking water well.
    Project p = WellsAt({{6, 0}, {0, 6.01f}, {100, 100}, {500, 500}});
    SiteData& s = p.site;
    // Well 1 is exactly 6 ft from this receptor and is flagged, while well 2 at 6.01 ft is not, so
    // the 6 ft test includes its bound. Well 3 is 5 ft from (103,104), and well 4 is 6 ft from
    // (500,494).
    AddReceptor(s.NumPWSWReceptors, s.PWSWReceptors, 0, 0);
    AddReceptor(s.NumPWSWReceptors, s.PWSWReceptors, 103, 104);
    AddReceptor(s.NumDWWReceptors, s.DWWReceptors, 101, 101);
    AddReceptor(s.NumNDWWReceptors, s.NDWWReceptors, 500, 494);
    VbArray<std::int32_t> flags;
    GWTransSim::FlagWellsAtPWSWReceptors(p, flags);
    EXPECT_EQ(Flags(flags), (std::vector<int>{0, 1, 0, 1, 0}));
    // Each call rebuilds the array for its own receptor kind, so well 1, flagged by the public
    // supply receptor above, is 0 here.
    GWTransSim::FlagWellsAtDWWReceptors(p, flags);
    EXPECT_EQ(Flags(flags), (std::vector<int>{0, 0, 0, 1, 0}));
    GWTransSim::FlagWellsAtNDWWReceptors(p, flags);
    EXPECT_EQ(Flags(flags), (std::vector<int>{0, 0, 0, 0, 1}));
    // FlagReceptorWells flags the union of the three kinds.
    GWTransSim::FlagReceptorWells(p, flags);
    EXPECT_EQ(Flags(flags), (std::vector<int>{0, 1, 0, 1, 1}));

    // No receptors: all 0; no wells: upper bound 0.
    GWTransSim::FlagReceptorWells(WellsAt({{1, 1}}), flags);
    EXPECT_EQ(Flags(flags), (std::vector<int>{0, 0}));
    // The flag array's size follows NumMWPoints, not the four entries still held in MWPoints.
    p.derived.NumMWPoints = 0;
    GWTransSim::FlagReceptorWells(p, flags);
    EXPECT_EQ(flags.UBound(), 0);
}

TEST(DepthToGroundwater, IsTheShallowestOverSamplesWithBothElevations)
{
    // Builds one sample at a fixed well and date with the two elevations typed as given. A typed
    // value whose Code is 0 is replaced by a triple with the same text, 0 first and -1 last.
    auto sample = [](const char* ground, const char* water) {
        GWSample s = WaterAt("MW-1", 44000, 0, 0, {"1"});
        auto typed = [](const char* t) {
            const ValueTriple c = Conc(QString::fromLatin1(t));
            return c.Code == 0 ? ValueTriple{0, c.Text, -1} : c;
        };
        s.GroundSurfaceElevation = typed(ground);
        s.StaticWaterElevation = typed(water);
        return s;
    };
    struct Case {
        const char* what;
        std::vector<GWSample> samples;
        float depth;
    };
    // Depth is ground surface minus static water elevation, and the least one wins: 100 - 92.5 =
    // 7.5 and 50 - 47 = 3 give 3. With no usable sample the result is -1000. Water 700 ft above
    // ground (-700) comes back as -499, while -2 is kept.
    const Case cases[] = {
        {"one sample", {sample("100", "92.5")}, 7.5f},
        {"the shallower of two", {sample("100", "92.5"), sample("50", "47")}, 3.0f},
        {"ground surface N is skipped", {sample("N", "99"), sample("100", "92.5")}, 7.5f},
        {"no sample with both", {sample("N", "99"), sample("100", "N")}, -1000.0f},
        {"no samples", {}, -1000.0f},
        {"water 700 ft above the ground", {sample("100", "800")}, -499.0f},
        {"water 2 ft above the ground", {sample("100", "102")}, -2.0f},
    };
    for (const Case& c : cases) {
        Project p;
        SetGWSamples(p.site, c.samples);
        EXPECT_EQ(GWTransSim::MinimumDepthToGroundwater(p), c.depth) << c.what;
    }
}

TEST(NonGranularMasks, EachPointClearsTheNearestWellNotYetClearedWithin519Feet)
{
    struct Case {
        const char* what;
        std::vector<XYPoint> points;
        std::vector<int> flags;
    };
    // Wells at (0,0), (100,0) and (102,0).
    const Case cases[] = {
        {"5.18 ft from well 2", {{94.82f, 0}}, {0, 1, 0, 1}},
        {"exactly 5.19 ft from well 1", {{0, 5.19f}}, {0, 1, 1, 1}},
        {"3 ft from well 2 and 1 ft from well 3: well 3 only", {{103, 0}}, {0, 1, 1, 0}},
        {"on well 3, 2 ft from well 2: well 3", {{102, 0}}, {0, 1, 1, 0}},
        {"equally near wells 2 and 3: the first in well order", {{101, 0}}, {0, 1, 0, 1}},
        {"on well 3 then on well 2: each its own", {{102, 0}, {100, 0}}, {0, 1, 0, 0}},
        {"twice nearest well 2: the second clears well 3", {{100, 0}, {100.5f, 0}}, {0, 1, 0, 0}},
        {"two points near one well", {{0, 1}, {1, 0}}, {0, 0, 1, 1}},
        {"a point near no well", {{50, 50}}, {0, 1, 1, 1}},
        {"no points", {}, {0, 1, 1, 1}},
    };
    // Each well starts flagged 1, and a point clears at most one well: the nearest one still
    // flagged, if it lies within 5.19 ft inclusive. A point at (100,0) clears well 2, and the next
    // at (100.5,0) then finds well 3, 1.5 ft away. At (1,0) after (0,1), the nearest uncleared
    // well is 99 ft off, so nothing is cleared. Ties go to the lower well number.
    for (const Case& c : cases) {
        Project p = WellsAt({{0, 0}, {100, 0}, {102, 0}});
        p.site.NonGranNotMonitoredXY.Redim(static_cast<int>(c.points.size()));
        for (std::size_t i = 0; i < c.points.size(); ++i)
            p.site.NonGranNotMonitoredXY[int(i) + 1] = c.points[i];
        // Both masks read their own point list; giving them the same points checks that they clear
        // the same wells.
        p.site.NonGranNotRiskClassXY = p.site.NonGranNotMonitoredXY;
        VbArray<std::int32_t> flags;
        GridTools::MaskNotMonitorLocations(p, flags);
        EXPECT_EQ(Flags(flags), c.flags) << c.what;
        GridTools::MaskNotRiskClassMonitorLocations(p, flags);
        EXPECT_EQ(Flags(flags), c.flags) << c.what;
    }
    VbArray<std::int32_t> flags;
    // With no wells the mask array has upper bound 0.
    GridTools::MaskNotMonitorLocations(WellsAt({}), flags);
    EXPECT_EQ(flags.UBound(), 0);
}

}  // namespace
}  // namespace strativa::test
