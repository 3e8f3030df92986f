#include "platform/audio/AudioPlayer.h"
#include "platform/sound/FlacClip.h"
#include "platform/sound/FlacStream.h"
#include "support/CaseNames.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

using Platform::AudioClip;
using Platform::CompressClip;
using Platform::DecompressClip;
using Platform::FlacStream;

namespace
{

// Each sample tells where it lies: frame i of channel c holds i + c * 1000 wrapped into 16 bits, so
// that a stretch read from anywhere in a clip under 65536 frames shows which frame it started at.
AudioClip Ramp(std::size_t frames, int channels, bool loop = true)
{
    AudioClip clip;
    clip.Name = "ramp";
    clip.Channels = channels;
    clip.Loop = loop;
    for (std::size_t i = 0; i < frames; ++i)
    {
        for (int c = 0; c < channels; ++c)
        {
            clip.Samples.push_back(
                static_cast<std::int16_t>(static_cast<int>((i + c * 1000) % 65536) - 32768));
        }
    }
    return clip;
}

struct RoundTripCase
{
    const char* what;
    AudioClip (*make)();
};

AudioClip FullScaleSquare()
{
    AudioClip clip;
    clip.Name = "square";
    clip.Channels = 2;
    for (int i = 0; i < 10000; ++i)
    {
        const std::int16_t value = (i / 50) % 2 ? std::int16_t{32767} : std::int16_t{-32768};
        clip.Samples.insert(clip.Samples.end(), {value, static_cast<std::int16_t>(-value - 1)});
    }
    return clip;
}

AudioClip QuietChord()
{
    AudioClip clip;
    clip.Name = "chord";
    clip.Channels = 1;
    for (int i = 0; i < 44100; ++i)
    {
        const double t = i / 44100.0;
        const double value = 0.2 * std::sin(2 * std::numbers::pi * 440 * t) +
                             0.1 * std::sin(2 * std::numbers::pi * 659.25 * t);
        clip.Samples.push_back(static_cast<std::int16_t>(std::lround(value * 32767)));
    }
    return clip;
}

const RoundTripCase roundTrips[] = {
    {"a stereo ramp longer than many blocks",
     []
     {
         return Ramp(50001, 2);
     }},
    {"a mono ramp shorter than one block",
     []
     {
         return Ramp(1000, 1);
     }},
    {"a single frame",
     []
     {
         return Ramp(1, 2);
     }},
    {"full-scale square waves", FullScaleSquare},
    {"a quiet chord", QuietChord},
};

class FlacRoundTrip : public testing::TestWithParam<RoundTripCase>
{
};

} // namespace

TEST_P(FlacRoundTrip, DecodingGivesBackEverySampleExactly)
{
    const AudioClip clip = GetParam().make();

    const AudioClip compressed = CompressClip(clip);

    ASSERT_TRUE(compressed.IsCompressed());
    EXPECT_TRUE(compressed.Samples.empty());
    EXPECT_EQ(compressed.FrameCount(), clip.FrameCount());
    EXPECT_EQ(compressed.Channels, clip.Channels);
    EXPECT_EQ(compressed.SampleRate, clip.SampleRate);
    EXPECT_EQ(compressed.Name, clip.Name);
    const AudioClip decoded = DecompressClip(compressed);
    EXPECT_FALSE(decoded.IsCompressed());
    EXPECT_EQ(decoded.Samples, clip.Samples);
}

INSTANTIATE_TEST_SUITE_P(Clips, FlacRoundTrip, testing::ValuesIn(roundTrips),
                         TestSupport::NamedBy([](const RoundTripCase& c) { return c.what; }));

TEST(FlacStream, ALoopingStreamJoinsItsEndToItsStartWithoutAGap)
{
    // Given a compressed stereo clip whose length is no multiple of the block or of the reads
    const AudioClip clip = Ramp(9001, 2);
    const AudioClip compressed = CompressClip(clip);
    FlacStream stream(compressed.Compressed, 2, true);

    // When it is read two and a half times over in uneven stretches
    std::vector<std::int16_t> read(22502 * 2);
    std::size_t frames = 0;
    for (std::size_t piece = 0; frames < 22502; piece = (piece + 1) % 3)
    {
        const std::size_t want = std::min<std::size_t>(std::size_t{511} + piece * 1000, 22502 - frames);
        ASSERT_EQ(stream.Read(read.data() + frames * 2, want), want);
        frames += want;
    }

    // Then every frame is the clip's frame at that place round the loop
    EXPECT_FALSE(stream.Failed());
    for (std::size_t i = 0; i < read.size(); ++i)
    {
        ASSERT_EQ(read[i], clip.Samples[i % clip.Samples.size()]) << "sample " << i;
    }
}

TEST(FlacStream, AStreamThatDoesNotLoopStopsAtItsEndAndRewinds)
{
    const AudioClip clip = Ramp(5000, 1, false);
    const AudioClip compressed = CompressClip(clip);
    FlacStream stream(compressed.Compressed, 1, false);
    std::vector<std::int16_t> read(6000);

    EXPECT_EQ(stream.Read(read.data(), 6000), 5000u);
    EXPECT_EQ(stream.Read(read.data(), 10), 0u);
    stream.Rewind();
    ASSERT_EQ(stream.Read(read.data(), 10), 10u);
    EXPECT_EQ(std::vector<std::int16_t>(read.begin(), read.begin() + 10),
              std::vector<std::int16_t>(clip.Samples.begin(), clip.Samples.begin() + 10));
}

TEST(FlacStream, BrokenBytesAreAFailureNotNoise)
{
    AudioClip compressed = CompressClip(Ramp(20000, 2));
    std::fill(compressed.Compressed.begin() + 100, compressed.Compressed.end(), std::uint8_t{0xA5});

    EXPECT_THROW(DecompressClip(compressed), std::runtime_error);
    // A looping stream of garbage ends instead of spinning
    FlacStream stream(compressed.Compressed, 2, true);
    std::vector<std::int16_t> read(200000);
    EXPECT_LT(stream.Read(read.data(), 100000), 100000u);
    EXPECT_TRUE(stream.Failed());
}

TEST(FlacClip, AClipWithoutSamplesCannotBeCompressed)
{
    AudioClip empty;
    empty.Name = "empty";
    EXPECT_THROW(CompressClip(empty), std::runtime_error);
}

namespace
{

class StreamedMusicTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { SDL_setenv("SDL_AUDIODRIVER", "dummy", 0); }

    std::shared_ptr<Platform::AudioDevice> device = std::make_shared<Platform::AudioDevice>();
};

} // namespace

TEST_F(StreamedMusicTest, ACompressedClipPlaysThroughTheHookInOrderAtThePlayersVolume)
{
    // Given compressed music on the music player
    Platform::AudioPlayer music(device, Platform::PlaybackMode::Loop);
    const AudioClip ramp = Ramp(30011, 2);
    const auto clip = std::make_shared<const AudioClip>(CompressClip(ramp));
    music.SetClip(clip);

    // When it plays
    music.Play();

    // Then it plays that clip, from no channel and from no decoded copy
    ASSERT_TRUE(device->IsOpen());
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(music.NowPlaying(), clip);
    EXPECT_EQ(Mix_GetChunk(music.Channel()), nullptr);
    EXPECT_EQ(music.ConvertedBytes(), 0u);

    // And what it mixes is the clip's frames one after the other, round the loop (taken off the
    // hook so that the audio thread does not read on meanwhile)
    Mix_HookMusic(nullptr, nullptr);
    std::vector<std::int16_t> mixed(40000 * 2, 0);
    music.MixStream(reinterpret_cast<std::uint8_t*>(mixed.data()), static_cast<int>(mixed.size() * 2));
    const auto start = static_cast<std::size_t>(mixed[0] + 32768);
    for (std::size_t i = 0; i < mixed.size(); ++i)
    {
        ASSERT_EQ(mixed[i], ramp.Samples[(start * 2 + i) % ramp.Samples.size()]) << "sample " << i;
    }

    // And at volume 0 it adds nothing
    music.SetVolume(0.0);
    std::vector<std::int16_t> silent(1000, 0);
    music.MixStream(reinterpret_cast<std::uint8_t*>(silent.data()), static_cast<int>(silent.size() * 2));
    EXPECT_EQ(silent, std::vector<std::int16_t>(1000, 0));

    // And once stopped it is silent
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_EQ(music.NowPlaying(), nullptr);
}

TEST_F(StreamedMusicTest, ACompressedEffectNotInTheDevicesFormatIsDecodedOnceAndConverted)
{
    Platform::AudioPlayer effects(device, Platform::PlaybackMode::Once);
    const auto clip = std::make_shared<const AudioClip>(CompressClip(Ramp(2000, 1, false)));
    effects.SetClip(clip);

    effects.Play();

    const Mix_Chunk* chunk = Mix_GetChunk(effects.Channel());
    ASSERT_NE(chunk, nullptr);
    EXPECT_EQ(chunk->alen, 2000u * 2 * sizeof(std::int16_t));
    EXPECT_EQ(effects.ConvertedBytes(), 2000u * 2 * sizeof(std::int16_t));
}
