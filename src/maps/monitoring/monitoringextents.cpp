/*
 * Builds the monitoring maps' extent entries from the wells and the ticked receptors, and merges
 * them into the full view.
 */
#include "maps/monitoring/monitoringextents.h"

namespace strativa::MonitoringMaps {

// Starts from a default record. With no wells it is returned unchanged.
ExtentsRecord WellExtent(const std::vector<MonitoringWell>& wells)
{
    ExtentsRecord box;
    for (const MonitoringWell& w : wells)
        MapExtents::TakePoint(box, w.X, w.Y);
    return box;
}

ExtentsRecord TickedReceptorsExtent(const VbArray<MonitoringMapReceptor>& receptors, const VbArray<std::int32_t>& flags)
{
    ExtentsRecord box;
    for (int i = 1; i <= receptors.UBound(); ++i) {
        // Only flag 1 counts. Both ends are always taken, so a point receptor's X2 and Y2 are
        // included too.
        if (flags[i] != 1) continue;
        MapExtents::TakePoint(box, receptors[i].X1, receptors[i].Y1);
        MapExtents::TakePoint(box, receptors[i].X2, receptors[i].Y2);
    }
    return box;
}

ExtentsRecord FullExtent(const ExtentsList& extents)
{
    return MapExtents::FullView(extents, {kWellExtents, kReceptorExtents}, MapExtents::NarrowSides::AboutMinimum24Feet);
}

}  // namespace strativa::MonitoringMaps
