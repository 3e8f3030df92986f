#pragma once

#include "platform/sound/AudioClip.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Platform
{

// What happens to sound written past the end of a buffer.
enum class BufferEnds
{
    Cut,  // a one-shot effect: the excess is dropped
    Wrap, // a loop: the excess rings on into the start, so the loop has no seam
};

// How a finished buffer becomes a clip.
struct Mastering
{
    double PeakDecibels = -3.0;    // the loudest sample, relative to full scale
    double FadeOutSeconds = 0.005; // a one-shot ends on silence, never on a step
};

// A floating-point work buffer in which voices are mixed, one or two channels (planar).
class SynthBuffer
{
public:
    SynthBuffer(double seconds, int channels, BufferEnds ends, int sampleRate = 44100);
    SynthBuffer(std::size_t frames, int channels, BufferEnds ends, int sampleRate = 44100);

    // Shape.
    std::size_t Frames() const { return _frames; }
    int Channels() const { return static_cast<int>(_channels.size()); }
    int SampleRate() const { return _sampleRate; }
    BufferEnds Ends() const { return _ends; }
    std::ptrdiff_t FrameAt(double seconds) const;

    // Stereo placement of a mono voice, equal power: pan -1 is hard left, 1 hard right.
    struct Gains
    {
        float Left;
        float Right;
    };
    Gains PanGains(float pan) const;

    // Mixing. Frames outside the buffer are dropped or wrapped as its ends say.
    void Add(std::ptrdiff_t frame, float value, Gains gains)
    {
        std::size_t index = 0;
        if (Place(frame, index))
        {
            _channels[0][index] += value * gains.Left;
            if (_channels.size() > 1)
            {
                _channels[1][index] += value * gains.Right;
            }
        }
    }
    void AddStereo(std::ptrdiff_t frame, float left, float right)
    {
        std::size_t index = 0;
        if (Place(frame, index))
        {
            if (_channels.size() > 1)
            {
                _channels[0][index] += left;
                _channels[1][index] += right;
                return;
            }
            _channels[0][index] += 0.5f * (left + right);
        }
    }

    // Renders a mono voice from start for a duration: voice(t) gives the sample at t seconds into it.
    template <typename Voice>
    void Render(double startSeconds, double durationSeconds, float pan, Voice&& voice)
    {
        const Gains gains = PanGains(pan);
        const std::ptrdiff_t start = FrameAt(startSeconds);
        const std::ptrdiff_t count = FrameAt(durationSeconds);
        const double step = 1.0 / _sampleRate;
        for (std::ptrdiff_t i = 0; i < count; ++i)
        {
            Add(start + i, voice(static_cast<double>(i) * step), gains);
        }
    }

    // Direct access for effects that process whole channels.
    std::vector<float>& Channel(int channel) { return _channels[channel]; }
    const std::vector<float>& Channel(int channel) const { return _channels[channel]; }

    // The finished clip: DC removed, brought to the mastering peak, ends made clean.
    AudioClip Master(const std::string& name, const Mastering& mastering) const;

private:
    // Where a frame lands: false when it falls off a cut buffer. Every voice calls this for every
    // sample, so the common case (inside the buffer) is a single comparison.
    bool Place(std::ptrdiff_t frame, std::size_t& index) const
    {
        if (frame >= 0 && static_cast<std::size_t>(frame) < _frames)
        {
            index = static_cast<std::size_t>(frame);
            return true;
        }
        if (_ends == BufferEnds::Cut || _frames == 0)
        {
            return false;
        }
        index = WrapAround(frame);
        return true;
    }
    std::size_t WrapAround(std::ptrdiff_t frame) const;

    std::size_t _frames;
    BufferEnds _ends;
    int _sampleRate;
    std::vector<std::vector<float>> _channels;
};

} // namespace Platform
