/*
 * Supplies the free functions behind the soil gas receptor-identification map: each chemical's
 * code and plot input, the boxes of the extents list for the sampling locations, the traced lines
 * and the ticked receptor classes, the receptor classes read from the site data, the map's points,
 * and the conversion between tick boxes and an integer mask. GetFullSizeRange unites entries
 * kLocationExtents, kTracedExtents and kReceptorExtents, so the first two should already hold the
 * location box and the traced box when it runs.
 */
#include "maps/receptorid/soilgasreceptormap.h"

#include "model/concentrationtext.h"
#include "model/constants.h"
#include "model/sitedata.h"
#include "processing/deriveddata.h"
#include "runtime/numbertext.h"

namespace strativa::SoilGasReceptorMap {

QString ChemCode(int chem)
{
    // Any chem other than 1 gives "T", including out-of-range values.
    return chem == 1 ? QStringLiteral("B") : QStringLiteral("T");
}

QString MapTitle()
{
    return QStringLiteral("Strativa: Groundwater Vapor to Enclosed Space Receptor Identification Plume: ");
}

ReceptorPlumeTrace::ChemInput PlotInput(int chem, std::int16_t status, float targetLevel, float maxValue)
{
    ReceptorPlumeTrace::ChemInput input;
    input.Facts.TargetLevel = targetLevel;
    input.Facts.Status = status;
    input.Facts.MaxValue = maxValue;
    input.Code = ChemCode(chem);
    // The label is the code, a colon and the target level's formatted text, the same value that is
    // stored in Facts.TargetLevel.
    input.PlumeLabel = input.Code + QStringLiteral(":") + PrtGwData::FormatConcentration(SingleText(targetLevel));
    return input;
}

ExtentsRecord LocationBox(const DerivedData& derived)
{
    ExtentsRecord box;
    // Locations and chemicals are 1-based; every chemical's sample of a location adds its own
    // point, since each sample carries its own coordinates.
    for (int i = 1; i <= derived.NumSoilGasLocations; ++i) {
        const VbArray<SoilGasLocationValue>& values = derived.SoilGasLocationValues[i].Values;
        for (int c = 1; c <= NumSoilGasChems; ++c)
            MapExtents::TakePoint(box, values[c].X, values[c].Y);
    }
    MapExtents::WidenNarrowSides(box);
    return box;
}

void RecordTracedExtents(ExtentsList& extents, const ReceptorPlumes& plot)
{
    ExtentsRecord& traced = extents[kTracedExtents];
    // Cleared first, so the box holds only the present plot's lines and none from an earlier one.
    traced = ExtentsRecord{};
    MapExtents::TakeLevels(traced, plot.PlumeLevels, plot.NumPlumes);
    MapExtents::Widen(traced, 50.0f);
}

ReceptorClass ReceptorsOf(const SiteData& site, int box)
{
    switch (box) {
        case 0:
            return {site.NumACSRReceptors, site.ACSRReceptors};
        case 1:
            return {site.NumACSNRReceptors, site.ACSNRReceptors};
        case 2:
            return {site.NumASSRReceptors, site.ASSRReceptors};
        // Box 3 and any value outside 0..2 give the sanitary sewer non-residential class.
        default:
            return {site.NumASSNRReceptors, site.ASSNRReceptors};
    }
}

ReceptorPlotClass PlotClassOf(const SiteData& site, int box)
{
    const ReceptorClass cls = ReceptorsOf(site, box);
    ReceptorPlotClass out;
    out.Count = cls.Count;
    for (VbArray<float>* list : {&out.X1, &out.Y1, &out.X2, &out.Y2})
        list->Redim(cls.Count);
    out.ID.Redim(cls.Count);
    out.IsPoint.Redim(cls.Count);
    for (int i = 1; i <= cls.Count; ++i) {
        const VESReceptorRecord& r = cls.List[i];
        out.ID[i] = r.ShortLabel;
        out.X1[i] = r.X1;
        out.Y1[i] = r.Y1;
        out.X2[i] = r.X2;
        out.Y2[i] = r.Y2;
    }
    return out;
}

std::vector<MapPoint> Locations(const DerivedData& derived)
{
    std::vector<MapPoint> points;
    for (int i = 1; i <= derived.NumSoilGasLocations; ++i) {
        // Only the first chemical's sample (Benzene) is used for a location's position and ID.
        const SoilGasLocationValue& benzene = derived.SoilGasLocationValues[i].Values[1];
        points.push_back({benzene.X, benzene.Y, benzene.SampleID});
    }
    return points;
}

void GetFullSizeRange(ExtentsList& extents, const SiteData& site, const ClassTicks& ticked)
{
    ExtentsRecord& receptors = extents[kReceptorExtents];
    receptors = ExtentsRecord{};
    for (int box = 0; box < kReceptorClasses; ++box) {
        // An unticked class adds nothing; with no class ticked the receptor box keeps its empty
        // state before widening.
        if (!ticked[static_cast<std::size_t>(box)]) continue;
        const ReceptorClass cls = ReceptorsOf(site, box);
        for (int i = 1; i <= cls.Count; ++i) {
            MapExtents::TakePoint(receptors, cls.List[i].X1, cls.List[i].Y1);
            MapExtents::TakePoint(receptors, cls.List[i].X2, cls.List[i].Y2);
        }
    }
    MapExtents::WidenNarrowSides(receptors);
    // Entry 0 then covers all three boxes, so a change in the ticks changes the full-size view.
    MapExtents::TakeUnitedView(extents, {kLocationExtents, kTracedExtents, kReceptorExtents});
}

std::int32_t MaskOf(const std::vector<bool>& ticks)
{
    std::int32_t mask = 0;
    for (std::size_t i = 0; i < ticks.size(); ++i)
        if (ticks[i]) mask += std::int32_t{1} << i;
    return mask;
}

std::optional<std::vector<bool>> TicksOf(std::int32_t mask, int boxes)
{
    // A negative mask returns no ticks, so the caller keeps the boxes as they are.
    if (mask < 0) return std::nullopt;
    std::vector<bool> ticks(static_cast<std::size_t>(boxes));
    for (int i = 0; i < boxes; ++i)
        ticks[static_cast<std::size_t>(i)] = (mask & (std::int32_t{1} << i)) != 0;
    return ticks;
}

}  // namespace strativa::SoilGasReceptorMap
