#include "platform/os/Heap.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Platform
{

namespace
{
#if defined(__GLIBC__)
// The main thread's arena and one for all the workers: the workers draw side by side at start-up
// only, so sharing an arena costs them little.
constexpr int ArenaCount = 2;
// A block this big (a picture of a card and up) is mapped on its own. Fixing the threshold keeps
// the allocator from raising it after each big block freed, which would put later pictures in
// the arenas, where freeing them gives nothing back.
constexpr int MappedFrom = 128 * 1024;
#endif
} // namespace

void Heap::LimitRetention()
{
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, ArenaCount);
    mallopt(M_MMAP_THRESHOLD, MappedFrom);
#endif
}

void Heap::ReleaseFree()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

Heap::Figures Heap::Now()
{
    Figures figures;
#if defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    figures.InUse = info.uordblks + info.hblkhd;
    figures.HeldFree = info.fordblks;
    figures.Mapped = info.hblkhd;
#endif
    return figures;
}

} // namespace Platform
