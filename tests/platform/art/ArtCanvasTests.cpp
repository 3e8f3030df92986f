#include "platform/art/ArtCanvas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace Platform::Art
{
namespace
{

int Channel(std::uint32_t pixel, int shift)
{
    return static_cast<int>((pixel >> shift) & 0xFF);
}

TEST(ArtCanvas, HalfTransparentColourComesOutStraight)
{
    // Given a canvas painted with a known colour at half opacity
    ArtCanvas canvas(4, 4, 1.0);
    cairo_set_source_rgba(canvas.Context(), 200 / 255.0, 100 / 255.0, 50 / 255.0, 0.5);
    cairo_paint(canvas.Context());

    // When it is copied out
    const Image image = canvas.ToImage();

    // Then the pixel carries the colour itself, not the colour multiplied by its alpha
    const std::uint32_t pixel = image.At(2, 2);
    EXPECT_NEAR(Channel(pixel, 24), 128, 1);
    EXPECT_NEAR(Channel(pixel, 16), 200, 2);
    EXPECT_NEAR(Channel(pixel, 8), 100, 2);
    EXPECT_NEAR(Channel(pixel, 0), 50, 2);
}

TEST(ArtCanvas, ConversionKeepsOpaqueAndClearPixelsAndDividesTheRest)
{
    struct Case
    {
        std::uint32_t Premultiplied;
        std::uint32_t Straight;
    };
    const std::vector<Case> cases = {
        {0xFF102030u, 0xFF102030u}, // opaque: unchanged
        {0x00000000u, 0x00000000u}, // clear: stays clear
        {0x80402010u, 0x80804020u}, // half: channels doubled
        {0x40404040u, 0x40FFFFFFu}, // quarter white
        {0x01010101u, 0x01FFFFFFu}, // the faintest white
    };
    for (const Case& testCase : cases)
    {
        std::vector<std::uint32_t> pixels = {testCase.Premultiplied};
        ArtCanvas::PremultipliedToStraight(pixels);
        EXPECT_EQ(pixels[0], testCase.Straight) << std::hex << testCase.Premultiplied;
    }
}

TEST(ArtCanvas, PixelSizeFollowsTheScale)
{
    const ArtCanvas single(180, 260, 1.0);
    const ArtCanvas retina(180, 260, 2.0);
    const ArtCanvas odd(101, 33, 1.5);

    EXPECT_EQ(single.PixelWidth(), 180);
    EXPECT_EQ(single.PixelHeight(), 260);
    EXPECT_EQ(retina.PixelWidth(), 360);
    EXPECT_EQ(retina.PixelHeight(), 520);
    EXPECT_EQ(odd.PixelWidth(), 152);
    EXPECT_EQ(odd.PixelHeight(), 50);
}

TEST(ArtCanvas, RejectsANonPositiveScale)
{
    EXPECT_THROW(ArtCanvas(10, 10, 0.0), std::invalid_argument);
    EXPECT_THROW(ArtCanvas(10, 10, -1.0), std::invalid_argument);
}

} // namespace
} // namespace Platform::Art
