#pragma once
// Makes memory run out at a chosen allocation, as a real machine cannot be made to on
// cue: the n-th allocation through operator new after the call throws std::bad_alloc
// (once), and every allocation after it succeeds again.

#include <cstdint>

namespace strativa::test {

void FailAllocation(std::int64_t n);
// No allocation fails from now on.
void StopFailingAllocations();
// Whether the allocation chosen last has failed.
bool AllocationFailed();
// Allocations through operator new so far, to choose n from.
std::int64_t Allocations();

}  // namespace strativa::test
