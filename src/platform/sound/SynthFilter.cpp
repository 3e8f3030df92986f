/*
 * Runs a biquad one sample at a time. Tune turns the kind, frequency and quality into
 * coefficients, and Process combines them with the last two inputs and outputs. Tune leaves that
 * history alone, so it can be called between samples. Since the history belongs to one signal,
 * each voice needs its own filter, fed in order.
 */
#include "platform/sound/SynthFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Platform
{

SynthFilter::SynthFilter(Kind kind, double frequency, double quality, int sampleRate)
    : _kind(kind), _sampleRate(sampleRate)
{
    Tune(frequency, quality);
}

void SynthFilter::Tune(double frequency, double quality)
{
    // Kept below Nyquist and away from zero so that the coefficients stay finite and stable.
    const double clamped = std::clamp(frequency, 10.0, 0.45 * _sampleRate);
    const double omega = 2.0 * std::numbers::pi * clamped / _sampleRate;
    // The floor on quality keeps this division finite.
    const double alpha = std::sin(omega) / (2.0 * std::max(quality, 0.05));
    const double cosine = std::cos(omega);
    double b0 = 0, b1 = 0, b2 = 0;
    switch (_kind)
    {
    case Kind::LowPass:
        b0 = (1.0 - cosine) / 2.0;
        b1 = 1.0 - cosine;
        b2 = b0;
        break;
    case Kind::HighPass:
        b0 = (1.0 + cosine) / 2.0;
        b1 = -(1.0 + cosine);
        b2 = b0;
        break;
    case Kind::BandPass:
        // Unit gain at the centre frequency.
        b0 = alpha;
        b1 = 0.0;
        b2 = -alpha;
        break;
    }
    // Dividing by a0 here spares Process a division per sample.
    const double a0 = 1.0 + alpha;
    _b0 = static_cast<float>(b0 / a0);
    _b1 = static_cast<float>(b1 / a0);
    _b2 = static_cast<float>(b2 / a0);
    _a1 = static_cast<float>(-2.0 * cosine / a0);
    _a2 = static_cast<float>((1.0 - alpha) / a0);
}

float SynthFilter::Process(float input)
{
    const float output = _b0 * input + _b1 * _x1 + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
    // The older value moves first, before it is overwritten.
    _x2 = _x1;
    _x1 = input;
    _y2 = _y1;
    _y1 = output;
    return output;
}

} // namespace Platform
