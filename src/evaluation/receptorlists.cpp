/*
 * Picks the receptor array and count of one surface water class, and asks whether a receptor list
 * holds an entry whose NotReceptor is 0.
 */
#include "evaluation/receptorlists.h"

namespace strativa {

// Classes 1 to 8 each return their own array with its count; for example, class 5 gives
// SWBDUCReceptors with NumSWBDUCReceptors. Any other class raises SubscriptOutOfRange.
SWBClassList SWBClass(const SiteData& s, int swbClass)
{
    switch (swbClass) {
        case 1:
            return {s.SWBDUBCWReceptors, s.NumSWBDUBCWReceptors};
        case 2:
            return {s.SWBDUBWWReceptors, s.NumSWBDUBWWReceptors};
        case 3:
            return {s.SWBDUBLRReceptors, s.NumSWBDUBLRReceptors};
        case 4:
            return {s.SWBDUBLWReceptors, s.NumSWBDUBLWReceptors};
        case 5:
            return {s.SWBDUCReceptors, s.NumSWBDUCReceptors};
        case 6:
            return {s.SWBDUSOLReceptors, s.NumSWBDUSOLReceptors};
        case 7:
            return {s.SWBGUASWReceptors, s.NumSWBGUASWReceptors};
        case 8:
            return {s.SWBGUPLReceptors, s.NumSWBGUPLReceptors};
        default:
            Raise(err::SubscriptOutOfRange);
    }
}

bool AnyMarkedReceptor(const VbArray<ReceptorRecord>& list, int count)
{
    // Scans elements 1 to count and stops at the first hit; a count of 0 returns false without
    // reading the list.
    for (int i = 1; i <= count; ++i)
        if (list[i].NotReceptor == 0) return true;
    return false;
}

bool AnyMarkedReceptor(const SWBClassList& list)
{
    for (int i = 1; i <= list.count; ++i)
        if (list.receptors[i].NotReceptor == 0) return true;
    return false;
}

}  // namespace strativa
