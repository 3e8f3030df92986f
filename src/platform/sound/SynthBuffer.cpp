/*
 * Turns times and pan positions into the frames and gains used for mixing, then renders the mixed
 * channels into a 16-bit clip. Voices are summed as floats with no limit, so level is settled
 * once, in Master. It cleans a copy of the channels, finds one peak and scales everything to the
 * mastering target. The buffer itself stays unchanged, so voices and reverb have to be in it
 * before Master is called.
 */
#include "platform/sound/SynthBuffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Platform
{

SynthBuffer::SynthBuffer(double seconds, int channels, BufferEnds ends, int sampleRate)
    : SynthBuffer(static_cast<std::size_t>(std::llround(std::max(seconds, 0.0) * sampleRate)), channels, ends,
                  sampleRate)
{
}

SynthBuffer::SynthBuffer(std::size_t frames, int channels, BufferEnds ends, int sampleRate)
    : _frames(frames), _ends(ends), _sampleRate(sampleRate),
      _channels(static_cast<std::size_t>(std::clamp(channels, 1, 2)), std::vector<float>(frames, 0.0f))
{
}

std::ptrdiff_t SynthBuffer::FrameAt(double seconds) const
{
    return static_cast<std::ptrdiff_t>(std::llround(seconds * _sampleRate));
}

SynthBuffer::Gains SynthBuffer::PanGains(float pan) const
{
    // Mono takes the voice at full level whatever its pan.
    if (Channels() == 1)
    {
        return {1.0f, 0.0f};
    }
    // Pan becomes an angle from 0 to a quarter turn, so the squared gains sum to 1; centre gives
    // about 0.707 a side.
    const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * std::numbers::pi / 4.0;
    return {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
}

std::size_t SynthBuffer::WrapAround(std::ptrdiff_t frame) const
{
    const auto frames = static_cast<std::ptrdiff_t>(_frames);
    // The remainder keeps the sign of a negative frame, hence the second step: with 100 frames, -1
    // becomes 99. Zero frames would divide by zero; Place rules that out first.
    return static_cast<std::size_t>(((frame % frames) + frames) % frames);
}

AudioClip SynthBuffer::Master(const std::string& name, const Mastering& mastering) const
{
    std::vector<std::vector<float>> channels = _channels;
    const bool loop = _ends == BufferEnds::Wrap;
    for (auto& channel : channels)
    {
        if (loop)
        {
            // Taking out the mean keeps a loop continuous, where a filter would leave a seam.
            double sum = 0.0;
            for (float value : channel)
            {
                sum += value;
            }
            const auto mean = static_cast<float>(channel.empty() ? 0.0 : sum / channel.size());
            for (float& value : channel)
            {
                value -= mean;
            }
            // A loop also skips the fade, which would leave a dip at the seam.
            continue;
        }
        // A gentle high-pass around 20 Hz: it removes DC without touching what can be heard.
        const auto pole = static_cast<float>(1.0 - 2.0 * std::numbers::pi * 20.0 / _sampleRate);
        float previousInput = 0.0f;
        float previousOutput = 0.0f;
        for (float& value : channel)
        {
            const float output = value - previousInput + pole * previousOutput;
            previousInput = value;
            previousOutput = output;
            value = output;
        }
        const auto fadeFrames = std::min(
            channel.size(), static_cast<std::size_t>(std::llround(mastering.FadeOutSeconds * _sampleRate)));
        for (std::size_t i = 0; i < fadeFrames; ++i)
        {
            const std::size_t index = channel.size() - 1 - i;
            // Counted back from the end, so the last sample is multiplied by exactly 0.
            channel[index] *= static_cast<float>(i) / static_cast<float>(fadeFrames);
        }
    }

    // One peak across both channels keeps the stereo balance.
    float peak = 0.0f;
    for (const auto& channel : channels)
    {
        for (float value : channel)
        {
            peak = std::max(peak, std::abs(value));
        }
    }
    const double target = std::pow(10.0, mastering.PeakDecibels / 20.0);
    // A peak of 2.0 with a -3 dB target (about 0.708) gives a gain near 0.354; silence avoids the
    // division.
    const double gain = peak > 0.0f ? target / peak : 1.0;

    AudioClip clip;
    clip.Name = name;
    clip.SampleRate = _sampleRate;
    clip.Channels = Channels();
    clip.Loop = loop;
    clip.Samples.resize(_frames * channels.size());
    for (std::size_t frame = 0; frame < _frames; ++frame)
    {
        for (std::size_t c = 0; c < channels.size(); ++c)
        {
            const double scaled = std::clamp(channels[c][frame] * gain, -1.0, 1.0) * 32767.0;
            // Samples are interleaved: stereo frame 3 fills slots 6 and 7.
            clip.Samples[frame * channels.size() + c] = static_cast<std::int16_t>(std::lround(scaled));
        }
    }
    return clip;
}

} // namespace Platform
