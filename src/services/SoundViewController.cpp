/*
 * Passes the manager's events on as its own while subscribed, and takes the view's requests the
 * other way. PLayMusic goes through the manager, which checks the mute flag and fetches the clip;
 * the clip comes back as OnPlayMusicFromLobby only while the relay is active.
 */
#include "services/SoundViewController.h"

namespace Services
{

SoundViewController::SoundViewController(SoundManager& soundManager) : _soundManager(soundManager)
{
}

SoundViewController::~SoundViewController()
{
    // The handlers capture this, so they must be gone before the object is.
    DeInitialize();
}

void SoundViewController::Initialize()
{
    // Without this a second call would relay each notification twice.
    DeInitialize();
    _subscriptions += _soundManager.PlayBgMusic.Subscribe([this](Platform::AudioClipPtr clip)
                                                          { OnPlayMusicFromLobby.Raise(std::move(clip)); });
    _subscriptions += _soundManager.PlaySfxSound.Subscribe([this](Platform::AudioClipPtr clip)
                                                           { OnPlaySFXSound.Raise(std::move(clip)); });
    _subscriptions +=
        _soundManager.SetBgMusicVolume.Subscribe([this](double level) { OnMusicVolumeChanged.Raise(level); });
    _subscriptions +=
        _soundManager.SetSfxSoundVolume.Subscribe([this](double level) { OnSFXVolumeChanged.Raise(level); });
    _subscriptions += _soundManager.StopMusicTemporary.Subscribe([this] { OnStopMusic.Raise(); });
}

void SoundViewController::DeInitialize()
{
    _subscriptions.Dispose();
}

void SoundViewController::PLayMusic()
{
    _soundManager.PlayMusic();
}

void SoundViewController::StopMusic()
{
    // Raised directly, so it works without a relay, and listeners of the manager's
    // StopMusicTemporary hear nothing of it.
    OnStopMusic.Raise();
}

double SoundViewController::GetSoundVolume() const
{
    return _soundManager.SFXSoundVolume();
}

} // namespace Services
