#pragma once
// The extents of the two monitoring maps: entry 1 the monitoring wells, entry 2 the
// receptors drawn, entry 0 their union, the full view that Full Screen shows and a
// centred page is placed by.

#include "maps/common/mapextents.h"
#include "maps/monitoring/monitoringreceptors.h"
#include "maps/monitoring/monitoringwells.h"

#include <vector>

namespace strativa::MonitoringMaps {

inline constexpr int kWellExtents = 1;
inline constexpr int kReceptorExtents = 2;

// Every well, with or without data.
ExtentsRecord WellExtent(const std::vector<MonitoringWell>& wells);

// The non-granular map's ticked receptors (flags(i) = 1), by both ends whatever their kind.
ExtentsRecord TickedReceptorsExtent(const VbArray<MonitoringMapReceptor>& receptors,
                                    const VbArray<std::int32_t>& flags);

// Entry 0 from entries 1 and 2: 0..50 ft both ways when neither holds a point; otherwise
// a side narrower than 1 ft becomes 24 ft about its minimum (MinX - 12 .. MinX + 12).
ExtentsRecord FullExtent(const ExtentsList& extents);

}  // namespace strativa::MonitoringMaps
