#pragma once

#include "platform/graphics/Affine.h"
#include "platform/graphics/Rect.h"
#include "platform/graphics/Vec2.h"

namespace Platform
{

// How the fixed logical canvas sits in the window: scaled uniformly to fit and centred, with
// letterbox bars on the two remaining sides. Output pixels are the renderer's (on a high-DPI
// screen there are more of them than window points).
struct CanvasTransform
{
    static constexpr Vec2 DefaultCanvasSize{1920.0f, 1080.0f};

    Vec2 CanvasSize = DefaultCanvasSize;
    float Scale = 1.0f;          // output pixels per canvas unit
    Vec2 Offset;                 // output pixels from the top-left corner to the canvas
    float PixelsPerPoint = 1.0f; // output pixels per window point

    // Fits the canvas into an output of the given pixel size.
    static CanvasTransform Fit(Vec2 outputPixels, Vec2 windowPoints, Vec2 canvasSize = DefaultCanvasSize);

    Affine CanvasToPixels() const { return Affine::Translation(Offset) * Affine::Scaling({Scale, Scale}); }
    Vec2 PixelsToCanvas(Vec2 pixels) const { return (pixels - Offset) / Scale; }
    Vec2 PointsToCanvas(Vec2 points) const { return PixelsToCanvas(points * PixelsPerPoint); }
    Vec2 CanvasToPoints(Vec2 canvas) const { return (canvas * Scale + Offset) / PixelsPerPoint; }
    // The canvas area in output pixels (outside it are the letterbox bars).
    Rect CanvasPixelRect() const { return {Offset.X, Offset.Y, CanvasSize.X * Scale, CanvasSize.Y * Scale}; }
};

} // namespace Platform
