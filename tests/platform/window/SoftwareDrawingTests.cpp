// The software renderer's shortcuts draw what SDL would: cached turned and stretched pictures,
// pictures blended straight into the window, and the dimmer's fill.
#include "common/MainThreadDispatcher.h"
#include "platform/graphics/Sprite.h"
#include "platform/loop/FrameLoop.h"
#include "platform/loop/VirtualClock.h"
#include "platform/system/Lifecycle.h"
#include "platform/ui/Picture.h"
#include "platform/ui/UiTestSupport.h"
#include "platform/window/Window.h"

#include "support/HiddenSoftwareWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

using namespace Platform;
using namespace Platform::UI;

namespace
{
// A card-like picture: a pattern with a transparent, soft-edged rim, so that both the opaque
// inside and the blended edge are compared.
Image Pattern(int width, int height)
{
    Image image{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            const int edge = std::min({x, y, width - 1 - x, height - 1 - y});
            const std::uint32_t alpha = edge >= 4 ? 255u : static_cast<std::uint32_t>(edge * 60);
            const std::uint32_t red = static_cast<std::uint32_t>(x * 255 / width);
            const std::uint32_t green = static_cast<std::uint32_t>(y * 255 / height);
            const std::uint32_t blue = ((x / 10 + y / 10) % 2) * 200u;
            image.At(x, y) = alpha << 24 | red << 16 | green << 8 | blue;
        }
    }
    return image;
}

class SoftwareDrawing : public ::testing::Test
{
protected:
    // The window's pixels after a frame.
    std::vector<std::uint32_t> Frame()
    {
        stage.Invalidate();
        clock.Advance(1.0 / 60.0);
        loop.RunFrame();
        std::vector<std::uint32_t> pixels(1920u * 1080u);
        EXPECT_EQ(SDL_RenderReadPixels(window.Renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                       1920 * 4),
                  0)
            << SDL_GetError();
        return pixels;
    }

    static int Channel(std::uint32_t pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xFF); }

    static bool Close(std::uint32_t p, std::uint32_t q, int tolerance)
    {
        for (const int shift : {0, 8, 16})
        {
            if (std::abs(Channel(p, shift) - Channel(q, shift)) > tolerance)
            {
                return false;
            }
        }
        return true;
    }

    // Pixels of the rectangle in a with no pixel of b within `reach` pixels that matches it
    // within the tolerance (reach 1 forgives a picture landing a pixel apart).
    static int Differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b,
                         SDL_Rect area, int tolerance, int reach = 0)
    {
        int count = 0;
        for (int y = area.y; y < area.y + area.h; ++y)
        {
            for (int x = area.x; x < area.x + area.w; ++x)
            {
                const std::uint32_t p = a[static_cast<std::size_t>(y) * 1920 + x];
                bool matched = false;
                for (int dy = -reach; dy <= reach && !matched; ++dy)
                {
                    for (int dx = -reach; dx <= reach && !matched; ++dx)
                    {
                        matched = Close(p, b[static_cast<std::size_t>(y + dy) * 1920 + (x + dx)], tolerance);
                    }
                }
                count += matched ? 0 : 1;
            }
        }
        return count;
    }

    Window window{TestSupport::HiddenSoftwareWindow(1920, 1080)};
    Fonts fonts{UiTest::FontDirectory()};
    Stage stage{&fonts};
    VirtualClock clock;
    Lifecycle lifecycle;
    Common::MainThreadDispatcher dispatcher;
    FrameLoop loop{FrameLoopParts{clock, stage, lifecycle, dispatcher, &window}};
    std::shared_ptr<Sprite> card = Sprite::FromImage(window.Renderer(), Pattern(180, 260));
};
} // namespace

TEST_F(SoftwareDrawing, ATurnedPictureFromItsCacheLooksAsWhenDrawnDirectly)
{
    Picture* background = stage.Root().Add<Picture>("Background");
    background->Stretch();
    background->SetColor(Color::Hex(0x204060));
    Picture* turned = UiTest::AddAt<Picture>(stage.Root(), "Card", {800.0f, 400.0f, 180.0f, 260.0f});
    turned->SetSprite(card);
    turned->SetRotation(17.0f);

    const auto direct = Frame(); // the first frame draws it directly
    const auto cached = Frame(); // still: from now on it comes from its cache

    // The cache lands on whole pixels: the picture may sit a pixel apart, nothing more.
    const SDL_Rect around{700, 330, 400, 420};
    EXPECT_LT(Differing(direct, cached, around, 24, 1), 100);
    EXPECT_LT(Differing(cached, direct, around, 24, 1), 100);
    EXPECT_EQ(Differing(cached, Frame(), around, 0), 0) << "the next frames come from the same cache";
}

TEST_F(SoftwareDrawing, AStretchedTintedAndFadedPictureFromItsCacheLooksAsWhenDrawnDirectly)
{
    Picture* background = stage.Root().Add<Picture>("Background");
    background->Stretch();
    background->SetColor(Color::Hex(0xE0E0E0));
    Picture* stretched = UiTest::AddAt<Picture>(stage.Root(), "Wide", {300.0f, 200.0f, 620.0f, 300.0f});
    stretched->SetSprite(card);
    stretched->SetColor(Color::Hex(0xFFC080).WithAlpha(0.6f));

    const auto direct = Frame();
    const auto cached = Frame();

    EXPECT_LT(Differing(direct, cached, {290, 190, 640, 320}, 6), 200);
}

TEST_F(SoftwareDrawing, AnUprightTranslucentPictureBlendsAsTheAlphaSays)
{
    Picture* background = stage.Root().Add<Picture>("Background");
    background->Stretch();
    background->SetColor(Color::Hex(0x000000));
    Image white{100, 100, std::vector<std::uint32_t>(100u * 100u, 0x80FFFFFFu)};
    Picture* veil = UiTest::AddAt<Picture>(stage.Root(), "Veil", {100.0f, 100.0f, 100.0f, 100.0f});
    veil->SetSprite(Sprite::FromImage(window.Renderer(), white));

    const auto pixels = Frame();

    // Half-transparent white over black is mid grey.
    const std::uint32_t centre = pixels[150u * 1920u + 150u];
    for (const int shift : {0, 8, 16})
    {
        EXPECT_NEAR(Channel(centre, shift), 128, 2);
    }
    EXPECT_EQ(Channel(pixels[150u * 1920u + 250u], 16), 0) << "nothing beside it";
}

TEST_F(SoftwareDrawing, TheDimmerDarkensEveryPixelToThreeTenths)
{
    Picture* background = stage.Root().Add<Picture>("Background");
    background->Stretch();
    background->SetColor(Color::Hex(0xC8A064));
    Picture* dimmer = stage.Root().Add<Picture>("Dimmer");
    dimmer->Stretch();
    dimmer->SetColor(Color::Black().WithAlpha(0.7f));

    const auto pixels = Frame();

    for (const std::size_t at :
         {std::size_t{0}, std::size_t{540u * 1920u + 960u}, std::size_t{1920u * 1080u - 1u}})
    {
        EXPECT_NEAR(Channel(pixels[at], 16), 0xC8 * 3 / 10, 2);
        EXPECT_NEAR(Channel(pixels[at], 8), 0xA0 * 3 / 10, 2);
        EXPECT_NEAR(Channel(pixels[at], 0), 0x64 * 3 / 10, 2);
    }
}

TEST_F(SoftwareDrawing, APicturesPixelsAreReadFromItsTextureAndNotKeptTwice)
{
    // Given a translucent picture and an opaque one made into textures on the software renderer
    Image opaque = Pattern(64, 48);
    for (std::uint32_t& pixel : opaque.Pixels)
    {
        pixel |= 0xFF000000u;
    }
    for (const Image& image : {Pattern(180, 260), opaque})
    {
        const auto texture = Texture::FromImage(window.Renderer(), image);

        // Then the pixels blended into the window are the image's, read from the texture's own memory
        ASSERT_EQ(texture->CpuPixels().size(), image.Pixels.size());
        EXPECT_TRUE(std::equal(image.Pixels.begin(), image.Pixels.end(), texture->CpuPixels().begin()));
        void* memory = nullptr;
        int pitch = 0;
        ASSERT_EQ(SDL_LockTexture(texture->Handle(), nullptr, &memory, &pitch), 0) << SDL_GetError();
        SDL_UnlockTexture(texture->Handle());
        EXPECT_EQ(static_cast<const void*>(texture->CpuPixels().data()), memory);
        EXPECT_EQ(texture->ByteSize(), image.Pixels.size() * 4);
    }
}

TEST_F(SoftwareDrawing, AnUprightPictureLandsInTheWindowAsItsImage)
{
    // Given the card pattern drawn upright at its own size over black
    Picture* background = stage.Root().Add<Picture>("Background");
    background->Stretch();
    background->SetColor(Color::Hex(0x000000));
    Picture* upright = UiTest::AddAt<Picture>(stage.Root(), "Card", {300.0f, 200.0f, 180.0f, 260.0f});
    upright->SetSprite(card);

    const auto pixels = Frame();

    // Then its opaque inside is the image's pixels exactly
    const Image image = Pattern(180, 260);
    int differing = 0;
    for (int y = 4; y < 256; ++y)
    {
        for (int x = 4; x < 176; ++x)
        {
            differing +=
                Close(pixels[static_cast<std::size_t>(200 + y) * 1920 + 300 + x], image.At(x, y), 0) ? 0 : 1;
        }
    }
    EXPECT_EQ(differing, 0);
}
