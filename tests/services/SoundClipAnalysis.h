#pragma once

#include "platform/sound/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Measurements of a synthesised clip, for what a test cannot listen to, and a WAV writer so that
// a person can.
namespace SoundClipAnalysis
{

inline double ToDecibels(double fraction)
{
    return fraction > 0 ? 20.0 * std::log10(fraction) : -200.0;
}

inline double PeakDecibels(const Platform::AudioClip& clip)
{
    int peak = 0;
    for (std::int16_t sample : clip.Samples)
    {
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    return ToDecibels(peak / 32767.0);
}

// Over the frames [first, first + count) of every channel; the whole clip by default.
inline double RmsDecibels(const Platform::AudioClip& clip, std::size_t first = 0,
                          std::size_t count = SIZE_MAX)
{
    const auto channels = static_cast<std::size_t>(clip.Channels);
    const std::size_t end = std::min(clip.FrameCount(), count == SIZE_MAX ? SIZE_MAX : first + count);
    double sum = 0.0;
    std::size_t n = 0;
    for (std::size_t frame = first; frame < end; ++frame)
    {
        for (std::size_t c = 0; c < channels; ++c)
        {
            const double value = clip.Samples[frame * channels + c] / 32767.0;
            sum += value * value;
            ++n;
        }
    }
    return n > 0 ? ToDecibels(std::sqrt(sum / n)) : -200.0;
}

inline std::vector<double> Channel(const Platform::AudioClip& clip, int channel)
{
    std::vector<double> values;
    values.reserve(clip.FrameCount());
    for (std::size_t frame = 0; frame < clip.FrameCount(); ++frame)
    {
        values.push_back(clip.Samples[frame * clip.Channels + channel] / 32767.0);
    }
    return values;
}

// The largest mean of a channel, as a fraction of full scale.
inline double DcOffset(const Platform::AudioClip& clip)
{
    double worst = 0.0;
    for (int c = 0; c < clip.Channels; ++c)
    {
        const auto values = Channel(clip, c);
        double sum = 0.0;
        for (double value : values)
        {
            sum += value;
        }
        worst = std::max(worst, values.empty() ? 0.0 : std::abs(sum / values.size()));
    }
    return worst;
}

inline std::size_t SamplesAtTheRails(const Platform::AudioClip& clip)
{
    return static_cast<std::size_t>(std::count_if(clip.Samples.begin(), clip.Samples.end(),
                                                  [](std::int16_t s) { return s >= 32767 || s <= -32767; }));
}

// How a loop's seam compares with the rest of the clip: the second difference across the join
// (a step or a kink there is a click) against a high percentile of the clip's own second
// differences. A seamless loop scores at most 1.
inline double LoopSeamRatio(const Platform::AudioClip& clip, double percentile = 0.999)
{
    double worst = 0.0;
    for (int c = 0; c < clip.Channels; ++c)
    {
        const auto x = Channel(clip, c);
        const std::size_t n = x.size();
        std::vector<double> curvature;
        curvature.reserve(n);
        for (std::size_t i = 1; i + 1 < n; ++i)
        {
            curvature.push_back(std::abs(x[i - 1] - 2 * x[i] + x[i + 1]));
        }
        std::sort(curvature.begin(), curvature.end());
        const double typical = curvature[static_cast<std::size_t>(percentile * (curvature.size() - 1))];
        const double acrossEnd = std::abs(x[n - 2] - 2 * x[n - 1] + x[0]);
        const double acrossStart = std::abs(x[n - 1] - 2 * x[0] + x[1]);
        const double step = std::abs(x[0] - x[n - 1]);
        std::vector<double> steps;
        steps.reserve(n);
        for (std::size_t i = 0; i + 1 < n; ++i)
        {
            steps.push_back(std::abs(x[i + 1] - x[i]));
        }
        std::sort(steps.begin(), steps.end());
        const double typicalStep = steps[static_cast<std::size_t>(percentile * (steps.size() - 1))];
        worst = std::max({worst, acrossEnd / typical, acrossStart / typical, step / typicalStep});
    }
    return worst;
}

inline void WriteLittleEndian(std::ofstream& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
    {
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

// A 16-bit PCM WAV file, to be heard with any player.
inline bool WriteWav(const std::filesystem::path& path, const Platform::AudioClip& clip)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    const auto dataBytes = static_cast<std::uint32_t>(clip.Samples.size() * 2);
    const auto blockAlign = static_cast<std::uint32_t>(clip.Channels * 2);
    out.write("RIFF", 4);
    WriteLittleEndian(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    WriteLittleEndian(out, 16, 4);
    WriteLittleEndian(out, 1, 2);
    WriteLittleEndian(out, static_cast<std::uint32_t>(clip.Channels), 2);
    WriteLittleEndian(out, static_cast<std::uint32_t>(clip.SampleRate), 4);
    WriteLittleEndian(out, static_cast<std::uint32_t>(clip.SampleRate) * blockAlign, 4);
    WriteLittleEndian(out, blockAlign, 2);
    WriteLittleEndian(out, 16, 2);
    out.write("data", 4);
    WriteLittleEndian(out, dataBytes, 4);
    for (std::int16_t sample : clip.Samples)
    {
        WriteLittleEndian(out, static_cast<std::uint16_t>(sample), 2);
    }
    return static_cast<bool>(out);
}

} // namespace SoundClipAnalysis
