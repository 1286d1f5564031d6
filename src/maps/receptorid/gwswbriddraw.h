#pragma once
// The groundwater receptor-identification map drawn on a surface: on the window's picture
// (the contours red with their green 200-ft circles and the chemicals not contoured, the
// zones blue, wells and receptors black) and on the printed or previewed page (all black,
// the circles along the contours dotted, the title, the site line and the scale caption).
// The page is one composition for the printer and the preview; its contour labels sit at
// the vertices the Plot drew for them.

#include "maps/common/bufferwalk.h"
#include "maps/receptorid/gwswbridplot.h"

#include <QString>

namespace strativa {

class RandomGenerator;
class Surface;

namespace GWtoPWLSWB {

// What a drawing takes: the Plot, the receptors of the type plotted and the derived data
// (the monitoring wells, the groundwater data sets and the soil maxima).
struct MapContent {
    const GWSWBPlot& Plot;
    const ReceptorTypeEntry& Type;
    const DerivedData& Derived;
};

// The 200-ft circles along the contours: on the picture at the end of a visible segment
// that takes the carried length past 25 ft, on the page once it reaches 25 ft; segments
// outside count on both.
inline constexpr BufferWalk::Parameters kContourZoneOnScreen{kZoneRadius, 25.0f, BufferWalk::Counted::EverySegment,
                                                             BufferWalk::Reached::PastStep};
inline constexpr BufferWalk::Parameters kContourZoneOnPage{kZoneRadius, 25.0f, BufferWalk::Counted::EverySegment,
                                                           BufferWalk::Reached::AtStep};

// ---- The picture ----

// Everything but the well labels (the window's labels over the picture) in drawing order:
// in granular bedrock the contours and the chemicals not contoured, the well zones, the
// soil sources, the wells, the receptors and the scale bar. Each contour's label vertex is
// drawn from `random`.
void PlotOnScreen(Surface& picture, const PlotTransform& xf, const MapContent& map, RandomGenerator& random);

void PlotContoursOnScreen(Surface& picture, const ContourLevel& level, const PlotTransform& xf, const QString& label,
                          RandomGenerator& random);
void PlotWellExceedanceCirclesOnScreen(Surface& picture, const PlotTransform& xf, const MapContent& map);
void PlotSoilSourcesOnScreen(Surface& picture, const PlotTransform& xf, const MapContent& map);
void PlotDataPointsOnScreen(Surface& picture, const PlotTransform& xf, const DerivedData& derived);
void PlotReceptorsOnScreen(Surface& picture, const PlotTransform& xf, const ReceptorTypeEntry& type);

// ---- The page ----

struct PageOptions {
    QString Title;           // the type's map title
    bool WellLabels = true;  // "MW/BH Labels"
    bool Receptors = true;   // "Receptors"
    QString ScaleCaption;    // "1 inch = 50 feet"
    QString SiteLine;        // the version tag and the LUST number
    bool Preview = false;    // the preview also shows the soil-source zones and marks
};

// The printed page: in granular bedrock the circles along the contours, the contours and
// the chemicals not contoured; the well zones, the wells, the scale caption, the title block
// and the receptors. The preview shows the soil-source zones and marks as well, in its own
// order (the zones first).
void ComposePage(Surface& device, const PlotTransform& xf, const MapContent& map, const PageOptions& options);

void PrintContourCircles(Surface& device, const PlotTransform& xf, const ContourLevel& level);
void PrintWellExceedanceCircles(Surface& device, const PlotTransform& xf, const MapContent& map);
void PrintSoilSourceCircles(Surface& device, const PlotTransform& xf, const MapContent& map);
void PrintSoilSourceLabels(Surface& device, const PlotTransform& xf, const MapContent& map);
void PrintDataPoints(Surface& device, const PlotTransform& xf, const DerivedData& derived, bool labels);
// The title and the bedrock line centred in Times New Roman 11 bold from 700 twips down; the
// site line in Times New Roman 10 ending 500 twips before the right edge, on the title's row
// when clear of the title block, else on the line under the block.
void PrintSiteTitle(Surface& device, const QString& title, bool granular, const QString& siteLine);
void PrintReceptors(Surface& device, const PlotTransform& xf, const ReceptorTypeEntry& type);

}  // namespace GWtoPWLSWB
}  // namespace strativa
