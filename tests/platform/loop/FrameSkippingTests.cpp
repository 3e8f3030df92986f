// The frame loop draws only the frames in which something visibly changed: a change that leaves
// every pixel of the window as it is (a move by a fraction of a pixel where pictures land on
// whole pixels, a fade by less than one step of opacity, a change beneath an opaque cover, a
// property set and set back within a frame) is neither drawn nor presented, and the window still
// shows the current picture. Every skip below is checked against a fresh drawing of the same
// state, so a skip that would leave a stale picture fails.
#include "common/MainThreadDispatcher.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/SurfacePtr.h"
#include "platform/loop/FrameLoop.h"
#include "platform/loop/VirtualClock.h"
#include "platform/system/Lifecycle.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/UiTestSupport.h"
#include "platform/window/Window.h"

#include "support/HiddenSoftwareWindow.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using namespace Platform;
using namespace Platform::UI;

namespace
{
constexpr int Width = 1920;
constexpr int Height = 1080;

// A picture with a soft, transparent rim around a pattern, in one colour family.
Image Pattern(int width, int height, std::uint32_t rgb)
{
    Image image{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            const int edge = std::min({x, y, width - 1 - x, height - 1 - y});
            const std::uint32_t alpha = edge >= 3 ? 255u : static_cast<std::uint32_t>(edge * 80);
            const std::uint32_t shade = ((x / 7 + y / 5) % 2) ? 0x000000u : 0x303030u;
            image.At(x, y) = alpha << 24 | (rgb ^ shade);
        }
    }
    return image;
}

class FrameSkipping : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        background = stage.Root().Add<Picture>("Background");
        background->Stretch();
        background->SetColor(Color::Hex(0x204060));
    }

    void Frame()
    {
        clock.Advance(1.0 / 60.0);
        loop.RunFrame();
    }

    // Frames drawn by one frame in which `change` is made.
    std::uint64_t DrawnBy(const std::function<void()>& change)
    {
        const std::uint64_t before = loop.FramesDrawn();
        change();
        Frame();
        return loop.FramesDrawn() - before;
    }

    std::vector<std::uint32_t> WindowPixels()
    {
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(Width) * Height);
        EXPECT_EQ(SDL_RenderReadPixels(window.Renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                       Width * 4),
                  0)
            << SDL_GetError();
        return pixels;
    }

    // What the window shows now, and what it shows once the same state is drawn afresh.
    void ExpectTheWindowIsCurrent()
    {
        const auto shown = WindowPixels();
        loop.RequestRedraw();
        Frame();
        EXPECT_TRUE(shown == WindowPixels()) << "the window shows a stale picture";
    }

    std::shared_ptr<Sprite> MakeSprite(int width, int height, std::uint32_t rgb)
    {
        return Sprite::FromImage(window.Renderer(), Pattern(width, height, rgb));
    }

    Window window{TestSupport::HiddenSoftwareWindow(Width, Height)};
    Fonts fonts{UiTest::FontDirectory()};
    Stage stage{&fonts};
    VirtualClock clock;
    Lifecycle lifecycle;
    Common::MainThreadDispatcher dispatcher;
    FrameLoop loop{FrameLoopParts{clock, stage, lifecycle, dispatcher, &window}};
    Picture* background = nullptr;
};

// One change of a picture on the window, and whether it shows.
struct VisibleChange
{
    std::string name;
    // Set up the picture (a sprite at its own size when `sprite`, else a plain rectangle).
    bool sprite;
    Rect from;
    Rect to;
    float alphaFrom;
    float alphaTo;
    bool drawn;
};

class FrameSkippingChanges : public FrameSkipping, public ::testing::WithParamInterface<VisibleChange>
{
};

TEST_P(FrameSkippingChanges, OnlyAChangeThatShowsIsDrawn)
{
    const VisibleChange& change = GetParam();
    Picture* picture = UiTest::AddAt<Picture>(stage.Root(), "Picture", change.from);
    if (change.sprite)
    {
        picture->SetSprite(
            MakeSprite(static_cast<int>(change.from.W), static_cast<int>(change.from.H), 0xC08040));
    }
    else
    {
        picture->SetColor(Color::Hex(0xE0C020));
    }
    picture->SetColor(picture->GetColor().WithAlpha(change.alphaFrom));
    Frame();
    const auto before = WindowPixels();

    const std::uint64_t drawn = DrawnBy(
        [&]
        {
            picture->SetRect(change.to);
            picture->SetColor(picture->GetColor().WithAlpha(change.alphaTo));
        });

    EXPECT_EQ(drawn, change.drawn ? 1u : 0u);
    EXPECT_EQ(loop.FramesSkipped() > 0, !change.drawn);
    EXPECT_EQ(WindowPixels() != before, change.drawn);
    ExpectTheWindowIsCurrent();
}

INSTANTIATE_TEST_SUITE_P(PicturesAndRectangles, FrameSkippingChanges,
                         ::testing::Values(
                             // A picture at its own size lands on the nearest whole pixel.
                             VisibleChange{"PictureMovedAThirdOfAPixel",
                                           true,
                                           {400.0f, 300.0f, 120.0f, 80.0f},
                                           {400.3f, 300.2f, 120.0f, 80.0f},
                                           1.0f,
                                           1.0f,
                                           false},
                             VisibleChange{"PictureMovedAPixel",
                                           true,
                                           {400.0f, 300.0f, 120.0f, 80.0f},
                                           {401.0f, 300.0f, 120.0f, 80.0f},
                                           1.0f,
                                           1.0f,
                                           true},
                             // SDL's software renderer cuts a rectangle's corner and size to whole pixels.
                             VisibleChange{"RectangleMovedWithinAPixel",
                                           false,
                                           {400.25f, 300.0f, 120.0f, 80.0f},
                                           {400.75f, 300.0f, 120.0f, 80.0f},
                                           1.0f,
                                           1.0f,
                                           false},
                             VisibleChange{"RectangleMovedIntoTheNextPixel",
                                           false,
                                           {400.75f, 300.0f, 120.0f, 80.0f},
                                           {401.25f, 300.0f, 120.0f, 80.0f},
                                           1.0f,
                                           1.0f,
                                           true},
                             // Opacity is drawn in steps of 1/255.
                             VisibleChange{"PictureFadedLessThanAStep",
                                           true,
                                           {400.0f, 300.0f, 120.0f, 80.0f},
                                           {400.0f, 300.0f, 120.0f, 80.0f},
                                           0.6f,
                                           0.601f,
                                           false},
                             VisibleChange{"PictureFadedAStep",
                                           true,
                                           {400.0f, 300.0f, 120.0f, 80.0f},
                                           {400.0f, 300.0f, 120.0f, 80.0f},
                                           0.6f,
                                           0.62f,
                                           true},
                             VisibleChange{"RectangleFadedLessThanAStep",
                                           false,
                                           {400.0f, 300.0f, 120.0f, 80.0f},
                                           {400.0f, 300.0f, 120.0f, 80.0f},
                                           0.4f,
                                           0.401f,
                                           false},
                             VisibleChange{"RectangleFadedAStep",
                                           false,
                                           {400.0f, 300.0f, 120.0f, 80.0f},
                                           {400.0f, 300.0f, 120.0f, 80.0f},
                                           0.4f,
                                           0.42f,
                                           true}),
                         [](const ::testing::TestParamInfo<VisibleChange>& info) { return info.param.name; });
} // namespace

TEST_F(FrameSkipping, AChangeUndoneWithinTheFrameIsNotDrawn)
{
    Picture* picture = UiTest::AddAt<Picture>(stage.Root(), "Picture", {400.0f, 300.0f, 120.0f, 80.0f});
    picture->SetSprite(MakeSprite(120, 80, 0x40C080));
    Frame();

    EXPECT_EQ(DrawnBy(
                  [&]
                  {
                      picture->SetRect({900.0f, 600.0f, 120.0f, 80.0f});
                      picture->SetRect({400.0f, 300.0f, 120.0f, 80.0f});
                  }),
              0u);
    EXPECT_FALSE(stage.NeedsRedraw());
    EXPECT_EQ(loop.NextWakeDelay(), FrameLoop::NoDeadline);
}

TEST_F(FrameSkipping, APictureWithNewPixelsWhereAFreedOneWasIsDrawn)
{
    Picture* picture = UiTest::AddAt<Picture>(stage.Root(), "Picture", {400.0f, 300.0f, 120.0f, 80.0f});
    picture->SetSprite(MakeSprite(120, 80, 0xC04040));
    Frame();
    const auto red = WindowPixels();

    // The old texture is freed before the new one is made, which may then take its address.
    const std::uint64_t drawn = DrawnBy(
        [&]
        {
            picture->SetSprite(nullptr);
            picture->SetSprite(MakeSprite(120, 80, 0x4040C0));
        });

    EXPECT_EQ(drawn, 1u);
    EXPECT_TRUE(WindowPixels() != red);
    ExpectTheWindowIsCurrent();
}

TEST_F(FrameSkipping, ALabelWhoseTextChangesIsDrawn)
{
    Label* label = UiTest::AddAt<Label>(stage.Root(), "Score", {400.0f, 300.0f, 300.0f, 90.0f});
    label->SetText("162");
    Frame();

    EXPECT_EQ(DrawnBy([&] { label->SetText("126"); }), 1u);
    ExpectTheWindowIsCurrent();
    // Asked again with its text laid out already: nothing new to draw.
    EXPECT_EQ(DrawnBy([&] { stage.Invalidate(); }), 0u);
}

TEST_F(FrameSkipping, AChangeUnderAnOpaqueCoverIsDrawnOnlyOnceTheCoverIsGone)
{
    Picture* card = UiTest::AddAt<Picture>(stage.Root(), "Card", {400.0f, 300.0f, 120.0f, 80.0f});
    card->SetSprite(MakeSprite(120, 80, 0xC0C040));
    Picture* cover = stage.Root().Add<Picture>("Cover");
    cover->Stretch();
    cover->SetColor(Color::Hex(0x0E3B27));
    Frame();

    EXPECT_EQ(DrawnBy([&] { card->SetRect({700.0f, 500.0f, 120.0f, 80.0f}); }), 0u);
    ExpectTheWindowIsCurrent();

    EXPECT_EQ(DrawnBy([&] { cover->SetVisible(false); }), 1u);
    const auto uncovered = WindowPixels();
    EXPECT_EQ(DrawnBy([&] { card->SetRect({400.0f, 300.0f, 120.0f, 80.0f}); }), 1u);
    EXPECT_TRUE(WindowPixels() != uncovered);
    ExpectTheWindowIsCurrent();
}

// An event that may lose or change the window's pixels draws the frame even though nothing in
// the tree changed.
class FrameSkippingEvents : public FrameSkipping, public ::testing::WithParamInterface<SDL_WindowEventID>
{
};

TEST_P(FrameSkippingEvents, AWindowEventThatMayLoseThePixelsForcesADraw)
{
    UiTest::AddAt<Picture>(stage.Root(), "Picture", {400.0f, 300.0f, 120.0f, 80.0f})
        ->SetSprite(MakeSprite(120, 80, 0x40C0C0));
    Frame();
    ASSERT_EQ(DrawnBy([] {}), 0u);
    ASSERT_EQ(DrawnBy([&] { stage.Invalidate(); }), 0u);

    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = window.Id();
    event.window.event = static_cast<Uint8>(GetParam());
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();

    EXPECT_EQ(DrawnBy([] {}), 1u);
    EXPECT_EQ(DrawnBy([] {}), 0u);
}

INSTANTIATE_TEST_SUITE_P(Window, FrameSkippingEvents,
                         ::testing::Values(SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_RESIZED,
                                           SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_SHOWN,
                                           SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_DISPLAY_CHANGED),
                         [](const ::testing::TestParamInfo<SDL_WindowEventID>& info)
                         {
                             switch (info.param)
                             {
                             case SDL_WINDOWEVENT_EXPOSED:
                                 return std::string("Exposed");
                             case SDL_WINDOWEVENT_RESIZED:
                                 return std::string("Resized");
                             case SDL_WINDOWEVENT_SIZE_CHANGED:
                                 return std::string("SizeChanged");
                             case SDL_WINDOWEVENT_SHOWN:
                                 return std::string("Shown");
                             case SDL_WINDOWEVENT_RESTORED:
                                 return std::string("Restored");
                             default:
                                 return std::string("DisplayChanged");
                             }
                         });

TEST_F(FrameSkipping, TheRenderersLostTargetsForceADraw)
{
    Frame();
    SDL_Event event{};
    event.type = SDL_RENDER_TARGETS_RESET;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();

    EXPECT_EQ(DrawnBy([] {}), 1u);
}

TEST_F(FrameSkipping, AScreenshotAfterSkippedFramesShowsTheCurrentPicture)
{
    Picture* picture = UiTest::AddAt<Picture>(stage.Root(), "Picture", {400.0f, 300.0f, 120.0f, 80.0f});
    picture->SetSprite(MakeSprite(120, 80, 0xC040C0));
    Frame();
    for (const float x : {400.1f, 400.2f, 400.3f, 400.4f})
    {
        ASSERT_EQ(DrawnBy([&] { picture->SetRect({x, 300.0f, 120.0f, 80.0f}); }), 0u);
    }
    const auto shown = WindowPixels();

    // A screenshot asks for the frame to be drawn whatever it holds.
    EXPECT_EQ(DrawnBy([&] { loop.RequestRedraw(); }), 1u);
    EXPECT_TRUE(WindowPixels() == shown);
    const std::string path = std::string(BELOTE_TEST_OUTPUT_DIR) + "/frame-skipping-screenshot.png";
    window.SaveScreenshot(path);
    SurfacePtr saved(IMG_Load(path.c_str()));
    ASSERT_NE(saved, nullptr) << IMG_GetError();
    SurfacePtr pixels(SDL_ConvertSurfaceFormat(saved.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    ASSERT_NE(pixels, nullptr);
    ASSERT_EQ(pixels->pitch, Width * 4);
    const auto* first = static_cast<const std::uint32_t*>(pixels->pixels);
    EXPECT_TRUE(std::vector<std::uint32_t>(first, first + shown.size()) == shown);
}

TEST_F(FrameSkipping, AStretchedPictureIsCachedTheFrameAfterItStoppedAndThenMovesWithoutRedrawing)
{
    Picture* panel = UiTest::AddAt<Picture>(stage.Root(), "Panel", {600.0f, 400.0f, 300.0f, 200.0f});
    panel->SetSprite(MakeSprite(120, 80, 0x80C040));
    Frame(); // stretched: drawn directly the first time
    EXPECT_EQ(panel->CacheBytes(), 0u);
    // Looking at what a frame would draw makes no cache.
    EXPECT_FALSE(stage.Record(window.Renderer(), window.Transform()).IsKnown());
    EXPECT_EQ(panel->CacheBytes(), 0u);

    // The next frame asked for makes the cache and draws from it.
    EXPECT_EQ(DrawnBy([&] { stage.Invalidate(); }), 1u);
    EXPECT_GT(panel->CacheBytes(), 0u);
    ExpectTheWindowIsCurrent();

    EXPECT_EQ(DrawnBy([&] { panel->SetRect({600.3f, 400.2f, 300.0f, 200.0f}); }), 0u);
    ExpectTheWindowIsCurrent();
    EXPECT_EQ(DrawnBy([&] { panel->SetRect({620.0f, 400.0f, 300.0f, 200.0f}); }), 1u);
    ExpectTheWindowIsCurrent();
}
