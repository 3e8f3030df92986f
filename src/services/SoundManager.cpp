/*
 * Turns sound requests into events that carry a clip or a level. PlaySFX and PlayMusic check their
 * mute flag, fetch the clip from the asset set, blocking if it is still being made, and raise it.
 * They do not look at the stored levels: a level of 0 still lets the clip through, and silence is
 * left to whoever handles the volume events.
 */
#include "services/SoundManager.h"

namespace Services
{

using Views::Gameplay::SoundType;

SoundManager::SoundManager(std::shared_ptr<const SoundAssetSet> assets, Platform::IPreferences& preferences,
                           std::uint32_t randomSeed)
    : _assets(std::move(assets)), _preferences(preferences), _random(randomSeed)
{
}

double SoundManager::SFXSoundVolume() const
{
    return _preferences.GetFloat(SfxSoundVolumeKey, SfxOnLevel);
}

double SoundManager::BgMusicVolume() const
{
    return _preferences.GetFloat(MusicVolumeKey, MusicOnLevel);
}

void SoundManager::PlaySFX(SoundType type)
{
    // Tested first, so a muted call neither waits for a clip nor draws a random number.
    if (isSoundMuted)
    {
        return;
    }
    if (auto clip = ClipFor(type))
    {
        PlaySfxSound.Raise(std::move(clip));
    }
}

void SoundManager::PlayMusic()
{
    if (isMusicMuted || !_assets)
    {
        return;
    }
    if (auto clip = _assets->BgMusic())
    {
        PlayBgMusic.Raise(std::move(clip));
    }
}

void SoundManager::StopMusic()
{
    StopMusicTemporary.Raise();
}

void SoundManager::ChangeMusicVolume()
{
    // Any level above 0 counts as on, and the old value is not remembered: 0.2 goes to 0.0, then
    // to 0.35. The event is raised before the store, so a listener should use the level it is
    // given; BgMusicVolume still returns the old one.
    const double level = BgMusicVolume() > 0 ? 0.0 : MusicOnLevel;
    SetBgMusicVolume.Raise(level);
    StoreBgMusicVolume(level);
}

void SoundManager::ChangeSFXVolume()
{
    const double level = SFXSoundVolume() > 0 ? 0.0 : SfxOnLevel;
    SetSfxSoundVolume.Raise(level);
    StoreSFXSoundVolume(level);
}

void SoundManager::Initialize()
{
    // Listeners have to be subscribed by now to receive the starting levels;
    // SoundViewController::Initialize does that for the view.
    SetSfxSoundVolume.Raise(SFXSoundVolume());
    SetBgMusicVolume.Raise(BgMusicVolume());
}

void SoundManager::StoreSFXSoundVolume(double level)
{
    _preferences.SetFloat(SfxSoundVolumeKey, level);
}

void SoundManager::StoreBgMusicVolume(double level)
{
    _preferences.SetFloat(MusicVolumeKey, level);
}

Platform::AudioClipPtr SoundManager::ClipFor(SoundType type)
{
    if (!_assets)
    {
        return nullptr;
    }
    switch (type)
    {
    case SoundType::Button2:
        return _assets->Button2();
    case SoundType::Button3:
        return _assets->Button3();
    case SoundType::Swipe:
        return _assets->SwipeSounds();
    case SoundType::ButtonClick:
    {
        const auto clicks = _assets->ButtonSounds();
        if (clicks.empty())
        {
            return nullptr;
        }
        // Both bounds are inclusive, so three clicks give 0 to 2. An empty list has to be turned
        // away first, because 0 - 1 would wrap around.
        std::uniform_int_distribution<std::size_t> pick(0, clicks.size() - 1);
        return clicks[pick(_random)];
    }
    case SoundType::RoundWin:
        return _assets->RoundWin();
    case SoundType::RoundLose:
        return _assets->RoundLose();
    case SoundType::Win:
        return _assets->Win();
    case SoundType::Lose:
        return _assets->Lose();
    case SoundType::CardPlace:
        return _assets->CardPlace();
    case SoundType::CardShuffle:
        return _assets->CardShuffle();
    default:
        // The other sounds are asked for by views but have no clip in this game.
        return nullptr;
    }
}

} // namespace Services
