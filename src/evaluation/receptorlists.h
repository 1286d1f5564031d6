#pragma once
// The receptor lists as the engines walk them (the surface water classes through
// model/swblists.h).

#include "runtime/vbarray.h"

namespace strativa {

// True when some receptor of elements 1 to count has NotReceptor = 0.
template <class Record>
bool AnyMarkedReceptor(const VbArray<Record>& list, int count)
{
    for (int i = 1; i <= count; ++i)
        if (list[i].NotReceptor == 0) return true;
    return false;
}

}  // namespace strativa
