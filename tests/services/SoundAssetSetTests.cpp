/*
 * Renders the game's synthesised clips and measures them, then checks how SoundAssetSet hands them
 * out. A table gives each clip's expected shape and level; the parameterised tests run over it and
 * share one cached render per clip, using the measurements from SoundClipAnalysis. Separate tests
 * cover the music's loop, the seam measure itself and the click variants. The last group follows
 * the asset set from making to asking: a getter waits for its clip, and yields null when the clip
 * is missing or its rendering failed.
 */
#include "services/SoundAssetSet.h"

#include "platform/sound/FlacClip.h"
#include "platform/sound/MusicSynthesizer.h"
#include "platform/sound/SoundSynthesizer.h"
#include "services/SoundClipAnalysis.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <numbers>
#include <thread>

using Platform::AudioClip;
using Platform::MusicSynthesizer;
using Platform::SoundSynthesizer;
using namespace SoundClipAnalysis;

namespace
{

// One row of the clip table: how to render a clip and what the result must look like.
struct ClipCase
{
    const char* Name;
    // Renders anew on each call, which lets one test compare two separate renders.
    std::function<AudioClip()> Make;
    double Seconds;
    int Channels;
    // Peak level relative to full scale, 32767. At -3 dB the largest sample is about 0.708 of
    // that, near 23197; at -9 dB it is about 0.355, near 11626.
    double PeakDecibels;
    bool Loop;
};

// GoogleTest finds this by argument-dependent lookup and uses it to show the parameter in failure
// messages, in place of the struct's raw bytes.
void PrintTo(const ClipCase& c, std::ostream* out)
{
    *out << c.Name;
}

// The click rows need lambdas because ButtonClick takes a variant; variants count from 0 but clip
// names from 1.
const ClipCase ClipCases[] = {
    {"card_place", SoundSynthesizer::CardPlace, 0.16, 1, -3.0, false},
    {"card_shuffle", SoundSynthesizer::CardShuffle, 1.25, 2, -3.0, false},
    {"button_click_1", [] { return SoundSynthesizer::ButtonClick(0); }, 0.11, 1, -3.0, false},
    {"button_click_2", [] { return SoundSynthesizer::ButtonClick(1); }, 0.11, 1, -3.0, false},
    {"button_click_3", [] { return SoundSynthesizer::ButtonClick(2); }, 0.11, 1, -3.0, false},
    {"button_click_4", [] { return SoundSynthesizer::ButtonClick(3); }, 0.11, 1, -3.0, false},
    {"button2", SoundSynthesizer::Button2, 0.14, 1, -3.0, false},
    {"button3", SoundSynthesizer::Button3, 0.2, 1, -3.0, false},
    {"swipe", SoundSynthesizer::Swipe, 0.32, 2, -3.0, false},
    {"round_win", SoundSynthesizer::RoundWin, 1.4, 2, -3.0, false},
    {"round_lose", SoundSynthesizer::RoundLose, 1.6, 2, -3.0, false},
    {"win", SoundSynthesizer::Win, 3.3, 2, -3.0, false},
    {"lose", SoundSynthesizer::Lose, 3.6, 2, -3.0, false},
    {"background_music", MusicSynthesizer::BackgroundMusic, 38.4, 2, -9.0, true},
};

// Fixture for the table-driven tests, with one instance of each test per row.
class SynthesisedClip : public testing::TestWithParam<ClipCase>
{
protected:
    static const AudioClip& Clip()
    {
        // Rendered once per case, even when several tests look at it.
        static std::map<std::string, AudioClip> rendered;
        const ClipCase& which = GetParam();
        // The cache is keyed by clip name, so names in the table must be unique. Map entries stay
        // in place when others are added, so a returned reference remains valid for later tests.
        auto found = rendered.find(which.Name);
        if (found == rendered.end())
        {
            found = rendered.emplace(which.Name, which.Make()).first;
        }
        return found->second;
    }
};

// A test tone of known shape, at half of full scale, with one sample per frame.
AudioClip Sine(double frequency, double seconds, bool loop)
{
    AudioClip clip;
    clip.Name = "sine";
    clip.Loop = loop;
    // Rounded and not cut off, because a product such as 0.1 times the rate may land just below a
    // whole number and lose a frame.
    const auto frames = static_cast<std::size_t>(std::llround(seconds * clip.SampleRate));
    for (std::size_t i = 0; i < frames; ++i)
    {
        const double value = 0.5 * std::sin(2.0 * std::numbers::pi * frequency * i / clip.SampleRate);
        clip.Samples.push_back(static_cast<std::int16_t>(std::lround(value * 32767.0)));
    }
    return clip;
}

} // namespace

TEST_P(SynthesisedClip, HasTheDesignedShape)
{
    const ClipCase& expected = GetParam();
    const AudioClip& clip = Clip();

    EXPECT_EQ(clip.Name, expected.Name);
    EXPECT_EQ(clip.SampleRate, 44100);
    EXPECT_EQ(clip.Channels, expected.Channels);
    EXPECT_EQ(clip.Loop, expected.Loop);
    // Seconds become frames at 44100 per second: card_place, at 0.16 s, must have exactly 7056.
    EXPECT_EQ(clip.FrameCount(), static_cast<std::size_t>(std::llround(expected.Seconds * 44100)));
    // Samples are interleaved, so a stereo clip holds two for each frame.
    EXPECT_EQ(clip.Samples.size(), clip.FrameCount() * clip.Channels);
}

TEST_P(SynthesisedClip, PeaksAtItsMasteringLevelWithoutClipping)
{
    const AudioClip& clip = Clip();

    // The tolerance of 0.05 dB is about 0.6 percent of the amplitude.
    EXPECT_NEAR(PeakDecibels(clip), GetParam().PeakDecibels, 0.05);
    EXPECT_EQ(SamplesAtTheRails(clip), 0u);
}

TEST_P(SynthesisedClip, IsClearlyAudibleButBelowItsPeak)
{
    const AudioClip& clip = Clip();
    const double rms = RmsDecibels(clip);

    EXPECT_GT(rms, -36.0);
    // The average level must lie at least 3 dB under the peak, so below -6 dB for an effect and
    // below -12 dB for the music.
    EXPECT_LT(rms, GetParam().PeakDecibels - 3.0);
}

TEST_P(SynthesisedClip, HasNoDcOffset)
{
    // As a fraction of full scale, 0.002 is about 66 sample steps. The worst channel counts, so
    // opposite offsets in left and right cannot cancel out.
    EXPECT_LT(DcOffset(Clip()), 0.002);
}

TEST_P(SynthesisedClip, JoinsWithoutAClick)
{
    const AudioClip& clip = Clip();
    if (clip.Loop)
    {
        // The end runs into the start as smoothly as any other two samples of the tune.
        EXPECT_LE(LoopSeamRatio(clip), 1.0);
        return;
    }
    // A one-shot rises from silence and falls back to exactly silence.
    for (int c = 0; c < clip.Channels; ++c)
    {
        // The first frame may already be moving, but by no more than about 1 percent of full
        // scale, as 328 / 32767 is 0.01.
        EXPECT_LT(std::abs(clip.Samples[c]), 328) << "channel " << c;
        // The last frame holds one sample per channel: in a stereo clip, the indexes size - 2 and
        // size - 1.
        EXPECT_EQ(clip.Samples[clip.Samples.size() - clip.Channels + c], 0) << "channel " << c;
    }
}

TEST_P(SynthesisedClip, RendersTheSameSamplesEveryTime)
{
    // A fresh render is compared with the cached one, so a random source without a fixed seed
    // would show up here.
    EXPECT_EQ(GetParam().Make().Samples, Clip().Samples);
}

TEST_P(SynthesisedClip, IsWrittenAsAWavFileToListenTo)
{
    const AudioClip& clip = Clip();
    const auto path = std::filesystem::path(BELOTE_TEST_OUTPUT_DIR) / "sounds" / (clip.Name + ".wav");

    ASSERT_TRUE(WriteWav(path, clip));

    // The header takes 44 bytes (12 for RIFF, 24 for the format, 8 for the data heading) and each
    // sample takes 2. WriteWav's stream is closed when it returns, so the size on disk is final.
    EXPECT_EQ(std::filesystem::file_size(path), 44u + clip.Samples.size() * 2);
}

INSTANTIATE_TEST_SUITE_P(EveryClip, SynthesisedClip, testing::ValuesIn(ClipCases),
                         TestSupport::NamedBy([](const ClipCase& c) { return c.Name; }));

TEST(BackgroundMusic, StartsWithTheRingOfItsOwnEnd)
{
    // Given the tune rendered round on itself
    const AudioClip music = MusicSynthesizer::BackgroundMusic();

    // Then its first milliseconds already hold the end's release and room, as a replay would
    const double opening = RmsDecibels(music, 0, 88);
    // The opening is 88 frames, about 2 ms. At -50 dB its average is about 0.3 percent of full
    // scale, near 104 sample steps, which a start from silence would hardly reach.
    EXPECT_GT(opening, -50.0);
}

TEST(BackgroundMusic, SitsWellBelowTheEffects)
{
    // Six decibels is about half the amplitude.
    EXPECT_LE(MusicSynthesizer::PeakDecibels, SoundSynthesizer::EffectPeakDecibels - 6.0);
    EXPECT_NEAR(MusicSynthesizer::LoopSeconds(), 38.4, 1e-9);
}

TEST(LoopSeamRatio, FlagsAToneCutMidCycleAndPassesAWholeNumberOfCycles)
{
    // The measure itself must see a click: a 441 Hz sine over whole cycles joins, over a half does not.
    EXPECT_LE(LoopSeamRatio(Sine(441.0, 1.0, true)), 1.0);
    // At 44100 frames a second one cycle is 100 frames, so the extra half cycle adds 50. The join
    // then runs 0.031, 0, 0.031: the slope flips, with a second difference near 0.063 against
    // about 0.002 inside the tone. The step alone would not reveal it.
    EXPECT_GT(LoopSeamRatio(Sine(441.0, 1.0 + 0.5 / 441.0, true)), 1.0);
}

TEST(ButtonClicks, AreSeveralDistinctVariants)
{
    std::vector<AudioClip> clicks;
    for (int variant = 0; variant < SoundSynthesizer::ButtonClickVariants; ++variant)
    {
        clicks.push_back(SoundSynthesizer::ButtonClick(variant));
    }

    ASSERT_GE(clicks.size(), 3u);
    for (std::size_t i = 0; i < clicks.size(); ++i)
    {
        // Starting at i + 1 compares each pair once and never a clip with itself.
        for (std::size_t j = i + 1; j < clicks.size(); ++j)
        {
            EXPECT_NE(clicks[i].Samples, clicks[j].Samples) << i << " and " << j;
        }
    }
}

TEST(SoundAssetSet, SynthesizeFillsEveryClipAndRendersTheMusicAside)
{
    // When the game's sounds are made
    const auto assets = Services::SoundAssetSet::Synthesize();

    // Then every effect comes out, each the clip it is named for
    const auto clicks = assets->ButtonSounds();
    ASSERT_EQ(clicks.size(), 4u);
    for (std::size_t i = 0; i < clicks.size(); ++i)
    {
        ASSERT_NE(clicks[i], nullptr);
        EXPECT_EQ(clicks[i]->Name, "button_click_" + std::to_string(i + 1));
    }
    const std::pair<Platform::AudioClipPtr, const char*> named[] = {{assets->SwipeSounds(), "swipe"},
                                                                    {assets->Button2(), "button2"},
                                                                    {assets->Button3(), "button3"},
                                                                    {assets->RoundWin(), "round_win"},
                                                                    {assets->RoundLose(), "round_lose"},
                                                                    {assets->Win(), "win"},
                                                                    {assets->Lose(), "lose"},
                                                                    {assets->CardPlace(), "card_place"},
                                                                    {assets->CardShuffle(), "card_shuffle"}};
    for (const auto& [clip, name] : named)
    {
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->Name, name);
    }

    // And the music, once waited for, is the same tune as rendered directly
    const auto music = assets->BgMusic();
    ASSERT_NE(music, nullptr);
    // Asked after BgMusic, which waits for the render; before it, the answer would depend on
    // timing.
    EXPECT_TRUE(assets->IsBgMusicReady());
    EXPECT_TRUE(music->Loop);
    // kept compressed, and decoding gives back every sample exactly
    const AudioClip rendered = MusicSynthesizer::BackgroundMusic();
    ASSERT_TRUE(music->IsCompressed());
    // The tune's 1693440 stereo frames take 6773760 bytes as plain samples, so the compressed form
    // must stay under 3386880.
    EXPECT_LT(music->Compressed.size(), rendered.Samples.size() * sizeof(std::int16_t) / 2);
    EXPECT_EQ(music->FrameCount(), rendered.FrameCount());
    EXPECT_EQ(Platform::DecompressClip(*music).Samples, rendered.Samples);
}

TEST(SoundAssetSet, ReadyClipsAreHandedOutAsTheyAreAndMissingOnesAreNull)
{
    auto music = std::make_shared<const AudioClip>(Sine(440.0, 0.1, true));
    Services::SoundAssetSet::Clips clips;
    clips.BgMusic = Services::SoundAssetSet::Ready(music);
    // A slot that exists but holds no clip: the list keeps its length and the entry reads as null.
    clips.ButtonSounds = {Services::SoundAssetSet::Ready(nullptr)};
    const Services::SoundAssetSet assets(std::move(clips));

    EXPECT_TRUE(assets.IsBgMusicReady());
    // Compares pointers, so the set must hand out the very object it was given and not a copy.
    EXPECT_EQ(assets.BgMusic(), music);
    // This field was never filled in, so the getter has to return null without waiting for a
    // result that cannot come.
    EXPECT_EQ(assets.CardPlace(), nullptr);
    ASSERT_EQ(assets.ButtonSounds().size(), 1u);
    EXPECT_EQ(assets.ButtonSounds()[0], nullptr);
}

TEST(SoundAssetSet, AClipThatFailedToRenderIsSilentRatherThanAnError)
{
    std::promise<Platform::AudioClipPtr> failing;
    // Reading this future would rethrow bad_alloc; the getter has to turn that into a null clip.
    failing.set_exception(std::make_exception_ptr(std::bad_alloc()));
    Services::SoundAssetSet::Clips clips;
    clips.Win = failing.get_future().share();
    const Services::SoundAssetSet assets(std::move(clips));

    EXPECT_EQ(assets.Win(), nullptr);
}

TEST(SoundAssetSet, ASetMadeLaterWaitsForItsStartAndAClipAskedForStartsItAtOnce)
{
    // Given a set whose making waits for the first frame
    const auto waiting = Services::SoundAssetSet::SynthesizeLater();

    // Then nothing is made while it waits
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(waiting->IsBgMusicReady());

    // And once started, everything comes out
    waiting->StartMaking();
    ASSERT_NE(waiting->BgMusic(), nullptr);
    EXPECT_TRUE(waiting->IsBgMusicReady());

    // And a clip asked for before the start does not wait forever: it starts the making itself
    const auto asked = Services::SoundAssetSet::SynthesizeLater();
    const auto click = asked->Button2();
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->Name, "button2");

    // And a set dropped while it waits ends (its worker does not wait on for a start)
    {
        const auto dropped = Services::SoundAssetSet::SynthesizeLater();
    }
}
