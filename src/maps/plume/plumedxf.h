#pragma once
// The entities a plume map writes into its DXF file, in map feet: the traced lines, a
// circle and a label per sampling point, the level labels, the title block and the notes of
// the levels that were not traced. Text heights and the title block follow the print scale
// S (feet per inch), so that at 1 inch = S feet the texts come out 0.07 inch high, the level
// labels 0.055 inch, with the title 3 inches above the point (50, 50).

#include "maps/plume/plumeplot.h"

#include <vector>

namespace strativa {

class DxfWriter;

namespace PlumeMaps {

// The pieces every contour map writes: a POLYLINE per traced line of a level on
// "sv_contours"; the level's label at the first vertex of each line on "sv_context"; the
// title and site line on "sv_gencontitles" and one "sv_noplotlist" text per note.
void WriteContourLines(DxfWriter& dxf, const ContourLevel& level);
void WriteLevelLabels(DxfWriter& dxf, const ContourLevel& level, const QString& label, float S);
void WriteTitleBlock(DxfWriter& dxf, const QString& title, const SiteData& site, const QStringList& notes, float S);

// The soil map draws a circle at every groundwater and every soil sample row as entered and
// labels the points of the plotted chemical's data set; the groundwater map circles and
// labels every monitoring well (`points`, as the screen has them).
void WriteDXFEntities(DxfWriter& dxf, PlumeLevels::PlumeMap map, const PlumePlot& plot, const MapContourData& data,
                      const std::vector<MapPoint>& points, const SiteData& site, float S);

}  // namespace PlumeMaps
}  // namespace strativa
