// A square window shows the 1920 x 1080 canvas between letterbox bars above and below it: a
// backdrop marked to fill the window paints the bars as well, anything else stays on the canvas.
#include "common/MainThreadDispatcher.h"
#include "platform/loop/FrameLoop.h"
#include "platform/loop/VirtualClock.h"
#include "platform/system/Lifecycle.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Stage.h"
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
constexpr int Side = 1000;
// The canvas is 562.5 pixels high in the middle of the square: the bars are above 218 and below 782.
constexpr int TopBarY = 100;
constexpr int BottomBarY = 900;
constexpr int CanvasY = 500;

class Letterbox : public ::testing::Test
{
protected:
    void SetUp() override { window.UpdateTransform(); }

    // The window's pixels after a frame.
    std::vector<std::uint32_t> Frame()
    {
        stage.Invalidate();
        clock.Advance(1.0 / 60.0);
        loop.RunFrame();
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(Side) * Side);
        EXPECT_EQ(SDL_RenderReadPixels(window.Renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                       Side * 4),
                  0)
            << SDL_GetError();
        return pixels;
    }

    static Color At(const std::vector<std::uint32_t>& pixels, int x, int y)
    {
        const std::uint32_t p = pixels[static_cast<std::size_t>(y) * Side + x];
        return Color::Hex(p & 0xFFFFFFu);
    }

    static void ExpectNear(const Color& actual, const Color& expected, const char* where)
    {
        EXPECT_NEAR(actual.R8(), expected.R8(), 2) << where;
        EXPECT_NEAR(actual.G8(), expected.G8(), 2) << where;
        EXPECT_NEAR(actual.B8(), expected.B8(), 2) << where;
    }

    Picture& Backdrop(Color color)
    {
        Picture* backdrop = stage.Root().Add<Picture>("Backdrop");
        backdrop->Stretch();
        backdrop->SetColor(color);
        return *backdrop;
    }

    Window window{TestSupport::HiddenSoftwareWindow(Side, Side)};
    Fonts fonts{UiTest::FontDirectory()};
    Stage stage{&fonts};
    VirtualClock clock;
    Lifecycle lifecycle;
    Common::MainThreadDispatcher dispatcher;
    FrameLoop loop{FrameLoopParts{clock, stage, lifecycle, dispatcher, &window}};
};

const Color Sand = Color::Hex(0xC8A064);
} // namespace

TEST_F(Letterbox, APlainBackdropLeavesTheBarsInTheLetterboxColour)
{
    Backdrop(Sand);

    const auto pixels = Frame();

    ExpectNear(At(pixels, 500, CanvasY), Sand, "canvas");
    ExpectNear(At(pixels, 500, TopBarY), Stage::LetterboxColor, "top bar");
    ExpectNear(At(pixels, 500, BottomBarY), Stage::LetterboxColor, "bottom bar");
}

TEST_F(Letterbox, ABackdropThatFillsTheWindowPaintsTheBarsToo)
{
    Backdrop(Sand).SetFillsWindow(true);

    const auto pixels = Frame();

    ExpectNear(At(pixels, 500, CanvasY), Sand, "canvas");
    ExpectNear(At(pixels, 500, TopBarY), Sand, "top bar");
    ExpectNear(At(pixels, 10, BottomBarY), Sand, "bottom bar");
}

TEST_F(Letterbox, ADimmerThatFillsTheWindowDarkensTheBarsAsTheCanvas)
{
    Backdrop(Sand).SetFillsWindow(true);
    Picture& dimmer = Backdrop(Color::Black().WithAlpha(0.7f));
    dimmer.SetFillsWindow(true);

    const auto pixels = Frame();

    const Color dimmed = Color::Hex(0x3C301E); // three tenths of the sand
    ExpectNear(At(pixels, 500, CanvasY), dimmed, "canvas");
    ExpectNear(At(pixels, 500, TopBarY), dimmed, "top bar");
    ExpectNear(At(pixels, 500, BottomBarY), dimmed, "bottom bar");
}

TEST_F(Letterbox, OnlyTheSidesThatReachTheCanvasEdgeGoOnToTheWindowEdge)
{
    // Given a panel down the canvas's right side, and a card in the middle, both marked
    Backdrop(Sand);
    Picture* panel = stage.Root().Add<Picture>("Panel");
    panel->SetAnchorMin({1.0f, 0.0f});
    panel->SetAnchorMax({1.0f, 1.0f});
    panel->SetPivot({1.0f, 0.5f});
    panel->SetSizeDelta({480.0f, 0.0f});
    panel->SetColor(Color::Hex(0x0F2219));
    panel->SetFillsWindow(true);
    Picture* card = UiTest::AddAt<Picture>(stage.Root(), "Card", {800.0f, 400.0f, 300.0f, 280.0f});
    card->SetColor(Color::Hex(0xFBF8F0));
    card->SetFillsWindow(true);

    const auto pixels = Frame();

    // Then the panel reaches up and down into the bars over its own width only
    ExpectNear(At(pixels, 900, TopBarY), Color::Hex(0x0F2219), "above the panel");
    ExpectNear(At(pixels, 900, BottomBarY), Color::Hex(0x0F2219), "below the panel");
    ExpectNear(At(pixels, 500, TopBarY), Stage::LetterboxColor, "above the middle");
    // And the card keeps its place
    ExpectNear(At(pixels, 500, CanvasY), Color::Hex(0xFBF8F0), "the card");
    ExpectNear(At(pixels, 300, CanvasY), Sand, "beside the card");
}
