#pragma once
// The printed plume map, the same page on the printer and in the preview: the sampling
// points with their labels, the traced levels with one label per line, the title block
// with the scale caption and its one-inch bar, and the notes of the levels not traced.

#include "maps/plume/plumeplot.h"

#include <QString>
#include <vector>

namespace strativa {

class Surface;

namespace PlumeMaps {

struct PlumePageTexts {
    QString Title;       // "20. Groundwater Contamination Map: Benzene(ug/L)"
    QString SiteLine;    // the version tag and the site's LUST number
    QString Caption;     // "1 inch = 50 feet"
    QString StatusLine;  // when not empty, under the site line: why no contour was drawn
};

// The labels (when asked) and then a black circle of 60 twips at every point on the page.
void PrintSamplePoints(Surface& device, bool labels, const PlotTransform& xf, const std::vector<MapPoint>& points);

// Title at the top left, the site line ending 500 twips from the right edge on its row (the
// status line, if any, on the next line at 700 twips), the scale caption 1000 twips above
// the bottom edge with the bar after it.
void PrintLegend(Surface& device, const PlumePageTexts& texts);

// The whole page in the order it goes to the printer: points, levels (each line labelled at
// the vertex the Plot picked for the page), title block, notes.
void ComposePlumePage(Surface& device, const PlumePlot& plot, const std::vector<MapPoint>& points, bool labels,
                      const PlotTransform& xf, const PlumePageTexts& texts);

}  // namespace PlumeMaps
}  // namespace strativa
