#pragma once
// The site's eight surface water receptor lists, one per class in class order (B(CW),
// B(WW), B(LR), B(LW), C, SOL, GU ASW, GU PL), each with its count: the one place that
// knows which member of the site holds which class.

#include "model/sitedata.h"
#include "model/swbclasses.h"

#include <cstdint>

namespace strativa::SWBLists {

inline constexpr int kCount = SWBClasses::kCount;

// Where class k's list and count live in the site.
struct Place {
    VbArray<SWBReceptorRecord> SiteData::*receptors;
    std::int16_t SiteData::*count;
};

// Class 1 to 8; error 9 outside.
const Place& Of(int swbClass);

// f(swbClass, receptors, count) for the classes 1 to 8 in order; for a site that is not
// const, the list and the count are given for writing.
template <class Site, class F>
void ForEach(Site& site, F&& f)
{
    for (int k = 1; k <= kCount; ++k) {
        const Place& place = Of(k);
        f(k, site.*place.receptors, site.*place.count);
    }
}

}  // namespace strativa::SWBLists
