#include "platform/sound/SynthInstruments.h"

#include "platform/sound/SynthFilter.h"
#include "platform/sound/SynthNoise.h"
#include "platform/sound/SynthSine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace Platform
{

namespace
{

// A smooth rise from 0 to 1 over the given time (half a cosine), so no onset clicks.
float Rise(double t, double seconds)
{
    if (t >= seconds)
    {
        return 1.0f;
    }
    return 0.5f - 0.5f * SynthSine::HalfTurnCosine(t / seconds);
}

// 1 while the note is held, then a smooth fall to exactly 0 over the release time.
float Release(double t, double held, double release)
{
    if (t <= held)
    {
        return 1.0f;
    }
    const double x = std::min((t - held) / release, 1.0);
    return 0.5f + 0.5f * SynthSine::HalfTurnCosine(x);
}

// A per-sample exponential decay kept by multiplication instead of calling exp each sample.
class Decay
{
public:
    Decay(double timeConstant, int sampleRate)
        : _factor(static_cast<float>(std::exp(-1.0 / (timeConstant * sampleRate))))
    {
    }
    float Next()
    {
        const float value = _value;
        _value *= _factor;
        return value;
    }

private:
    float _value = 1.0f;
    float _factor;
};

// An oscillator's phase, a 32-bit fraction of a turn that advances by frequency / sample rate
// each sample and wraps by itself.
class Phase
{
public:
    explicit Phase(double increment, double start = 0.0)
        : _value(SynthSine::Turn(start)), _increment(increment * TurnScale),
          _step(static_cast<std::uint32_t>(std::llround(_increment)))
    {
    }
    std::uint32_t Next()
    {
        const std::uint32_t value = _value;
        _value += _step;
        return value;
    }
    // With the pitch bent by a factor (vibrato, a slide).
    std::uint32_t Next(double rateScale)
    {
        const std::uint32_t value = _value;
        _value += static_cast<std::uint32_t>(_increment * rateScale);
        return value;
    }

    static constexpr double TurnScale = 4294967296.0;

private:
    std::uint32_t _value;
    double _increment;
    std::uint32_t _step;
};

// Each note gets its own noise, seeded from what the note is, so a tune renders identically.
std::uint64_t NoteSeed(const SynthNote& note)
{
    return static_cast<std::uint64_t>(std::llround(note.Start * 1000.0)) * 1000003ull +
           static_cast<std::uint64_t>(std::llround(note.Pitch * 16.0)) + 17ull;
}

} // namespace

double SynthInstruments::Frequency(double pitch)
{
    return 440.0 * std::pow(2.0, (pitch - 69.0) / 12.0);
}

void SynthInstruments::ElectricPiano(SynthBuffer& buffer, const SynthNote& note)
{
    const int rate = buffer.SampleRate();
    const double frequency = Frequency(note.Pitch);
    const double release = 0.35;
    Phase carrier(frequency / rate);
    Phase modulator(frequency / rate);
    Phase tine(7.0 * frequency / rate);
    Decay body(1.6, rate);
    Decay knock(0.15, rate);
    Decay brightness(0.25, rate);
    Decay tineDecay(0.04, rate);
    const float velocity = note.Velocity;
    buffer.Render(note.Start, note.Length + release, note.Pan,
                  [&](double t)
                  {
                      const float index = velocity * (1.6f * brightness.Next() + 0.2f);
                      const float modulation = index * SynthSine::At(modulator.Next()) /
                                               static_cast<float>(2.0 * std::numbers::pi);
                      const float tone = SynthSine::At(
                          static_cast<std::uint32_t>(carrier.Next() + SynthSine::Turn(modulation)));
                      // The tine's ping has died within 0.3 s; it is not computed after that.
                      const float bell =
                          t < 0.3 ? 0.05f * velocity * SynthSine::At(tine.Next()) * tineDecay.Next() : 0.0f;
                      const float envelope = (0.75f * body.Next() + 0.25f * knock.Next()) * Rise(t, 0.004) *
                                             Release(t, note.Length, release);
                      return velocity * envelope * (tone + bell);
                  });
}

void SynthInstruments::SoftLead(SynthBuffer& buffer, const SynthNote& note)
{
    const int rate = buffer.SampleRate();
    const double frequency = Frequency(note.Pitch);
    const double release = 0.18;
    Phase first(frequency / rate);
    Phase second(2.0 * frequency / rate);
    Phase third(3.0 * frequency / rate);
    Phase vibrato(5.0 / rate);
    Decay settle(0.5, rate);
    SynthNoise noise(NoteSeed(note));
    SynthFilter breathFilter(SynthFilter::Kind::BandPass, std::min(frequency * 2.0, 6000.0), 0.8, rate);
    const float velocity = note.Velocity;
    buffer.Render(note.Start, note.Length + release, note.Pan,
                  [&](double t)
                  {
                      // The vibrato creeps in only on held notes, as a player would do it.
                      const double depth = 0.0035 * Rise(std::max(t - 0.2, 0.0), 0.35);
                      const double bend = 1.0 + depth * SynthSine::At(vibrato.Next());
                      const float tone = SynthSine::At(first.Next(bend)) +
                                         0.2f * SynthSine::At(second.Next(bend)) +
                                         0.06f * SynthSine::At(third.Next(bend));
                      const float breath =
                          0.05f * breathFilter.Process(noise.Next()) * (0.4f + 0.6f * (1.0f - Rise(t, 0.12)));
                      const float envelope =
                          (0.82f + 0.18f * settle.Next()) * Rise(t, 0.045) * Release(t, note.Length, release);
                      return velocity * envelope * (tone + breath);
                  });
}

void SynthInstruments::Bass(SynthBuffer& buffer, const SynthNote& note)
{
    const int rate = buffer.SampleRate();
    const double frequency = Frequency(note.Pitch);
    const double release = 0.12;
    Phase first(frequency / rate);
    Phase second(2.0 * frequency / rate);
    Phase third(3.0 * frequency / rate);
    Decay body(0.5, rate);
    Decay pluck(0.08, rate);
    const float velocity = note.Velocity;
    buffer.Render(note.Start, note.Length + release, note.Pan,
                  [&](double t)
                  {
                      const float overtones = 0.3f + 0.4f * pluck.Next();
                      const float tone = SynthSine::At(first.Next()) +
                                         overtones * SynthSine::At(second.Next()) +
                                         0.35f * overtones * SynthSine::At(third.Next());
                      const float envelope =
                          (0.45f + 0.55f * body.Next()) * Rise(t, 0.006) * Release(t, note.Length, release);
                      return velocity * envelope * tone;
                  });
}

void SynthInstruments::Pad(SynthBuffer& buffer, const SynthNote& note)
{
    const int rate = buffer.SampleRate();
    const double frequency = Frequency(note.Pitch);
    const double attack = 0.45;
    const double release = 0.6;
    // Each side a little off the pitch: the slow beating between them is the pad's shimmer.
    Phase leftPhase(frequency * 0.997 / rate);
    Phase rightPhase(frequency * 1.003 / rate, 0.25);
    const auto start = buffer.FrameAt(note.Start);
    const auto count = buffer.FrameAt(note.Length + release);
    const double step = 1.0 / rate;
    for (std::ptrdiff_t i = 0; i < count; ++i)
    {
        const double t = static_cast<double>(i) * step;
        const float envelope = note.Velocity * Rise(t, attack) * Release(t, note.Length, release);
        buffer.AddStereo(start + i, envelope * SynthSine::At(leftPhase.Next()),
                         envelope * SynthSine::At(rightPhase.Next()));
    }
}

namespace
{

// One vibrating mode of a struck bar: its frequency as a multiple of the note's, its level and
// how fast it dies.
struct BarMode
{
    double Ratio;
    float Level;
    double Decay;
};

// A struck bar of three modes; the mallet and the bell differ only in their modes.
void StruckBar(SynthBuffer& buffer, const SynthNote& note, const BarMode (&modes)[3], double attack,
               double release)
{
    const int rate = buffer.SampleRate();
    const double frequency = SynthInstruments::Frequency(note.Pitch);
    Phase phases[3] = {Phase(modes[0].Ratio * frequency / rate), Phase(modes[1].Ratio * frequency / rate),
                       Phase(modes[2].Ratio * frequency / rate)};
    Decay decays[3] = {Decay(modes[0].Decay, rate), Decay(modes[1].Decay, rate), Decay(modes[2].Decay, rate)};
    const float velocity = note.Velocity;
    buffer.Render(note.Start, note.Length + release, note.Pan,
                  [&](double t)
                  {
                      float tone = 0.0f;
                      for (int m = 0; m < 3; ++m)
                      {
                          tone += modes[m].Level * decays[m].Next() * SynthSine::At(phases[m].Next());
                      }
                      return velocity * tone * Rise(t, attack) * Release(t, note.Length, release);
                  });
}

} // namespace

void SynthInstruments::Mallet(SynthBuffer& buffer, const SynthNote& note)
{
    // A tuned bar: the fundamental, its fourth harmonic and a short high knock.
    constexpr BarMode Modes[3] = {{1.0, 1.0f, 0.55}, {4.0, 0.22f, 0.09}, {9.2, 0.05f, 0.012}};
    StruckBar(buffer, note, Modes, 0.0015, 0.25);
}

void SynthInstruments::Bell(SynthBuffer& buffer, const SynthNote& note)
{
    // The modes of a small free bar, higher ones dying faster.
    constexpr BarMode Modes[3] = {{1.0, 1.0f, 0.7}, {2.76, 0.3f, 0.2}, {5.40, 0.12f, 0.06}};
    StruckBar(buffer, note, Modes, 0.001, 0.3);
}

void SynthInstruments::Brass(SynthBuffer& buffer, const SynthNote& note)
{
    const int rate = buffer.SampleRate();
    const double frequency = Frequency(note.Pitch);
    const double release = 0.16;
    constexpr int Harmonics = 8;
    std::uint32_t phases[Harmonics] = {};
    Decay scoop(0.035, rate);
    Phase vibrato(5.5 / rate);
    const float velocity = note.Velocity;
    buffer.Render(note.Start, note.Length + release, note.Pan,
                  [&](double t)
                  {
                      // The pitch slides up into the note and the tone opens as the player blows.
                      const double bend =
                          (1.0 - 0.012 * scoop.Next()) *
                          (1.0 + 0.003 * Rise(std::max(t - 0.3, 0.0), 0.3) * SynthSine::At(vibrato.Next()));
                      const float brightness =
                          0.25f + 0.4f * velocity * Rise(t, 0.06) * (0.8f + 0.2f * Release(t, 0.15, 0.4));
                      float tone = 0.0f;
                      float weight = 1.0f;
                      for (int n = 1; n <= Harmonics; ++n)
                      {
                          std::uint32_t& phase = phases[n - 1];
                          const double harmonic = n * frequency * bend;
                          // Harmonics that would fold back below Nyquist are left out.
                          if (harmonic < 0.4 * rate)
                          {
                              tone += weight / static_cast<float>(n) * SynthSine::At(phase);
                              phase += static_cast<std::uint32_t>(harmonic / rate * Phase::TurnScale);
                          }
                          weight *= brightness;
                      }
                      const float envelope = Rise(t, 0.03) * (0.85f + 0.15f * (1.0f - Rise(t, 0.2))) *
                                             Release(t, note.Length, release);
                      return velocity * envelope * tone;
                  });
}

void SynthInstruments::Drum(SynthBuffer& buffer, const SynthNote& note)
{
    const int rate = buffer.SampleRate();
    const double frequency = Frequency(note.Pitch);
    const double release = 0.1;
    std::uint32_t phase = 0;
    Decay pitchDrop(0.03, rate);
    Decay body(0.3, rate);
    Decay hit(0.01, rate);
    SynthNoise noise(NoteSeed(note));
    SynthFilter hitFilter(SynthFilter::Kind::LowPass, 900.0, 0.7, rate);
    const float velocity = note.Velocity;
    buffer.Render(note.Start, note.Length + release, note.Pan,
                  [&](double t)
                  {
                      const double current = frequency * (1.0 + 0.5 * pitchDrop.Next());
                      const float tone = SynthSine::At(phase);
                      phase += static_cast<std::uint32_t>(current / rate * Phase::TurnScale);
                      const float thud = 0.5f * hit.Next() * hitFilter.Process(noise.Next());
                      return velocity * (body.Next() * tone + thud) * Rise(t, 0.002) *
                             Release(t, note.Length, release);
                  });
}

} // namespace Platform
