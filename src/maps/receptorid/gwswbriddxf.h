#pragma once
// The DXF entities of the groundwater receptor-identification map, in map feet: the traced
// contours and the 200-ft circles along them, the zones of colour 6 around the groundwater
// data above the levels and around the soil sources, the receptors of the type plotted, the
// monitoring wells and the soil sources with their labels, the contour labels, the three
// title lines and the chemicals not contoured. Text heights follow the print scale.

#include "maps/common/bufferwalk.h"
#include "maps/receptorid/gwswbridplot.h"

#include <QString>

namespace strativa {

class DxfWriter;
struct DerivedData;
struct SiteData;

namespace GWtoPWLSWB {

struct DxfOptions {
    QString Title;           // the type's map title
    bool WellLabels = true;  // "MW/BH Labels"
    bool Receptors = true;   // "Receptors"
};

// Everything the Plot left, at the print scale S (feet per inch).
void WriteDXFEntities(DxfWriter& dxf, const GWSWBPlot& plot, const ReceptorTypeEntry& type, const DerivedData& derived,
                      const SiteData& site, DxfOptions options, float S);

// The circles along the contours: every segment counts, a circle at the end of the segment
// that takes the carried length past 25 ft.
inline constexpr BufferWalk::Parameters kContourZoneInFeet{kZoneRadius, 25.0f, BufferWalk::Counted::EverySegment,
                                                           BufferWalk::Reached::PastStep};

}  // namespace GWtoPWLSWB
}  // namespace strativa
