/*
 * Writes a plume map into a DXF file. The traced lines of each plotted level go first, then the
 * sampling points and their labels, then the level labels and the title block with the notes of
 * levels that were not traced. Levels are indexed 1..plot.NumLevels in both passes, and S scales
 * the text heights.
 */
#include "maps/plume/plumedxf.h"

#include "maps/common/dxfentities.h"
#include "maps/common/dxfwriter.h"
#include "model/concentrationtext.h"
#include "model/sitedata.h"
#include "model/sitetag.h"

namespace strativa::PlumeMaps {

using PlumeLevels::PlumeMap;

void WriteDXFEntities(DxfWriter& dxf, PlumeMap map, const PlumePlot& plot, const MapContourData& data,
                      const std::vector<MapPoint>& points, const SiteData& site, float S)
{
    for (int k = 1; k <= plot.NumLevels; ++k)
        DxfEntities::WriteContourLines(dxf, plot.ContourLevels[k]);

    const QString pointLayer = QStringLiteral("sv_point");
    const QString labelLayer = QStringLiteral("sv_mwtext");
    // Soil: the circles come from the site's sample rows through WriteSamplePoints, and each label
    // is the data set's "label(concentration)" at height 0.07·S, so with S = 20 the text is 1.4
    // high.
    if (map == PlumeMap::Soil) {
        DxfEntities::WriteSamplePoints(dxf, site, false, S);
        for (int i = 1; i <= data.Count; ++i)
            dxf.Text(labelLayer, data.X[i], data.Y[i], 0.07 * S,
                     data.Label[i] + QStringLiteral("(") + PrtGwData::FormatConcentration(data.ConcText[i]) +
                         QStringLiteral(")"));
    } else {
        // Groundwater: each point gets a circle of fixed radius 0.5, not scaled by S, and then its
        // caption at the same spot, both taken from the points the screen holds.
        for (const MapPoint& p : points)
            dxf.Circle(pointLayer, p.X, p.Y, 0.5f);
        for (const MapPoint& p : points)
            dxf.Text(labelLayer, p.X, p.Y, 0.07 * S, p.Caption);
    }

    for (int k = 1; k <= plot.NumLevels; ++k)
        DxfEntities::WriteLevelLabels(dxf, plot.ContourLevels[k], plot.LevelLabels[k], S);

    const QString name = PlumeLevels::PlumeChemLabel(plot.PlottedChem);
    // The unit in the title follows the map: mg/kg for soil and ug/L for groundwater.
    const QString title = map == PlumeMap::Soil
                              ? QStringLiteral("Soil Plume Contours: ") + name + QStringLiteral("(mg/kg)")
                              : QStringLiteral("Strativa, GW Plume Contours: ") + name + QStringLiteral("(ug/L)");
    DxfEntities::WriteTitleBlock(dxf, QStringLiteral("sv_gencontitles"), {title, SiteTag(site)}, plot.NotPlottedList,
                                 S);
}

}  // namespace strativa::PlumeMaps
