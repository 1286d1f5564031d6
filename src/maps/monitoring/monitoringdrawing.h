#pragma once
// The monitoring maps drawn on the window's picture and on a printed or previewed page:
// the same wells and receptors, placed by the transform of the surface they are drawn on.

#include "contour/contourtypes.h"
#include "maps/monitoring/monitoringmap.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace strativa {

class Surface;

namespace MonitoringMaps {

// The picture: each well strictly inside it circled (60 twips) in black, its label in red
// when singled out, else in black, with its top-left corner on the centre.
void PlotWellsOnScreen(Surface& picture, const PlotTransform& xf, const std::vector<MonitoringWell>& wells);

// The receptors in `colour`, in the surface's font: a point circled (60 twips) with its
// label's top-left corner a text height above the centre, drawn only strictly inside the
// surface when `pointsInsideOnly`, else wherever it falls; a line clipped to the surface,
// drawn only where some part is visible, its label's top-left corner on the middle of the
// visible part. The colour is black again afterwards. The picture draws in blue and every
// point; the page in black and points inside it only.
void DrawReceptors(Surface& device, const PlotTransform& xf, const std::vector<MonitoringMapReceptor>& receptors,
                   std::int32_t colour, bool pointsInsideOnly);

// The page's wells in Times New Roman 8: first the circles of the wells strictly inside
// the page, then their labels centred across under the centre, bold and underlined when
// singled out.
void PrintWells(Surface& device, const PlotTransform& xf, const std::vector<MonitoringWell>& wells);

// The title at (1000, 700) in Arial 11 bold, the site line in Arial 9 at the same height
// ending 500 twips short of the right edge, and when the kind prints it the item line on
// the next line at 1000.
void PrintMapTitle(Surface& device, const MonitoringMapKind& kind, const QString& siteLine, const QString& itemLine);

// The page of the printer and of the preview alike: the wells, the scale caption of
// feetPerInch at the lower left, the title, the receptors (Arial 8, black).
void ComposePage(Surface& device, const PlotTransform& xf, const MonitoringMapKind& kind, const MonitoringMapPlot& plot,
                 const QString& siteLine, float feetPerInch);

}  // namespace MonitoringMaps
}  // namespace strativa
