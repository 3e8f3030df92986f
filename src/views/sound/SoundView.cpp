/*
 * Turns sound notifications into playback: the controller picks the clip and raises an event, and
 * a handler here hands it to the music or the effects player. Both players share one audio device.
 * Nothing is heard through this view until Start has subscribed the handlers, which capture this
 * and therefore have to be dropped before the view goes.
 */
#include "views/sound/SoundView.h"

namespace Views::Sound
{

SoundView::SoundView(Services::SoundViewController& controller, std::shared_ptr<Platform::AudioDevice> device)
    : _controller(controller), _musicPlayer(device, Platform::PlaybackMode::Loop),
      _effectsPlayer(device, Platform::PlaybackMode::Once)
{
}

SoundView::~SoundView()
{
    // Subscriptions go first, so nothing the controller raises while shutting down reaches a view
    // being destroyed.
    _subscriptions.Dispose();
    _controller.DeInitialize();
}

void SoundView::Start()
{
    _musicPlayer.Stop();
    _controller.Initialize();
    // Drops what an earlier Start subscribed; otherwise a second call would run each handler twice
    // per notification.
    _subscriptions.Dispose();
    _subscriptions += _controller.OnPlayMusicFromLobby.Subscribe([this](const Platform::AudioClipPtr& clip)
                                                                 { PlayMusic(clip); });
    _subscriptions += _controller.OnPlaySFXSound.Subscribe([this](const Platform::AudioClipPtr& clip)
                                                           { PlayEffect(clip); });
    _subscriptions +=
        _controller.OnMusicVolumeChanged.Subscribe([this](double level) { MusicVolumeChanged(level); });
    _subscriptions +=
        _controller.OnSFXVolumeChanged.Subscribe([this](double level) { EffectsVolumeChanged(level); });
    _subscriptions += _controller.OnStopMusic.Subscribe([this] { StopMusic(); });
    // The event reports later changes, so the starting level is read here.
    _effectsPlayer.SetVolume(_controller.GetSoundVolume());
}

void SoundView::PlayMusic(const Platform::AudioClipPtr& clip)
{
    _musicPlayer.SetClip(clip);
    _musicPlayer.Play();
}

void SoundView::PlayEffect(const Platform::AudioClipPtr& clip)
{
    _effectsPlayer.SetClip(clip);
    _effectsPlayer.Play();
}

void SoundView::MusicVolumeChanged(double level)
{
    // The music is switched, not faded: any level but 0 starts it (unless the manager has it muted).
    if (level != 0)
    {
        // Goes through the controller because the choice of clip is not the view's; levels 0.3 and
        // 0.9 act alike.
        _controller.PLayMusic();
        return;
    }
    _musicPlayer.Stop();
}

void SoundView::EffectsVolumeChanged(double level)
{
    _effectsPlayer.SetVolume(level);
}

void SoundView::StopMusic()
{
    _musicPlayer.Stop();
}

} // namespace Views::Sound
