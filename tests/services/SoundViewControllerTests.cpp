/*
 * Checks that the controller passes the manager's five events on as its own, and only while it is
 * initialised. The fixture records each controller event as a line of text in `heard`; a test
 * raises events on the manager or calls the controller, then compares the whole list, so number,
 * order and payload are checked together. The clips are tones named after their fields, so an
 * entry shows which clip was chosen.
 */
#include "services/SoundViewController.h"

#include "platform/system/MemoryPreferences.h"
#include "services/SoundTestClips.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Services::SoundManager;
using Services::SoundViewController;
using Views::Gameplay::SoundType;

namespace
{

class SoundViewControllerTest : public testing::Test
{
protected:
    SoundViewControllerTest()
    {
        _subscriptions.push_back(controller->OnPlayMusicFromLobby.Subscribe(
            [this](Platform::AudioClipPtr clip) { heard.push_back("music " + clip->Name); }));
        _subscriptions.push_back(controller->OnPlaySFXSound.Subscribe(
            [this](Platform::AudioClipPtr clip) { heard.push_back("effect " + clip->Name); }));
        _subscriptions.push_back(controller->OnMusicVolumeChanged.Subscribe(
            [this](double level) { heard.push_back("music level " + std::to_string(level)); }));
        _subscriptions.push_back(controller->OnSFXVolumeChanged.Subscribe(
            [this](double level) { heard.push_back("effects level " + std::to_string(level)); }));
        _subscriptions.push_back(controller->OnStopMusic.Subscribe([this] { heard.push_back("stop"); }));
    }

    // Each of the manager's five events once.
    void RaiseEverything()
    {
        manager.PlayMusic();
        manager.PlaySFX(SoundType::Button3);
        manager.ChangeMusicVolume();
        manager.ChangeSFXVolume();
        manager.StopMusic();
    }

    // The order of these members matters: the manager is built from the preferences and the
    // controller from the manager.
    Platform::MemoryPreferences preferences;
    SoundManager manager{SoundTestClips::NamedSet(0.05), preferences, 1u};
    // Held by pointer so that a test can destroy the controller while the manager lives on.
    std::unique_ptr<SoundViewController> controller = std::make_unique<SoundViewController>(manager);
    std::vector<std::string> heard;

private:
    // Declared last and so destroyed first, before the controller and before the list that the
    // handlers write to.
    std::vector<Common::Subscription> _subscriptions;
};

// In the order of RaiseEverything. std::to_string writes six decimals, and the effects level goes
// from 1.0 to 0.0 on its first change, hence "0.000000".
const std::vector<std::string> EverythingForwarded = {
    "music bgMusic", "effect button3", "music level 0.000000", "effects level 0.000000", "stop"};

} // namespace

TEST_F(SoundViewControllerTest, ForwardsEachOfTheManagersEventsOnceInitialised)
{
    controller->Initialize();

    RaiseEverything();

    EXPECT_EQ(heard, EverythingForwarded);
}

TEST_F(SoundViewControllerTest, ForwardsNothingBeforeInitialiseOrAfterDeInitialise)
{
    RaiseEverything();
    EXPECT_TRUE(heard.empty());

    controller->Initialize();
    controller->DeInitialize();
    RaiseEverything();
    EXPECT_TRUE(heard.empty());
}

TEST_F(SoundViewControllerTest, InitialisingTwiceStillForwardsOnce)
{
    controller->Initialize();
    controller->Initialize();

    RaiseEverything();

    EXPECT_EQ(heard, EverythingForwarded);
}

TEST_F(SoundViewControllerTest, PLayMusicAsksTheManagerAndSoObeysItsMute)
{
    controller->Initialize();

    controller->PLayMusic();
    // Muted between two equal calls, so the single entry expected below belongs to the first one.
    manager.isMusicMuted = true;
    controller->PLayMusic();

    EXPECT_EQ(heard, std::vector<std::string>{"music bgMusic"});
}

TEST_F(SoundViewControllerTest, StopMusicStopsTheViewWithoutTheManager)
{
    controller->Initialize();
    int managerStops = 0;
    auto counting = manager.StopMusicTemporary.Subscribe([&] { ++managerStops; });

    controller->StopMusic();

    EXPECT_EQ(heard, std::vector<std::string>{"stop"});
    EXPECT_EQ(managerStops, 0);
}

TEST_F(SoundViewControllerTest, GetSoundVolumeIsTheStoredEffectsLevel)
{
    // Initialize is not called here: reading the level does not depend on the forwarding.
    EXPECT_DOUBLE_EQ(controller->GetSoundVolume(), 1.0);

    manager.ChangeSFXVolume();

    EXPECT_DOUBLE_EQ(controller->GetSoundVolume(), 0.0);
}

TEST_F(SoundViewControllerTest, ADestroyedControllerHearsNothingMore)
{
    controller->Initialize();
    // Destroyed without DeInitialize, so destruction alone has to end the forwarding.
    controller.reset();

    RaiseEverything();

    EXPECT_TRUE(heard.empty());
}
