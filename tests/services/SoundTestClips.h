#pragma once

#include "platform/sound/AudioClip.h"
#include "services/SoundAssetSet.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

// Small named clips standing in for the game's sounds, so tests can tell which one was chosen.
namespace SoundTestClips
{

// A quiet mono tone; long enough by default that it is still playing when a test looks.
inline Platform::AudioClipPtr Tone(const std::string& name, double seconds = 3.0, bool loop = false)
{
    auto clip = std::make_shared<Platform::AudioClip>();
    clip->Name = name;
    clip->Loop = loop;
    const auto frames = static_cast<std::size_t>(seconds * clip->SampleRate);
    clip->Samples.reserve(frames);
    for (std::size_t i = 0; i < frames; ++i)
    {
        const double value = 0.05 * std::sin(2.0 * std::numbers::pi * 440.0 * i / clip->SampleRate);
        clip->Samples.push_back(static_cast<std::int16_t>(std::lround(value * 32767.0)));
    }
    return clip;
}

// A set in which every clip is a tone named after its field ("button_click_0" .. "_3" for the list).
inline std::shared_ptr<Services::SoundAssetSet> NamedSet(double seconds = 3.0)
{
    using Services::SoundAssetSet;
    SoundAssetSet::Clips clips;
    clips.BgMusic = SoundAssetSet::Ready(Tone("bgMusic", seconds, true));
    clips.SwipeSounds = SoundAssetSet::Ready(Tone("swipeSounds", seconds));
    for (int i = 0; i < 4; ++i)
    {
        clips.ButtonSounds.push_back(
            SoundAssetSet::Ready(Tone("button_click_" + std::to_string(i), seconds)));
    }
    clips.Button2 = SoundAssetSet::Ready(Tone("button2", seconds));
    clips.Button3 = SoundAssetSet::Ready(Tone("button3", seconds));
    clips.RoundWin = SoundAssetSet::Ready(Tone("roundWin", seconds));
    clips.RoundLose = SoundAssetSet::Ready(Tone("roundLose", seconds));
    clips.Win = SoundAssetSet::Ready(Tone("win", seconds));
    clips.Lose = SoundAssetSet::Ready(Tone("lose", seconds));
    clips.CardPlace = SoundAssetSet::Ready(Tone("cardPlace", seconds));
    clips.CardShuffle = SoundAssetSet::Ready(Tone("cardShuffle", seconds));
    return std::make_shared<SoundAssetSet>(std::move(clips));
}

} // namespace SoundTestClips
