/*
 * Writes the receptor-identification maps to DXF in map feet, without any surface transform.
 * Coordinates from the ReceptorPlumes record, the receptor classes and the locations go straight
 * to DxfWriter. Both map writers keep one order: every plume's contour lines, then every plume's
 * buffer circles, then receptors, sample points, plume labels, and last the title block with
 * NotPlottedList. Text heights are multiples of S, and the soil gas writer places the plume labels
 * itself at LabelVertex::Divided vertices.
 */
#include "maps/receptorid/receptordxf.h"

#include "maps/common/dxfentities.h"
#include "maps/common/dxfwriter.h"
#include "maps/receptorid/soilgasreceptormap.h"
#include "maps/receptorid/soilvapourmap.h"
#include "model/sitedata.h"
#include "model/sitetag.h"

namespace strativa::ReceptorDxf {

namespace {

constexpr std::int32_t kBufferColour = 6;

QStringList TitleLines(const QString& title, const SiteData& site)
{
    // Three title lines: the map title, the site tag indented by two spaces, and the fixed map
    // caption.
    return {title, QStringLiteral("  ") + SiteTag(site), QStringLiteral("Receptor ID Map")};
}

}  // namespace

void WriteBufferCircles(DxfWriter& dxf, const ContourLevel& level, const BufferWalk::Parameters& buffer)
{
    // InFeet gives centres already in map feet, so the buffer radius is written unchanged.
    for (const BufferWalk::Centre& c : BufferWalk::InFeet(level, buffer))
        dxf.ZoneCircle(QStringLiteral("sv_50ft"), kBufferColour, c.X, c.Y, buffer.Radius);
}

void WriteReceptors(DxfWriter& dxf, const ReceptorPlotClass& receptors, const QString& layer, const QString& textLayer,
                    float S)
{
    // Receptor arrays are 1-based; a class with Count 0 writes nothing.
    for (int i = 1; i <= receptors.Count; ++i) {
        const float x1 = receptors.X1[i], y1 = receptors.Y1[i], x2 = receptors.X2[i], y2 = receptors.Y2[i];
        // A point receptor's circle goes at its first end, while its label uses the midpoint of
        // both ends. For example, with S 40 the label is 0.055 × 40 = 2.2 ft high.
        if (receptors.IsPoint[i] == 1)
            dxf.Circle(layer, x1, y1, 1.5f);
        else
            dxf.Line(layer, x1, y1, x2, y2);
        dxf.Text(textLayer, (x1 + x2) / 2 + 2, (y1 + y2) / 2, 0.055 * S, receptors.ID[i]);
    }
}

void WriteSoilVapourEntities(DxfWriter& dxf, const SoilVapourFile& file, const SiteData& site, float S)
{
    // Plot is dereferenced without a check, so the caller must set it.
    const ReceptorPlumes& plot = *file.Plot;
    for (int k = 1; k <= plot.NumPlumes; ++k)
        DxfEntities::WriteContourLines(dxf, plot.PlumeLevels[k]);
    for (int k = 1; k <= plot.NumPlumes; ++k)
        WriteBufferCircles(dxf, plot.PlumeLevels[k], SoilVapourMap::Buffer(file.Type));
    // Potential and Actual are null when their print boxes are not ticked, and then nothing is
    // written for them.
    if (file.Potential)
        WriteReceptors(dxf, *file.Potential, QStringLiteral("sv_potrecept"), QStringLiteral("sv_pot_recepttext"), S);
    if (file.Actual)
        WriteReceptors(dxf, *file.Actual, QStringLiteral("sv_actrecept"), QStringLiteral("sv_actrecepttext"), S);
    DxfEntities::WriteSamplePoints(dxf, site, file.Labels, S);
    for (int k = 1; k <= plot.NumPlumes; ++k)
        DxfEntities::WriteLevelLabels(dxf, plot.PlumeLevels[k], plot.PlumeLabels[k], S);
    DxfEntities::WriteTitleBlock(dxf, QStringLiteral("sv_titles"), TitleLines(SoilVapourMap::MapTitle(file.Type), site),
                                 plot.NotPlottedList, S);
}

void WriteSoilGasEntities(DxfWriter& dxf, const SoilGasFile& file, const SiteData& site, float S)
{
    const ReceptorPlumes& plot = *file.Plot;
    for (int k = 1; k <= plot.NumPlumes; ++k)
        DxfEntities::WriteContourLines(dxf, plot.PlumeLevels[k]);
    for (int k = 1; k <= plot.NumPlumes; ++k)
        WriteBufferCircles(dxf, plot.PlumeLevels[k], BufferWalk::kSoilGas);
    // Every ticked class goes on the potential receptors' layers, so the classes cannot be told
    // apart by layer in the file.
    for (const ReceptorPlotClass* receptors : file.Receptors)
        WriteReceptors(dxf, *receptors, QStringLiteral("sv_potrecept"), QStringLiteral("sv_pot_recepttext"), S);
    for (const MapPoint& p : file.Locations)
        dxf.Circle(QStringLiteral("sv_point"), p.X, p.Y, 0.5f);
    if (file.Labels) {
        for (const MapPoint& p : file.Locations)
            dxf.Text(QStringLiteral("sv_mwtext"), p.X + 2, p.Y - 2, 0.07 * S, p.Caption);
    }
    // Each line's label at the vertex its set's position in the list picks: the last vertex
    // for the first set, the middle one for the second.
    for (int k = 1; k <= plot.NumPlumes; ++k) {
        const ContourLevel& level = plot.PlumeLevels[k];
        // The divisor is the plume's place k in the Plot. For example, the third plume's line of
        // 10 points gets 10 / 3 ≈ 3.33, rounded to vertex 3.
        const VbArray<std::int16_t> vertices = LabelVertex::Divided(level, k);
        for (int n = 1; n <= level.NumLines; ++n) {
            const ContourLine& line = level.Lines[n];
            // Divided would give vertex 1 even for an empty line, so empty lines are skipped to
            // avoid reading a vertex that does not exist.
            if (line.NumPoints < 1) continue;
            dxf.Text(QStringLiteral("sv_context"), line.X[vertices[n]], line.Y[vertices[n]], 0.055 * S,
                     plot.PlumeLabels[k]);
        }
    }
    DxfEntities::WriteTitleBlock(dxf, QStringLiteral("sv_titles"), TitleLines(SoilGasReceptorMap::MapTitle(), site),
                                 plot.NotPlottedList, S);
}

}  // namespace strativa::ReceptorDxf
