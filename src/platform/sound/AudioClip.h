#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Platform
{

// A sound held in memory: signed 16-bit samples, interleaved when there are two channels. The
// services hand clips around without knowing how they are played; the audio players turn them
// into the device's format.
struct AudioClip
{
    std::string Name;
    int SampleRate = 44100;
    int Channels = 1;
    std::vector<std::int16_t> Samples;
    // A looping clip is made so that its end joins its start without a seam.
    bool Loop = false;
    // A long clip (the music) may hold its samples losslessly compressed (FLAC) instead, decoded
    // as it plays; Samples is then empty and CompressedFrames counts the frames.
    std::vector<std::uint8_t> Compressed;
    std::size_t CompressedFrames = 0;

    bool IsCompressed() const { return !Compressed.empty(); }
    std::size_t FrameCount() const
    {
        if (IsCompressed())
        {
            return CompressedFrames;
        }
        return Channels > 0 ? Samples.size() / static_cast<std::size_t>(Channels) : 0;
    }
    double DurationSeconds() const
    {
        return SampleRate > 0 ? static_cast<double>(FrameCount()) / SampleRate : 0.0;
    }
};

// Clips are shared and never changed once made, so one clip can sit on several players.
using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace Platform
