#pragma once

#include <cstddef>

namespace Platform
{

// The C allocator's share of the game's memory. Start-up draws every picture on worker threads
// and frees the drawings once they are textures; left to itself the allocator gives each worker
// an arena of its own and keeps what was freed in them, so the game would hold tens of megabytes
// it no longer uses.
class Heap
{
public:
    struct Figures
    {
        // Bytes handed out and not yet freed, freed bytes the allocator still holds, and bytes
        // in blocks mapped on their own (big pictures, counted in the first figure as well).
        std::size_t InUse = 0;
        std::size_t HeldFree = 0;
        std::size_t Mapped = 0;
    };

    // Called first thing in main, before any thread: few arenas, and big blocks mapped on their
    // own, so that freeing one hands it straight back to the system.
    static void LimitRetention();
    // Hands the free pages of every arena back to the system (after a burst of freeing).
    static void ReleaseFree();
    static Figures Now();
};

} // namespace Platform
