/*
 * Defines the two map kinds as function-local statics that are built once on first call and
 * returned by reference, and writes one plot's entities to a DXF drawing.
 */
#include "maps/monitoring/monitoringmap.h"

#include "maps/common/dxfentities.h"
#include "maps/common/dxfwriter.h"
#include "model/sitedata.h"
#include "model/sitetag.h"

namespace strativa::MonitoringMaps {

const MonitoringMapKind& GranularKind()
{
    // Fields in order: title, whether the item line prints, feet from a well down to its label,
    // the monitored prefix, and the redraw's error form.
    static const MonitoringMapKind kind{QStringLiteral("Granular Bedrock, Monitoring Map"), true, 2.0f, QString(),
                                        ErrorForm::NumberCommaText};
    return kind;
}

const MonitoringMapKind& NonGranularKind()
{
    static const MonitoringMapKind kind{QStringLiteral("Non-Granular Bedrock, Monitoring Map"), false, 4.0f,
                                        QStringLiteral("MP:"), ErrorForm::NumberBlankText};
    return kind;
}

void WriteDXFEntities(DxfWriter& dxf, const MonitoringMapKind& kind, const MonitoringMapPlot& plot,
                      const SiteData& site, float S)
{
    const QString pointLayer = QStringLiteral("sv_point");
    for (const MonitoringMapReceptor& r : plot.Receptors) {
        // Receptors with a negative geometry are skipped. Any other value except 1 is written as a
        // point circle.
        if (r.Geometry < 0) continue;
        if (r.Geometry == 1)
            dxf.Line(QStringLiteral("sv_potrecept"), r.X1, r.Y1, r.X2, r.Y2);
        else
            dxf.Circle(pointLayer, r.X1, r.Y1, 0.5f);
        // Example: a line from (0,0) to (10,20) with S 100 gets its label at (7,12), 5.5 high. A
        // point's label position also depends on X2 and Y2.
        dxf.Text(QStringLiteral("sv_pot_recepttext"), (r.X1 + r.X2) / 2 + 2, (r.Y1 + r.Y2) / 2 + 2, S * 0.055, r.Label);
    }
    for (const MonitoringWell& w : plot.Wells)
        dxf.Circle(pointLayer, w.X, w.Y, 0.5f);
    const QString labelLayer = QStringLiteral("sv_mwtext");
    // Labels come in a second pass, after every well circle. A singled-out well's label gets the
    // kind's prefix.
    for (const MonitoringWell& w : plot.Wells)
        dxf.Text(labelLayer, w.X + 2, w.Y - kind.wellTextDrop, S * 0.07,
                 w.Highlight ? kind.monitoredPrefix + w.Label : w.Label);

    DxfEntities::WriteTitleBlock(dxf, QStringLiteral("sv_titles"),
                                 {kind.title, QStringLiteral("  ") + SiteTag(site), QStringLiteral("  ")},
                                 {plot.ItemLine}, S);
}

}  // namespace strativa::MonitoringMaps
