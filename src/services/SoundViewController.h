#pragma once

#include "common/CompositeDisposable.h"
#include "common/Event.h"
#include "platform/sound/AudioClip.h"
#include "services/SoundManager.h"

namespace Services
{

// The sound view's controller: relays the sound manager's requests as its own notifications,
// so the view never subscribes to the service itself. One instance for the whole scene.
class SoundViewController
{
public:
    explicit SoundViewController(SoundManager& soundManager);
    ~SoundViewController();
    SoundViewController(const SoundViewController&) = delete;
    SoundViewController& operator=(const SoundViewController&) = delete;

    // What the view handles.
    Common::Event<Platform::AudioClipPtr> OnPlayMusicFromLobby;
    Common::Event<Platform::AudioClipPtr> OnPlaySFXSound;
    Common::Event<double> OnMusicVolumeChanged;
    Common::Event<double> OnSFXVolumeChanged;
    Common::Event<> OnStopMusic;

    // Starts (again: an earlier relay is ended first) and ends the relaying.
    void Initialize();
    void DeInitialize();

    // Requests from the view.
    void PLayMusic();
    void StopMusic();
    double GetSoundVolume() const;

private:
    SoundManager& _soundManager;
    Common::CompositeDisposable _subscriptions;
};

} // namespace Services
