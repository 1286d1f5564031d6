/*
 * Maps each surface water class 1 to 8 to member pointers for its receptor list and count in
 * SiteData.
 */
#include "model/swblists.h"

#include "runtime/errors.h"

#include <array>

namespace strativa::SWBLists {

namespace {

using S = SiteData;

// Row k - 1 is class k; this order must match SWBClasses::All, or lists would be paired with the
// wrong class.
constexpr std::array<Place, kCount> kPlaces = {{
    {&S::SWBDUBCWReceptors, &S::NumSWBDUBCWReceptors},
    {&S::SWBDUBWWReceptors, &S::NumSWBDUBWWReceptors},
    {&S::SWBDUBLRReceptors, &S::NumSWBDUBLRReceptors},
    {&S::SWBDUBLWReceptors, &S::NumSWBDUBLWReceptors},
    {&S::SWBDUCReceptors, &S::NumSWBDUCReceptors},
    {&S::SWBDUSOLReceptors, &S::NumSWBDUSOLReceptors},
    {&S::SWBGUASWReceptors, &S::NumSWBGUASWReceptors},
    {&S::SWBGUPLReceptors, &S::NumSWBGUPLReceptors},
}};

}  // namespace

const Place& Of(int swbClass)
{
    if (swbClass < 1 || swbClass > kCount) Raise(err::SubscriptOutOfRange);
    return kPlaces[static_cast<std::size_t>(swbClass - 1)];
}

}  // namespace strativa::SWBLists
