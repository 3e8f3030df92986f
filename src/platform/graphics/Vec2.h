#pragma once

#include <cmath>

namespace Platform
{

// A point or a size in canvas units (the 1920 x 1080 landscape canvas; x to the right, y down).
struct Vec2
{
    float X = 0.0f;
    float Y = 0.0f;

    constexpr Vec2 operator+(Vec2 other) const { return {X + other.X, Y + other.Y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {X - other.X, Y - other.Y}; }
    constexpr Vec2 operator*(float factor) const { return {X * factor, Y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {X / divisor, Y / divisor}; }
    constexpr Vec2 Scaled(Vec2 factors) const { return {X * factors.X, Y * factors.Y}; }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::hypot(X, Y); }

    static constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
};

} // namespace Platform
