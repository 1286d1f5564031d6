/*
 * Builds the data sets a plume map contours, and the texts that refuse opening a map or plotting a
 * chemical. The soil map copies contour values and the groundwater map copies concentrations from
 * the derived data, both through MapData::GetGlobalContourData. The soil gas variant also stamps
 * each feasible chemical's target level. PlotRefusal is asked before a Plot and returns no text
 * when plotting may go ahead.
 */
#include "maps/plume/plumedata.h"

#include "contour/fit.h"
#include "contour/scalebar.h"
#include "maps/plume/plumelevels.h"
#include "model/overrides.h"
#include "processing/deriveddata.h"
#include "processing/weightfit.h"
#include "runtime/format.h"
#include "runtime/numbertext.h"
#include "runtime/numparse.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace strativa::PlumeMaps {

MapDataSets GetPlumeContourData(const DerivedData& derived, PlumeLevels::PlumeMap map)
{
    using MapData::CopiedValue;
    using MapData::MapSamples;
    // Only the sample kind and the copied value differ between the two maps; the data sets come
    // back in the same shape.
    return map == PlumeLevels::PlumeMap::Soil
               ? MapData::GetGlobalContourData(derived, MapSamples::Soil, CopiedValue::ContourValue)
               : MapData::GetGlobalContourData(derived, MapSamples::Groundwater, CopiedValue::ConcValue);
}

MapDataSets GetSoilGasContourData(const DerivedData& derived, const VbArray<float>& targetLevels)
{
    MapDataSets sets =
        MapData::GetGlobalContourData(derived, MapData::MapSamples::SoilGas, MapData::CopiedValue::ConcValue);
    // Only feasible chemicals get a target level, read from targetLevels at the same 1-based index
    // as ChemStatus; any other chemical keeps what the loader gave it.
    for (int c = 1; c <= NumSoilGasChems; ++c)
        if (sets.ChemStatus[c].Status == MapData::kFeasible) sets.ChemStatus[c].TargetLevel = targetLevels[c];
    return sets;
}

QString NoFeasibleChemicalMessage(PlumeLevels::PlumeMap map)
{
    return QStringLiteral(
               "All chemicals have less than 3 data points selected for contouring. Cannot contour. Must first "
               "select data to use for %1 Plume Contouring.")
        .arg(map == PlumeLevels::PlumeMap::Soil ? QStringLiteral("Soil") : QStringLiteral("GW"));
}

std::optional<QString> PlotRefusal(const MapDataSets& sets, int chem)
{
    // Entry 0 stands for the data sets as a whole, so when it is not feasible every chemical is
    // refused, whatever its own status.
    if (sets.ChemStatus[0].Status != MapData::kFeasible || sets.ChemStatus[chem].Status != MapData::kFeasible) {
        return QStringLiteral("There are less than 3 data points. Chemical cannot be contoured.");
    }
    // A set past the fitting bound has no weights: it would interpolate to nothing.
    const int count = sets.ContourData[chem].Count;
    // A count equal to kMaxFitPoints still passes; one more gives the too-many-points line naming
    // the chemical and its count.
    if (count > Contour::kMaxFitPoints) return Processing::TooManyPointsLine(PlumeLevels::PlumeChemLabel(chem), count);
    return std::nullopt;
}

}  // namespace strativa::PlumeMaps
