/*
 * Folds numbers into one running 64-bit hash that stands for a frame's drawing. The float and
 * rectangle overloads pack their bits into 64-bit words and pass them to the integer overload,
 * which does the mixing.
 */
#include "platform/ui/FrameDigest.h"

#include <bit>

namespace Platform::UI
{

void FrameDigest::Add(std::uint64_t value)
{
    // Order matters (drawing order decides the pixels), so each value is mixed into the running
    // hash rather than combined commutatively.
    std::uint64_t mixed = value + 0x9E3779B97F4A7C15ull + (_hash << 6) + (_hash >> 2);
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9ull;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBull;
    _hash ^= mixed ^ (mixed >> 31);
}

void FrameDigest::Add(float value)
{
    // The bits are kept rather than the number converted: 0.25 and 0.75 would both convert to 0.
    Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(value)));
}

void FrameDigest::Add(const SDL_Rect& rect)
{
    // The inner cast to 32 bits keeps a negative y from sign-extending over x in the upper half.
    Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(rect.x)) << 32 |
        static_cast<std::uint32_t>(rect.y));
    Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(rect.w)) << 32 |
        static_cast<std::uint32_t>(rect.h));
}

void FrameDigest::Add(const SDL_FRect& rect)
{
    Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(rect.x)) << 32 |
        std::bit_cast<std::uint32_t>(rect.y));
    Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(rect.w)) << 32 |
        std::bit_cast<std::uint32_t>(rect.h));
}

} // namespace Platform::UI
