// The full view of the monitoring maps: wells and receptors joined, an empty map 0..50 ft,
// a side narrower than a foot 24 ft about its minimum.

#include "maps/monitoring/monitoringextents.h"

#include <gtest/gtest.h>

namespace strativa::MonitoringMaps {
namespace {

MonitoringMapReceptor Receptor(std::int32_t geometry, float x1, float y1, float x2, float y2)
{
    return {QStringLiteral("R"), QStringLiteral("R"), geometry, x1, y1, x2, y2};
}

// Each case builds a fresh extents list with the wells in the well slot and the one receptor in
// the receptor slot, then asks FullExtent for the joined view; the cases use geometry -1 for the
// protected groundwater source, 0 for a point and 1 for a line.
TEST(MonitoringMapExtents, TheFullViewJoinsWellsAndReceptorAndWidensNarrowSidesAboutTheirMinimum)
{
    struct Bounds {
        float minX, maxX, minY, maxY;
    };
    struct Case {
        const char* name;
        std::vector<MonitoringWell> wells;
        MonitoringMapReceptor receptor;
        Bounds view;
    };
    const MonitoringMapReceptor source = Receptor(-1, 0, 0, 0, 0);
    // A side narrower than a foot becomes min-12..min+12: the well at (100, 200) gives 88..112 and
    // 188..212, the line's y 5..5.5 gives -7..17, the x side 0..0.99 gives -12..12 while the y
    // side 0..1 stays; a point receptor counts its first end only, so (30, 40) gives 18..42 and
    // 28..52.
    const Case cases[] = {
        {"no wells and the protected groundwater source", {}, source, {0, 50, 0, 50}},
        {"one well, the source adds nothing", {{100, 200, {}, false}}, source, {88, 112, 188, 212}},
        {"all wells on one point", {{100, 200, {}, false}, {100, 200, {}, false}}, source, {88, 112, 188, 212}},
        {"a point receptor alone", {}, Receptor(0, 30, 40, 99, 99), {18, 42, 28, 52}},
        {"a line along x: 24 ft across it", {}, Receptor(1, 10, 5, 90, 5.5f), {10, 90, -7, 17}},
        {"wells and a line receptor joined",
         {{0, 0, {}, false}, {50, 20, {}, false}},
         Receptor(1, -30, 100, 10, 120),
         {-30, 50, 0, 120}},
        {"a side just under a foot widens, one of a foot does not",
         {{0, 0, {}, false}, {0.99f, 1, {}, false}},
         source,
         {-12, 12, 0, 1}},
    };
    for (const Case& c : cases) {
        ExtentsList extents;
        extents[kWellExtents] = WellExtent(c.wells);
        extents[kReceptorExtents] = MapExtents::ReceptorExtent(c.receptor);
        const ExtentsRecord view = FullExtent(extents);
        // Exact float comparisons hold because every expected bound is a whole number.
        EXPECT_EQ(view.MinX, c.view.minX) << c.name;
        EXPECT_EQ(view.MaxX, c.view.maxX) << c.name;
        EXPECT_EQ(view.MinY, c.view.minY) << c.name;
        EXPECT_EQ(view.MaxY, c.view.maxY) << c.name;
    }
}

// VbArray(3) is indexed 1..3, and flags[i] ticks receptors[i]; the unticked receptor 2 and its
// ±500 ends must not reach the box.
TEST(MonitoringMapExtents, TheNonGranularMapTakesBothEndsOfTheTickedReceptorsOnly)
{
    VbArray<MonitoringMapReceptor> receptors(3);
    receptors[1] = Receptor(0, 10, 10, 12, 14);  // a point whose second end stands apart
    receptors[2] = Receptor(1, -500, -500, 500, 500);
    // The ends are given high first, so the box must compare both ends rather than take X1/Y1 as
    // the minimum.
    receptors[3] = Receptor(1, 40, 60, 20, 30);
    VbArray<std::int32_t> flags(3);
    flags[1] = 1;
    flags[3] = 1;
    const ExtentsRecord box = TickedReceptorsExtent(receptors, flags);
    // The record reads Present, MinX, MaxX, MinY, MaxY: x 10..40 and y 10..60 from receptors 1 and
    // 3.
    EXPECT_EQ(box, (ExtentsRecord{1, 10, 40, 10, 60}));

    flags[1] = flags[3] = 0;
    // With no receptor ticked the record is marked absent.
    EXPECT_EQ(TickedReceptorsExtent(receptors, flags).Present, 0);
}

}  // namespace
}  // namespace strativa::MonitoringMaps
