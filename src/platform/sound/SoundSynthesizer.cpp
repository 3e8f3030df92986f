#include "platform/sound/SoundSynthesizer.h"

#include "platform/sound/SynthBuffer.h"
#include "platform/sound/SynthFilter.h"
#include "platform/sound/SynthInstruments.h"
#include "platform/sound/SynthNoise.h"
#include "platform/sound/SynthReverb.h"
#include "platform/sound/SynthSine.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <string>

namespace Platform
{

namespace
{

constexpr Mastering Effect{SoundSynthesizer::EffectPeakDecibels, 0.005};
// Jingles ring out through a little room, so they fade over their last moments.
constexpr Mastering Jingle{SoundSynthesizer::EffectPeakDecibels, 0.25};

float Exp(double t, double timeConstant)
{
    return static_cast<float>(std::exp(-t / timeConstant));
}

float Onset(double t, double seconds)
{
    return t >= seconds ? 1.0f : 0.5f - 0.5f * SynthSine::HalfTurnCosine(t / seconds);
}

// One flick of card paper: a burst of band-passed noise a few milliseconds long.
void AddFlick(SynthBuffer& buffer, double start, float level, double centre, double decay, float pan,
              SynthNoise& noise)
{
    SynthFilter colour(SynthFilter::Kind::BandPass, centre, 1.1, buffer.SampleRate());
    buffer.Render(start, decay * 6.0, pan,
                  [&](double t)
                  { return level * colour.Process(noise.Next()) * Onset(t, 0.0007) * Exp(t, decay); });
}

// The landing of a card: a papery tap over a small soft thump of the table.
void AddTap(SynthBuffer& buffer, double start, float level, float pan, SynthNoise& noise)
{
    SynthFilter paper(SynthFilter::Kind::BandPass, 2300.0, 0.9, buffer.SampleRate());
    SynthFilter edge(SynthFilter::Kind::HighPass, 5000.0, 0.7, buffer.SampleRate());
    double phase = 0.0;
    buffer.Render(start, 0.14, pan,
                  [&](double t)
                  {
                      const float tap = 3.2f * paper.Process(noise.Next()) * Exp(t, 0.011);
                      const float flick = 0.6f * edge.Process(noise.Next()) * Exp(t, 0.004);
                      const double pitch = 140.0 + 90.0 * Exp(t, 0.02);
                      const float thump = 0.4f * SynthSine::At(phase) * Exp(t, 0.024);
                      phase += pitch / buffer.SampleRate();
                      return level * (tap + flick + thump) * Onset(t, 0.0015);
                  });
}

// A soft pop: a sine that drops quickly onto its pitch, with a tiny click of attack.
void AddPop(SynthBuffer& buffer, double start, double frequency, float level, float overtone, double decay,
            SynthNoise& noise)
{
    SynthFilter clickColour(SynthFilter::Kind::BandPass, 4000.0, 1.0, buffer.SampleRate());
    double phase = 0.0;
    double overtonePhase = 0.0;
    buffer.Render(start, decay * 6.0, 0.0f,
                  [&](double t)
                  {
                      const double pitch = frequency * (1.0 + 0.45 * Exp(t, 0.006));
                      const float tone = SynthSine::At(phase) +
                                         overtone * SynthSine::At(overtonePhase) * Exp(t, decay * 0.5);
                      phase += pitch / buffer.SampleRate();
                      overtonePhase += 2.0 * pitch / buffer.SampleRate();
                      const float click = 0.25f * clickColour.Process(noise.Next()) * Exp(t, 0.0015);
                      return level * (tone * Exp(t, decay) + click) * Onset(t, 0.0012);
                  });
}

// A chord of three notes over a bass note, the notes spread across the stereo field.
struct Chord
{
    double Start;
    double Length;
    double Bass;
    double Notes[3];
};

void PlayChords(SynthBuffer& buffer, std::span<const Chord> chords,
                void (*instrument)(SynthBuffer&, const SynthNote&), float velocity, float spread,
                float bassVelocity)
{
    for (const Chord& chord : chords)
    {
        float pan = -spread;
        for (double pitch : chord.Notes)
        {
            instrument(buffer, {chord.Start, chord.Length, pitch, velocity, pan});
            pan += spread;
        }
        SynthInstruments::Bass(buffer, {chord.Start, chord.Length, chord.Bass, bassVelocity, 0.0f});
    }
}

} // namespace

AudioClip SoundSynthesizer::CardPlace()
{
    SynthBuffer buffer(0.16, 1, BufferEnds::Cut);
    SynthNoise noise(0xCA4D);
    AddTap(buffer, 0.0, 1.0f, 0.0f, noise);
    return buffer.Master("card_place", Effect);
}

AudioClip SoundSynthesizer::CardShuffle()
{
    constexpr double RiffleSeconds = 0.95;
    SynthBuffer buffer(1.25, 2, BufferEnds::Cut);
    SynthNoise noise(0x5E1F);

    // The two halves of the deck fall together: flicks come quicker in the middle of the riffle
    // and alternate a little from side to side.
    double time = 0.01;
    int flick = 0;
    while (time < RiffleSeconds)
    {
        const double progress = time / RiffleSeconds;
        const float swell =
            Onset(time, 0.08) * (progress > 0.8 ? static_cast<float>((1.0 - progress) / 0.2) : 1.0f);
        const float level = swell * noise.Between(0.45f, 1.0f);
        const float pan = (flick % 2 == 0 ? -0.25f : 0.25f) + noise.Between(-0.1f, 0.1f);
        AddFlick(buffer, time, level, noise.Between(2400.0f, 4600.0f), noise.Between(0.003f, 0.006f), pan,
                 noise);
        const double gap = 0.026 - 0.012 * std::sin(std::numbers::pi * progress);
        time += gap * noise.Between(0.75f, 1.25f);
        ++flick;
    }

    // A quiet rustle of paper under the riffle.
    SynthFilter rustleColour(SynthFilter::Kind::LowPass, 1800.0, 0.6, buffer.SampleRate());
    buffer.Render(0.0, RiffleSeconds, 0.0f,
                  [&](double t)
                  {
                      const float envelope =
                          Onset(t, 0.1) * static_cast<float>(std::max(0.0, 1.0 - t / RiffleSeconds));
                      return 0.12f * envelope * rustleColour.Process(noise.Next());
                  });

    // The deck is squared on the table.
    AddTap(buffer, 1.0, 0.3f, -0.1f, noise);
    AddTap(buffer, 1.08, 0.4f, 0.1f, noise);
    return buffer.Master("card_shuffle", Effect);
}

AudioClip SoundSynthesizer::ButtonClick(int variant)
{
    struct Variant
    {
        double Frequency;
        float Overtone;
        double Decay;
    };
    constexpr Variant Variants[ButtonClickVariants] = {
        {620.0, 0.0f, 0.018}, {700.0, 0.25f, 0.016}, {785.0, 0.1f, 0.015}, {880.0, 0.3f, 0.013}};
    const int index = std::clamp(variant, 0, ButtonClickVariants - 1);
    SynthBuffer buffer(0.11, 1, BufferEnds::Cut);
    SynthNoise noise(0xB1 + index);
    AddPop(buffer, 0.0, Variants[index].Frequency, 1.0f, Variants[index].Overtone, Variants[index].Decay,
           noise);
    return buffer.Master("button_click_" + std::to_string(index + 1), Effect);
}

AudioClip SoundSynthesizer::Button2()
{
    SynthBuffer buffer(0.14, 1, BufferEnds::Cut);
    SynthNoise noise(0xB2);
    const int rate = buffer.SampleRate();
    double carrier = 0.0;
    double modulator = 0.0;
    double body = 0.0;
    // A hollow wooden tone: FM whose brightness dies within a few milliseconds, over a low knock.
    buffer.Render(0.0, 0.14, 0.0f,
                  [&](double t)
                  {
                      const float index = 2.2f * Exp(t, 0.008) / static_cast<float>(2.0 * std::numbers::pi);
                      const float tone =
                          SynthSine::At(carrier + index * SynthSine::At(modulator)) * Exp(t, 0.03);
                      const float knock = 0.35f * SynthSine::At(body) * Exp(t, 0.018);
                      carrier += 560.0 / rate;
                      modulator += 1120.0 / rate;
                      body += (180.0 + 60.0 * Exp(t, 0.01)) / rate;
                      return (tone + knock) * Onset(t, 0.001);
                  });
    AddFlick(buffer, 0.0, 0.12f, 3500.0, 0.002, 0.0f, noise);
    return buffer.Master("button2", Effect);
}

AudioClip SoundSynthesizer::Button3()
{
    SynthBuffer buffer(0.2, 1, BufferEnds::Cut);
    SynthNoise noise(0xB3);
    // A rising fifth: the second blip answers the first.
    AddPop(buffer, 0.0, 660.0, 0.8f, 0.15f, 0.028, noise);
    AddPop(buffer, 0.055, 990.0, 1.0f, 0.15f, 0.028, noise);
    return buffer.Master("button3", Effect);
}

AudioClip SoundSynthesizer::Swipe()
{
    constexpr double Seconds = 0.32;
    SynthBuffer buffer(Seconds, 2, BufferEnds::Cut);
    SynthNoise noise(0x5A1E);
    SynthFilter air(SynthFilter::Kind::BandPass, 500.0, 1.4, buffer.SampleRate());
    const auto frames = buffer.FrameAt(Seconds);
    for (std::ptrdiff_t i = 0; i < frames; ++i)
    {
        const double t = static_cast<double>(i) / buffer.SampleRate();
        const double progress = t / Seconds;
        if (i % 16 == 0)
        {
            // The band sweeps up as the card passes and settles a little as it goes away.
            const double centre = progress < 0.6 ? 500.0 * std::pow(5.6, progress / 0.6)
                                                 : 2800.0 - 1000.0 * (progress - 0.6) / 0.4;
            air.Tune(centre, 1.4);
        }
        // Loudest a little before the middle, then falling away to silence.
        const double shape = progress < 0.38
                                 ? std::sin(0.5 * std::numbers::pi * progress / 0.38)
                                 : std::pow(std::cos(0.5 * std::numbers::pi * (progress - 0.38) / 0.62), 2);
        const float value = static_cast<float>(shape) * air.Process(noise.Next());
        const auto gains = buffer.PanGains(static_cast<float>(-0.6 + 1.2 * progress));
        buffer.Add(i, value, gains);
    }
    return buffer.Master("swipe", Effect);
}

AudioClip SoundSynthesizer::RoundWin()
{
    SynthBuffer buffer(1.4, 2, BufferEnds::Cut);
    // C major climbing to the octave, the last two notes ringing together.
    const double pitches[] = {72, 76, 79};
    double start = 0.0;
    float pan = -0.3f;
    for (double pitch : pitches)
    {
        SynthInstruments::Mallet(buffer, {start, 0.09, pitch, 0.75f, pan});
        start += 0.09;
        pan += 0.2f;
    }
    SynthInstruments::Mallet(buffer, {0.3, 0.6, 84, 0.9f, 0.1f});
    SynthInstruments::Mallet(buffer, {0.3, 0.6, 88, 0.55f, 0.3f});
    SynthInstruments::Bell(buffer, {0.3, 0.5, 96, 0.18f, 0.4f});
    SynthInstruments::Pad(buffer, {0.3, 0.45, 60, 0.12f, 0.0f});
    SynthInstruments::Pad(buffer, {0.3, 0.45, 64, 0.1f, 0.0f});
    SynthReverb({0.8f, 0.35f, 0.25f}).Apply(buffer);
    return buffer.Master("round_win", Jingle);
}

AudioClip SoundSynthesizer::RoundLose()
{
    SynthBuffer buffer(1.6, 2, BufferEnds::Cut);
    // The falling semitones of a sympathetic "oh no", landing on a held note over C major.
    const double pitches[] = {79, 78, 77};
    double start = 0.0;
    for (double pitch : pitches)
    {
        SynthInstruments::SoftLead(buffer, {start, 0.19, pitch, 0.8f, 0.0f});
        start += 0.23;
    }
    SynthInstruments::SoftLead(buffer, {start, 0.6, 76, 0.85f, 0.0f});
    SynthInstruments::ElectricPiano(buffer, {start, 0.6, 48, 0.5f, -0.15f});
    SynthInstruments::ElectricPiano(buffer, {start, 0.6, 55, 0.4f, 0.15f});
    SynthInstruments::ElectricPiano(buffer, {start, 0.6, 60, 0.35f, 0.0f});
    SynthReverb({0.8f, 0.35f, 0.25f}).Apply(buffer);
    return buffer.Master("round_lose", Jingle);
}

AudioClip SoundSynthesizer::Win()
{
    SynthBuffer buffer(3.3, 2, BufferEnds::Cut);
    // Three pick-up notes climb into C major; F and G lead to the held top C.
    SynthInstruments::Brass(buffer, {0.00, 0.1, 67, 0.7f, 0.0f});
    SynthInstruments::Brass(buffer, {0.13, 0.1, 72, 0.75f, 0.0f});
    SynthInstruments::Brass(buffer, {0.26, 0.1, 76, 0.8f, 0.0f});
    SynthInstruments::Brass(buffer, {0.39, 0.42, 79, 0.9f, 0.0f});
    SynthInstruments::Brass(buffer, {0.90, 0.16, 81, 0.85f, 0.0f});
    SynthInstruments::Brass(buffer, {1.10, 0.16, 83, 0.85f, 0.0f});
    SynthInstruments::Brass(buffer, {1.30, 1.35, 84, 1.0f, 0.0f});

    constexpr Chord Chords[] = {{0.39, 0.45, 48, {60, 64, 67}},
                                {0.90, 0.18, 41, {65, 69, 72}},
                                {1.10, 0.18, 43, {67, 71, 74}},
                                {1.30, 1.35, 48, {64, 67, 72}}};
    PlayChords(buffer, Chords, SynthInstruments::Brass, 0.45f, 0.35f, 0.7f);
    SynthInstruments::Drum(buffer, {0.39, 0.3, 36, 0.8f, 0.0f});
    SynthInstruments::Drum(buffer, {1.30, 0.6, 36, 1.0f, 0.0f});

    // Bells sparkle over the final chord.
    const double sparkle[] = {84, 88, 91, 96};
    double start = 1.32;
    float pan = -0.4f;
    for (double pitch : sparkle)
    {
        SynthInstruments::Bell(buffer, {start, 0.4, pitch, 0.3f, pan});
        start += 0.08;
        pan += 0.27f;
    }
    SynthReverb({0.83f, 0.3f, 0.22f}).Apply(buffer);
    return buffer.Master("win", Jingle);
}

AudioClip SoundSynthesizer::Lose()
{
    SynthBuffer buffer(3.6, 2, BufferEnds::Cut);
    // A minor, D minor, E major and home to A minor: slow and soft, the melody sinking to the tonic.
    constexpr Chord Chords[] = {{0.0, 0.7, 45, {57, 60, 64}},
                                {0.75, 0.7, 50, {57, 62, 65}},
                                {1.5, 0.7, 40, {56, 59, 64}},
                                {2.25, 0.95, 45, {57, 60, 64}}};
    PlayChords(buffer, Chords, SynthInstruments::ElectricPiano, 0.5f, 0.25f, 0.55f);
    struct Note
    {
        double Start;
        double Length;
        double Pitch;
    };
    constexpr Note Melody[] = {
        {0.0, 0.7, 76}, {0.75, 0.7, 74}, {1.5, 0.36, 71}, {1.88, 0.34, 68}, {2.25, 0.95, 69}};
    for (const Note& note : Melody)
    {
        SynthInstruments::SoftLead(buffer, {note.Start, note.Length, note.Pitch, 0.6f, 0.05f});
    }
    SynthReverb({0.84f, 0.35f, 0.28f}).Apply(buffer);
    return buffer.Master("lose", Jingle);
}

} // namespace Platform
