/*
 * Copies each receptor list of the site into one class of a plot table, keeping each receptor's
 * label and both ends and marking it a point when its ends are close. It then records the largest
 * class of each table.
 */
#include "contour/receptorplot.h"

#include "contour/kernel.h"
#include "model/sitedata.h"
#include "model/swblists.h"

#include <algorithm>
#include <cmath>

namespace strativa::RcptIDTools {

namespace {

template <class Record>
void Fill(ReceptorPlotClass& cls, std::int16_t count, const VbArray<Record>& list)
{
    // Resetting first means a class with count 0 ends with Count 0 and no arrays, whatever it held
    // before.
    cls = ReceptorPlotClass{};
    cls.Count = count;
    if (count == 0) return;
    cls.ID.Redim(count);
    cls.X1.Redim(count);
    cls.Y1.Redim(count);
    cls.X2.Redim(count);
    cls.Y2.Redim(count);
    cls.IsPoint.Redim(count);
    for (int k = 1; k <= count; ++k) {
        const Record& r = list[k];
        cls.ID[k] = r.ShortLabel;
        cls.X1[k] = r.X1;
        cls.Y1[k] = r.Y1;
        cls.X2[k] = r.X2;
        cls.Y2[k] = r.Y2;
        const float d = static_cast<float>(kernel::Distance(r.X1, r.Y1, r.X2, r.Y2));
        // The test is inclusive: ends (0,0) and (3,0) are 3 feet apart and make a point, while
        // (0,0) and (3,1), about 3.16 feet apart, make a line.
        cls.IsPoint[k] = d <= kPointReceptorSize ? 1 : 0;
    }
}

std::int16_t Largest(const ReceptorPlotTable& table)
{
    // Zero when every class is empty; potential classes 1-3 and 8-16 and actual class 3 are not
    // filled here.
    std::int16_t most = 0;
    for (int k = 1; k <= 16; ++k)
        most = std::max(most, table[k].Count);
    return most;
}

}  // namespace

void BuildReceptorPlotTables(const SiteData& s, ReceptorPlotTable& potential, ReceptorPlotTable& actual,
                             std::int16_t& maxPotential, std::int16_t& maxActual)
{
    potential.Redim(16);
    Fill(potential[4], s.NumPCSRReceptors, s.PCSRReceptors);
    Fill(potential[5], s.NumPCSNRReceptors, s.PCSNRReceptors);
    Fill(potential[6], s.NumPSSRReceptors, s.PSSRReceptors);
    Fill(potential[7], s.NumPSSNRReceptors, s.PSSNRReceptors);
    maxPotential = Largest(potential);

    actual.Redim(16);
    Fill(actual[1], s.NumDWWReceptors, s.DWWReceptors);
    Fill(actual[2], s.NumNDWWReceptors, s.NDWWReceptors);
    Fill(actual[4], s.NumACSRReceptors, s.ACSRReceptors);
    Fill(actual[5], s.NumACSNRReceptors, s.ACSNRReceptors);
    Fill(actual[6], s.NumASSRReceptors, s.ASSRReceptors);
    Fill(actual[7], s.NumASSNRReceptors, s.ASSNRReceptors);
    Fill(actual[8], s.NumPWLReceptors, s.PWLReceptorList);
    // The surface water classes 1 to 8 are actual classes 9 to 16.
    SWBLists::ForEach(s, [&actual](int k, const VbArray<SWBReceptorRecord>& list, std::int16_t count) {
        Fill(actual[8 + k], count, list);
    });
    maxActual = Largest(actual);
}

}  // namespace strativa::RcptIDTools
