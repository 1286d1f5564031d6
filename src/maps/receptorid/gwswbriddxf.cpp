/*
 * Writes the groundwater receptor-identification map as DXF entities in map feet. Data comes from
 * the Plot, the receptor type and the derived data, and text heights scale with S. In order, it
 * writes contour lines and the circles along them, zone circles, receptors, well and soil-source
 * points with their labels, contour labels, and then the title block. Contours, their circles and
 * labels, and the list of chemicals not contoured appear only in granular bedrock.
 */
#include "maps/receptorid/gwswbriddxf.h"

#include "maps/common/dxfentities.h"
#include "maps/common/dxfwriter.h"
#include "model/sitedata.h"
#include "model/sitetag.h"
#include "processing/deriveddata.h"

namespace strativa::GWtoPWLSWB {

namespace {

const QString kZoneLayer = QStringLiteral("sv_200ft");
const QString kPointLayer = QStringLiteral("sv_point");
const QString kLabelLayer = QStringLiteral("sv_mwtext");
// Used both for the zones around the exceeding wells and for those around the soil sources. The
// contour circles are written with the layer alone.
constexpr std::int32_t kZoneColour = 6;

template <class F>
void ForEachSoilSource(const GWSWBPlot& plot, const DerivedData& derived, F&& f)
{
    for (int c = 1; c <= kMapChems; ++c)
        if (plot.SoilSourceZones[c] == 1) f(derived.SoilMaxima[c]);
}

}  // namespace

void WriteDXFEntities(DxfWriter& dxf, const GWSWBPlot& plot, const ReceptorTypeEntry& type, const DerivedData& derived,
                      const SiteData& site, DxfOptions options, float S)
{
    const ReceptorPlumes& plumes = plot.Plumes;
    // Outside granular bedrock this is 0, so every contour loop below writes nothing.
    const int contoured = plot.Granular ? plumes.NumPlumes : 0;
    for (int n = 1; n <= contoured; ++n)
        DxfEntities::WriteContourLines(dxf, plumes.PlumeLevels[n]);
    for (int n = 1; n <= contoured; ++n)
        for (const BufferWalk::Centre& c : BufferWalk::InFeet(plumes.PlumeLevels[n], kContourZoneInFeet))
            dxf.Circle(kZoneLayer, c.X, c.Y, kZoneRadius);

    for (int c = 1; c <= kMapChems; ++c) {
        const ContourDataSet& set = derived.GWContourData[c];
        const VbArray<std::int16_t>& wells = plot.ExceedingWells[c].PointIndex;
        for (int i = 1; i <= wells.UBound(); ++i)
            dxf.ZoneCircle(kZoneLayer, kZoneColour, set.X[wells[i]], set.Y[wells[i]], kZoneRadius);
    }
    ForEachSoilSource(plot, derived, [&](const SoilMaxSampleRecord& source) {
        dxf.ZoneCircle(kZoneLayer, kZoneColour, source.X, source.Y, kZoneRadius);
    });

    if (options.Receptors) {
        // Each receptor becomes a line from end to end and its label. The label's x is 2 ft right
        // of the midpoint, and its height is 0.055 times S.
        for (int k = 1; k <= type.Receptors.UBound(); ++k) {
            const MapReceptor& r = type.Receptors[k];
            dxf.Line(QStringLiteral("sv_potrecept"), r.X1, r.Y1, r.X2, r.Y2);
            dxf.Text(QStringLiteral("sv_pot_recepttext"), static_cast<float>(r.MidX + 2), r.MidY, 0.055 * S, r.Label);
        }
    }

    for (int i = 1; i <= derived.NumMWPoints; ++i)
        dxf.Circle(kPointLayer, derived.MWPoints[i].X, derived.MWPoints[i].Y, 0.5f);
    ForEachSoilSource(plot, derived,
                      [&](const SoilMaxSampleRecord& source) { dxf.Circle(kPointLayer, source.X, source.Y, 0.5f); });
    if (options.WellLabels) {
        for (int i = 1; i <= derived.NumMWPoints; ++i) {
            const MWPointRecord& well = derived.MWPoints[i];
            // Labels sit 2 ft right of and 2 ft below the well, with height 0.07 times S.
            dxf.Text(kLabelLayer, static_cast<float>(well.X + 2), static_cast<float>(well.Y - 2), 0.07 * S, well.Label);
        }
    }
    // "SS" labels are written for flagged sources even when well labels are off.
    ForEachSoilSource(plot, derived, [&](const SoilMaxSampleRecord& source) {
        dxf.Text(kLabelLayer, static_cast<float>(source.X + 2), static_cast<float>(source.Y - 2), 0.07 * S,
                 QStringLiteral("SS"));
    });

    for (int n = 1; n <= contoured; ++n)
        DxfEntities::WriteLevelLabels(dxf, plumes.PlumeLevels[n], plumes.PlumeLabels[n], S);

    // Three title lines. The leading spaces in the site tag and the bedrock line are written into
    // the text as given.
    const QStringList titles = {options.Title, QStringLiteral("  ") + SiteTag(site),
                                QStringLiteral("   ") + BedrockLine(plot.Granular)};
    DxfEntities::WriteTitleBlock(dxf, QStringLiteral("sv_titles"), titles,
                                 plot.Granular ? plumes.NotPlottedList : QStringList(), S);
}

}  // namespace strativa::GWtoPWLSWB
