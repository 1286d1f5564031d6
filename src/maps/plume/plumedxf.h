#pragma once
// The entities a plume map writes into its DXF file, in map feet: the traced lines, a
// circle and a label per sampling point, the level labels, the title block and the notes of
// the levels that were not traced (the shared pieces of maps/common/dxfentities.h).

#include "maps/plume/plumeplot.h"

#include <vector>

namespace strativa {

class DxfWriter;

namespace PlumeMaps {

// The soil map draws a circle at every groundwater and every soil sample row as entered and
// labels the points of the plotted chemical's data set; the groundwater map circles and
// labels every monitoring well (`points`, as the screen has them). The title block is two
// lines on "sv_gencontitles": the map's title and the site line.
void WriteDXFEntities(DxfWriter& dxf, PlumeLevels::PlumeMap map, const PlumePlot& plot, const MapContourData& data,
                      const std::vector<MapPoint>& points, const SiteData& site, float S);

}  // namespace PlumeMaps
}  // namespace strativa
