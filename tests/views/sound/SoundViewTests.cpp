/*
 * Runs the whole sound chain on SDL's dummy audio driver, from manager through controller to the
 * view and its two players. Tests make requests at the manager and look at what the players do, so
 * the links between them are covered too. The view reacts after Start, which also applies the
 * stored effects level, so tests write preferences before calling it.
 */
#include "views/sound/SoundView.h"

#include "platform/system/MemoryPreferences.h"
#include "services/SoundTestClips.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

using Services::SoundManager;
using Services::SoundViewController;
using Views::Gameplay::SoundType;
using Views::Sound::SoundView;

namespace
{

// The scene's sound chain on SDL's silent driver: manager, controller, view and its two players.
class SoundViewTest : public testing::Test
{
protected:
    // Runs once, before any test opens an audio device. The final 0 keeps a driver already set in
    // the environment.
    static void SetUpTestSuite() { SDL_setenv("SDL_AUDIODRIVER", "dummy", 0); }

    // Gives an empty string when nothing is playing, so a comparison with a clip's name fails
    // instead of dereferencing null.
    std::string MusicPlaying() const
    {
        const auto clip = view->MusicPlayer().NowPlaying();
        return clip ? clip->Name : "";
    }
    std::string EffectPlaying() const
    {
        const auto clip = view->EffectsPlayer().NowPlaying();
        return clip ? clip->Name : "";
    }

    // The order of these members matters: each is built from the one before it, and C++ destroys
    // them in reverse, so the view goes first.
    Platform::MemoryPreferences preferences;
    SoundManager manager{SoundTestClips::NamedSet(), preferences, 5u};
    SoundViewController controller{manager};
    std::unique_ptr<SoundView> view =
        std::make_unique<SoundView>(controller, std::make_shared<Platform::AudioDevice>());
};

} // namespace

TEST_F(SoundViewTest, AFreshInstallationPlaysMusicAndEffectsAtFullEffectsLevel)
{
    view->Start();

    manager.PlayMusic();
    manager.PlaySFX(SoundType::Button2);

    EXPECT_EQ(MusicPlaying(), "bgMusic");
    EXPECT_EQ(view->MusicPlayer().Mode(), Platform::PlaybackMode::Loop);
    EXPECT_EQ(EffectPlaying(), "button2");
    EXPECT_DOUBLE_EQ(view->EffectsPlayer().Volume(), 1.0);
}

TEST_F(SoundViewTest, NothingIsHeardBeforeTheSceneStarts)
{
    manager.PlayMusic();
    manager.PlaySFX(SoundType::Button2);

    EXPECT_FALSE(view->MusicPlayer().IsPlaying());
    EXPECT_FALSE(view->EffectsPlayer().IsPlaying());
}

TEST_F(SoundViewTest, TheSceneStartTakesTheStoredEffectsLevelAndStopsTheMusic)
{
    preferences.SetFloat("SfxSoundVolume", 0.0);
    view->Start();
    manager.PlayMusic();

    // The second start reads the stored level again and silences the music already playing.
    view->Start();

    EXPECT_DOUBLE_EQ(view->EffectsPlayer().Volume(), 0.0);
    EXPECT_FALSE(view->MusicPlayer().IsPlaying());
}

TEST_F(SoundViewTest, SwitchingMusicOffStopsItAndOnStartsItAgain)
{
    view->Start();
    manager.PlayMusic();

    // One call switches the music between off and on. Coming back on stores 0.35, and the fallback
    // of -1.0 would reveal a level that was never written.
    manager.ChangeMusicVolume();
    EXPECT_FALSE(view->MusicPlayer().IsPlaying());

    manager.ChangeMusicVolume();
    EXPECT_EQ(MusicPlaying(), "bgMusic");
    EXPECT_DOUBLE_EQ(preferences.GetFloat("MusicVolume", -1.0), 0.35);
}

TEST_F(SoundViewTest, TurningMusicOnWhileMutedStoresTheLevelButPlaysNothing)
{
    // A stored level of zero means off, so the single change below switches the music on; the mute
    // flag then holds back the playing but not the storing.
    preferences.SetFloat("MusicVolume", 0.0);
    view->Start();
    manager.isMusicMuted = true;

    manager.ChangeMusicVolume();

    EXPECT_DOUBLE_EQ(preferences.GetFloat("MusicVolume", -1.0), 0.35);
    EXPECT_FALSE(view->MusicPlayer().IsPlaying());
}

// Off and muted differ: an effect that is switched off still starts, at volume zero, while a muted
// one, tested further down, does not start at all.
TEST_F(SoundViewTest, WithEffectsOffAnEffectStillStartsAtVolumeZero)
{
    view->Start();

    manager.ChangeSFXVolume();
    manager.PlaySFX(SoundType::CardPlace);

    EXPECT_EQ(EffectPlaying(), "cardPlace");
    EXPECT_DOUBLE_EQ(view->EffectsPlayer().Volume(), 0.0);
}

TEST_F(SoundViewTest, SwitchingEffectsBackOnRestoresTheirVolume)
{
    preferences.SetFloat("SfxSoundVolume", 0.0);
    view->Start();

    manager.ChangeSFXVolume();

    EXPECT_DOUBLE_EQ(view->EffectsPlayer().Volume(), 1.0);
}

TEST_F(SoundViewTest, WithEffectsMutedNoEffectStarts)
{
    view->Start();
    manager.isSoundMuted = true;

    manager.PlaySFX(SoundType::Win);

    EXPECT_FALSE(view->EffectsPlayer().IsPlaying());
}

TEST_F(SoundViewTest, APopupSoundPlaysNothing)
{
    view->Start();

    manager.PlaySFX(SoundType::Popup);

    EXPECT_FALSE(view->EffectsPlayer().IsPlaying());
}

// Effects share one player, so a new clip replaces the last; music has its own and plays on.
TEST_F(SoundViewTest, ANewEffectCutsOffTheOnePlayingAndLeavesTheMusicAlone)
{
    view->Start();
    manager.PlayMusic();
    manager.PlaySFX(SoundType::CardShuffle);

    manager.PlaySFX(SoundType::Win);

    EXPECT_EQ(EffectPlaying(), "win");
    EXPECT_EQ(MusicPlaying(), "bgMusic");
}

TEST_F(SoundViewTest, StoppingTheMusicKeepsTheSettingAndEffectsGoOn)
{
    view->Start();
    manager.PlayMusic();
    manager.PlaySFX(SoundType::Button3);

    manager.StopMusic();

    EXPECT_FALSE(view->MusicPlayer().IsPlaying());
    EXPECT_EQ(EffectPlaying(), "button3");
    // Stopping is not switching off: no level is written, so the user's setting stays as it was.
    EXPECT_FALSE(preferences.HasKey("MusicVolume"));

    // The same pair is then called on the controller, without going through the manager.
    controller.PLayMusic();
    controller.StopMusic();
    EXPECT_FALSE(view->MusicPlayer().IsPlaying());
}

TEST_F(SoundViewTest, ADestroyedViewLetsGoOfTheController)
{
    view->Start();
    view.reset();
    int forwarded = 0;
    // This new subscriber listens where the view did. A count of zero shows that, with the view
    // gone, the controller no longer passes on the manager's sounds at all.
    auto counting = controller.OnPlaySFXSound.Subscribe([&](Platform::AudioClipPtr) { ++forwarded; });

    manager.PlaySFX(SoundType::Button2);
    manager.PlayMusic();

    EXPECT_EQ(forwarded, 0);
}
