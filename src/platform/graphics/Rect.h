/*
 * Plain geometry on four floats, with the right and bottom edges derived from corner and size
 * instead of stored.
 */
#pragma once

#include "platform/graphics/Vec2.h"

#include <algorithm>

namespace Platform
{

// An axis-aligned rectangle: top-left corner and size.
struct Rect
{
    float X = 0.0f;
    float Y = 0.0f;
    float W = 0.0f;
    float H = 0.0f;

    constexpr float Right() const { return X + W; }
    constexpr float Bottom() const { return Y + H; }
    constexpr Vec2 Position() const { return {X, Y}; }
    constexpr Vec2 Size() const { return {W, H}; }
    constexpr Vec2 Center() const { return {X + W * 0.5f, Y + H * 0.5f}; }
    // All four edges count as inside, so a point on a border shared by two rectangles lies in
    // both.
    constexpr bool Contains(Vec2 point) const
    {
        return point.X >= X && point.X <= X + W && point.Y >= Y && point.Y <= Y + H;
    }
    // The comparisons are strict, so rectangles that only touch do not intersect: X 0, W 10
    // against X 10 fails at 10 < 10.
    constexpr bool Intersects(const Rect& other) const
    {
        return X < other.Right() && other.X < Right() && Y < other.Bottom() && other.Y < Bottom();
    }
    constexpr Rect Intersection(const Rect& other) const
    {
        const float left = std::max(X, other.X);
        const float top = std::max(Y, other.Y);
        const float right = std::min(Right(), other.Right());
        const float bottom = std::min(Bottom(), other.Bottom());
        // Disjoint spans give size zero, not a negative one: 0..10 and 15..20 give left 15, right
        // 10 and width 0.
        return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
    }
    constexpr bool IsEmpty() const { return W <= 0.0f || H <= 0.0f; }
    constexpr bool operator==(const Rect&) const = default;
};

} // namespace Platform
