/*
 * Supplies what a corrective-action Plot needs: the rule chain that decides why a chemical is not
 * contoured, one input per chemical with its soil-leaching default and its label, the boxes taken
 * after the plumes are traced, and the DXF entities written from the same plume record.
 */
#include "maps/corrective/slcamplot.h"

#include "maps/common/dxfentities.h"
#include "maps/common/dxfwriter.h"
#include "model/constants.h"
#include "model/sitedata.h"
#include "model/sitetag.h"
#include "processing/deriveddata.h"
#include "runtime/format.h"

#include <array>

namespace strativa::SLCorrectiveMap {

namespace {

using ReceptorOutcomes::ChemFacts;
using ReceptorOutcomes::Rule;

// Every comparison in single precision, without tolerance; a default equal to the smallest
// or largest interpolated value is contoured.
constexpr std::array<Rule, 6> kChain{{
    {false, [](const ChemFacts& f) { return f.TargetLevel < 0; }, ": N/A"},
    {false, [](const ChemFacts& f) { return f.Status < MapData::kFeasible; }, ": <3 data"},
    {false, [](const ChemFacts& f) { return f.HasData == 0; }, ": NSC"},
    {false, [](const ChemFacts& f) { return f.TargetLevel >= f.MaxValue; }, ": SC<=TL"},
    {true, [](const ChemFacts& f) { return f.TargetLevel < f.ZMin; }, ": TL<Interp. Min."},
    {true, [](const ChemFacts& f) { return f.TargetLevel > f.ZMax; }, ": TL>Interp. Max."},
}};

}  // namespace

// A view of the static array, valid for the program's lifetime.
std::span<const Rule> Chain()
{
    return kChain;
}

QString LevelLabel(int chem, float level)
{
    // A whole level reads without the decimal point the pattern leaves ("TEH-D:3,800").
    QString text = Format(level, QStringLiteral("###,###,###,###,###,##0.###"));
    // Only a trailing point is chopped: 0.54 reads "0.54", and 3,800 becomes "3,800." then
    // "3,800".
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    return Consts().ChemShortNames[chem] + QStringLiteral(":") + text;
}

// Element c − 1 is chemical c; ZMin and ZMax are left at their defaults here, so the last two
// rules compare against whatever the tracer puts in them.
std::vector<ReceptorPlumeTrace::ChemInput> PlotInputs(const MapDataSets& sets, const DerivedData& derived)
{
    std::vector<ReceptorPlumeTrace::ChemInput> inputs;
    for (int c = 1; c <= NumChemicals; ++c) {
        ReceptorPlumeTrace::ChemInput input;
        input.Facts.TargetLevel = static_cast<float>(Consts().SLTargetLevels[c]);
        input.Facts.Status = sets.ChemStatus[c].Status;
        input.Facts.HasData = derived.SoilMaxima[c].HasData;
        input.Facts.MaxValue = derived.SoilMaxima[c].MaxValue;
        input.Code = Consts().ChemShortNames[c];
        input.PlumeLabel = LevelLabel(c, input.Facts.TargetLevel);
        inputs.push_back(input);
    }
    return inputs;
}

void RecordPlotExtents(ExtentsList& extents, const ReceptorPlumes& plot)
{
    ExtentsRecord& contours = extents[kContourExtents];
    // The contours' box is reset before the levels are taken, so no box from an earlier Plot
    // survives; the full view is then the union of the location and contour boxes.
    contours = ExtentsRecord{};
    MapExtents::TakeLevels(contours, plot.PlumeLevels, plot.NumPlumes);
    MapExtents::TakeUnitedView(extents, {kLocationExtents, kContourExtents});
}

QStringList DxfTitles(const SiteData& site)
{
    return {QStringLiteral("Strativa: Soil Leaching Corrective Action Map"), QStringLiteral("  ") + SiteTag(site),
            QStringLiteral(" ")};
}

void WriteDXFEntities(DxfWriter& dxf, const ReceptorPlumes& plot, const SiteData& site, bool labels, float S)
{
    // The contour lines first, then the sample points, then every level's labels, the title block
    // last.
    for (int n = 1; n <= plot.NumPlumes; ++n)
        DxfEntities::WriteContourLines(dxf, plot.PlumeLevels[n]);
    DxfEntities::WriteSamplePoints(dxf, site, labels, S);
    for (int n = 1; n <= plot.NumPlumes; ++n)
        DxfEntities::WriteLevelLabels(dxf, plot.PlumeLevels[n], plot.PlumeLabels[n], S);
    DxfEntities::WriteTitleBlock(dxf, QStringLiteral("sv_titles"), DxfTitles(site), plot.NotPlottedList, S);
}

}  // namespace strativa::SLCorrectiveMap
