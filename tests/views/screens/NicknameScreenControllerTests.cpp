#include "views/screens/ScreensTestSupport.h"

#include "platform/graphics/Sprite.h"
#include "views/screens/NicknameScreenController.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

using State = Views::ScreenManager::ScreenState;
using Views::Screens::NicknameScreenController;

namespace
{
class NicknameController : public ::testing::Test, public ScreensTest::ScreensTestBed
{
protected:
    NicknameController()
    {
        AddLoadingScreen();
        screens->LoadingToLobbyTransition();
        scene.Step(0.5);
        screens->LobbyToNicknameTransition();
        scene.Step(0.5);
        log.clear();
    }

    // Kept out of the constructor so that a test can first store a nickname or avatar for the
    // controller to start from.
    NicknameScreenController& Make()
    {
        controller = std::make_unique<NicknameScreenController>(AppServices());
        controller->Initialize();
        return *controller;
    }

    // A picture standing in for an avatar: only its identity matters here.
    const NicknameScreenController::AvatarSprite picture = std::make_shared<Platform::Sprite>(
        nullptr, SDL_Rect{0, 0, 1, 1}, Platform::SpriteOptions{"avatar/7", {}});
    std::unique_ptr<NicknameScreenController> controller;
};

struct LengthCase
{
    const char* name;
    std::string typed;
    std::string kept;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const LengthCase& c, std::ostream* out)
{
    *out << c.name;
}

class NicknameLength : public ::testing::TestWithParam<LengthCase>
{
};
} // namespace

TEST_P(NicknameLength, ANicknameKeepsItsFirstFourteenCharacters)
{
    EXPECT_EQ(NicknameScreenController::LimitNickname(GetParam().typed), GetParam().kept);
}

// The limit counts characters, not bytes: in UTF-8 "é" takes two bytes and a suit sign three, yet
// fourteen of either are kept. In the last case the four-byte card is the fifteenth character and
// goes as a whole, with no partial sequence left behind.
INSTANTIATE_TEST_SUITE_P(Texts, NicknameLength,
                         ::testing::Values(LengthCase{"Empty", "", ""}, LengthCase{"Short", "Zoé", "Zoé"},
                                           LengthCase{"Fourteen", "abcdefghijklmn", "abcdefghijklmn"},
                                           LengthCase{"Fifteen", "abcdefghijklmno", "abcdefghijklmn"},
                                           LengthCase{"Accents", "ééééééééééééééé", "éééééééééééééé"},
                                           LengthCase{"FourByteSigns", "♠♥♦♣♠♥♦♣♠♥♦♣♠♥🂡x", "♠♥♦♣♠♥♦♣♠♥♦♣♠♥"}),
                         TestSupport::NamedBy([](const LengthCase& c) { return c.name; }));

TEST_F(NicknameController, ControllerStartsOnTheStoredAvatar)
{
    player.SetAvatarIndex(9);
    EXPECT_EQ(Make().avatarIndex, 9);
}

TEST_F(NicknameController, ConfirmingAnEmptyOrBlankNicknameStoresNothingAndStaysOnTheScreen)
{
    Make();
    // Three spaces count as empty, so both texts must be refused even though the caller says it is
    // a first nickname.
    for (const std::string typed : {"", "   "})
    {
        EXPECT_EQ(controller->Confirm(typed, picture, true),
                  NicknameScreenController::ConfirmResult::Refused);
    }
    // A full second gives a delayed transition or popup time to show before the test states that
    // there was none.
    scene.Step(1.0);

    EXPECT_FALSE(preferences.HasKey(Services::PlayerService::UsernameKey));
    EXPECT_FALSE(preferences.HasKey(Services::PlayerService::AvatarKey));
    EXPECT_EQ(player.Avatar(), nullptr);
    EXPECT_EQ(screens->CurrentScreenState(), State::Nickname);
    EXPECT_EQ(sounds, std::vector<std::string>{});
    EXPECT_EQ(popups->Current(), nullptr);
}

TEST_F(NicknameController, AFirstNicknameIsStoredWithTheAvatarAndWelcomedByTheFirstTimePopup)
{
    Make().ChooseAvatar(7);
    // Choosing the avatar plays its own sound, which must not be mixed with that of confirming.
    sounds.clear();

    // The spaces around the name are trimmed before it is stored, and the true marks a first
    // nickname, which brings the welcome popup; the next test passes false and gets none.
    const auto result = controller->Confirm("  Zoé  ", picture, true);
    scene.Step(0.5);

    EXPECT_EQ(result, NicknameScreenController::ConfirmResult::Accepted);
    EXPECT_EQ(sounds, std::vector<std::string>{"button2"});
    EXPECT_EQ(screens->CurrentScreenState(), State::Lobby);
    EXPECT_EQ(preferences.GetString(Services::PlayerService::UsernameKey), "Zoé");
    EXPECT_EQ(preferences.GetInt(Services::PlayerService::AvatarKey), 7);
    EXPECT_EQ(player.Avatar(), picture);
    EXPECT_EQ(CurrentPopupName(), "FirstTimePopup");
}

TEST_F(NicknameController, ANewNicknameOfAKnownUserOpensNoPopup)
{
    player.SetUsername("Zoé");
    Make();

    controller->Confirm("Marius", picture, false);
    scene.Step(0.5);

    EXPECT_EQ(player.Username(), "Marius");
    EXPECT_EQ(popups->Current(), nullptr);
}

TEST_F(NicknameController, CancellingGoesBackToTheLobbyWithNothingStored)
{
    player.SetUsername("Zoé");
    player.SetAvatarIndex(2);
    // Avatar 11 lives in the controller until it is confirmed, so cancelling leaves the stored
    // index at 2.
    Make().ChooseAvatar(11);
    sounds.clear();

    controller->Cancel();
    scene.Step(0.5);

    EXPECT_EQ(sounds, std::vector<std::string>{"button2"});
    EXPECT_EQ(screens->CurrentScreenState(), State::Lobby);
    EXPECT_EQ(player.Username(), "Zoé");
    EXPECT_EQ(preferences.GetInt(Services::PlayerService::AvatarKey), 2);
}

TEST_F(NicknameController, TappingAnAvatarChoosesItWithItsSound)
{
    Make().ChooseAvatar(5);

    EXPECT_EQ(controller->avatarIndex, 5);
    EXPECT_EQ(sounds, std::vector<std::string>{"button3"});
    EXPECT_FALSE(preferences.HasKey(Services::PlayerService::AvatarKey)) << "only confirming stores it";
}

// With 14 avatars the valid indexes run from 0 to 13: a step of -1 from 0 or +1 from 13 is refused
// with false and no sound, while -1 from 13 gives 12 and one swipe.
TEST_F(NicknameController, MovingPastEitherEndKeepsTheAvatarAndPlaysNoSwipe)
{
    Make();
    EXPECT_FALSE(controller->MoveAvatar(-1, 14));
    EXPECT_EQ(controller->avatarIndex, 0);

    controller->avatarIndex = 13;
    EXPECT_FALSE(controller->MoveAvatar(+1, 14));
    EXPECT_EQ(controller->avatarIndex, 13);
    EXPECT_EQ(sounds, std::vector<std::string>{});

    EXPECT_TRUE(controller->MoveAvatar(-1, 14));
    EXPECT_EQ(controller->avatarIndex, 12);
    EXPECT_EQ(sounds, std::vector<std::string>{"swipeSounds"});
}

// The same controller is asked three times as the state changes, so the answer must be worked out
// on each call and not remembered from Initialize.
TEST_F(NicknameController, TheBackKeyCancelsOnlyOnceANicknameIsStoredAndNoPopupIsUp)
{
    Make();
    EXPECT_FALSE(controller->CanCancelWithBackKey());

    player.SetUsername("Zoé");
    EXPECT_TRUE(controller->CanCancelWithBackKey());

    popups->ShowPopup("FirstTimePopup");
    EXPECT_FALSE(controller->CanCancelWithBackKey());
}
