#pragma once
// The soil leaching corrective-action map drawn: on the window's picture (the contours in
// red, each line labelled at its middle vertex, the locations, the scale bar, the chemicals
// not contoured) and on its page, one routine for the printer and the preview so that both
// show the same page (the contours with their labels, the locations, the scale caption, the
// title with the site line and the chemicals not contoured).

#include "contour/contourtypes.h"
#include "maps/common/mappoint.h"
#include "maps/receptorid/receptorplumes.h"

#include <QString>
#include <vector>

namespace strativa {

class Surface;

namespace SLCorrectiveMap {

// The picture after its transform is set: every contour in red labelled at the middle vertex
// of each line, a black circle of 60 twips at every location strictly inside, the scale bar
// and the chemicals not contoured at the top left, in black.
void DrawScreenMap(Surface& picture, const PlotTransform& xf, const ReceptorPlumes& plot,
                   const std::vector<MapPoint>& locations);

// Every location strictly inside the page: first its label centred across it with the
// text's top at the location (when labels are asked for), then a black circle of 60 twips.
void PrintSamplePoints(Surface& device, const PlotTransform& xf, const std::vector<MapPoint>& locations, bool labels);

// The title at (700, 700) in Times New Roman 11 bold, the site line on the same line in
// Times New Roman 9 bold, ending 800 twips before the right edge.
void PrintSiteTitle(Surface& device, const QString& title, const QString& siteLine);

void ComposePage(Surface& device, const PlotTransform& xf, const ReceptorPlumes& plot,
                 const std::vector<MapPoint>& locations, bool labels, float feetPerInch, const QString& siteLine);

}  // namespace SLCorrectiveMap
}  // namespace strativa
