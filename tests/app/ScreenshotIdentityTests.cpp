// The main screens as the player sees them, compared with reference pictures kept in
// tests/fixtures/screenshots: the loading screen halfway through its fill, the lobby (also in a
// 1920x1080 window), the profile sheet, the nickname screen, the settings popup, and the table with
// the hand dealt under the first bidding popup and under a round result. Everything runs on the
// virtual clock, so each picture is taken at the same moment of every animation.
//
// A picture passes when at most MaxDifferingPixels of its pixels have a colour channel more than
// Tolerance away from the reference. On a failure the picture taken and a difference image (the
// reference greyed, every differing pixel magenta) are saved in the build's
// test-output/screenshot-identity folder and named in the failure.
//
// To make the references again after a change that is meant to be seen, run
//   BELOTE_UPDATE_SCREENSHOTS=1 build/default/tests/belote_app_tests --gtest_filter='ScreenshotIdentity*'
// which writes every picture into tests/fixtures/screenshots; look at each changed one before
// committing it.

#include "GameplayAppSupport.h"

#include "network/data/RoundResultBody.h"
#include "platform/art/ArtNames.h"
#include "platform/graphics/SpriteRegistry.h"
#include "platform/ui/Picture.h"
#include "services/PlayerService.h"
#include "services/RoomService.h"
#include "support/ImageComparison.h"
#include "views/framework/ControllerServices.h"
#include "views/framework/PanelManager.h"
#include "views/gameplay/GameplayPopupsManager.h"
#include "views/gameplay/RoundResultPopup.h"
#include "views/gameplay/TablePopupTemplates.h"
#include "views/gameplay/TableServices.h"
#include "views/gameplay/TakeTrumpSinglePopup.h"
#include "views/popups/SettingsPopup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

using namespace GameplayApp;

namespace
{
namespace Art = Platform::Art::ArtNames;

constexpr int Tolerance = 8;
constexpr long MaxDifferingPixels = 40;

const std::filesystem::path ReferenceFolder =
    std::filesystem::path(BELOTE_SOURCE_DIR) / "tests/fixtures/screenshots";
const std::filesystem::path OutputFolder =
    std::filesystem::path(BELOTE_TEST_OUTPUT_DIR) / "screenshot-identity";

bool UpdatingReferences()
{
    const char* update = std::getenv("BELOTE_UPDATE_SCREENSHOTS");
    return update && std::string(update) == "1";
}

// The picture against the reference NAME.png; on a failure the picture and the difference image are
// saved beside the other test output as SAVEDAS-actual.png and SAVEDAS-difference.png.
::testing::AssertionResult LooksAsBefore(const SDL_Surface& actual, const std::string& name,
                                         const std::string& savedAs)
{
    const std::filesystem::path reference = ReferenceFolder / (name + ".png");
    const TestSupport::Image expected = TestSupport::LoadArgbImage(reference);
    const std::filesystem::path actualFile = OutputFolder / (savedAs + "-actual.png");
    if (!expected)
    {
        TestSupport::SaveImage(actual, actualFile);
        return ::testing::AssertionFailure()
               << "no reference picture " << reference << "; the picture taken is " << actualFile;
    }
    const TestSupport::ImageDifference difference = TestSupport::CompareImages(*expected, actual, Tolerance);
    if (!difference.SameSize)
    {
        TestSupport::SaveImage(actual, actualFile);
        return ::testing::AssertionFailure()
               << name << " is " << actual.w << "x" << actual.h << ", its reference " << expected->w << "x"
               << expected->h << "; the picture taken is " << actualFile;
    }
    if (difference.DifferingPixels > MaxDifferingPixels)
    {
        const std::filesystem::path differenceFile = OutputFolder / (savedAs + "-difference.png");
        TestSupport::SaveImage(actual, actualFile);
        TestSupport::SaveImage(*TestSupport::DifferenceImage(*expected, actual, Tolerance), differenceFile);
        return ::testing::AssertionFailure()
               << name << ": " << difference.DifferingPixels
               << " pixels differ from the reference by more than " << Tolerance << " (largest "
               << difference.LargestDistance << "); the picture taken is " << actualFile
               << ", the difference " << differenceFile;
    }
    return ::testing::AssertionSuccess();
}

// The window now against its reference, or written as the new reference when updating.
::testing::AssertionResult WindowLooksAsBefore(AppTest::AppHarness& harness, const std::string& name)
{
    const std::string taken = "screenshot-identity/" + name + ".png";
    std::filesystem::create_directories(OutputFolder);
    harness.Screenshot(taken);
    const TestSupport::Image actual =
        TestSupport::LoadArgbImage(std::filesystem::path(BELOTE_TEST_OUTPUT_DIR) / taken);
    if (!actual)
    {
        return ::testing::AssertionFailure()
               << "cannot read the screenshot " << taken << ": " << IMG_GetError();
    }
    if (UpdatingReferences())
    {
        TestSupport::SaveImage(*actual, ReferenceFolder / (name + ".png"));
        return ::testing::AssertionSuccess();
    }
    return LooksAsBefore(*actual, name, name);
}

App::AppOptions Window(int width, int height)
{
    App::AppOptions options = AppTest::HeadlessOptions();
    options.Windowed = App::AppOptions::WindowSize{width, height};
    return options;
}
} // namespace

TEST(ScreenshotIdentity, TheLoadingScreenTheLobbyTheProfileAndTheNicknameScreen)
{
    AppTest::AppHarness harness(Window(960, 540));
    App::SceneContextInstaller& scene = harness.Scene();

    harness.Step(3.0);
    EXPECT_TRUE(WindowLooksAsBefore(harness, "loading-960x540"));

    harness.Step(3.6);
    ASSERT_EQ(scene.Screens().CurrentScreenState(), ScreenState::Lobby);
    EXPECT_TRUE(WindowLooksAsBefore(harness, "lobby-960x540"));

    Tap(harness, At(*LobbyScreenOf(scene), "TopPanel/_profileButton"));
    harness.Step(1.0);
    EXPECT_TRUE(WindowLooksAsBefore(harness, "profile-960x540"));

    Tap(harness, At(*scene.Panels().UserInfoPanel(), "_sheet/_card/_editUsernameButton"));
    harness.Step(1.0);
    ASSERT_EQ(scene.Screens().CurrentScreenState(), ScreenState::Nickname);
    EXPECT_TRUE(WindowLooksAsBefore(harness, "nickname-960x540"));
}

TEST(ScreenshotIdentity, TheLobbyInA1920x1080Window)
{
    AppTest::AppHarness harness(Window(1920, 1080));
    harness.Step(6.5);
    ASSERT_EQ(harness.Scene().Screens().CurrentScreenState(), ScreenState::Lobby);
    EXPECT_TRUE(WindowLooksAsBefore(harness, "lobby-1920x1080"));
}

TEST(ScreenshotIdentity, TheSettingsPopupOverTheLobby)
{
    AppTest::AppHarness harness(Window(960, 540));
    harness.Step(6.5);
    harness.Scene().Popups().ShowPopup<Views::Popups::SettingsPopup>({.Dim = true, .CloseOnTapOut = true});
    harness.Step(1.0);
    EXPECT_TRUE(WindowLooksAsBefore(harness, "settings-960x540"));
}

// The felt, the deck and the eight cards of the hand as the table shows them when its popups open,
// under the first bidding popup and then under a round result with declarations.
TEST(ScreenshotIdentity, TheTableUnderTheBiddingPopupAndTheRoundResult)
{
    AppTest::AppHarness harness(Window(960, 540));
    harness.Step(6.5);
    App::SceneContextInstaller& scene = harness.Scene();
    const Views::ViewContext& context = scene.ViewContext();
    auto* table =
        scene.ScreensLayer().Add<Platform::UI::Node>(Views::Gameplay::GameplayPopupsManager::TableViewName);
    table->Stretch();
    auto picture = [&](const std::string& sprite, const Platform::Rect& box)
    {
        auto* image = table->Add<Platform::UI::Picture>();
        image->SetRect(box);
        image->SetSprite(context.Sprites.Find(sprite));
    };
    picture(std::string(Art::TableFelt), {0, 0, 1920, 1080});
    picture(std::string(Art::CardDeck), {690, 370, 180, 260});
    for (int i = 0; i < 8; ++i)
    {
        picture(Art::CardFace(i % 4, i), {390.0f + static_cast<float>(i) * 120.0f, 830.0f, 180.0f, 260.0f});
    }
    Views::ControllerServices app{scene.NetworkService(),
                                  scene.Platform().Dispatcher,
                                  scene.Player(),
                                  scene.Sound(),
                                  scene.Localization(),
                                  scene.Screens(),
                                  scene.Popups(),
                                  scene.Panels(),
                                  scene.Platform().Loop.GetTimers(),
                                  {}};
    Services::RoomService room{harness.preferences, 3};
    Views::Gameplay::GameplayPopupsManager popups{scene.Templates(), harness.App().Stage().Root(),
                                                  scene.EventSystem()};
    Views::Gameplay::TableServices services{app, room, popups};
    popups.SetViewContainer(*table);
    Views::Gameplay::RegisterTablePopupTemplates(scene.Templates(), scene.ViewContext(), services);

    room.SetOpenCard(Views::Gameplay::Data::Card{2, 5});
    room.SetAvailableBids({0, 4});
    popups.ShowPopup<Views::Gameplay::TakeTrumpSinglePopup>({.Dim = true, .CloseOnTapOut = false});
    harness.Step(1.0);
    EXPECT_TRUE(WindowLooksAsBefore(harness, "table-bidding-960x540"));
    popups.HidePopup();
    harness.Step(0.5);

    scene.Player().SetIsGameWithDeclarations(true);
    auto round = std::make_shared<Network::Data::RoundResultBody>();
    round->contract.Player = Belot::Engine::Players::PlayerPosition::South;
    round->contract.Type = Belot::Engine::Game::BidType::Hearts;
    round->southNorthTotalInRoundPoints = 162;
    round->eastWestTotalInRoundPoints = 60;
    round->southNorthAnnounce = {
        Belot::Engine::Game::Announce(Belot::Engine::Game::AnnounceType::Belot, nullptr)};
    room.SetRoundResults(round);
    popups.ShowPopup<Views::Gameplay::RoundResultPopup>({.Dim = true, .CloseOnTapOut = false});
    harness.Step(1.0);
    EXPECT_TRUE(WindowLooksAsBefore(harness, "table-round-result-960x540"));
    popups.HidePopup();
    harness.Step(0.5);
    table->Destroy();
    harness.Step(0.1);
}

// The check itself: a reference with a small square painted over is refused, and the picture and
// the difference image are saved and named; a picture off by the tolerance everywhere passes.
TEST(ScreenshotIdentity, APictureWithASquarePaintedOverIsRefusedAndItsDifferenceSaved)
{
    const TestSupport::Image reference = TestSupport::LoadArgbImage(ReferenceFolder / "lobby-960x540.png");
    ASSERT_TRUE(reference) << IMG_GetError();

    TestSupport::Image nearly(SDL_ConvertSurfaceFormat(reference.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    for (int y = 0; y < nearly->h; ++y)
    {
        auto* row =
            reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(nearly->pixels) + y * nearly->pitch);
        for (int x = 0; x < nearly->w; ++x)
        {
            const std::uint32_t blue = row[x] & 0xFF;
            row[x] = (row[x] & 0xFFFFFF00u) | (blue >= Tolerance ? blue - Tolerance : blue + Tolerance);
        }
    }
    EXPECT_TRUE(LooksAsBefore(*nearly, "lobby-960x540", "nearly-lobby"));

    TestSupport::Image doctored(SDL_ConvertSurfaceFormat(reference.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    const SDL_Rect square{400, 200, 12, 12};
    SDL_FillRect(doctored.get(), &square, 0xFF20E020u);
    std::filesystem::remove(OutputFolder / "doctored-lobby-difference.png");
    std::filesystem::remove(OutputFolder / "doctored-lobby-actual.png");
    const ::testing::AssertionResult result = LooksAsBefore(*doctored, "lobby-960x540", "doctored-lobby");
    ASSERT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find("doctored-lobby-difference.png"), std::string::npos)
        << result.message();

    const TestSupport::Image difference =
        TestSupport::LoadArgbImage(OutputFolder / "doctored-lobby-difference.png");
    ASSERT_TRUE(difference);
    const TestSupport::Image saved = TestSupport::LoadArgbImage(OutputFolder / "doctored-lobby-actual.png");
    ASSERT_TRUE(saved);
    EXPECT_EQ(TestSupport::CompareImages(*saved, *doctored, 0).DifferingPixels, 0);
    long magenta = 0;
    for (int y = 0; y < difference->h; ++y)
    {
        for (int x = 0; x < difference->w; ++x)
        {
            const bool inSquare =
                x >= square.x && x < square.x + square.w && y >= square.y && y < square.y + square.h;
            const bool marked = TestSupport::PixelAt(*difference, x, y) == 0xFFFF00FFu;
            magenta += marked ? 1 : 0;
            EXPECT_TRUE(!marked || inSquare) << "marked outside the square at " << x << "," << y;
        }
    }
    EXPECT_GT(magenta, MaxDifferingPixels);
    EXPECT_LE(magenta, square.w * square.h);
}
