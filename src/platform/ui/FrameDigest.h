#pragma once

#include <SDL.h>

#include <cstdint>

namespace Platform::UI
{

// A frame's drawing reduced to a 64-bit hash of exactly what decides the window's pixels: the
// output's size, each clip, each fill, copy and triangle with its whole-pixel or exact
// destination, 8-bit colour, blend and texture identity. Two frames with equal digests put the
// same picture on the window, so the second need not be drawn. Some drawing cannot be known
// without doing it (a text not yet laid out, a picture cache not yet made): the digest is then
// unknown and matches nothing.
class FrameDigest
{
public:
    void Add(std::uint64_t value);
    void Add(int value) { Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(value))); }
    void Add(bool value) { Add(static_cast<std::uint64_t>(value ? 1 : 0)); }
    // Exactly, bit for bit (-0 and 0 differ: a needless redraw at worst).
    void Add(float value);
    void Add(const SDL_Rect& rect);
    void Add(const SDL_FRect& rect);

    void MarkUnknown() { _known = false; }
    bool IsKnown() const { return _known; }
    std::uint64_t Value() const { return _hash; }
    // Both known and equal.
    bool Matches(const FrameDigest& other) const { return _known && other._known && _hash == other._hash; }

private:
    std::uint64_t _hash = 0x243F6A8885A308D3ull;
    bool _known = true;
};

} // namespace Platform::UI
