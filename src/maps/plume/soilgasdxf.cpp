/*
 * Writes the soil gas map's DXF entities in a fixed order: the contour lines when one was traced,
 * every location's circle, then every location's label, the level labels, the selected sources of
 * each medium ticked for printing, and last the title block. Each list is written in two passes,
 * circles then labels, so all of a list's circles come before its text.
 */
#include "maps/plume/soilgasdxf.h"

#include "maps/common/dxfentities.h"
#include "maps/common/dxfwriter.h"
#include "model/concentrationtext.h"
#include "model/sitetag.h"

namespace strativa::SoilGasMap {

namespace {

void WriteSources(DxfWriter& dxf, const SourceList& list, float S)
{
    // Lists are used from element 1 and only records with Selected == 1 are written: circles of
    // radius 0.5 first, then a second pass writes their labels at text height 0.07 times S.
    for (int k = 1; k <= list.UBound(); ++k)
        if (list[k].Selected == 1) dxf.Circle(QStringLiteral("sv_point"), list[k].X, list[k].Y, 0.5f);
    for (int k = 1; k <= list.UBound(); ++k)
        if (list[k].Selected == 1) dxf.Text(QStringLiteral("sv_mwtext"), list[k].X, list[k].Y, 0.07 * S, list[k].Label);
}

}  // namespace

void WriteDXFEntities(DxfWriter& dxf, const SoilGasPlot& plot, const QString& chemName,
                      const std::vector<SoilGasPoint>& points, const SourceList& gwSources,
                      const SourceList& soilSources, SourcePrinting printing, const SiteData& site, float S)
{
    if (plot.ContourDrawn == 1) DxfEntities::WriteContourLines(dxf, plot.Level);
    for (const SoilGasPoint& p : points)
        dxf.Circle(QStringLiteral("sv_point"), p.X, p.Y, 0.5f);
    for (const SoilGasPoint& p : points)
        dxf.Text(QStringLiteral("sv_mwtext"), p.X, p.Y, 0.07 * S,
                 p.SampleID + QStringLiteral("(") + PrtGwData::FormatConcentration(p.ConcText) + QStringLiteral(")"));
    if (plot.ContourDrawn == 1) DxfEntities::WriteLevelLabels(dxf, plot.Level, plot.LevelText, S);
    if (printing.GW) WriteSources(dxf, gwSources, S);
    if (printing.Soil) WriteSources(dxf, soilSources, S);
    QStringList notes;
    // The refusal text goes into the title block's notes only when no contour was drawn; after a
    // contour the notes list stays empty.
    if (plot.ContourDrawn == 0) notes.append(plot.PlotStatusText);
    DxfEntities::WriteTitleBlock(dxf, QStringLiteral("sv_gencontitles"), {PageTitle(chemName), SiteTag(site)}, notes,
                                 S);
}

}  // namespace strativa::SoilGasMap
