/*
 * Builds the groundwater contour point sets from the per-well series and then picks each
 * chemical's maximum well from those sets; each routine reports its own failure. SetGWSourceArray
 * reads GWContourData, so it must run after SetGWConData.
 */
#include "processing/gwcontourdata.h"

#include "processing/contourset.h"

#include <vector>

namespace strativa::GWTransSim {

void SetGWConData(Project& project, const Processing::Reporter& report)
{
    Processing::RunHandled(QStringLiteral("GWTransSim.SetGWConData: "), report, [&] {
        DerivedData& d = project.derived;
        // Every parameter's set is rebuilt from nothing on each call.
        d.GWContourData.Redim(kGWParameters);
        for (int k = 1; k <= kGWParameters; ++k) {
            std::vector<int> wells;
            // Wells are collected in ascending well number, and that order becomes the point order
            // of the set.
            for (int w = 1; w <= d.NumMWPoints; ++w)
                if (d.MWPoints[w].Chem[k].ContourFlag == 1) wells.push_back(w);
            ContourDataSet& set = d.GWContourData[k];
            SizeContourSet(set, static_cast<int>(wells.size()), FitColumn::FitValue);
            for (int i = 1; i <= set.Count; ++i) {
                // wells is zero-based while the set is one-based, so point i is wells[i - 1].
                const int w = wells[static_cast<std::size_t>(i) - 1];
                const MWPointChemRecord& c = d.MWPoints[w].Chem[k];
                // PointIndex keeps the well number, which is what SetGWSourceArray later passes on
                // as the maximum's point.
                set.PointIndex[i] = static_cast<std::int16_t>(w);
                set.Label[i] = c.Label;
                set.X[i] = c.X;
                set.Y[i] = c.Y;
                set.SampleDate[i] = c.SampleDate;
                set.ConcText[i] = c.ConcText;
                set.ConcValue[i] = c.ConcValue;
                // The fit column starts as an unchanged copy of the concentration.
                set.FitValue[i] = c.ConcValue;
            }
        }
        // The fit runs once over all sets, only after every set has been filled.
        FitContourSets(d.GWContourData, kGWParameters, FitColumn::FitValue, report);
    });
}

void SetGWSourceArray(Project& project, const Processing::Reporter& report)
{
    Processing::RunHandled(QStringLiteral("GWTransSim.SetGWSourceArray  "), report, [&] {
        DerivedData& d = project.derived;
        // The loop reads GWContourData 1..NumChemicals, so it relies on NumChemicals not exceeding
        // kGWParameters.
        d.GWMaxima.Redim(NumChemicals);
        for (int k = 1; k <= NumChemicals; ++k) {
            const ContourDataSet& set = d.GWContourData[k];
            const int taken = FirstLargest(set.ConcValue, set.Count, true);
            // When FirstLargest gives 0, that chemical's maximum stays as the Redim left it.
            if (taken > 0) TakeMaximum(d.GWMaxima[k], set, taken, set.PointIndex[taken], set.ConcValue[taken]);
        }
    });
}

}  // namespace strativa::GWTransSim
