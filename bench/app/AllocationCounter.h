#pragma once

#include <cstddef>

namespace Bench
{

// Counts the heap allocations (every form of operator new) made by the calling thread while a
// counting scope is open on it: the frames of the main thread, without the game thread's work.
class AllocationCounter
{
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    // Allocations since the scope opened.
    std::size_t Count() const;

private:
    std::size_t _start;
    bool _wasCounting;
};

} // namespace Bench
