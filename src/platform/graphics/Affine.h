#pragma once

#include "platform/graphics/Rect.h"
#include "platform/graphics/Vec2.h"

namespace Platform
{

// A 2D affine transform (x' = A x + C y + Tx, y' = B x + D y + Ty). Nodes chain these from the
// canvas down to each widget; rotations are in degrees, clockwise on screen.
struct Affine
{
    float A = 1.0f;
    float B = 0.0f;
    float C = 0.0f;
    float D = 1.0f;
    float Tx = 0.0f;
    float Ty = 0.0f;

    static Affine Translation(Vec2 offset) { return {1, 0, 0, 1, offset.X, offset.Y}; }
    static Affine Scaling(Vec2 factors) { return {factors.X, 0, 0, factors.Y, 0, 0}; }
    static Affine Rotation(float degrees);

    // this ∘ other: apply other first, then this.
    Affine operator*(const Affine& other) const;
    Vec2 Apply(Vec2 point) const { return {A * point.X + C * point.Y + Tx, B * point.X + D * point.Y + Ty}; }
    Affine Inverse() const;

    // True when the transform only scales (by positive factors) and translates.
    bool IsAxisAligned() const;
    float Determinant() const { return A * D - B * C; }
    // The average length a unit takes after the transform (what a label renders its glyphs at).
    float UniformScale() const;
    // The axis-aligned box around a transformed rectangle.
    Rect Bounds(const Rect& rect) const;
};

} // namespace Platform
