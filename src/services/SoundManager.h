#pragma once

#include "common/Event.h"
#include "platform/sound/AudioClip.h"
#include "platform/system/IPreferences.h"
#include "services/SoundAssetSet.h"
#include "services/SoundType.h"

#include <cstdint>
#include <memory>
#include <random>

namespace Services
{

// The one place controllers go to for sound. It owns the two persisted on/off levels and knows
// which clip belongs to which sound, but plays nothing itself: it raises events that the scene's
// sound view turns into playback. Main thread only.
class SoundManager
{
public:
    static constexpr const char* MusicVolumeKey = "MusicVolume";
    static constexpr const char* SfxSoundVolumeKey = "SfxSoundVolume";
    static constexpr double MusicOnLevel = 0.35;
    static constexpr double SfxOnLevel = 1.0;

    // The seed picks which button click is heard; the application passes a random one.
    SoundManager(std::shared_ptr<const SoundAssetSet> assets, Platform::IPreferences& preferences,
                 std::uint32_t randomSeed = std::random_device{}());

    // What the sound view listens to.
    Common::Event<Platform::AudioClipPtr> PlaySfxSound;
    Common::Event<Platform::AudioClipPtr> PlayBgMusic;
    Common::Event<double> SetSfxSoundVolume;
    Common::Event<double> SetBgMusicVolume;
    Common::Event<> StopMusicTemporary;

    // While set, effects (or music) are not started at all, whatever the stored levels say.
    bool isSoundMuted = false;
    bool isMusicMuted = false;

    // The stored levels, read afresh each time: 0 means off.
    double SFXSoundVolume() const;
    double BgMusicVolume() const;

    // Playback requests.
    void PlaySFX(Views::Gameplay::SoundType type);
    void PlayMusic();
    void StopMusic();

    // The settings switches: each turns its level off when it is on and back on when it is off.
    void ChangeMusicVolume();
    void ChangeSFXVolume();

    // Announces both stored levels.
    void Initialize();

private:
    void StoreSFXSoundVolume(double level);
    void StoreBgMusicVolume(double level);
    Platform::AudioClipPtr ClipFor(Views::Gameplay::SoundType type);

    std::shared_ptr<const SoundAssetSet> _assets;
    Platform::IPreferences& _preferences;
    std::mt19937 _random;
};

} // namespace Services
