#include "platform/audio/AudioPlayer.h"

#include "log/CapturedLog.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <thread>

using Platform::AudioClip;
using Platform::AudioClipPtr;
using Platform::AudioDevice;
using Platform::AudioPlayer;
using Platform::PlaybackMode;

namespace
{

AudioClipPtr Tone(const std::string& name, double seconds, int channels = 1, int sampleRate = 44100)
{
    auto clip = std::make_shared<AudioClip>();
    clip->Name = name;
    clip->SampleRate = sampleRate;
    clip->Channels = channels;
    const auto frames = static_cast<std::size_t>(seconds * sampleRate);
    for (std::size_t i = 0; i < frames; ++i)
    {
        const double value = 0.05 * std::sin(2.0 * std::numbers::pi * 440.0 * i / sampleRate);
        for (int c = 0; c < channels; ++c)
        {
            clip->Samples.push_back(static_cast<std::int16_t>(std::lround(value * 32767.0)));
        }
    }
    return clip;
}

// Waits (on the real clock: the dummy driver plays in real time) until the player falls silent.
bool FallsSilent(const AudioPlayer& player, std::chrono::seconds limit = std::chrono::seconds(10))
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (player.IsPlaying())
    {
        if (std::chrono::steady_clock::now() > deadline)
        {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

class AudioPlayerTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { SDL_setenv("SDL_AUDIODRIVER", "dummy", 0); }

    std::shared_ptr<AudioDevice> device = std::make_shared<AudioDevice>();
};

} // namespace

TEST_F(AudioPlayerTest, TheDeviceOpensInTheGamesFormat)
{
    ASSERT_TRUE(device->IsOpen());
    EXPECT_EQ(device->SampleRate(), 44100);
    EXPECT_EQ(device->Channels(), 2);
    EXPECT_EQ(device->Format(), AUDIO_S16SYS);
}

TEST_F(AudioPlayerTest, EachPlayerHasAChannelOfItsOwn)
{
    AudioPlayer music(device, PlaybackMode::Loop);
    AudioPlayer effects(device, PlaybackMode::Once);
    auto tune = Tone("tune", 3.0);
    auto tap = Tone("tap", 3.0);

    music.SetClip(tune);
    music.Play();
    effects.SetClip(tap);
    effects.Play();

    EXPECT_EQ(music.NowPlaying(), tune);
    EXPECT_EQ(effects.NowPlaying(), tap);
}

TEST_F(AudioPlayerTest, TheMusicLoopsWhereAnEffectEnds)
{
    // Given the same short clip on a looping and on a one-shot player
    AudioPlayer music(device, PlaybackMode::Loop);
    AudioPlayer effects(device, PlaybackMode::Once);
    auto clip = Tone("short", 0.05);
    music.SetClip(clip);
    effects.SetClip(clip);

    // When both play and the one-shot has run out
    music.Play();
    effects.Play();
    ASSERT_TRUE(FallsSilent(effects));

    // Then the music is still going round
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(music.NowPlaying(), clip);
}

TEST_F(AudioPlayerTest, ANewClipCutsOffTheOnePlaying)
{
    AudioPlayer effects(device, PlaybackMode::Once);
    auto first = Tone("first", 3.0);
    auto second = Tone("second", 3.0);

    effects.SetClip(first);
    effects.Play();
    effects.SetClip(second);
    effects.Play();

    EXPECT_EQ(effects.NowPlaying(), second);
}

TEST_F(AudioPlayerTest, SettingAClipAloneDoesNotStartOrChangeWhatPlays)
{
    AudioPlayer music(device, PlaybackMode::Loop);
    auto first = Tone("first", 3.0);
    music.SetClip(first);
    music.Play();

    music.SetClip(Tone("second", 3.0));

    EXPECT_EQ(music.NowPlaying(), first);
}

TEST_F(AudioPlayerTest, StopSilencesThePlayer)
{
    AudioPlayer music(device, PlaybackMode::Loop);
    music.SetClip(Tone("tune", 3.0));
    music.Play();

    music.Stop();

    EXPECT_FALSE(music.IsPlaying());
    EXPECT_EQ(music.NowPlaying(), nullptr);
}

TEST_F(AudioPlayerTest, StereoAndOtherRatesAreConvertedForTheDevice)
{
    AudioPlayer effects(device, PlaybackMode::Once);
    for (const auto& clip :
         {Tone("stereo", 1.0, 2), Tone("low rate", 1.0, 1, 22050), Tone("high rate", 1.0, 2, 48000)})
    {
        effects.SetClip(clip);
        effects.Play();
        EXPECT_EQ(effects.NowPlaying(), clip) << clip->Name;
    }
}

TEST_F(AudioPlayerTest, AClipInTheDevicesFormatPlaysItsOwnSamplesWithoutACopy)
{
    // Given a stereo clip at the device's rate, as the music is made
    AudioPlayer music(device, PlaybackMode::Loop);
    const auto clip = Tone("music", 1.0, 2);
    music.SetClip(clip);

    // When it plays
    music.Play();

    // Then the channel plays the clip's own samples and the player keeps no copy of them
    const Mix_Chunk* chunk = Mix_GetChunk(music.Channel());
    ASSERT_NE(chunk, nullptr);
    EXPECT_EQ(static_cast<const void*>(chunk->abuf), static_cast<const void*>(clip->Samples.data()));
    EXPECT_EQ(chunk->alen, clip->Samples.size() * sizeof(std::int16_t));
    EXPECT_EQ(music.ConvertedBytes(), 0u);
}

TEST_F(AudioPlayerTest, AMonoClipPlaysEachOfItsSamplesOnBothSides)
{
    // Given a mono effect at the device's rate
    AudioPlayer effects(device, PlaybackMode::Once);
    const auto clip = Tone("click", 0.5, 1);
    effects.SetClip(clip);

    // When it plays
    effects.Play();

    // Then the channel plays a converted copy with every sample on the left and on the right (SDL's
    // conversion goes through floating point and may round a sample by one step)
    const Mix_Chunk* chunk = Mix_GetChunk(effects.Channel());
    ASSERT_NE(chunk, nullptr);
    ASSERT_EQ(chunk->alen, clip->Samples.size() * 2 * sizeof(std::int16_t));
    const auto* played = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    for (std::size_t i = 0; i < clip->Samples.size(); ++i)
    {
        ASSERT_NEAR(played[2 * i], clip->Samples[i], 1) << "left, sample " << i;
        ASSERT_NEAR(played[2 * i + 1], clip->Samples[i], 1) << "right, sample " << i;
    }
    EXPECT_EQ(effects.ConvertedBytes(), static_cast<std::size_t>(chunk->alen));
}

TEST_F(AudioPlayerTest, AnEmptyOrMalformedClipIsRefusedQuietly)
{
    AudioPlayer effects(device, PlaybackMode::Once);
    auto empty = std::make_shared<AudioClip>();
    auto noChannels = Tone("no channels", 0.1);
    std::const_pointer_cast<AudioClip>(noChannels)->Channels = 0;

    for (const auto& clip : {AudioClipPtr(empty), noChannels, AudioClipPtr()})
    {
        effects.SetClip(clip);
        effects.Play();
        EXPECT_FALSE(effects.IsPlaying());
    }
}

TEST_F(AudioPlayerTest, VolumesAreLevelsFromZeroToOne)
{
    AudioPlayer effects(device, PlaybackMode::Once);
    const std::pair<double, double> cases[] = {{0.5, 0.5},  {0.0, 0.0},
                                               {1.0, 1.0},  {2.0, 1.0},
                                               {-0.3, 0.0}, {std::numeric_limits<double>::quiet_NaN(), 0.0}};
    for (const auto& [set, expected] : cases)
    {
        effects.SetVolume(set);
        EXPECT_DOUBLE_EQ(effects.Volume(), expected) << set;
    }
}

TEST(AudioPlayerWithoutDevice, AcceptsEverythingAndStaysSilent)
{
    AudioPlayer music(nullptr, PlaybackMode::Loop);

    music.SetClip(Tone("tune", 0.1));
    music.Play();
    music.SetVolume(0.4);
    music.Stop();

    EXPECT_FALSE(music.IsPlaying());
    EXPECT_DOUBLE_EQ(music.Volume(), 0.4);
    EXPECT_EQ(music.Clip()->Name, "tune");
}

TEST(AudioDeviceFallback, AMissingSoundDriverFallsBackToSilenceAndSaysSo)
{
    // Given a machine whose sound driver does not exist, and the log captured
    ASSERT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "another test left the audio open";
    Log::CapturedLog log;
    const char* configured = SDL_getenv("SDL_AUDIODRIVER");
    const std::string previousDriver = configured != nullptr ? configured : "";
    SDL_setenv("SDL_AUDIODRIVER", "no-such-sound-driver", 1);

    // When the device is opened
    auto device = std::make_shared<AudioDevice>();
    SDL_setenv("SDL_AUDIODRIVER", previousDriver.c_str(), 1);

    // Then it runs on the silent driver, the players work, and the log says why
    ASSERT_TRUE(device->IsOpen());
    EXPECT_EQ(device->DriverName(), "dummy");
    EXPECT_TRUE(log.Contains(Log::Level::Error, "No sound device could be opened"));
    AudioPlayer effects(device, PlaybackMode::Once);
    auto tap = Tone("tap", 3.0);
    effects.SetClip(tap);
    effects.Play();
    EXPECT_EQ(effects.NowPlaying(), tap);
}

TEST_F(AudioPlayerTest, ARebuiltSceneReusesTheChannelsOfTheOldOne)
{
    // Given the players of one scene, gone with it
    {
        AudioPlayer music(device, PlaybackMode::Loop);
        AudioPlayer effects(device, PlaybackMode::Once);
        music.SetClip(Tone("tune", 3.0));
        music.Play();
    }

    // When the next scene makes its players, they take the freed channels, silent
    const int first = device->AllocateChannel();
    const int second = device->AllocateChannel();
    EXPECT_EQ(std::min(first, second), 0);
    EXPECT_EQ(std::max(first, second), 1);
    EXPECT_EQ(Mix_Playing(first), 0);
}
