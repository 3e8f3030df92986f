/*
 * Replaces the global operator new and delete so that heap allocations can be tallied per thread.
 * The forms of new lead to two helpers, which raise the calling thread's tally only while its
 * counting flag is set. A counter object sets that flag when it opens, remembers the tally it
 * started from, and puts the earlier flag back when it closes.
 */
#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace
{
thread_local bool t_counting = false;
thread_local std::size_t t_allocations = 0;

void* Allocate(std::size_t size)
{
    if (t_counting)
    {
        ++t_allocations;
    }
    // malloc(0) may return null, which would look like a failure here, so an empty request asks
    // for one byte.
    if (void* memory = std::malloc(size == 0 ? 1 : size))
    {
        return memory;
    }
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment)
{
    if (t_counting)
    {
        ++t_allocations;
    }
    void* memory = nullptr;
    const auto align = static_cast<std::size_t>(alignment);
    // posix_memalign needs an alignment of at least a pointer's size: with 8-byte pointers, 4 is
    // raised to 8 and 32 stays as it is.
    if (posix_memalign(&memory, align < sizeof(void*) ? sizeof(void*) : align, size == 0 ? 1 : size) != 0)
    {
        throw std::bad_alloc();
    }
    return memory;
}
} // namespace

namespace Bench
{

AllocationCounter::AllocationCounter() : _start(t_allocations), _wasCounting(t_counting)
{
    t_counting = true;
}

AllocationCounter::~AllocationCounter()
{
    // Restoring the earlier value, not false, lets an outer counter go on counting after a nested
    // one closes.
    t_counting = _wasCounting;
}

std::size_t AllocationCounter::Count() const
{
    // The tally is never reset: opened at 40 and now at 43, this gives 3. It must be called on the
    // thread that opened the scope, as the tally is per thread.
    return t_allocations - _start;
}

} // namespace Bench

// The program's own global allocation functions, so that the counter sees every allocation.
void* operator new(std::size_t size)
{
    return Allocate(size);
}
void* operator new[](std::size_t size)
{
    return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try
    {
        return Allocate(size);
    }
    catch (const std::bad_alloc&)
    {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    try
    {
        return Allocate(size);
    }
    catch (const std::bad_alloc&)
    {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t alignment)
{
    return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment)
{
    return AllocateAligned(size, alignment);
}
// Memory from both malloc and posix_memalign is released with free, so each form of delete can do
// the same.
void operator delete(void* memory) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept
{
    std::free(memory);
}
