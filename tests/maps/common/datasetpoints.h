#pragma once
// Contour data sets typed in by hand, for the tests of the maps' copies of them.

#include "model/constants.h"
#include "processing/deriveddata.h"

#include <vector>

namespace strativa::test {

struct DataPoint {
    float x, y, value;
};

// Fills chemical c of the soil, groundwater and (for chemicals 1 and 2) soil gas data sets
// with the same points: their contour value or concentration is the point's value, their
// fitted value 100 more.
inline void SetPoints(DerivedData& d, int c, const std::vector<DataPoint>& points)
{
    const int n = static_cast<int>(points.size());
    SoilContourDataSet& soil = d.SoilContourData[c];
    ContourDataSet& gw = d.GWContourData[c];
    ContourDataSet unused;
    ContourDataSet& gas = c <= NumSoilGasChems ? d.SoilGasContourData[c] : unused;
    soil.Count = gw.Count = gas.Count = static_cast<std::int16_t>(n);
    soil.Range = gw.Range = gas.Range = 120.0f + static_cast<float>(c);
    for (auto* a : {&soil.X, &soil.Y, &soil.ContourValue, &soil.FitValue, &soil.Weight, &gw.X, &gw.Y, &gw.ConcValue,
                    &gw.FitValue, &gw.Weight, &gas.X, &gas.Y, &gas.ConcValue, &gas.FitValue, &gas.Weight}) {
        a->Redim(n);
    }
    for (auto* a : {&soil.Label, &soil.ConcText, &gw.Label, &gw.ConcText, &gas.Label, &gas.ConcText})
        a->Redim(n);
    for (int j = 1; j <= n; ++j) {
        const DataPoint& p = points[static_cast<std::size_t>(j - 1)];
        soil.X[j] = gw.X[j] = gas.X[j] = p.x;
        soil.Y[j] = gw.Y[j] = gas.Y[j] = p.y;
        soil.ContourValue[j] = gw.ConcValue[j] = gas.ConcValue[j] = p.value;
        soil.FitValue[j] = gw.FitValue[j] = gas.FitValue[j] = p.value + 100;
        soil.Weight[j] = gw.Weight[j] = gas.Weight[j] = 0.5f * static_cast<float>(j);
        soil.Label[j] = gw.Label[j] = gas.Label[j] = QStringLiteral("P%1").arg(j);
        soil.ConcText[j] = gw.ConcText[j] = gas.ConcText[j] =
            QStringLiteral("<%1").arg(static_cast<double>(p.value) * 2);
    }
}

}  // namespace strativa::test
