#include "maps/monitoring/monitoringmap.h"

#include "maps/common/dxfwriter.h"
#include "model/sitedata.h"
#include "model/sitetag.h"

namespace strativa::MonitoringMaps {

const MonitoringMapKind& GranularKind()
{
    static const MonitoringMapKind kind{QStringLiteral("Granular Bedrock, Monitoring Map"),
                                        true,
                                        2.0f,
                                        QString(),
                                        ErrorForm::NumberCommaText,
                                        ErrorForm::NumberCommaText};
    return kind;
}

const MonitoringMapKind& NonGranularKind()
{
    static const MonitoringMapKind kind{QStringLiteral("Non-Granular Bedrock, Monitoring Map"),
                                        false,
                                        4.0f,
                                        QStringLiteral("MP:"),
                                        ErrorForm::NumberBlankText,
                                        ErrorForm::NumberBlankText};
    return kind;
}

void WriteDXFEntities(DxfWriter& dxf, const MonitoringMapKind& kind, const MonitoringMapPlot& plot,
                      const SiteData& site, float S)
{
    const QString pointLayer = QStringLiteral("sv_point");
    for (const MonitoringMapReceptor& r : plot.Receptors) {
        if (r.Geometry < 0) continue;
        if (r.Geometry == 1)
            dxf.Line(QStringLiteral("sv_potrecept"), r.X1, r.Y1, r.X2, r.Y2);
        else
            dxf.Circle(pointLayer, r.X1, r.Y1, 0.5f);
        dxf.Text(QStringLiteral("sv_pot_recepttext"), (r.X1 + r.X2) / 2 + 2, (r.Y1 + r.Y2) / 2 + 2, S * 0.055, r.Label);
    }
    for (const MonitoringWell& w : plot.Wells)
        dxf.Circle(pointLayer, w.X, w.Y, 0.5f);
    const QString labelLayer = QStringLiteral("sv_mwtext");
    for (const MonitoringWell& w : plot.Wells)
        dxf.Text(labelLayer, w.X + 2, w.Y - kind.wellTextDrop, S * 0.07,
                 w.Highlight ? kind.monitoredPrefix + w.Label : w.Label);

    // The title block stands 3 inches of paper above (50, 50); the item line 3 inches left
    // of it, 0.3 inch below the title.
    const QString titles = QStringLiteral("sv_titles");
    const float titleY = 3 * S + 50;
    const QString lines[3] = {kind.title, QStringLiteral("  ") + SiteTag(site), QStringLiteral("  ")};
    dxf.Text(titles, std::int32_t{50}, titleY, 0.07 * S, lines[0]);
    for (int i = 1; i < 3; ++i)
        dxf.Text(titles, std::int32_t{50}, static_cast<double>(titleY) - 0.1 * i * S, 0.07 * S, lines[i]);
    dxf.Text(QStringLiteral("sv_noplotlist"), 50 - 3 * S, static_cast<float>(static_cast<double>(titleY) - 0.3 * S),
             0.07 * S, plot.ItemLine);
}

}  // namespace strativa::MonitoringMaps
