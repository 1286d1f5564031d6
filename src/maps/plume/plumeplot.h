#pragma once
// One Plot of a plume map: the chemical's data set interpolated on the window's grid, the
// chosen levels divided into those traced and those outside the interpolated values, the
// lines of every traced level and the boxes of the map. The screen, the printed page, the
// preview and the DXF file all draw from this record, so they show the same map.

#include "contour/contourtypes.h"
#include "maps/common/contourtrace.h"
#include "maps/common/mapdatasets.h"
#include "maps/common/mapextents.h"
#include "maps/common/mappoint.h"
#include "maps/plume/plumedata.h"
#include "maps/plume/plumelevels.h"
#include "runtime/random.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace strativa {

struct DerivedData;
struct SiteData;

namespace PlumeMaps {

// Which entry of the extents list holds the sampling locations: the soil map keeps them in
// entry 3, the groundwater map its wells in entry 1. Entry 2 holds the traced lines.
inline constexpr int kContourExtents = 2;
int LocationEntry(PlumeLevels::PlumeMap map);

struct PlumePlot {
    std::int16_t PlottedChem = 0;  // 0 until the first Plot
    ContourGrid PlumeGrid;
    float ZMin = 0, ZMax = 0;  // the smallest and largest interpolated value
    std::int16_t NumLevels = 0;
    VbArray<float> LevelValues;           // 1..NumLevels, ascending
    VbArray<QString> LevelLabels;         // 1..NumLevels, the plain text of each value
    VbArray<ContourLevel> ContourLevels;  // 1..NumLevels
    // The vertex of each traced line that carries its label on the page (level k, line n),
    // picked once per Plot so that every preview and print of the Plot shows the same page.
    VbArray<VbArray<std::int16_t>> PageLabelVertex;  // 1..NumLevels
    QStringList NotPlottedList;                      // one note per level outside the interpolated values
    ExtentsList Extents;                             // 0 the full view, 2 the traced lines, and the locations
};

// A Plot of chemical `chem`: the window's grid set-up and the sorted levels of its level
// list. The plot's extents start from `extents` (which holds the locations' entry); the
// status of the chemical keeps the level traced last. The record is rebuilt from nothing;
// the page's label vertices are drawn from `random`. `steps`, when given, hears the name of
// each step as it begins and again while the grid is interpolated (a progress box's run).
void ContourPlume(PlumeLevels::PlumeMap map, int chem, const MapContourData& data, const InterpolationGrid& grid,
                  const std::vector<float>& sortedLevels, const ExtentsList& extents, MapChemStatus& status,
                  PlumePlot& plot, RandomGenerator& random = ProgramRandom(),
                  const MapContouring::ContourSteps& steps = {});

// The soil map's every sampling location, the groundwater map's every monitoring well, each
// with its entry for chemical `chem`, whether or not it holds data for it: the place held for
// the chemical and the caption, the label, ":" and the formatted concentration ("MW-1:1,200.").
std::vector<MapPoint> PlumePoints(const DerivedData& derived, PlumeLevels::PlumeMap map, int chem);

// The page's title: "19. Soil Contamination Plume Map: Benzene(mg/kg)" or
// "20. Groundwater Contamination Map: Benzene(ug/L)".
QString PageTitle(PlumeLevels::PlumeMap map, int chem);

}  // namespace PlumeMaps
}  // namespace strativa
