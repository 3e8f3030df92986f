// What the player feels of the interface on SDL's software renderer at 1920 x 1080: a full frame
// of a busy table drawn with the game's own art (the felt, a fan of eight cards, the trick, the
// deck, the last trick, four seats, score labels, and a popup over the dimmer), the same frame
// without each part (what each part costs), and the time from nothing to the first frame.
#include "HeadlessGame.h"

#include "app/Application.h"
#include "app/ArtLoader.h"
#include "app/SceneContextInstaller.h"
#include "platform/art/ArtNames.h"
#include "platform/graphics/SpriteRegistry.h"
#include "platform/loop/FrameLoop.h"
#include "platform/loop/VirtualClock.h"
#include "platform/system/FileLocalNotifications.h"
#include "platform/system/FixedSystemLocale.h"
#include "platform/system/MemoryPreferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Stage.h"
#include "views/framework/BasePopup.h"
#include "views/framework/BaseScreen.h"
#include "views/framework/MorrowExtensions.h"
#include "views/framework/PopupsManager.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace
{
namespace Art = Platform::Art::ArtNames;
using Platform::Vec2;
using Platform::UI::Picture;

// The parts of the busy table, to leave out one at a time.
enum Part
{
    Felt = 1,
    Hand = 2,
    TableCards = 4,
    Seats = 8,
    Labels = 16,
    Popup = 32,
    Everything = 63,
};

using Bench::HeadlessGame;

std::filesystem::path BenchFolder()
{
    return Bench::BenchFolder("belote-app-bench");
}

class BusyPopup : public Views::BasePopup
{
public:
    static constexpr const char* ViewName = "LeaveGamePopup";

    explicit BusyPopup(Views::ViewContext& context) : BasePopup(context, ViewName)
    {
        auto* card = Add<Picture>("_card");
        card->Place({0.5f, 0.5f}, {0.0f, 0.0f}, {800.0f, 500.0f});
        card->SetSprite(context.Sprites.Get(std::string(Art::PanelPopup)));
        auto* title = card->Add<Platform::UI::Label>("_title", "Leave the game?");
        title->SetRect({40.0f, 40.0f, 720.0f, 80.0f});
        title->SetFontSize(60.0f);
        for (int index = 0; index < 2; ++index)
        {
            auto* button = card->Add<Platform::UI::Button>(index == 0 ? "_yesButton" : "_noButton");
            button->SetRect({80.0f + index * 340.0f, 360.0f, 300.0f, 96.0f});
            button->SetSprite(context.Sprites.Get(Art::Button(
                index == 0 ? Art::ButtonStyle::Danger : Art::ButtonStyle::Primary, Art::ButtonLook::Normal)));
            button->Add<Platform::UI::Label>("_text", index == 0 ? "Leave" : "Stay")->Stretch();
        }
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

// Builds the busy table in the scene's screens layer.
void BuildTable(HeadlessGame& game, int parts)
{
    App::SceneContextInstaller& scene = game.app->Scene();
    game.app->Art().FinishNow();
    scene.LoadingScreen()->Destroy();
    const Platform::SpriteRegistry& sprites = game.app->Sprites();
    Platform::UI::Node& table = scene.ScreensLayer();
    const auto add = [&](const std::string& sprite, Vec2 position, Vec2 size, float rotation = 0.0f)
    {
        auto* picture = table.Add<Picture>(sprite);
        picture->Place({0.0f, 0.0f}, position, size);
        picture->SetSprite(sprites.Get(sprite));
        picture->SetRotation(rotation);
        return picture;
    };
    if (parts & Felt)
    {
        table.Add<Picture>("_felt")->Stretch();
        static_cast<Picture*>(table.Child(table.ChildCount() - 1))
            ->SetSprite(sprites.Get(std::string(Art::TableFelt)));
    }
    if (parts & Hand)
    {
        for (int index = 0; index < 8; ++index)
        {
            const auto place =
                Views::MorrowExtensions::Fan(index, 8, 7.0f, {960.0f, 2200.0f}, {960.0f, 960.0f});
            add(Art::CardFace(index % 4, index), place.Position, {180.0f, 260.0f}, place.Rotation);
        }
    }
    if (parts & TableCards)
    {
        for (int seat = 0; seat < 4; ++seat)
        {
            add(Art::CardFace(seat, 7 - seat), {860.0f + seat * 70.0f, 520.0f}, {120.0f, 174.0f},
                -6.0f + seat * 4.0f);
            add(Art::CardFace(3 - seat, seat), {1560.0f + seat * 64.0f, 380.0f}, {60.0f, 87.0f});
        }
        add(std::string(Art::CardDeck), {780.0f, 500.0f}, {180.0f, 260.0f});
    }
    if (parts & Seats)
    {
        const Vec2 seats[] = {{260.0f, 930.0f}, {1770.0f, 470.0f}, {960.0f, 120.0f}, {150.0f, 470.0f}};
        for (int seat = 0; seat < 4; ++seat)
        {
            add(Art::Avatar(seat * 3), seats[seat], {120.0f, 120.0f});
        }
    }
    if (parts & Labels)
    {
        for (int index = 0; index < 12; ++index)
        {
            auto* label = table.Add<Platform::UI::Label>(
                "_label", index % 2 == 0 ? "Player " + std::to_string(index) : "162 / 501");
            label->SetRect({60.0f + (index % 4) * 450.0f, 40.0f + (index / 4) * 60.0f, 420.0f, 50.0f});
        }
    }
    if (parts & Popup)
    {
        Views::ViewContext& context = scene.ViewContext();
        scene.Templates().Register("Popups/LeaveGamePopup",
                                   [&context] { return std::make_unique<BusyPopup>(context); });
        scene.Popups().ShowPopup<BusyPopup>();
    }
    // Everything in place and every cache made, as after a second at the table.
    for (int frame = 0; frame < 60; ++frame)
    {
        game.Frame();
    }
}

void BusyTableFrame(benchmark::State& state)
{
    HeadlessGame game(BenchFolder());
    BuildTable(game, static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        game.app->Loop().RequestRedraw();
        game.Frame();
    }
}
BENCHMARK(BusyTableFrame)
    ->ArgName("parts")
    ->Arg(Everything)
    ->Arg(Everything & ~Felt)
    ->Arg(Everything & ~Hand)
    ->Arg(Everything & ~TableCards)
    ->Arg(Everything & ~Seats)
    ->Arg(Everything & ~Labels)
    ->Arg(Everything & ~Popup)
    ->Arg(Popup)
    ->Arg(Felt | Popup)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// From nothing to the first presented frame of the loading screen: the window, the first art,
// the scene's composition and the frame itself (the process start and SDL's own start-up are
// measured by the smoke run).
void StartToFirstFrame(benchmark::State& state)
{
    const auto folder = BenchFolder();
    for (auto _ : state)
    {
        HeadlessGame game(folder);
        game.Frame();
        benchmark::DoNotOptimize(game.app->Loop().FramesDrawn());
        state.PauseTiming();
        game.app.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(StartToFirstFrame)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
} // namespace
