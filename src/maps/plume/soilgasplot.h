#pragma once
// One Plot of the soil gas map: the chemical's one contour at its soil gas target level,
// or the text that says why there is none ("< 3 data points for chemical", "maximum
// measured value < target level", or the level outside the interpolated values). The
// screen, the page, the preview and the DXF file draw from this record.

#include "contour/contourtypes.h"
#include "contour/gridrange.h"
#include "maps/common/contourtrace.h"
#include "maps/common/mapextents.h"
#include "maps/plume/plumedata.h"
#include "runtime/random.h"

#include <QString>
#include <cstdint>

namespace strativa::SoilGasMap {

// The entries of the soil gas map's extents list.
inline constexpr int kDataExtents = 1, kContourExtents = 2, kSourceExtents = 3;

struct SoilGasPlot {
    std::int16_t PlottedChem = 0;  // 0 until the first Plot
    std::int16_t ContourDrawn = 0;
    QString PlotStatusText;  // why the last Plot drew no contour
    QString LevelText;       // the target level as the labels show it: "600,000."
    ContourGrid SurfaceGrid;
    ContourLevel Level;
    VbArray<std::int16_t> PageLabelVertex;  // per line, picked once per Plot for the page
};

// The Plot of chemical `chem` (1 Benzene, 2 Toluene). When the checks pass, the range boxes
// are read into `grid` and the spacing texts rewritten with the spacings used. The contour
// box (`contourExtents`) is rebuilt: present only once a vertex was traced. `steps`, when
// given, hears the name of each step as it begins (a progress box's run).
void ContourSoilGas(int chem, const MapDataSets& sets, ScreenPlot::RangeTexts& texts, InterpolationGrid& grid,
                    SoilGasPlot& plot, ExtentsRecord& contourExtents, RandomGenerator& random = ProgramRandom(),
                    const MapContouring::ContourSteps& steps = {});

// The label of the target level: its plain text through the concentration format.
QString LevelText(float level);

// The page's title: "Soil Gas Contours: Benzene(ug/m3)".
QString PageTitle(const QString& chemName);

}  // namespace strativa::SoilGasMap
