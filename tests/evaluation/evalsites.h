#pragma once
// Small projects for the evaluation tests: receptors as the receptor windows store them
// and derived data filled directly, so a test states exactly the wells, points and
// maxima the engine reads.

#include "evaluation/results.h"
#include "model/project.h"
#include "processing/deriveddata.h"

#include <QString>
#include <initializer_list>

namespace strativa::test {

// Appends to a list that has a count beside it; returns the new element's index.
template <class T, class Count>
int AppendTo(Count& count, VbArray<T>& list, const T& item)
{
    count = static_cast<Count>(count + 1);
    list.RedimPreserve(count);
    list[count] = item;
    return count;
}

// A well receptor (both ends at x, y) and a line receptor, keys built as stored.
ReceptorRecord WellReceptor(const QString& label, float x, float y);
ReceptorRecord LineReceptor(const QString& label, float x1, float y1, float x2, float y2);
VESReceptorRecord VapourReceptor(const QString& label, float x1, float y1, float x2, float y2);
SWBReceptorRecord SurfaceWater(const QString& label, float x1, float y1, float x2, float y2);

// `count` receptors on a ring of the radius around the origin, receptor i at the angle
// i x step, labelled "R-i" from 0: in turn a drinking, a non-drinking and a public water
// supply well, a plastic water line 100 ft long, and a surface water body of each of the
// eight classes, 200 ft long.
void AddReceptorRing(SiteData& s, int count, float radius, float step);

// A monitoring well at (x, y) with no data; returns its index.
int AddWell(Project& p, float x, float y);
// A water-supply-well sampling point at (x, y) with no data.
int AddWSSPoint(Project& p, float x, float y);

// The values of a chemical at a well or point, most recent first, sampled a year apart
// (so three or more make an annual series): HasData, EverAboveND, LatestValue and the
// full series with its dates, texts and sample numbers.
void SetSeries(MWPointRecord& point, int chemical, std::initializer_list<float> values);

// The groundwater maximum of a chemical (HasData 1).
void SetGWMax(Project& p, int chemical, float value);
// The soil maximum of a chemical (HasData 1) at (x, y).
void SetSoilMax(Project& p, int chemical, float value, float x = 0, float y = 0);

}  // namespace strativa::test
