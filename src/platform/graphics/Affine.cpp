/*
 * Builds, chains and inverts 2D transforms and measures their effect on lengths and rectangles,
 * returning new values and leaving the operands unchanged.
 */
#include "platform/graphics/Affine.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Platform
{

// With y pointing down, 90 degrees takes (1, 0) to (0, 1), a clockwise turn.
Affine Affine::Rotation(float degrees)
{
    const double radians = degrees * std::numbers::pi / 180.0;
    const auto cosine = static_cast<float>(std::cos(radians));
    const auto sine = static_cast<float>(std::sin(radians));
    return {cosine, sine, -sine, cosine, 0, 0};
}

Affine Affine::operator*(const Affine& other) const
{
    return {A * other.A + C * other.B, B * other.A + D * other.B,        A * other.C + C * other.D,
            B * other.C + D * other.D, A * other.Tx + C * other.Ty + Tx, B * other.Tx + D * other.Ty + Ty};
}

Affine Affine::Inverse() const
{
    const float determinant = Determinant();
    if (std::abs(determinant) < 1e-12f)
    {
        // A widget scaled to nothing: no point maps into it.
        return {0, 0, 0, 0, 1e30f, 1e30f};
    }
    const float inv = 1.0f / determinant;
    // The offset is undone after the scale: scaling by 2 with Tx 10 inverts to 0.5 with Tx -5, so
    // 14 returns to 2.
    return {D * inv, -B * inv, -C * inv, A * inv, (C * Ty - D * Tx) * inv, (B * Tx - A * Ty) * inv};
}

bool Affine::IsAxisAligned() const
{
    constexpr float epsilon = 1e-5f;
    return std::abs(B) < epsilon && std::abs(C) < epsilon && A > 0.0f && D > 0.0f;
}

float Affine::UniformScale() const
{
    // The square root of the area factor: scaling by 2 and 8 gives 4.
    return std::sqrt(std::abs(Determinant()));
}

Rect Affine::Bounds(const Rect& rect) const
{
    // All four corners count, as a rotation can make any of them the outermost.
    const Vec2 corners[] = {Apply({rect.X, rect.Y}), Apply({rect.Right(), rect.Y}),
                            Apply({rect.Right(), rect.Bottom()}), Apply({rect.X, rect.Bottom()})};
    float left = corners[0].X, right = corners[0].X, top = corners[0].Y, bottom = corners[0].Y;
    for (const Vec2& corner : corners)
    {
        left = std::min(left, corner.X);
        right = std::max(right, corner.X);
        top = std::min(top, corner.Y);
        bottom = std::max(bottom, corner.Y);
    }
    return {left, top, right - left, bottom - top};
}

} // namespace Platform
