// A full frame of a busy table on the software renderer, and what an idle window costs.
#include "common/MainThreadDispatcher.h"
#include "platform/graphics/Fonts.h"
#include "platform/graphics/Sprite.h"
#include "platform/loop/FrameLoop.h"
#include "platform/loop/RealClock.h"
#include "platform/loop/VirtualClock.h"
#include "platform/system/Lifecycle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/OpacityGroup.h"
#include "platform/ui/Picture.h"
#include "platform/window/Window.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <memory>

using namespace Platform;
using namespace Platform::UI;

namespace
{
// Flat stand-ins of the game's art with its sizes: a card with rounded corners, an opaque felt.
Image Card(int width, int height, std::uint32_t argb)
{
    // Widening the width first makes the whole product a size_t instead of an int.
    Image image{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, argb)};
    const int radius = 14;
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            // The distance from the pixel to the nearest corner centre along this axis, and 0
            // between the centres. For width 180, x = 0 and x = 179 both give 14, while 14 to 165
            // give 0, so straight edges are never cut.
            const int dx = std::max({radius - x, x - (width - 1 - radius), 0});
            const int dy = std::max({radius - y, y - (height - 1 - radius), 0});
            // Squares avoid a root: pixel (4, 4) has 100 + 100 = 200, over 196, and turns
            // transparent; (5, 5) has 162 and stays.
            if (dx * dx + dy * dy > radius * radius)
            {
                image.At(x, y) = 0;
            }
        }
    }
    return image;
}

WindowOptions BenchWindow()
{
    // The last argument 0 keeps a value already set in the environment. These calls must come
    // before the window is created, which holds because BusyTable builds its window from this
    // function's result.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    WindowOptions options;
    options.Width = 1920;
    options.Height = 1080;
    options.Mode = WindowMode::Hidden;
    options.Renderer = RendererChoice::Software;
    options.VSync = false;
    return options;
}

// Members are built in the order written and destroyed in reverse. The stage is given the address
// of the fonts, and the loop is given the clock, stage, lifecycle, dispatcher and window, so those
// must stand above their users.
struct BusyTable
{
    Window window{BenchWindow()};
    Fonts fonts{std::string(BELOTE_ASSET_DIR) + "/fonts"};
    Stage stage{&fonts};
    VirtualClock clock;
    Lifecycle lifecycle;
    Common::MainThreadDispatcher dispatcher;
    FrameLoop loop{FrameLoopParts{clock, stage, lifecycle, dispatcher, &window}};

    BusyTable()
    {
        SDL_Renderer* renderer = window.Renderer();
        auto felt = Sprite::FromImage(renderer,
                                      Image{1920, 1080, std::vector<std::uint32_t>(1920 * 1080, 0xFF1C6B47)});
        auto face = Sprite::FromImage(renderer, Card(180, 260, 0xFFFBF8F0));
        auto back = Sprite::FromImage(renderer, Card(180, 260, 0xFF1E3A8A));
        // Alpha 0xEB is slightly translucent, so the panel has to be blended. The insets of 32
        // contain the 14-pixel corners and leave a 32-pixel middle.
        auto panel = Sprite::FromImage(renderer, Card(96, 96, 0xEB0F2219), {"Panel", Insets::All(32.0f)});

        Picture* table = stage.Root().Add<Picture>("Felt");
        table->Stretch();
        table->SetSprite(felt);
        // The user's fan of eight, the trick, the deck pile and the last-trick row: 32 cards.
        for (int index = 0; index < 32; ++index)
        {
            Picture* card = stage.Root().Add<Picture>("Card");
            card->SetSize({180.0f, 260.0f});
            card->SetSprite(index % 3 == 0 ? back : face);
            if (index < 8)
            {
                card->SetAnchoredPosition({680.0f + index * 80.0f, 960.0f});
                // The fan is symmetric: the first card is turned by -24.5 degrees and the eighth
                // by -24.5 + 49 = 24.5.
                card->SetRotation(-24.5f + index * 7.0f);
            }
            else
            {
                // Steps of 110 across and 220 down are smaller than the 180 x 260 card, so
                // neighbours overlap and pixels are painted more than once. Card 31 lands in
                // column 7 of row 2, at (1070, 640).
                card->SetAnchoredPosition({300.0f + (index % 12) * 110.0f, 200.0f + (index / 12) * 220.0f});
            }
            card->SetAnchor({0.0f, 0.0f});
        }
        for (int index = 0; index < 12; ++index)
        {
            Label* label = stage.Root().Add<Label>("Label");
            label->SetRect({60.0f + (index % 4) * 450.0f, 40.0f + (index / 4) * 60.0f, 420.0f, 50.0f});
            label->SetText(index % 2 == 0 ? "Player " + std::to_string(index) : "162 / 501");
            label->SetWeight(index % 2 == 0 ? FontWeight::Regular : FontWeight::Bold);
        }
        OpacityGroup* popups = stage.Root().Add<OpacityGroup>("PopupsView");
        popups->Stretch();
        Picture* dimmer = popups->Add<Picture>("_dimmer");
        dimmer->Stretch();
        // Black at 70% stretched over the canvas adds a full-size blend to the frame.
        dimmer->SetColor(Color::Black().WithAlpha(0.7f));
        Picture* popup = popups->Add<Picture>("LeaveGamePopup");
        popup->SetRect({560.0f, 290.0f, 800.0f, 500.0f});
        popup->SetSprite(panel);
        for (int index = 0; index < 2; ++index)
        {
            Button* button = popup->Add<Button>(index == 0 ? "_yesButton" : "_noButton");
            button->SetRect({80.0f + index * 340.0f, 360.0f, 300.0f, 100.0f});
            button->SetSprite(panel);
            button->SetColor(Color::Hex(index == 0 ? 0x2E9E5B : 0x34495E));
            button->Add<Label>("Text", index == 0 ? "Yes" : "No")->Stretch();
        }
        loop.RunFrame(); // text textures made once, as in the game
    }
};

void BusyFrame(benchmark::State& state)
{
    BusyTable scene;
    for (auto _ : state)
    {
        // Nothing in the scene changes between iterations, so the redraw is asked for explicitly.
        scene.loop.RequestRedraw();
        // Virtual time moves by a sixtieth of a second per frame, however long the drawing really
        // took.
        scene.clock.Advance(1.0 / 60.0);
        scene.loop.RunFrame();
    }
    // This total also counts what the constructor's warm-up frame drew.
    state.counters["frames_drawn"] = static_cast<double>(scene.loop.FramesDrawn());
}
BENCHMARK(BusyFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// One second of an idle window on the real clock: the loop must sleep, not spin.
void IdleSecond(benchmark::State& state)
{
    BusyTable scene;
    RealClock clock;
    Lifetime owner;
    for (auto _ : state)
    {
        // The scene's own loop runs on a virtual clock, so a second loop over the same stage and
        // window is made with the real one.
        FrameLoop loop(FrameLoopParts{clock, scene.stage, scene.lifecycle, scene.dispatcher, &scene.window});
        // The first frame runs before the drawn count is read, which keeps its drawing out of the
        // idle figure.
        loop.RunFrame();
        const std::uint64_t drawnBefore = loop.FramesDrawn();
        // The timer has to be set before Run, since its callback is what ends the loop here.
        loop.GetTimers().After(1.0, owner, [&] { loop.Quit(); });
        const std::clock_t cpuBefore = std::clock();
        loop.Run();
        // Processor time used by the process, not elapsed time. As the run lasts about one second,
        // seconds times 100 reads as a percentage: 0.02 s is 2% of a core.
        const double cpuSeconds = static_cast<double>(std::clock() - cpuBefore) / CLOCKS_PER_SEC;
        state.counters["cpu_percent_of_a_core"] = cpuSeconds * 100.0;
        state.counters["frames_run"] = static_cast<double>(loop.FrameNumber());
        state.counters["frames_drawn_while_idle"] = static_cast<double>(loop.FramesDrawn() - drawnBefore);
    }
}
// One iteration already takes about a second, and real time is reported because a sleeping loop
// uses hardly any processor time.
BENCHMARK(IdleSecond)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
