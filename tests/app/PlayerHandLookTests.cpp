/*
 * Plays one fixed hand through four stages and saves a picture of each, with the window size in
 * the file name. The fixture resizes the window, loads the art and lays the felt before the test
 * body runs. The test then feeds deals, a trump, valid cards and a declaration through the test
 * bed, stepping the scene before each shot. Each stage builds on the state the previous one left,
 * so their order matters.
 */
#include "views/gameplay/PlayerHandTestBed.h"

#include "app/ArtLoader.h"
#include "platform/art/ArtNames.h"
#include "platform/ui/Picture.h"
#include "support/CaseNames.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <string>

namespace
{
using namespace PlayerHandTest;

constexpr double Settle = 6.0;

// The user's hand on the felt with the game's own art, in a window of the given size.
class PlayerHandLook : public ::testing::TestWithParam<std::pair<int, int>>, public PlayerHandTestBed
{
protected:
    PlayerHandLook()
    {
        const auto [width, height] = GetParam();
        SDL_SetWindowSize(scene.window.Handle(), width, height);
        scene.window.UpdateTransform();
        _art = std::make_unique<App::ArtLoader>(scene.window.Renderer(), 1.0, scene.sprites);
        // Loading has to be complete here, because the felt's sprite is fetched from the same
        // registry just below.
        _art->FinishNow();
        auto* felt = screensLayer->Add<Platform::UI::Picture>("_felt");
        felt->Stretch();
        felt->SetSprite(scene.sprites.Get(std::string(Platform::Art::ArtNames::TableFelt)));
        felt->SetFillsWindow(true);
    }

    void Shot(const std::string& name)
    {
        const auto [width, height] = GetParam();
        scene.Screenshot("hand-" + name + "-" + std::to_string(width) + "x" + std::to_string(height) +
                         ".png");
    }

    std::unique_ptr<App::ArtLoader> _art;
};

TEST_P(PlayerHandLook, FiveCardsEightWithTheTrumpTheUsersTurnAndDeclaredCards)
{
    MakeHand();
    const std::vector<Card> eight{{Clubs, Ace},   {Hearts, Nine},  {Hearts, Ten},  {Spades, Seven},
                                  {Hearts, Jack}, {Hearts, Queen}, {Hearts, King}, {Diamonds, Eight}};
    // The first five of the eight: the ace of clubs, nine, ten and jack of hearts, and the seven
    // of spades.
    Deal({eight.begin(), eight.begin() + 5});
    scene.Step(Settle);
    Shot("five");

    Talked(PlayerPosition::East, BidType::Spades);
    player.SetTrump(Spades);
    Deal(eight);
    scene.Step(Settle);
    ASSERT_EQ(hand->Hand().size(), 8u);
    Shot("eight-trump");

    // The user leads after hearts were led: the hearts rise, the rest is covered.
    ValidCards(
        {{Hearts, Nine}, {Hearts, Ten}, {Hearts, Jack}, {Hearts, Queen}, {Hearts, King}, {Spades, Seven}});
    scene.Step(0.3);
    Shot("users-turn");

    // The ace of hearts is not among the eight held, so no card in the hand is valid while the
    // declared sequence, nine to king of hearts, is shown.
    ValidCards({{Hearts, Ace}});
    Declared(2, AnnounceType::SequenceOf5, {Hearts, King});
    scene.Step(0.45);
    Shot("declared");
}

INSTANTIATE_TEST_SUITE_P(
    Windows, PlayerHandLook, ::testing::Values(std::pair{1920, 1080}, std::pair{1440, 1080}),
    TestSupport::NamedBy([](const std::pair<int, int>& c)
                         { return std::to_string(c.first) + "x" + std::to_string(c.second); }));

} // namespace
