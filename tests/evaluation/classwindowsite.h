#pragma once
// The site the classification window tests open: the samples of the processing tests
// with a receptor of every kind near them, and the grid checks of the screenshots.

#include "model/sitedata.h"
#include "platform/flexgrid.h"
#include "support/clippedcells.h"

#include <string>
#include <vector>

namespace strativa::test {

// Monitoring wells, soil borings, soil gas points and water supply wells, a drinking,
// non-drinking and public water supply well (each at a water supply well), a plastic water
// line, a cold-water stream, an actual and a potential confined space.
SiteData ClassWindowSite();

// Appends a receptor to a list with a count beside it.
template <class T, class Count>
void AddReceptor(Count& count, VbArray<T>& list, const T& receptor)
{
    count = static_cast<Count>(count + 1);
    list.RedimPreserve(count);
    list[count] = receptor;
}
ReceptorRecord Well(const QString& label, float x, float y);
ReceptorRecord Line(const QString& label, float x1, float y1, float x2, float y2);
VESReceptorRecord Enclosure(const QString& label, float x1, float y1, float x2, float y2);

}  // namespace strativa::test
