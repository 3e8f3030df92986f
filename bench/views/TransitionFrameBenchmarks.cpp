// The heaviest frames of the application shell on SDL's software renderer at 1920 x 1080: two
// full-screen screens crossing in a transition (each fading, so neither hides the other), and a
// popup fading in over its dimmer. Measured while the sequences run, through the view framework.
#include "common/MainThreadDispatcher.h"
#include "localization/LocalizationController.h"
#include "localization/LocalizationInstaller.h"
#include "platform/graphics/Fonts.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/SpriteRegistry.h"
#include "platform/loop/FrameLoop.h"
#include "platform/loop/VirtualClock.h"
#include "platform/system/Lifecycle.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/TemplateRegistry.h"
#include "platform/window/Window.h"
#include "views/framework/BasePopup.h"
#include "views/framework/BaseScreen.h"
#include "views/framework/EventSystemManager.h"
#include "views/framework/PopupsManager.h"
#include "views/framework/PopupsView.h"
#include "views/framework/ScreenManager.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace
{
using Platform::Image;
using Platform::UI::Picture;

// The driver variables must be set before SDL starts its video and renderer, as it reads them
// then. Shell calls this in the initializer of its first member, which keeps that order.
Platform::WindowOptions BenchWindow()
{
    // The last argument, 0, leaves a value that is already in the environment, so another driver
    // can still be chosen when the benchmark is started.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    Platform::WindowOptions options;
    options.Width = 1920;
    options.Height = 1080;
    options.Mode = Platform::WindowMode::Hidden;
    options.Renderer = Platform::RendererChoice::Software;
    // With vertical sync on, presenting a frame would wait for the display, and that wait would be
    // timed as drawing.
    options.VSync = false;
    return options;
}

Image Flat(int width, int height, std::uint32_t argb)
{
    // The cast widens the width first, so the product is computed as size_t and not as int.
    return Image{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, argb)};
}

// A screen as the game's are made: a felt, a title and a few panels.
class BenchScreen : public Views::BaseScreen
{
public:
    BenchScreen(Views::ViewContext& context, const std::string& name, std::uint32_t tone)
        : BaseScreen(context, name)
    {
        auto* felt = Content().Add<Picture>("_felt");
        felt->Stretch();
        // The image is a quarter of the window's width and height, so a felt filling the window is
        // scaled up four times each way, which is part of the cost being measured.
        felt->SetSprite(Platform::Sprite::FromImage(Renderer(context), Flat(480, 270, tone)));
        for (int index = 0; index < 3; ++index)
        {
            auto* panel = Content().Add<Picture>("_panel");
            // The panels start at 180, 720 and 1260, with gaps of 60 between them. The last one
            // ends at 1740, which leaves the same margin of 180 on the right.
            panel->SetRect({180.0f + index * 540.0f, 330.0f, 480.0f, 640.0f});
            // The sprite must be registered under "panel" before a screen is built; Shell does
            // this first in its constructor.
            panel->SetSprite(context.Sprites.Get("panel"));
        }
        Content()
            .Add<Platform::UI::Label>("_title", "Choose your table")
            ->SetRect({560.0f, 200.0f, 800.0f, 80.0f});
    }

protected:
    Views::ViewTask show(Callback before, Callback after) override
    {
        // At the 1/60 second step of Shell::Frame, a fade of 0.4 seconds lasts 24 frames. The
        // frame counts in the benchmarks below rest on this length, so change them together.
        return FadeIn(0.4, std::move(before), std::move(after), TouchesFrom::End);
    }
    Views::ViewTask hide(Callback before, Callback after) override
    {
        return FadeOut(0.4, std::move(before), std::move(after));
    }
    void OnInitialize(const Views::IViewDataContainer*) override {}
    void OnDeInitialize() override {}

private:
    static SDL_Renderer* Renderer(Views::ViewContext& context)
    {
        // The window pointer is used without a test, so the frame loop must have been given a
        // window, as Shell does.
        return context.Loop.AppWindow()->Renderer();
    }
};

class BenchPopup : public Views::BasePopup
{
public:
    // The same text as the last part of the template path under which Shell registers this class.
    static constexpr const char* ViewName = "ExitGamePopup";

    explicit BenchPopup(Views::ViewContext& context) : BasePopup(context, ViewName)
    {
        auto* card = Add<Picture>("_card");
        card->Place({0.5f, 0.5f}, {0.0f, 0.0f}, {800.0f, 500.0f});
        card->SetSprite(context.Sprites.Get("panel"));
    }

protected:
    Views::ViewTask show(Callback before, Callback after) override
    {
        return FadeIn(0.4, std::move(before), std::move(after), TouchesFrom::Start);
    }
    Views::ViewTask hide(Callback before, Callback after) override
    {
        return FadeOut(0.4, std::move(before), std::move(after));
    }
    void OnInitialize(const Views::IViewDataContainer*) override {}
    void OnDeInitialize() override {}
};

// A whole application shell on a virtual clock. Members are built in the order they are declared
// and later ones take earlier ones by address or reference (the loop takes the clock and stage,
// the context takes the loop), so declarations cannot be reordered freely. The template factories
// capture this, so a Shell has to stay where it was built.
struct Shell
{
    Shell()
    {
        // Insets of 32 on each side of a 96 x 96 image leave a 32 x 32 centre. The alpha byte 0xEB
        // is 235 of 255, so even a settled panel has to be blended with what lies under it.
        sprites.Add("panel", Platform::Sprite::FromImage(window.Renderer(), Flat(96, 96, 0xEB0F2219),
                                                         {"panel", Platform::Insets::All(32.0f)}));
        screensLayer = stage.Root().Add<Platform::UI::Node>();
        screensLayer->Stretch();
        popupsLayer = stage.Root().Add<Platform::UI::Node>();
        popupsLayer->Stretch();
        // Registering only stores the factories. They read the context and the "panel" sprite when
        // they run, and both are ready by this point.
        templates.Register("Screens/LobbyScreen", [this]
                           { return std::make_unique<BenchScreen>(context, "LobbyScreen", 0xFF1C6B47); });
        templates.Register("Screens/GameplayScreen", [this]
                           { return std::make_unique<BenchScreen>(context, "GameplayScreen", 0xFF0E3B27); });
        templates.Register("Popups/ExitGamePopup", [this] { return std::make_unique<BenchPopup>(context); });
        screens = std::make_unique<Views::ScreenManager>(templates, *screensLayer);
        popups = std::make_unique<Views::PopupsManager>(templates, *popupsLayer, eventSystem);
        // The controller takes the popups manager by reference, so the manager has to be created
        // first.
        popupsLayer->Add<Views::PopupsView>(context, std::make_unique<Views::PopupsViewController>(*popups));
    }

    // The clock moves by a fixed step, however long the drawing takes, so a sequence passes
    // through the same frames on a slow machine as on a fast one.
    void Frame()
    {
        clock.Advance(1.0 / 60.0);
        loop.RunFrame();
    }

    // Declared first, so that the environment set in BenchWindow is in place before any other
    // member can touch SDL, and because the loop takes its address.
    Platform::Window window{BenchWindow()};
    Platform::Fonts fonts{std::string(BELOTE_ASSET_DIR) + "/fonts"};
    Platform::UI::Stage stage{&fonts};
    Platform::VirtualClock clock;
    Platform::Lifecycle lifecycle;
    Common::MainThreadDispatcher dispatcher;
    Platform::FrameLoop loop{Platform::FrameLoopParts{clock, stage, lifecycle, dispatcher, &window}};
    Platform::UI::TemplateRegistry templates;
    Platform::SpriteRegistry sprites;
    // The lambda is called on the spot, as the settings need statements that a plain initializer
    // cannot hold. It must stay above the context, which dereferences the result.
    std::shared_ptr<Localization::LocalizationController> localization = []
    {
        Localization::LocalizationInstallSettings settings;
        settings.AssetFolder = BELOTE_ASSET_DIR;
        return Localization::LocalizationInstaller::Install(settings);
    }();
    Views::ViewContext context{loop, templates, sprites, *localization, lifecycle, nullptr};
    Views::EventSystemManager eventSystem{stage};
    // The layers and the two managers stay null until the constructor body, since the managers
    // need layers that are created there.
    Platform::UI::Node* screensLayer = nullptr;
    Platform::UI::Node* popupsLayer = nullptr;
    std::unique_ptr<Views::ScreenManager> screens;
    std::unique_ptr<Views::PopupsManager> popups;
};

// Each iteration: one frame in the middle of a lobby-to-gameplay crossing (both screens drawn
// translucent over each other), the transition started afresh when it ends.
void ScreensCrossingFrame(benchmark::State& state)
{
    Shell shell;
    shell.screens->LoadingToLobbyTransition();
    // Sixty frames are one second of virtual time, which lets the 0.4 second fades of the first
    // transition end before anything is timed.
    for (int frame = 0; frame < 60; ++frame)
    {
        shell.Frame();
    }
    bool toGameplay = true;
    int frameInTransition = 0;
    for (auto _ : state)
    {
        // A cycle has 2 untimed frames, 18 timed ones and 12 untimed ones. The timed ones are
        // frames 3 to 20 of a 24-frame fade, so neither the start nor the settled end of the
        // crossing enters the result.
        if (frameInTransition == 0)
        {
            state.PauseTiming();
            // The direction flips at each cycle to match the screen now showing; it begins with
            // gameplay because the setup above ended in the lobby.
            toGameplay ? shell.screens->LobbyToGameplayTransition()
                       : shell.screens->GameplayToLobbyTransition();
            toGameplay = !toGameplay;
            shell.Frame(); // the new screen's first frame (its caches are made at the next one)
            shell.Frame();
            state.ResumeTiming();
        }
        shell.Frame();
        frameInTransition = (frameInTransition + 1) % 18;
        if (frameInTransition == 0)
        {
            state.PauseTiming();
            // These frames bring the cycle to 32, past the 24 of a fade, so that the next
            // transition starts from a settled screen.
            for (int frame = 0; frame < 12; ++frame)
            {
                shell.Frame();
            }
            state.ResumeTiming();
        }
    }
}
// Five repetitions are run and only their statistics, such as mean and deviation, are printed.
// Each repetition calls the function again and so builds a new Shell.
BENCHMARK(ScreensCrossingFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Each iteration: one frame of a popup fading in over the dimmer in front of a screen.
void PopupFadingInFrame(benchmark::State& state)
{
    Shell shell;
    shell.screens->LoadingToLobbyTransition();
    for (int frame = 0; frame < 60; ++frame)
    {
        shell.Frame();
    }
    int frameInShow = 0;
    for (auto _ : state)
    {
        if (frameInShow == 0)
        {
            state.PauseTiming();
            // Showing the popup and its first frame are untimed. The 20 timed frames that follow
            // end at frame 21 of the 24-frame fade, so the popup is still translucent in each of
            // them.
            shell.popups->ShowPopup<BenchPopup>();
            shell.Frame();
            state.ResumeTiming();
        }
        shell.Frame();
        frameInShow = (frameInShow + 1) % 20;
        if (frameInShow == 0)
        {
            state.PauseTiming();
            shell.popups->HidePopup();
            // Hiding begins while about 3 frames of the fade-in are left. Even if those ran out
            // first, the 24 frames of the fade-out would fit in these 40, so the next show starts
            // with the popup gone.
            for (int frame = 0; frame < 40; ++frame)
            {
                shell.Frame();
            }
            state.ResumeTiming();
        }
    }
}
BENCHMARK(PopupFadingInFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
} // namespace
