#include "processing/deriveddata.h"

namespace strativa {

void ResetDerivedData(DerivedData& d)
{
    // 15. Soil samples and their derived data
    Empty(d.SoilSortIndex);
    Empty(d.NumSoilLocations, d.SoilLocations);
    Empty(d.SoilLocationIndex);
    d.SoilContourData.Redim(NumChemicals + 1);
    d.SoilMaxima.Redim(NumChemicals);
    // 16. Water samples and their derived data
    d.NumMWPoints = 0;
    d.NumWSSPoints = 0;
    Empty(d.GWLocationIndex);
    Empty(d.GWSortIndex);
    Empty(d.MWPoints);
    d.GWContourData.Redim(9);
    d.GWMaxima.Redim(NumChemicals);
    Empty(d.WSSLocationIndex);
    Empty(d.WSSSortIndex);
    Empty(d.WSSPoints);
    // 27. Soil gas samples and their derived data
    Empty(d.SoilGasSortedOrder);
    d.NumSoilGasLocations = 0;
    Empty(d.SoilGasLocationIndex);
    Empty(d.SoilGasLocationValues);
    d.SoilGasLocationValues[0].Values.Redim(NumSoilGasChems);
    d.SoilGasContourData.Redim(NumSoilGasChems);
}

}  // namespace strativa
