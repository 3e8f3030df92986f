#pragma once

#include "common/CompositeDisposable.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioPlayer.h"
#include "services/SoundViewController.h"

#include <memory>

namespace Views::Sound
{

// The scene's one sound view: turns its controller's notifications into playback on a music
// player (looping) and an effects player (a new effect cuts off the one playing).
class SoundView
{
public:
    SoundView(Services::SoundViewController& controller, std::shared_ptr<Platform::AudioDevice> device);
    ~SoundView();
    SoundView(const SoundView&) = delete;
    SoundView& operator=(const SoundView&) = delete;

    // When the scene starts: silence the music, start the controller and listen to it, and set
    // the effects to the stored level.
    void Start();

    // The players, for the scene's diagnostics and for tests.
    const Platform::AudioPlayer& MusicPlayer() const { return _musicPlayer; }
    const Platform::AudioPlayer& EffectsPlayer() const { return _effectsPlayer; }

private:
    // Handlers of the controller's notifications.
    void PlayMusic(const Platform::AudioClipPtr& clip);
    void PlayEffect(const Platform::AudioClipPtr& clip);
    void MusicVolumeChanged(double level);
    void EffectsVolumeChanged(double level);
    void StopMusic();

    Services::SoundViewController& _controller;
    Platform::AudioPlayer _musicPlayer;
    Platform::AudioPlayer _effectsPlayer;
    Common::CompositeDisposable _subscriptions;
};

} // namespace Views::Sound
