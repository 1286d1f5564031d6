#include "maps/monitoring/monitoringextents.h"

namespace strativa::MonitoringMaps {

ExtentsRecord WellExtent(const std::vector<MonitoringWell>& wells)
{
    ExtentsRecord box;
    for (const MonitoringWell& w : wells)
        MapExtents::TakePoint(box, w.X, w.Y);
    return box;
}

ExtentsRecord ReceptorExtent(const MonitoringMapReceptor& receptor)
{
    ExtentsRecord box;
    if (receptor.Geometry < 0) return box;
    MapExtents::TakePoint(box, receptor.X1, receptor.Y1);
    if (receptor.Geometry == 1) MapExtents::TakePoint(box, receptor.X2, receptor.Y2);
    return box;
}

ExtentsRecord TickedReceptorsExtent(const VbArray<MonitoringMapReceptor>& receptors, const VbArray<std::int32_t>& flags)
{
    ExtentsRecord box;
    for (int i = 1; i <= receptors.UBound(); ++i) {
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
