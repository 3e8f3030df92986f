/*
 * Drives SoundManager with named test clips and in-memory preferences, and records what it raises.
 * The manager plays nothing itself: its methods raise events carrying a clip or a level, and the
 * fixture's subscriptions append these to lists that the tests compare. Levels live in the
 * preferences under MusicVolume and SfxSoundVolume, while the two mute flags are plain members of
 * the manager. The tests cover the table from sound type to clip, the random click, muting,
 * toggling of both levels, and a set without clips.
 */
#include "services/SoundManager.h"

#include "platform/system/MemoryPreferences.h"
#include "services/SoundTestClips.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

using Services::SoundManager;
using Views::Gameplay::SoundType;

namespace
{

// Everything the manager raised, in order.
class SoundManagerTest : public testing::Test
{
protected:
    // Subscribes before a test body runs, so nothing raised by the test is missed. A null clip is
    // recorded as "<null>", which keeps an event raised without a clip apart from no event at all.
    SoundManagerTest()
    {
        _subscriptions.push_back(manager.PlaySfxSound.Subscribe(
            [this](Platform::AudioClipPtr clip) { effects.push_back(clip ? clip->Name : "<null>"); }));
        _subscriptions.push_back(manager.PlayBgMusic.Subscribe(
            [this](Platform::AudioClipPtr clip) { music.push_back(clip ? clip->Name : "<null>"); }));
        _subscriptions.push_back(
            manager.SetBgMusicVolume.Subscribe([this](double level) { musicLevels.push_back(level); }));
        _subscriptions.push_back(
            manager.SetSfxSoundVolume.Subscribe([this](double level) { sfxLevels.push_back(level); }));
        _subscriptions.push_back(manager.StopMusicTemporary.Subscribe([this] { ++stops; }));
    }

    // Tells a level that was never written from one written as zero, which the manager's own
    // getters cannot show because they fall back to defaults.
    std::optional<double> Stored(const char* key) const
    {
        if (!preferences.HasKey(key))
        {
            return std::nullopt;
        }
        return preferences.GetFloat(key, -1.0);
    }

    Platform::MemoryPreferences preferences;
    // Must stay below preferences: members are built in order of declaration and the manager is
    // constructed with that store. The fixed seed makes the random clicks the same on each run.
    SoundManager manager{SoundTestClips::NamedSet(0.05), preferences, 1234u};
    std::vector<std::string> effects;
    std::vector<std::string> music;
    std::vector<double> musicLevels;
    std::vector<double> sfxLevels;
    int stops = 0;

private:
    // Declared last and so destroyed first, while the manager and the lists that the handlers
    // write to still exist.
    std::vector<Common::Subscription> _subscriptions;
};

struct EffectCase
{
    SoundType Type;
    const char* Clip; // nullptr: nothing is played
};

// A sound type by its number and the clip it plays: "sound 3 plays button3".
std::string EffectName(const EffectCase& c)
{
    return "sound " + std::to_string(static_cast<int>(c.Type)) +
           (c.Clip ? std::string(" plays ") + c.Clip : " is silent");
}

void PrintTo(const EffectCase& c, std::ostream* out)
{
    *out << EffectName(c);
}

// ButtonClick has no row because its clip is random; it has a test of its own. The names are those
// of the test clip set, such as "swipeSounds", and differ from the names of the synthesised clips.
const EffectCase EffectCases[] = {
    {SoundType::MainMusic, nullptr},
    {SoundType::Button2, "button2"},
    {SoundType::Button3, "button3"},
    {SoundType::BuyButton, nullptr},
    {SoundType::Swipe, "swipeSounds"},
    {SoundType::StoreButton, nullptr},
    {SoundType::LobbyButton, nullptr},
    {SoundType::Popup, nullptr},
    {SoundType::BrightPopup, nullptr},
    {SoundType::Reward, nullptr},
    {SoundType::CollectedCoins, nullptr},
    {SoundType::RoundWin, "roundWin"},
    {SoundType::RoundLose, "roundLose"},
    {SoundType::Win, "win"},
    {SoundType::Lose, "lose"},
    {SoundType::CardPlace, "cardPlace"},
    {SoundType::CardShuffle, "cardShuffle"},
    {SoundType::LongLaught, nullptr},
    {SoundType::CardFlip, nullptr},
    {SoundType::LevelUp, nullptr},
    {SoundType::Emoji, nullptr},
    {SoundType::PlopBubble, nullptr},
    {SoundType::HardPopup, nullptr},
    {SoundType::Error, nullptr},
};

// Adds a parameter to the existing fixture. TestWithParam would bring in a second testing::Test
// base, so the bare parameter interface is used.
class SoundManagerEffectTable : public SoundManagerTest, public testing::WithParamInterface<EffectCase>
{
};

} // namespace

TEST(SoundType, HasTheGameNumbers)
{
    // Spot checks along the enum: inserting or removing a value in the middle shifts the later
    // numbers and fails here.
    EXPECT_EQ(static_cast<int>(SoundType::MainMusic), 0);
    EXPECT_EQ(static_cast<int>(SoundType::ButtonClick), 5);
    EXPECT_EQ(static_cast<int>(SoundType::Popup), 8);
    EXPECT_EQ(static_cast<int>(SoundType::CardPlace), 16);
    EXPECT_EQ(static_cast<int>(SoundType::LongLaught), 18);
    EXPECT_EQ(static_cast<int>(SoundType::Error), 24);
}

TEST_F(SoundManagerTest, AFreshInstallationHasMusicAndEffectsOnWithoutWritingAnything)
{
    EXPECT_DOUBLE_EQ(manager.BgMusicVolume(), 0.35);
    EXPECT_DOUBLE_EQ(manager.SFXSoundVolume(), 1.0);
    EXPECT_FALSE(manager.isSoundMuted);
    EXPECT_FALSE(manager.isMusicMuted);
    // Reading a level must not store its default, so an untouched setting stays absent.
    EXPECT_FALSE(preferences.HasKey("MusicVolume"));
    EXPECT_FALSE(preferences.HasKey("SfxSoundVolume"));
}

TEST_F(SoundManagerTest, TheLevelsAreReadFromThePreferencesEachTime)
{
    // The manager already exists at this point, so a level cached in its constructor would still
    // read 0.35.
    preferences.SetFloat("MusicVolume", 0.0);
    preferences.SetFloat("SfxSoundVolume", 0.0);

    EXPECT_DOUBLE_EQ(manager.BgMusicVolume(), 0.0);
    EXPECT_DOUBLE_EQ(manager.SFXSoundVolume(), 0.0);
}

TEST_P(SoundManagerEffectTable, PlaysTheClipOfTheTableOrNothing)
{
    const EffectCase& which = GetParam();

    manager.PlaySFX(which.Type);

    if (which.Clip == nullptr)
    {
        EXPECT_TRUE(effects.empty());
    }
    else
    {
        EXPECT_EQ(effects, std::vector<std::string>{which.Clip});
    }
    // Holds for the MainMusic row too: passing it to PlaySFX does not start the music, which has
    // its own method.
    EXPECT_TRUE(music.empty());
}

INSTANTIATE_TEST_SUITE_P(EverySoundType, SoundManagerEffectTable, testing::ValuesIn(EffectCases),
                         TestSupport::NamedBy([](const EffectCase& c) { return EffectName(c); }));

TEST_F(SoundManagerTest, AButtonClickIsAnyOfTheClicksWithEqualChances)
{
    constexpr int Draws = 4000;
    for (int i = 0; i < Draws; ++i)
    {
        manager.PlaySFX(SoundType::ButtonClick);
    }

    std::map<std::string, int> counts;
    for (const auto& name : effects)
    {
        ++counts[name];
    }
    // Checked first, since a click that never came up would have no entry and the loop below would
    // not notice it.
    ASSERT_EQ(counts.size(), 4u);
    for (const auto& [name, count] : counts)
    {
        // Each is expected 1000 times; 150 is more than four standard deviations.
        EXPECT_NEAR(count, Draws / 4, 150) << name;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(name.rfind("button_click_", 0), 0u) << name;
    }
}

TEST_F(SoundManagerTest, WithEffectsMutedNoEffectStarts)
{
    manager.isSoundMuted = true;

    manager.PlaySFX(SoundType::Button2);
    // The random click is included because it picks its clip in a different way from the fixed
    // ones.
    manager.PlaySFX(SoundType::ButtonClick);
    manager.PlaySFX(SoundType::Win);

    EXPECT_TRUE(effects.empty());
}

TEST_F(SoundManagerTest, WithEffectsSwitchedOffEffectsStillStart)
{
    // The effects level is applied by the player's volume, not by skipping the effect.
    preferences.SetFloat("SfxSoundVolume", 0.0);

    manager.PlaySFX(SoundType::CardPlace);

    EXPECT_EQ(effects, std::vector<std::string>{"cardPlace"});
}

TEST_F(SoundManagerTest, PlayMusicStartsTheBackgroundMusicUnlessMusicIsMuted)
{
    manager.PlayMusic();
    EXPECT_EQ(music, std::vector<std::string>{"bgMusic"});

    manager.isMusicMuted = true;
    manager.PlayMusic();
    // Still the one entry from before muting: the second call raised nothing.
    EXPECT_EQ(music.size(), 1u);
}

TEST_F(SoundManagerTest, StopMusicAsksForAStopAndKeepsTheSetting)
{
    manager.StopMusic();

    EXPECT_EQ(stops, 1);
    // Stopping is not switching off: no level is stored or announced, so the user's choice
    // survives.
    EXPECT_FALSE(preferences.HasKey("MusicVolume"));
    EXPECT_TRUE(musicLevels.empty());
}

TEST_F(SoundManagerTest, TogglingMusicTwiceFromAFreshInstallationReturnsTo035)
{
    manager.ChangeMusicVolume();
    // An absent key would give nullopt, which is not equal to 0.0, so this also proves that the
    // level was written.
    EXPECT_EQ(Stored("MusicVolume"), 0.0);

    manager.ChangeMusicVolume();
    // The comparison is exact, so the store has to keep double precision; 0.35 rounded to a float
    // would not match.
    EXPECT_EQ(Stored("MusicVolume"), 0.35);

    EXPECT_EQ(musicLevels, (std::vector<double>{0.0, 0.35}));
}

TEST_F(SoundManagerTest, AnyMusicLevelAboveZeroTogglesOffAndComesBackAs035)
{
    // The old level is not remembered: 0.8 goes to 0 and returns as 0.35. The tiny 1e-6 shows that
    // anything above zero counts as on, and 5.0 that a level beyond 1 is treated alike.
    for (double before : {0.8, 0.35, 1e-6, 5.0})
    {
        preferences.SetFloat("MusicVolume", before);

        manager.ChangeMusicVolume();
        EXPECT_EQ(Stored("MusicVolume"), 0.0) << before;
        manager.ChangeMusicVolume();
        EXPECT_EQ(Stored("MusicVolume"), 0.35) << before;
    }
}

TEST_F(SoundManagerTest, AMusicLevelAtOrBelowZeroTogglesOn)
{
    // A negative level counts as off, so the toggle goes straight to 0.35 and not to 0 first.
    for (double before : {0.0, -1.0})
    {
        preferences.SetFloat("MusicVolume", before);

        manager.ChangeMusicVolume();

        EXPECT_EQ(Stored("MusicVolume"), 0.35) << before;
    }
}

TEST_F(SoundManagerTest, TogglingEffectsSwitchesBetweenOneAndZero)
{
    // With no key stored the effects level reads as 1.0, so the first toggle switches off.
    manager.ChangeSFXVolume();
    EXPECT_EQ(Stored("SfxSoundVolume"), 0.0);

    manager.ChangeSFXVolume();
    EXPECT_EQ(Stored("SfxSoundVolume"), 1.0);

    EXPECT_EQ(sfxLevels, (std::vector<double>{0.0, 1.0}));
    EXPECT_TRUE(musicLevels.empty());
}

TEST_F(SoundManagerTest, TurningMusicOnWhileMutedStoresTheLevelButPlaysNothing)
{
    // Given music switched off and then muted by the loading screen
    preferences.SetFloat("MusicVolume", 0.0);
    manager.isMusicMuted = true;
    // and a listener that starts the music on any level above zero, as the sound view does
    auto startOnLevel = manager.SetBgMusicVolume.Subscribe(
        [this](double level)
        {
            if (level != 0)
            {
                manager.PlayMusic();
            }
        });

    manager.ChangeMusicVolume();

    EXPECT_EQ(Stored("MusicVolume"), 0.35);
    EXPECT_EQ(musicLevels, std::vector<double>{0.35});
    EXPECT_TRUE(music.empty());
}

TEST_F(SoundManagerTest, InitializeAnnouncesBothStoredLevels)
{
    preferences.SetFloat("SfxSoundVolume", 0.0);

    manager.Initialize();

    EXPECT_EQ(sfxLevels, std::vector<double>{0.0});
    // No music level was stored, so the default is announced; a listener gets a level for both
    // even on a fresh installation.
    EXPECT_EQ(musicLevels, std::vector<double>{0.35});
}

TEST(SoundManagerWithoutClips, MissingClipsPlayNothing)
{
    // Given a set whose clips were never made
    Platform::MemoryPreferences preferences;
    SoundManager manager(std::make_shared<Services::SoundAssetSet>(Services::SoundAssetSet::Clips{}),
                         preferences, 7u);
    // Both handlers count without looking at the clip, so an event raised with a null clip would
    // fail the test too.
    int raised = 0;
    auto effects = manager.PlaySfxSound.Subscribe([&](Platform::AudioClipPtr) { ++raised; });
    auto music = manager.PlayBgMusic.Subscribe([&](Platform::AudioClipPtr) { ++raised; });

    // ButtonClick matters here because there is no click to choose from, and the random choice
    // must cope with that.
    for (SoundType type : {SoundType::Button2, SoundType::ButtonClick, SoundType::Swipe, SoundType::Win})
    {
        manager.PlaySFX(type);
    }
    manager.PlayMusic();

    EXPECT_EQ(raised, 0);
}
