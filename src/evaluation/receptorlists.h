#pragma once
// The receptor lists as the engines walk them: the eight surface water classes in class
// order (B(CW), B(WW), B(LR), B(LW), C, SOL, GU ASW, GU PL), each with its count.

#include "model/sitedata.h"

namespace strativa {

inline constexpr int kNumSWBClasses = 8;

struct SWBClassList {
    const VbArray<SWBReceptorRecord>& receptors;
    int count;
};

// Class 1 to 8.
SWBClassList SWBClass(const SiteData& site, int swbClass);

// True when some receptor of the list has NotReceptor = 0.
bool AnyMarkedReceptor(const VbArray<ReceptorRecord>& list, int count);
bool AnyMarkedReceptor(const SWBClassList& list);

}  // namespace strativa
