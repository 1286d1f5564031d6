/*
 * Supplies the per-type lookups of the soil vapour / plastic water line receptor map: receptor
 * codes and titles, chemical codes, soil target levels, buffer parameters, the map title and each
 * chemical's plot input, plus the extents a plot leaves behind. Types run 1..5 and chemicals 1..7,
 * and every lookup turns that 1-based number into a position in a static list.
 */
#include "maps/receptorid/soilvapourmap.h"

#include "model/constants.h"
#include "processing/deriveddata.h"
#include "runtime/numbertext.h"

namespace strativa::SoilVapourMap {

const QStringList& ReceptorTypeCodes()
{
    static const QStringList codes{"CSR", "CSNR", "SSR", "SSNR", "PWL"};
    return codes;
}

QString ReceptorTypeTitle(int type)
{
    static const QStringList titles{"Confined Space Residential", "Confined Space Non-Residential",
                                    "Sanitary Sewer Residential", "Sanitary Sewer Non-Residential",
                                    "Plastic Water Line"};
    // Type 1 is element 0. This list keeps the same type order as ReceptorTypeCodes.
    return titles.at(type - 1);
}

QString ChemCode(int chem)
{
    static const QStringList codes{"B", "T", "E", "X", "TEH-D", "TEH-WO", "N"};
    return codes.at(chem - 1);
}

float TypeTargetLevel(int chem, int type)
{
    // The column is type + 3, so type 1 reads column 4 and the plastic water line (5) reads column
    // 8.
    return Consts().SoilTargetLevels(chem, ReceptorClassIndex(type));
}

const BufferWalk::Parameters& Buffer(int type)
{
    // Any type from 5 upward gets the plastic water line buffer, and types 1..4 get the vapour
    // buffer.
    return type >= kPlasticWaterLine ? BufferWalk::kPlasticWaterLine : BufferWalk::kSoilVapour;
}

QString MapTitle(int type)
{
    const QString head = type == kPlasticWaterLine ? QStringLiteral("Soil Receptor Identification Plume: ")
                                                   : QStringLiteral("Soil Vapor Receptor Identification Plume: ");
    return head + ReceptorTypeTitle(type);
}

ReceptorPlumeTrace::ChemInput PlotInput(int chem, int type, std::int16_t status, const SoilMaxSampleRecord& maximum)
{
    ReceptorPlumeTrace::ChemInput input;
    input.Facts.TargetLevel = TypeTargetLevel(chem, type);
    input.Facts.Status = status;
    input.Facts.HasData = maximum.HasData;
    input.Facts.MaxValue = maximum.MaxValue;
    input.Code = ChemCode(chem);
    // Joins the code and the level with a comma; chemical 1 at level 1.16 gives "B,1.16".
    input.PlumeLabel = input.Code + QStringLiteral(",") + SingleText(input.Facts.TargetLevel);
    return input;
}

namespace {

void TakeReceptors(ExtentsRecord& box, const ReceptorPlotClass& cls)
{
    // Receptor classes are 1-based: both ends of each of the Count receptors go into the box.
    for (int i = 1; i <= cls.Count; ++i) {
        MapExtents::TakePoint(box, cls.X1[i], cls.Y1[i]);
        MapExtents::TakePoint(box, cls.X2[i], cls.Y2[i]);
    }
}

}  // namespace

void RecordPlotExtents(ExtentsList& extents, int type, const ReceptorPlumes& plot, const ReceptorPlotTable& potential,
                       const ReceptorPlotTable& actual)
{
    ExtentsRecord& plumes = extents[kPlumeExtents];
    // Each box is cleared before it is rebuilt, so nothing from an earlier type's plot remains in
    // it.
    plumes = ExtentsRecord{};
    MapExtents::TakeLevels(plumes, plot.PlumeLevels, plot.NumPlumes);
    MapExtents::Widen(plumes, type < kPlasticWaterLine ? 50.0f : 10.0f);

    ExtentsRecord& receptors = extents[kReceptorExtents];
    receptors = ExtentsRecord{};
    TakeReceptors(receptors, potential[ReceptorClassIndex(type)]);
    TakeReceptors(receptors, actual[ReceptorClassIndex(type)]);
    MapExtents::WidenNarrowSides(receptors);

    // Box 1 (the sampling locations) is left as it stands and is united with the two boxes just
    // rebuilt.
    MapExtents::TakeUnitedView(extents, {kDataExtents, kPlumeExtents, kReceptorExtents});
}

}  // namespace strativa::SoilVapourMap
