#pragma once

namespace Platform
{

// Distances in from the four edges of a rectangle: a panel's margins, a sprite's nine-slice border.
struct Insets
{
    float Left = 0.0f;
    float Top = 0.0f;
    float Right = 0.0f;
    float Bottom = 0.0f;

    static constexpr Insets All(float value) { return {value, value, value, value}; }
    constexpr bool IsZero() const { return Left == 0.0f && Top == 0.0f && Right == 0.0f && Bottom == 0.0f; }
    constexpr bool operator==(const Insets&) const = default;
};

} // namespace Platform
