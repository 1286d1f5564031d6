#pragma once
// The soil gas map on the screen and on the page: the soil gas locations with their
// labels, the selected Tier-2 source locations, and the page composed in print order
// (locations, the contour, the title block with the refusal line, the sources).

#include "maps/plume/plumepage.h"
#include "maps/plume/soilgasdxf.h"
#include "maps/plume/soilgasplot.h"
#include "maps/plume/soilgassources.h"

#include <vector>

namespace strativa {

class RandomGenerator;
class Surface;

namespace SoilGasMap {

// The screen's locations: a blue circle at each one inside the picture, its label
// ("SG-3:650,000.") at the circle's centre in the picture's current colour.
void PlotSamplePoints(Surface& device, const PlotTransform& xf, const std::vector<SoilGasPoint>& points);

// The selected locations of a list: a circle and its label in the current colour (black on
// the screen; Times New Roman 8 on the page).
void PlotSources(Surface& device, const PlotTransform& xf, const SourceList& list);

// The page's locations: Times New Roman 8, a black circle at each one inside the page and,
// when asked, its label at the circle's centre.
void PrintSamplePoints(Surface& device, bool labels, const PlotTransform& xf, const std::vector<SoilGasPoint>& points);

// The page's sources, the groundwater ones first, each medium when it is to be printed.
void PrintSources(Surface& device, const PlotTransform& xf, const SourceList& gw, const SourceList& soil,
                  SourcePrinting printing);

// What the picture shows after a Plot, and which sources its "Show Sources" boxes let through.
struct SoilGasScreen {
    const SoilGasPlot* Plot = nullptr;
    const std::vector<SoilGasPoint>* Points = nullptr;
    const SourceList* GWSources = nullptr;
    const SourceList* SoilSources = nullptr;
    bool ShowGW = true, ShowSoil = true;
};

// The picture, drawn over what the window's redraw cleared: the refusal at its top left in
// black, or the contour in red with its labels in blue (RGB(0, 0, 225)); the locations,
// labelled in red after a contour and in black otherwise; the sources shown, in black; the
// scale bar.
void PlotOnScreen(Surface& picture, const PlotTransform& xf, const SoilGasScreen& screen, RandomGenerator& random);

struct SoilGasPage {
    const SoilGasPlot* Plot = nullptr;
    const std::vector<SoilGasPoint>* Points = nullptr;
    const SourceList* GWSources = nullptr;
    const SourceList* SoilSources = nullptr;
    bool Labels = true;
    SourcePrinting Printing;
    PlumeMaps::PlumePageTexts Texts;  // the status line is the refusal when no contour was drawn
};

void ComposeSoilGasPage(Surface& device, const PlotTransform& xf, const SoilGasPage& page);

}  // namespace SoilGasMap
}  // namespace strativa
