#pragma once
// The entities of the soil gas map's DXF file: the target-level contour when one was
// traced, a circle and a label at every soil gas location, the level labels, the selected
// source locations of the media ticked for printing, the title block and, when the Plot
// drew no contour, the text that says why.

#include "maps/plume/soilgasplot.h"
#include "maps/plume/soilgassources.h"

#include <vector>

namespace strativa {

class DxfWriter;
struct SiteData;

namespace SoilGasMap {

// A soil gas location with its value of the plotted chemical.
struct SoilGasPoint {
    float X = 0, Y = 0;
    QString SampleID, ConcText;
};

struct SourcePrinting {
    bool GW = true, Soil = true;  // "Print GW Sources", "Print Soil Sources"
};

void WriteDXFEntities(DxfWriter& dxf, const SoilGasPlot& plot, const QString& chemName,
                      const std::vector<SoilGasPoint>& points, const SourceList& gwSources,
                      const SourceList& soilSources, SourcePrinting printing, const SiteData& site, float S);

}  // namespace SoilGasMap
}  // namespace strativa
