/*
 * Opens the table's popups over a drawn table in each language and at three window sizes, and
 * saves a screenshot of each one. The fixture builds the game, a room and a popup manager of its
 * own, and SetUp adds the table picture and registers the popup templates. The test then sets the
 * state of the shared room and shows the popup that belongs to it, one at a time. The checks cover
 * only that a popup opens and closes again; how it looks is left to whoever views the pictures.
 */
#include "app/AppTestSupport.h"

#include "app/SceneContextInstaller.h"
#include "engine/game/Announce.h"
#include "localization/LocalizationController.h"
#include "localization/LocalizationLanguage.h"
#include "network/data/GameEndBody.h"
#include "network/data/RoundResultBody.h"
#include "platform/art/ArtNames.h"
#include "platform/graphics/SpriteRegistry.h"
#include "platform/loop/FrameLoop.h"
#include "platform/ui/Picture.h"
#include "services/PlayerService.h"
#include "services/RoomService.h"
#include "views/framework/ControllerServices.h"
#include "views/gameplay/GameResultPopup.h"
#include "views/gameplay/GameplayPopupsManager.h"
#include "views/gameplay/RoundResultPopup.h"
#include "views/gameplay/TablePopupTemplates.h"
#include "views/gameplay/TableServices.h"
#include "views/gameplay/TakeTrumpPopup.h"
#include "views/gameplay/TakeTrumpSinglePopup.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Views::Gameplay;
using Belot::Engine::Game::Announce;
using Belot::Engine::Game::AnnounceType;
using Belot::Engine::Game::BidType;
using Belot::Engine::Players::PlayerPosition;
using Localization::LocalizationLanguage;

namespace
{
namespace Art = Platform::Art::ArtNames;

// Name ends up in the screenshot file names, so two cases with the same Name would overwrite each
// other's pictures.
struct WindowCase
{
    const char* Name;
    int Width;
    int Height;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// WindowCase; without it a failure would print the parameter as raw bytes.
void PrintTo(const WindowCase& c, std::ostream* out)
{
    *out << c.Name;
}

// The table's popups in the real game's scene, over a table drawn as the user sees it when they
// show: the felt, the deck with its turned-up card slot left of centre and the eight cards of the
// hand at the bottom, so that a screenshot shows what a popup covers.
class TablePopupsLook : public ::testing::TestWithParam<WindowCase>
{
protected:
    // The body runs after all members below are built, so the services and the popup manager
    // already exist while these 6.5 virtual seconds carry the game past its loading screen.
    TablePopupsLook() : harness(Options()) { harness.Step(6.5); }

    // Static because it runs in the constructor's initializer list, before any member exists.
    // GetParam is usable there since GoogleTest sets the parameter before it creates the fixture.
    static App::AppOptions Options()
    {
        App::AppOptions options = AppTest::HeadlessOptions();
        options.Windowed = App::AppOptions::WindowSize{GetParam().Width, GetParam().Height};
        return options;
    }

    void SetUp() override
    {
        auto& scene = harness.Scene();
        const Views::ViewContext& context = scene.ViewContext();
        _table = scene.ScreensLayer().Add<Platform::UI::Node>(GameplayPopupsManager::TableViewName);
        _table->Stretch();
        auto picture = [&](const std::string& sprite, const Platform::Rect& box)
        {
            auto* image = _table->Add<Platform::UI::Picture>();
            image->SetRect(box);
            image->SetSprite(context.Sprites.Find(sprite));
        };
        picture(std::string(Art::TableFelt), {0, 0, 1920, 1080});
        picture(std::string(Art::CardDeck), {690, 370, 180, 260});
        for (int i = 0; i < 8; ++i)
        {
            // The x simplifies to 450 + 120 * i: the first card starts at 450 and the last at
            // 1290, ending at 1470, which centres the row on 960. Cards are 180 wide but 120
            // apart, so neighbours overlap by 60.
            picture(Art::CardFace(i % 4, i),
                    {960.0f - 4 * 120.0f + static_cast<float>(i) * 120.0f - 90.0f + 60.0f, 830.0f, 180.0f,
                     260.0f});
        }
        _popups.SetViewContainer(*_table);
        // Has to come before the first ShowPopup. The templates go into the same scene.Templates()
        // that _popups was built with, and they are given _services, through which they reach
        // _room.
        RegisterTablePopupTemplates(scene.Templates(), scene.ViewContext(), _services);
    }
    // Runs while the harness and the services are still alive; the short step lets the loop go on
    // once more without the table before the members are destroyed.
    void TearDown() override
    {
        _table->Destroy();
        harness.Step(0.1);
    }

    // The language is set in two places, the player's settings as a number and the localization
    // controller; the step then gives the scene time to take it up.
    void UseLanguage(LocalizationLanguage language)
    {
        harness.Scene().Player().SetAppLanguage(static_cast<int>(language));
        harness.Scene().Localization().SetLocalizationLanguage(language);
        harness.Step(0.1);
    }

    // Shows the popup, waits until its banner has unrolled, takes the picture and closes it.
    template <typename TPopup> void Shoot(const std::string& what, LocalizationLanguage language)
    {
        _popups.ShowPopup<TPopup>({.Dim = true, .CloseOnTapOut = false});
        harness.Step(1.0);
        // An ASSERT leaves only this function, so after a failure here the test goes on with its
        // next popup, and this picture is not taken.
        ASSERT_NE(_popups.Current(), nullptr) << what;
        // Popup, language and window together make the name unique, as in
        // table-popup-game-won-(language)-4x3.png.
        harness.Screenshot("table-popup-" + what + "-" +
                           std::string(Localization::LocalizationLanguageName(language)) + "-" +
                           GetParam().Name + ".png");
        _popups.HidePopup();
        harness.Step(0.5);
        ASSERT_EQ(_popups.Current(), nullptr) << what;
    }

    // Fills in only the contract and the two totals; us is south and north, them east and west.
    // The totals must already include declarations and capot, since nothing is added here. Callers
    // add the announces or the capot to the returned body before they give it to the room.
    static std::shared_ptr<Network::Data::RoundResultBody> Round(PlayerPosition taker, BidType trump, int us,
                                                                 int them)
    {
        auto body = std::make_shared<Network::Data::RoundResultBody>();
        body->contract.Player = taker;
        body->contract.Type = trump;
        body->southNorthTotalInRoundPoints = us;
        body->eastWestTotalInRoundPoints = them;
        return body;
    }

    // Declared first because the members below are initialised from it in declaration order; it is
    // therefore also destroyed last, after everything that refers to its scene.
    AppTest::AppHarness harness;
    Views::ControllerServices _app{harness.Scene().NetworkService(),
                                   harness.Scene().Platform().Dispatcher,
                                   harness.Scene().Player(),
                                   harness.Scene().Sound(),
                                   harness.Scene().Localization(),
                                   harness.Scene().Screens(),
                                   harness.Scene().Popups(),
                                   harness.Scene().Panels(),
                                   harness.Scene().Platform().Loop.GetTimers(),
                                   {}};
    Services::RoomService _room{harness.preferences, 3};
    GameplayPopupsManager _popups{harness.Scene().Templates(), harness.App().Stage().Root(),
                                  harness.Scene().EventSystem()};
    // Refers to the three members above, so it must stay below them.
    TableServices _services{_app, _room, _popups};
    Platform::UI::Node* _table = nullptr;
};
} // namespace

// One room serves the whole loop, so what a case sets stays until another replaces it. Each case
// therefore sets its own bids, results and declaration mode before showing its popup.
TEST_P(TablePopupsLook, EveryTablePopupInEveryLanguage)
{
    for (const LocalizationLanguage language : Localization::AllLocalizationLanguages)
    {
        UseLanguage(language);

        // Hearts turned up: take it, then the second turn's other suits.
        _room.SetOpenCard(Views::Gameplay::Data::Card{2, 5});
        _room.SetAvailableBids({0, 4});
        Shoot<TakeTrumpSinglePopup>("bid-first-turn", language);
        // The 4 offered on the first turn is gone, and 1, 2 and 8 are offered instead.
        _room.SetAvailableBids({0, 1, 2, 8});
        Shoot<TakeTrumpPopup>("bid-second-turn", language);

        // With declarations: a won round with belote, a tierce and four Jacks; a failed contract.
        harness.Scene().Player().SetIsGameWithDeclarations(true);
        // 342 in all: 102 from cards, 20 for belote, 20 for the tierce and 200 for the Jacks. The
        // card points of both sides, 102 + 60, make the 162 of a full round.
        auto won = Round(PlayerPosition::South, BidType::Hearts, 102 + 20 + 20 + 200, 60);
        won->southNorthAnnounce = {Announce(AnnounceType::Belot, nullptr),
                                   Announce(AnnounceType::SequenceOf3, nullptr),
                                   Announce(AnnounceType::FourJacks, nullptr)};
        _room.SetRoundResults(won);
        Shoot<RoundResultPopup>("round-won", language);
        // North's side took the contract but has 80 of the 162 points against 82, so it fails by
        // the narrowest margin.
        _room.SetRoundResults(Round(PlayerPosition::North, BidType::Spades, 80, 82));
        Shoot<RoundResultPopup>("round-failed", language);
        // East's side has 122 card points, which with our 40 make 162, plus 50 for the sequence of
        // four added below.
        auto lostToThem = Round(PlayerPosition::East, BidType::Diamonds, 40, 122 + 50);
        lostToThem->eastWestAnnounce = {Announce(AnnounceType::SequenceOf4, nullptr)};
        _room.SetRoundResults(lostToThem);
        Shoot<RoundResultPopup>("round-they-won", language);

        // Without declarations: the short sheet, won by us and then by them with a capot.
        harness.Scene().Player().SetIsGameWithDeclarations(false);
        // West took the contract and his side has only 70 against 92, so the round goes to us.
        _room.SetRoundResults(Round(PlayerPosition::West, BidType::Clubs, 92, 70));
        Shoot<RoundResultPopup>("round-short-they-lost", language);
        // 252 is the 162 of a full round plus the capot's 90; the bonus is also given separately
        // in the next line.
        auto capot = Round(PlayerPosition::East, BidType::Clubs, 0, 252);
        capot->eastWestCapot = 90;
        _room.SetRoundResults(capot);
        Shoot<RoundResultPopup>("round-short-capot", language);

        // The game's end, won and lost; the replay question after its slide.
        auto end = std::make_shared<Network::Data::GameEndBody>();
        end->southNorthPoints = 512;
        end->eastWestPoints = 388;
        _room.SetGameEndResults(end);
        Shoot<GameResultPopup>("game-won", language);
        // Both sides are past 1000 here, so the higher total, 1017 against 1004, decides the loss.
        auto lost = std::make_shared<Network::Data::GameEndBody>();
        lost->southNorthPoints = 1004;
        lost->eastWestPoints = 1017;
        _room.SetGameEndResults(lost);
        Shoot<GameResultPopup>("game-lost", language);
        // Shoot would take its picture after one second, too early for the question, so the popup
        // is shown by hand and left for six. The lost result is still in the room.
        _popups.ShowPopup<GameResultPopup>({.Dim = true, .CloseOnTapOut = false});
        harness.Step(6.0);
        harness.Screenshot("table-popup-game-replay-" +
                           std::string(Localization::LocalizationLanguageName(language)) + "-" +
                           GetParam().Name + ".png");
        _popups.HidePopup();
        harness.Step(0.5);
    }
}

// Two 16:9 windows, one large and one small, and a 4:3 one. Each case gets a new fixture, and so a
// newly started game.
INSTANTIATE_TEST_SUITE_P(TablePopupsLook, TablePopupsLook,
                         ::testing::Values(WindowCase{"1920x1080", 1920, 1080}, WindowCase{"4x3", 1440, 1080},
                                           WindowCase{"800x450", 800, 450}),
                         TestSupport::NamedBy([](const WindowCase& c)
                                              { return std::string("Window ") + c.Name; }));
