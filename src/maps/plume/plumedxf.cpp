#include "maps/plume/plumedxf.h"

#include "maps/common/dxfwriter.h"
#include "model/concentrationtext.h"
#include "model/sitedata.h"
#include "report/common/reportsection.h"

namespace strativa::PlumeMaps {

using PlumeLevels::PlumeMap;

void WriteContourLines(DxfWriter& dxf, const ContourLevel& level)
{
    const QString layer = QStringLiteral("sv_contours");
    for (int l = 1; l <= level.NumLines; ++l) {
        const ContourLine& line = level.Lines[l];
        dxf.PolylineHead(layer);
        for (int p = 1; p <= line.NumPoints; ++p)
            dxf.Vertex(layer, line.X[p], line.Y[p]);
        dxf.PolylineEnd();
    }
}

void WriteLevelLabels(DxfWriter& dxf, const ContourLevel& level, const QString& label, float S)
{
    for (int l = 1; l <= level.NumLines; ++l) {
        const ContourLine& line = level.Lines[l];
        if (line.NumPoints < 1) continue;
        dxf.Text(QStringLiteral("sv_context"), line.X[1], line.Y[1], 0.055 * S, label);
    }
}

void WriteTitleBlock(DxfWriter& dxf, const QString& title, const SiteData& site, const QStringList& notes, float S)
{
    // The title block stands 3 inches of paper above (50, 50); the notes begin 0.3 inch
    // below the title, 3 inches left of it, each 0.1 inch below the one before.
    const QString titles = QStringLiteral("sv_gencontitles");
    const float titleY = 3 * S + 50;
    dxf.Text(titles, std::int32_t{50}, titleY, 0.07 * S, title);
    dxf.Text(titles, std::int32_t{50}, static_cast<double>(titleY) - 0.1 * S, 0.07 * S, ReportSection::SiteTag(site));
    float y = static_cast<float>(static_cast<double>(titleY) - 0.3 * S);
    const float noteX = 50 - 3 * S;
    for (const QString& note : notes) {
        dxf.Text(QStringLiteral("sv_noplotlist"), noteX, y, 0.07 * S, note);
        y = static_cast<float>(static_cast<double>(y) - 0.1 * S);
    }
}

void WriteDXFEntities(DxfWriter& dxf, PlumeMap map, const PlumePlot& plot, const MapContourData& data,
                      const std::vector<MapPoint>& points, const SiteData& site, float S)
{
    for (int k = 1; k <= plot.NumLevels; ++k)
        WriteContourLines(dxf, plot.ContourLevels[k]);

    const QString pointLayer = QStringLiteral("sv_point");
    const QString labelLayer = QStringLiteral("sv_mwtext");
    if (map == PlumeMap::Soil) {
        for (int i = 1; i <= site.NumGWSamples; ++i)
            dxf.Circle(pointLayer, site.GWSamples[i].X.Value, site.GWSamples[i].Y.Value, 0.5f);
        for (int i = 1; i <= site.NumSoilSamples; ++i)
            dxf.Circle(pointLayer, site.SoilSamples[i].X.Value, site.SoilSamples[i].Y.Value, 0.5f);
        for (int i = 1; i <= data.Count; ++i)
            dxf.Text(labelLayer, data.X[i], data.Y[i], 0.07 * S,
                     data.Label[i] + QStringLiteral("(") + PrtGwData::FormatConcentration(data.ConcText[i]) +
                         QStringLiteral(")"));
    } else {
        for (const MapPoint& p : points)
            dxf.Circle(pointLayer, p.X, p.Y, 0.5f);
        for (const MapPoint& p : points)
            dxf.Text(labelLayer, p.X, p.Y, 0.07 * S, p.Caption);
    }

    for (int k = 1; k <= plot.NumLevels; ++k)
        WriteLevelLabels(dxf, plot.ContourLevels[k], plot.LevelLabels[k], S);

    const QString name = PlumeLevels::PlumeChemLabel(plot.PlottedChem);
    const QString title = map == PlumeMap::Soil
                              ? QStringLiteral("Soil Plume Contours: ") + name + QStringLiteral("(mg/kg)")
                              : QStringLiteral("Strativa, GW Plume Contours: ") + name + QStringLiteral("(ug/L)");
    WriteTitleBlock(dxf, title, site, plot.NotPlottedList, S);
}

}  // namespace strativa::PlumeMaps
