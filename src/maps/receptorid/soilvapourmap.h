#pragma once
// The soil vapour / plastic water line receptor-identification map: its five receptor types
// with their titles and soil target levels, what a Plot takes of each chemical, the buffer
// and the boxes of its extents list (1 the soil sampling locations, 2 the plumes, 3 the
// receptors of the chosen type, 0 the full view).

#include "contour/receptorplot.h"
#include "maps/common/bufferwalk.h"
#include "maps/common/mapextents.h"
#include "maps/receptorid/receptorplumes.h"

#include <QString>
#include <QStringList>

namespace strativa {

struct SoilMaxSampleRecord;

namespace SoilVapourMap {

inline constexpr int kReceptorTypes = 5;
inline constexpr int kPlasticWaterLine = 5;  // the last type
inline constexpr int kDataExtents = 1, kPlumeExtents = 2, kReceptorExtents = 3;

// "CSR", "CSNR", "SSR", "SSNR", "PWL": the receptor combo's items in type order.
const QStringList& ReceptorTypeCodes();
// "Confined Space Residential" ... "Plastic Water Line" (types 1..5).
QString ReceptorTypeTitle(int type);
// The class of the receptor plot tables and the column of the soil target levels.
inline int ReceptorClassIndex(int type)
{
    return type + 3;
}

// "B", "T", "E", "X", "TEH-D", "TEH-WO", "N" (chemicals 1..7).
QString ChemCode(int chem);

// The soil target level of the chemical for the type, mg/kg; below 0 where the chemical
// does not apply to the type.
float TypeTargetLevel(int chem, int type);

// 50-ft circles every 20 ft for the vapour types, 10-ft circles every 4 ft for the plastic
// water line.
const BufferWalk::Parameters& Buffer(int type);

// "Soil Vapor Receptor Identification Plume: " or, for the plastic water line, "Soil
// Receptor Identification Plume: ", followed by the type's title.
QString MapTitle(int type);

// What a Plot of the type takes of chemical chem: its level, its feasibility and the
// largest soil concentration; its plume would be labelled "B,1.16".
ReceptorPlumeTrace::ChemInput PlotInput(int chem, int type, std::int16_t status, const SoilMaxSampleRecord& maximum);

// The boxes after a Plot of the type: the plumes' box (widened by 50 ft, 10 ft for the
// plastic water line), the box of both ends of every potential and then every actual
// receptor of the type (a side under 1 ft made 50 ft), and the full view of the sampling
// locations, plumes and receptors.
void RecordPlotExtents(ExtentsList& extents, int type, const ReceptorPlumes& plot, const ReceptorPlotTable& potential,
                       const ReceptorPlotTable& actual);

}  // namespace SoilVapourMap
}  // namespace strativa
