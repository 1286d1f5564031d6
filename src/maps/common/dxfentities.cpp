/*
 * Writes the contour maps' shared entities through DxfWriter: each traced line as a polyline, a
 * label at each line's start, the title block with its notes, and the sample points with their
 * optional labels. Every text height and title offset scales with S.
 */
#include "maps/common/dxfentities.h"

#include "maps/common/dxfwriter.h"
#include "model/sitedata.h"

namespace strativa::DxfEntities {

void WriteContourLines(DxfWriter& dxf, const ContourLevel& level)
{
    const QString layer = QStringLiteral("sv_contours");
    for (int l = 1; l <= level.NumLines; ++l) {
        const ContourLine& line = level.Lines[l];
        dxf.PolylineHead(layer);
        // Points run 1..NumPoints inclusive; a line with no points still gets a head and an end
        // with no vertices between them.
        for (int p = 1; p <= line.NumPoints; ++p)
            dxf.Vertex(layer, line.X[p], line.Y[p]);
        dxf.PolylineEnd();
    }
}

void WriteLevelLabels(DxfWriter& dxf, const ContourLevel& level, const QString& label, float S)
{
    for (int l = 1; l <= level.NumLines; ++l) {
        const ContourLine& line = level.Lines[l];
        // A line with no points gets no label, since it has no first vertex to place it at.
        if (line.NumPoints < 1) continue;
        dxf.Text(QStringLiteral("sv_context"), line.X[1], line.Y[1], 0.055 * S, label);
    }
}

void WriteTitleBlock(DxfWriter& dxf, const QString& layer, const QStringList& lines, const QStringList& notes, float S)
{
    // The first line's y is a single; the lines under it are doubles, as are the heights.
    const float titleY = 3 * S + 50;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i == 0) {
            dxf.Text(layer, std::int32_t{50}, titleY, 0.07 * S, lines[i]);
        } else {
            // Example with S = 20: the first line at y 110, the second at 108, the third at 106.
            dxf.Text(layer, std::int32_t{50}, static_cast<double>(titleY) - 0.1 * static_cast<double>(i) * S, 0.07 * S,
                     lines[i]);
        }
    }
    // The notes start 0.3 S below the first title line whatever the number of lines; with S = 20
    // the first note is at x = -10, y = 104.
    float y = static_cast<float>(static_cast<double>(titleY) - 0.3 * S);
    const float noteX = 50 - 3 * S;
    for (const QString& note : notes) {
        dxf.Text(QStringLiteral("sv_noplotlist"), noteX, y, 0.07 * S, note);
        // Each step is rounded back to single, so y is carried in single precision from note to
        // note.
        y = static_cast<float>(static_cast<double>(y) - 0.1 * S);
    }
}

void WriteSamplePoints(DxfWriter& dxf, const SiteData& site, bool labels, float S)
{
    const QString pointLayer = QStringLiteral("sv_point");
    for (int i = 1; i <= site.NumGWSamples; ++i)
        dxf.Circle(pointLayer, site.GWSamples[i].X.Value, site.GWSamples[i].Y.Value, 0.5f);
    for (int i = 1; i <= site.NumSoilSamples; ++i)
        dxf.Circle(pointLayer, site.SoilSamples[i].X.Value, site.SoilSamples[i].Y.Value, 0.5f);
    // Every circle is written before any label, and the labels then follow the same
    // groundwater-then-soil order.
    if (!labels) return;
    const QString labelLayer = QStringLiteral("sv_mwtext");
    // One generic lambda serves both row types, since each has X, Y and Label.
    auto label = [&](const auto& row) { dxf.Text(labelLayer, row.X.Value + 2, row.Y.Value - 2, 0.07 * S, row.Label); };
    for (int i = 1; i <= site.NumGWSamples; ++i)
        label(site.GWSamples[i]);
    for (int i = 1; i <= site.NumSoilSamples; ++i)
        label(site.SoilSamples[i]);
}

}  // namespace strativa::DxfEntities
