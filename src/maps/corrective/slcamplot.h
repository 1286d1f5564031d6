#pragma once
// The soil leaching corrective-action map: every chemical's soil data contoured at its
// soil-leaching default, or listed with the reason it is not; the boxes of the map (1 the
// soil sampling locations, 2 the contours, 0 the full view); the texts of its page and
// file; and the entities of its DXF file. The screen, the page, the preview and the file
// draw from one Plot record.

#include "maps/common/mapdatasets.h"
#include "maps/common/mapextents.h"
#include "maps/receptorid/receptorplumes.h"

#include <QString>
#include <QStringList>
#include <span>
#include <vector>

namespace strativa {

class DxfWriter;
struct DerivedData;
struct SiteData;

namespace SLCorrectiveMap {

inline constexpr int kLocationExtents = 1, kContourExtents = 2;

inline const QString kNoSoilSamples =
    QStringLiteral("No Soil sample data has been entered. Contouring cannot be done.");
inline const QString kAllTooFew = QStringLiteral("All chemicals have less than 3 data points. Cannot contour.");
inline const QString kPageTitle = QStringLiteral("13. Soil Leaching Corrective Action Map");

// Why a chemical has no contour, the first that holds: no default for it, fewer than 3 data
// points, no soil concentration, the largest soil concentration at or below the default,
// the default below the smallest or above the largest interpolated value.
std::span<const ReceptorOutcomes::Rule> Chain();

// "B:0.54", "TEH-D:3,800": the chemical's code and its level, grouped, at most three decimals.
QString LevelLabel(int chem, float level);

// What a Plot takes of chemical chem: its default as single, its feasibility and its
// largest soil concentration.
std::vector<ReceptorPlumeTrace::ChemInput> PlotInputs(const MapDataSets& sets, const DerivedData& derived);

// The boxes after a Plot: the contours' box (no margin) and the full view of the locations
// and the contours, an axis without width made 0 to 10 ft.
void RecordPlotExtents(ExtentsList& extents, const ReceptorPlumes& plot);

// The file's three title lines: the map's name, the version and LUST number, a blank.
QStringList DxfTitles(const SiteData& site);

// The file's entities at S feet per inch: the contours, a circle at every groundwater and
// soil sample row (with their labels when asked), the contours' labels at their first
// points, the titles and the chemicals not contoured.
void WriteDXFEntities(DxfWriter& dxf, const ReceptorPlumes& plot, const SiteData& site, bool labels, float S);

}  // namespace SLCorrectiveMap
}  // namespace strativa
