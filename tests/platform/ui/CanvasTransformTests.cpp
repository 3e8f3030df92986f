/*
 * Checks how a 1920 x 1080 canvas is scaled and centred in windows of other shapes, and how points
 * convert between window and canvas. Also checks how a sprite lookup reports an unknown name.
 */
#include "platform/graphics/CanvasTransform.h"
#include "platform/graphics/SpriteRegistry.h"

#include <gtest/gtest.h>

using namespace Platform;

TEST(CanvasTransform, TheCanvasFitsAndIsLetterboxedInAnyWindow)
{
    struct Case
    {
        Vec2 Pixels;
        float Scale;
        Vec2 Offset;
    };
    // The smaller of the two axis ratios wins. For 1280 x 1024 that is 1280 / 1920 = 2/3, so the
    // canvas is 720 pixels tall and the 304 left over splits into two bars of 152.
    const Case cases[] = {
        {{1920.0f, 1080.0f}, 1.0f, {0.0f, 0.0f}},
        {{1280.0f, 720.0f}, 2.0f / 3.0f, {0.0f, 0.0f}},
        {{1280.0f, 1024.0f}, 2.0f / 3.0f, {0.0f, 152.0f}}, // bars above and below
        {{2560.0f, 1080.0f}, 1.0f, {320.0f, 0.0f}},        // bars left and right
    };
    for (const Case& each : cases)
    {
        const CanvasTransform transform = CanvasTransform::Fit(each.Pixels, each.Pixels);
        EXPECT_FLOAT_EQ(transform.Scale, each.Scale);
        EXPECT_FLOAT_EQ(transform.Offset.X, each.Offset.X);
        EXPECT_FLOAT_EQ(transform.Offset.Y, each.Offset.Y);
        const Vec2 corner = transform.PointsToCanvas(each.Offset);
        EXPECT_NEAR(corner.X, 0.0f, 1e-3f);
        EXPECT_NEAR(corner.Y, 0.0f, 1e-3f);
    }
}

TEST(CanvasTransform, HighDensityScreensMapWindowPointsThroughTheirPixels)
{
    // A 1280 x 720 window drawn with 2560 x 1440 pixels
    const CanvasTransform transform = CanvasTransform::Fit({2560.0f, 1440.0f}, {1280.0f, 720.0f});
    EXPECT_FLOAT_EQ(transform.Scale, 4.0f / 3.0f);
    // 640 points are 1280 pixels here, and 1280 / (4/3) = 960, the middle of the canvas.
    const Vec2 canvas = transform.PointsToCanvas({640.0f, 360.0f});
    EXPECT_NEAR(canvas.X, 960.0f, 1e-3f);
    EXPECT_NEAR(canvas.Y, 540.0f, 1e-3f);
    const Vec2 back = transform.CanvasToPoints({1920.0f, 1080.0f});
    EXPECT_NEAR(back.X, 1280.0f, 1e-3f);
}

TEST(SpriteRegistry, UnknownNamesAreNullOrAClearError)
{
    SpriteRegistry sprites;
    EXPECT_EQ(sprites.Find("Cards/Heart-Ace"), nullptr);
    try
    {
        // Find answers null for a missing name, while Get throws and must name the sprite in its
        // message.
        sprites.Get("Cards/Heart-Ace");
        FAIL() << "expected an error";
    }
    catch (const std::out_of_range& error)
    {
        EXPECT_NE(std::string(error.what()).find("Cards/Heart-Ace"), std::string::npos);
    }
}
