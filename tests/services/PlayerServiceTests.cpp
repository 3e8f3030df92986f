/*
 * Checks the player's profile, counts and settings as kept by PlayerService over a preferences
 * store. Most tests put values into an in-memory store, create the service and read back through
 * it, or change the service and look at the store; creating a second service over the same store
 * stands for a restart. Others cover observables, event streams and the facts that must not be
 * stored. Values that make no sense must read as a usable default, while setting one must throw
 * and leave the store alone.
 */
#include "services/PlayerService.h"

#include "common/MainThreadSubscription.h"
#include "network/data/TalkStateBody.h"
#include "platform/system/FixedSystemLocale.h"
#include "platform/system/MemoryPreferences.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

using Network::Data::BaseStreamBody;
using Network::Data::PlayerEvents;
using Network::Data::TalkStateBody;
using Platform::FixedSystemLocale;
using Platform::MemoryPreferences;
using Services::PlayerService;

namespace
{
class PlayerServiceTest : public ::testing::Test
{
protected:
    // GoogleTest builds a new fixture for each test, so the store starts empty every time. Both
    // members are declared here so that they outlive the services made in the test bodies.
    MemoryPreferences preferences;
    FixedSystemLocale englishDevice{"en_GB"};
};
} // namespace

TEST_F(PlayerServiceTest, AFreshInstallationHasTheDefaults)
{
    const PlayerService player(preferences, englishDevice);

    EXPECT_EQ(player.GetWinRate(), 0.0);
    EXPECT_EQ(player.GetGameCount(), 0);
    EXPECT_EQ(player.AvatarIndex(), 0);
    EXPECT_FALSE(player.IsGameWithDeclarations()) << "declarations are off until the user turns them on";
    EXPECT_EQ(player.Trump(), -1);
    EXPECT_FALSE(player.GetIsPaused());
    EXPECT_EQ(player.Username(), "");
    EXPECT_EQ(player.SessionInfo(), "");
    EXPECT_EQ(player.Avatar(), nullptr);
    EXPECT_EQ(player.GetStreams(PlayerEvents::TrumpPopupState).Value(), nullptr);
    EXPECT_EQ(player.GetStreams(PlayerEvents::DealCards).Value(), nullptr);
    // Defaults must be answered without being written, so an untouched installation keeps an empty
    // store.
    EXPECT_TRUE(preferences.Snapshot().empty()) << "reading the defaults stores nothing";
}

TEST_F(PlayerServiceTest, StoredValuesAreReadWhenCreated)
{
    // The values go in before the service exists, since this test is about what it picks up on
    // creation.
    preferences.SetString(PlayerService::UsernameKey, "Anna");
    preferences.SetString(PlayerService::SessionInfoKey, "session 7");
    preferences.SetInt(PlayerService::AvatarKey, 13);
    preferences.SetInt(PlayerService::DeclarationsKey, 1);

    const PlayerService player(preferences, englishDevice);

    EXPECT_EQ(player.Username(), "Anna");
    EXPECT_EQ(player.UsernameObservable().Value(), "Anna");
    EXPECT_EQ(player.SessionInfo(), "session 7");
    EXPECT_EQ(player.AvatarIndex(), 13);
    EXPECT_TRUE(player.IsGameWithDeclarations());
}

TEST_F(PlayerServiceTest, DeclarationsAreOnOnlyWhenStoredAsOne)
{
    // Only the exact value 1 means on; 2 and -1 are here because a plain non-zero test would
    // accept them.
    for (const auto& [stored, on] :
         {std::pair{0, false}, std::pair{1, true}, std::pair{2, false}, std::pair{-1, false}})
    {
        preferences.SetInt(PlayerService::DeclarationsKey, stored);
        EXPECT_EQ(PlayerService(preferences, englishDevice).IsGameWithDeclarations(), on)
            << "stored " << stored;
    }
}

TEST_F(PlayerServiceTest, EveryChangeIsWrittenThroughAtOnce)
{
    PlayerService player(preferences, englishDevice);

    player.SetUsername("Zoé");
    player.SetAvatarIndex(5);
    player.SetIsGameWithDeclarations(true);
    player.SetAppLanguage(1);
    player.SetSessionInfo("info");

    // The keys are spelled out instead of using the class constants, so changing a key, which
    // would lose players' stored values, makes this test fail.
    EXPECT_EQ(preferences.GetString("player-service-username"), "Zoé");
    EXPECT_EQ(preferences.GetInt("avatar-key"), 5);
    EXPECT_EQ(preferences.GetInt("is-declaration-enabled-key"), 1);
    EXPECT_EQ(preferences.GetInt("language-key"), 1);
    EXPECT_EQ(preferences.GetString("player-service-session-info"), "info");

    player.SetIsGameWithDeclarations(false);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(preferences.GetInt("is-declaration-enabled-key", -1), 0);

    const PlayerService restarted(preferences, englishDevice);
    EXPECT_EQ(restarted.Username(), "Zoé");
    EXPECT_EQ(restarted.AvatarIndex(), 5);
    EXPECT_EQ(restarted.AppLanguage(), 1);
}

TEST_F(PlayerServiceTest, SettingTheUsernameNotifiesItsSubscribers)
{
    PlayerService player(preferences, englishDevice);
    // Declared before the subscription, so the vector is destroyed after it and the callback's
    // reference stays valid for the subscription's whole life.
    std::vector<std::string> heard;
    auto subscription =
        player.UsernameObservable().Subscribe([&](const std::string& name) { heard.push_back(name); });

    player.SetUsername("Player");

    // The empty string comes first because subscribing delivers the current value at once.
    EXPECT_EQ(heard, (std::vector<std::string>{"", "Player"}));
    EXPECT_EQ(player.Username(), "Player");
}

TEST_F(PlayerServiceTest, TheWinRateIsWonGamesOverStartedGames)
{
    PlayerService player(preferences, englishDevice);
    player.AddGameCount();
    player.AddGameCount();
    player.AddGameCount();
    // Three games started and none won must give 0, even though the won key does not exist yet.
    EXPECT_EQ(player.GetWinRate(), 0.0) << "no game won yet: the won count is absent";

    player.AddWonCount();

    EXPECT_DOUBLE_EQ(player.GetWinRate(), 1.0 / 3.0);
    EXPECT_EQ(player.GetGameCount(), 3);
    EXPECT_EQ(preferences.GetInt("won-count"), 1);
}

TEST_F(PlayerServiceTest, DamagedCountsStillGiveARateBetweenZeroAndOne)
{
    // The service is created once and the store changes under it, so the rate has to be worked out
    // from the stored counts on each call.
    const PlayerService player(preferences, englishDevice);
    const struct
    {
        int games;
        int won;
        double rate;
    } cases[] = {{0, 0, 0.0}, {0, 3, 0.0}, {2, 5, 1.0}, {-4, 1, 0.0}, {4, -1, 0.0}, {4, 4, 1.0}};
    for (const auto& c : cases)
    {
        preferences.SetInt("game-count", c.games);
        preferences.SetInt("won-count", c.won);
        EXPECT_EQ(player.GetWinRate(), c.rate) << c.won << " won of " << c.games;
    }
}

TEST_F(PlayerServiceTest, ACountAtTheLargestIntegerStaysThere)
{
    // Adding one to the largest int would overflow, which is undefined in C++, so the count has to
    // stop there.
    preferences.SetInt("game-count", std::numeric_limits<int>::max());
    PlayerService player(preferences, englishDevice);

    player.AddGameCount();

    EXPECT_EQ(player.GetGameCount(), std::numeric_limits<int>::max());
}

TEST(PlayerServiceLanguage, WithNoStoredChoiceTheDeviceLanguageDecidesAndNothingIsStored)
{
    // French, German and Spanish map to 1, 2 and 3; other languages, and an empty locale, fall
    // back to 0.
    const std::pair<const char*, int> devices[] = {{"fr_FR", 1}, {"de_DE", 2}, {"es_ES", 3}, {"en_US", 0},
                                                   {"it_IT", 0}, {"pt_BR", 0}, {"", 0}};
    for (const auto& [device, language] : devices)
    {
        MemoryPreferences preferences;
        const FixedSystemLocale locale(device);
        const PlayerService player(preferences, locale);

        EXPECT_EQ(player.AppLanguage(), language) << device;
        // Leaving the key unset means that the device's language still decides at the next start.
        EXPECT_FALSE(preferences.HasKey("language-key")) << device;
    }
}

TEST(PlayerServiceLanguage, AStoredChoiceWinsOverTheDevice)
{
    MemoryPreferences preferences;
    const FixedSystemLocale germanDevice("de_DE");
    // The German device alone would give 2, so reading 0 shows that a stored 0 counts as a real
    // choice and not as a missing one.
    preferences.SetInt("language-key", 0);

    const PlayerService player(preferences, germanDevice);

    EXPECT_EQ(player.AppLanguage(), 0);
}

TEST(PlayerServiceLanguage, AStoredNumberThatIsNoLanguageFallsBackToTheDevice)
{
    MemoryPreferences preferences;
    const FixedSystemLocale spanishDevice("es");
    // 9 is outside the languages 0 to 3, so the Spanish device decides and gives 3. The bad number
    // stays in the store until a valid choice replaces it.
    preferences.SetInt("language-key", 9);

    PlayerService player(preferences, spanishDevice);

    EXPECT_EQ(player.AppLanguage(), 3);
    EXPECT_THROW(player.SetAppLanguage(4), std::out_of_range);
    EXPECT_EQ(preferences.GetInt("language-key"), 9) << "a refused choice stores nothing";
}

TEST_F(PlayerServiceTest, OnlyTheFourteenAvatarsCanBeChosen)
{
    // Valid indexes run from 0 to 13, so 14 is the first one too high. Read from the store it
    // becomes 0, but passed to the setter it throws.
    preferences.SetInt("avatar-key", 14);
    PlayerService player(preferences, englishDevice);
    EXPECT_EQ(player.AvatarIndex(), 0) << "a stored number that names no picture reads as the first";

    EXPECT_THROW(player.SetAvatarIndex(-1), std::out_of_range);
    EXPECT_THROW(player.SetAvatarIndex(14), std::out_of_range);
    player.SetAvatarIndex(13);
    EXPECT_EQ(player.AvatarIndex(), 13);
}

TEST_F(PlayerServiceTest, TheTrumpPopupStateIsPublishedAndRemoved)
{
    PlayerService player(preferences, englishDevice);
    Common::MainThreadDispatcher dispatcher;
    std::vector<bool> turns;
    // Delivery goes through the dispatcher, and the handler takes a typed body by reference, so
    // the null that the stream holds when empty has no place in turns.
    auto subscription = Common::SubscribeOnMainThread<TalkStateBody>(
        player.GetStreams(PlayerEvents::TrumpPopupState), dispatcher,
        [&](const TalkStateBody& body) { turns.push_back(body.isPlayerTurn); });

    player.AddEventToStream(PlayerEvents::TrumpPopupState, std::make_shared<const TalkStateBody>(true));
    // Runs the queued delivery on this thread, before the event is removed and the record is
    // checked.
    dispatcher.Drain();
    player.RemoveEvent(PlayerEvents::TrumpPopupState);

    EXPECT_EQ(turns, (std::vector<bool>{true}));
    std::vector<std::shared_ptr<const BaseStreamBody>> late;
    // This subscribes directly, without the dispatcher, so the stream's current value arrives
    // during the call and no Drain is needed.
    auto lateSubscription =
        player.GetStreams(PlayerEvents::TrumpPopupState)
            .Subscribe([&](const std::shared_ptr<const BaseStreamBody>& body) { late.push_back(body); });
    ASSERT_EQ(late.size(), 1u);
    EXPECT_EQ(late.front(), nullptr) << "a later subscriber receives null first";
    EXPECT_EQ(player.GetStreams(PlayerEvents::DealCards).Value(), nullptr) << "the other stream is untouched";
}

TEST_F(PlayerServiceTest, TheAvatarPictureIsPublishedButNotPersisted)
{
    PlayerService player(preferences, englishDevice);
    int notified = 0;
    auto subscription =
        player.AvatarSpriteObservable().Subscribe([&](const PlayerService::AvatarSprite&) { ++notified; });

    player.SetAvatarSprite(nullptr);

    // The one notification is the current value delivered on subscribing; setting null over null
    // adds none.
    EXPECT_EQ(notified, 1) << "null over null notifies nobody";
    EXPECT_TRUE(preferences.Snapshot().empty());
}

TEST_F(PlayerServiceTest, TheRunningGameFactsAreKeptForTheSceneOnly)
{
    PlayerService player(preferences, englishDevice);

    player.SetTrump(2);
    player.SetIsPaused(true);

    EXPECT_EQ(player.Trump(), 2);
    EXPECT_TRUE(player.GetIsPaused());
    // A second service over the same store sees the defaults again while the first still holds 2
    // and paused, which shows that these facts live in the object alone.
    const PlayerService reloaded(preferences, englishDevice);
    EXPECT_EQ(reloaded.Trump(), -1);
    EXPECT_FALSE(reloaded.GetIsPaused());
    EXPECT_TRUE(preferences.Snapshot().empty());
}
