#include "app/AppTestSupport.h"

#include "views/framework/PopupsManager.h"
#include "views/popups/SettingsPopup.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace
{
// A 4:3 window: the canvas is 540 pixels high in the middle, with 90-pixel strips above and below.
constexpr int Width = 960;
constexpr int Height = 720;
constexpr int CanvasTop = 90;

std::vector<std::uint32_t> WindowPixels(const AppTest::AppHarness& harness)
{
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(Width) * Height);
    EXPECT_EQ(SDL_RenderReadPixels(harness.App().AppWindow().Renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888,
                                   pixels.data(), Width * 4),
              0)
        << SDL_GetError();
    return pixels;
}

int Green(const std::vector<std::uint32_t>& pixels, int x, int y)
{
    return static_cast<int>((pixels[static_cast<std::size_t>(y) * Width + x] >> 8) & 0xFF);
}
} // namespace

// In a window of another shape than the canvas, the lobby's felt runs on across the strips above
// and below the canvas with no seam, and a popup's dimmer darkens those strips with the rest.
TEST(LetterboxLook, TheFeltAndTheDimmerReachTheEdgesOfAFourByThreeWindow)
{
    App::AppOptions options = AppTest::HeadlessOptions();
    options.Windowed = App::AppOptions::WindowSize{Width, Height};
    AppTest::AppHarness harness(options);
    harness.Step(6.5);

    harness.Screenshot("screens-lobby-4x3.png");
    const auto lobby = WindowPixels(harness);
    for (const int x : {40, Width / 2, Width - 40})
    {
        EXPECT_LE(std::abs(Green(lobby, x, CanvasTop - 2) - Green(lobby, x, CanvasTop + 2)), 4)
            << "the felt goes on over the top strip at x " << x;
        EXPECT_LE(std::abs(Green(lobby, x, Height - CanvasTop + 2) - Green(lobby, x, Height - CanvasTop - 2)),
                  4)
            << "the felt goes on over the bottom strip at x " << x;
    }

    harness.Scene().Popups().ShowPopup<Views::Popups::SettingsPopup>({.Dim = true, .CloseOnTapOut = true});
    harness.Step(0.6);
    harness.Screenshot("popup-settings-4x3.png");
    const auto dimmed = WindowPixels(harness);
    for (const int y : {20, Height - 20})
    {
        EXPECT_LT(Green(dimmed, Width / 2, y), Green(lobby, Width / 2, y) / 2)
            << "the strip at y " << y << " is dimmed";
    }
}
