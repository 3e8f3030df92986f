/*
 * Computes the scale and offset that fit a canvas into an output.
 */
#include "platform/graphics/CanvasTransform.h"

#include <algorithm>

namespace Platform
{

CanvasTransform CanvasTransform::Fit(Vec2 outputPixels, Vec2 windowPoints, Vec2 canvasSize)
{
    CanvasTransform transform;
    transform.CanvasSize = canvasSize;
    if (outputPixels.X <= 0.0f || outputPixels.Y <= 0.0f)
    {
        return transform;
    }
    transform.Scale = std::min(outputPixels.X / canvasSize.X, outputPixels.Y / canvasSize.Y);
    // The spare pixels are split evenly: a 1920x1080 canvas in a 2000x1080 output gets scale 1 and
    // offset (40, 0).
    transform.Offset = (outputPixels - canvasSize * transform.Scale) * 0.5f;
    transform.PixelsPerPoint = windowPoints.X > 0.0f ? outputPixels.X / windowPoints.X : 1.0f;
    return transform;
}

} // namespace Platform
