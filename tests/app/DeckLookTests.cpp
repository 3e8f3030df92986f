#include "views/gameplay/DeckTestBed.h"

#include "app/ArtLoader.h"
#include "platform/art/ArtNames.h"
#include "platform/ui/Picture.h"
#include "views/gameplay/PlayerHandController.h"
#include "views/gameplay/PlayerHandView.h"
#include "support/CaseNames.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace
{
using namespace DeckTest;
namespace Art = Platform::Art::ArtNames;

// The deck, the computer seats' hands and the user's hand on the felt with the game's own art, the
// seats' avatars where the table puts them, in a window of the given size.
class DeckLook : public ::testing::TestWithParam<std::pair<int, int>>, public DeckTestBed
{
protected:
    DeckLook()
    {
        const auto [width, height] = GetParam();
        SDL_SetWindowSize(scene.window.Handle(), width, height);
        scene.window.UpdateTransform();
        _art = std::make_unique<App::ArtLoader>(scene.window.Renderer(), 1.0, scene.sprites);
        _art->FinishNow();
        auto* felt = screensLayer->Add<Platform::UI::Picture>("_felt");
        felt->Stretch();
        felt->SetSprite(scene.sprites.Get(std::string(Art::TableFelt)));
        felt->SetFillsWindow(true);
    }

    void OnBuilt() override
    {
        // The avatars over the computer seats' closed hands, as the table draws its seats.
        constexpr std::array<Platform::Vec2, 4> seats{
            Platform::Vec2{260.0f, 930.0f}, Platform::Vec2{1770.0f, 470.0f}, Platform::Vec2{960.0f, 120.0f},
            Platform::Vec2{150.0f, 470.0f}};
        for (std::size_t seat = 0; seat < seats.size(); ++seat)
        {
            auto* avatar = table->Add<Platform::UI::Picture>("_avatar");
            avatar->SetAnchor({0.0f, 0.0f});
            avatar->SetSizeDelta({120.0f, 120.0f});
            avatar->SetAnchoredPosition(seats[seat]);
            avatar->SetSprite(scene.sprites.Get(Art::Avatar(static_cast<int>(seat) * 3 + 1)));
        }
        userHand = table->Adopt(std::make_unique<Views::Gameplay::PlayerHandView>(
            scene.context, std::make_unique<Views::Gameplay::PlayerHandController>(services)));
        userHand->SetDeckRect(deck->TableCardsRect());
    }

    void Shot(const std::string& name)
    {
        const auto [width, height] = GetParam();
        scene.Screenshot("deck-" + name + "-" + std::to_string(width) + "x" + std::to_string(height) +
                         ".png");
    }

    Views::Gameplay::PlayerHandView* userHand = nullptr;
    std::unique_ptr<App::ArtLoader> _art;
};

TEST_P(DeckLook, TheDealTheTurnedUpCardATrickOfFourAndDeclaredCards)
{
    // The deal, East first: the cards on their way to the seats.
    Start();
    // The user's hand hears each message after the deck, as on the table.
    userHand->Initialize(nullptr);
    const std::vector<Card> eight{{0, 7}, {2, 2}, {2, 3}, {3, 0}, {2, 4}, {2, 5}, {2, 6}, {1, 1}};
    Deal({eight.begin(), eight.begin() + 5}, PlayerPosition::East);
    OpenCard(Card{2, 4});
    scene.Step(1.6);
    Shot("dealing");

    // The turned-up card beside the deck, the user's five and the closed hands of five.
    scene.Step(4.4);
    ASSERT_TRUE(deck->IsOpenedCardShown());
    Shot("turned-up");

    // West takes: the completing deal, then a trick in which the user plays last.
    Talked(PlayerPosition::West, BidType::Hearts);
    Deal(eight, PlayerPosition::East);
    scene.Step(6.0);
    Shot("completed");

    Played(PlayerPosition::East, Card{2, 7});
    scene.Step(0.3);
    Played(PlayerPosition::North, Card{2, 0});
    scene.Step(0.3);
    Played(PlayerPosition::West, Card{2, 1});
    scene.Step(0.5);
    Played(PlayerPosition::South, Card{2, 2});
    scene.Step(1.1);
    ASSERT_EQ(deck->TableCardsRect().ChildCount(), 4u);
    Shot("trick");

    // The trick goes to East; in the second trick East shows its sequence of three, North its four Nines.
    TrickEnd(PlayerPosition::East);
    scene.Step(1.0);
    Declared(2, AnnounceType::SequenceOf3, Card{0, 5}, PlayerPosition::East);
    Declared(2, AnnounceType::FourNines, Card{3, 2}, PlayerPosition::North);
    scene.Step(1.1);
    Shot("declared");
}

INSTANTIATE_TEST_SUITE_P(
    Windows, DeckLook, ::testing::Values(std::pair{1920, 1080}, std::pair{1440, 1080}),
    TestSupport::NamedBy([](const std::pair<int, int>& c)
                         { return std::to_string(c.first) + "x" + std::to_string(c.second); }));

} // namespace
