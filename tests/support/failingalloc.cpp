#include "support/failingalloc.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace strativa::test {

namespace {

std::atomic<std::int64_t> allocations{0};
std::atomic<std::int64_t> failAt{-1};
std::atomic<bool> failed{false};

}  // namespace

void FailAllocation(std::int64_t n)
{
    failed = false;
    failAt = allocations + n;
}

void StopFailingAllocations()
{
    failAt = -1;
}

bool AllocationFailed()
{
    return failed;
}

std::int64_t Allocations()
{
    return allocations;
}

}  // namespace strativa::test

// Arrays are left to succeed: Qt's hash tables allocate theirs where a failure cannot
// unwind; the aligned forms are left alone. Every form replaced here is replaced with its
// no-throw form and its deletes, so memory always goes back to the allocator it came from,
// also where a sanitizer's runtime brings forms of its own.
void* operator new[](std::size_t size)
{
    ++strativa::test::allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

void* operator new(std::size_t size)
{
    using namespace strativa::test;
    if (++allocations == failAt) {
        failAt = -1;
        failed = true;
        throw std::bad_alloc();
    }
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return ::operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return ::operator new[](size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

void operator delete(void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}

void operator delete[](void* p) noexcept
{
    std::free(p);
}

void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}

void operator delete[](void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}
