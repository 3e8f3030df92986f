#include "platform/sound/SynthReverb.h"

#include <algorithm>
#include <array>
#include <vector>

namespace Platform
{

namespace
{

class Comb
{
public:
    Comb(std::size_t length, float feedback, float damping)
        : _line(length, 0.0f), _feedback(feedback), _damping(damping)
    {
    }

    float Process(float input)
    {
        const float output = _line[_position];
        _filtered = output * (1.0f - _damping) + _filtered * _damping;
        _line[_position] = input + _filtered * _feedback;
        if (++_position == _line.size())
        {
            _position = 0;
        }
        return output;
    }

private:
    std::vector<float> _line;
    std::size_t _position = 0;
    float _filtered = 0.0f;
    float _feedback;
    float _damping;
};

class AllPass
{
public:
    explicit AllPass(std::size_t length) : _line(length, 0.0f) {}

    float Process(float input)
    {
        const float delayed = _line[_position];
        const float output = delayed - input;
        _line[_position] = input + delayed * 0.5f;
        if (++_position == _line.size())
        {
            _position = 0;
        }
        return output;
    }

private:
    std::vector<float> _line;
    std::size_t _position = 0;
};

// Delay lengths in samples at 44.1 kHz; the right channel is spread a little for width.
constexpr std::array<std::size_t, 4> CombLengths{1116, 1188, 1277, 1356};
constexpr std::array<std::size_t, 2> AllPassLengths{556, 441};
constexpr std::size_t StereoSpread = 23;

} // namespace

void SynthReverb::Apply(SynthBuffer& buffer) const
{
    const double scale = buffer.SampleRate() / 44100.0;
    // For a loop the room is first filled by the loop's last seconds, which is all that still
    // rings when the loop comes round (the tail has died by 60 dB within about a second).
    const std::size_t warmUp =
        buffer.Ends() == BufferEnds::Wrap
            ? std::min(buffer.Frames(), static_cast<std::size_t>(4 * buffer.SampleRate()))
            : 0;
    for (int c = 0; c < buffer.Channels(); ++c)
    {
        const std::size_t spread = c == 1 ? StereoSpread : 0;
        std::vector<Comb> combs;
        for (std::size_t length : CombLengths)
        {
            combs.emplace_back(static_cast<std::size_t>((length + spread) * scale), _settings.Feedback,
                               _settings.Damping);
        }
        std::vector<AllPass> allPasses;
        for (std::size_t length : AllPassLengths)
        {
            allPasses.emplace_back(static_cast<std::size_t>((length + spread) * scale));
        }

        std::vector<float>& channel = buffer.Channel(c);
        const std::vector<float> dry = channel;
        const auto roomOf = [&](float input)
        {
            // The combs sum to about four times the input; a quarter keeps the room's level.
            float room = 0.0f;
            for (Comb& comb : combs)
            {
                room += comb.Process(input);
            }
            room *= 0.25f;
            for (AllPass& allPass : allPasses)
            {
                room = allPass.Process(room);
            }
            return room;
        };
        for (std::size_t i = dry.size() - warmUp; i < dry.size(); ++i)
        {
            roomOf(dry[i]);
        }
        for (std::size_t i = 0; i < dry.size(); ++i)
        {
            channel[i] = dry[i] + roomOf(dry[i]) * _settings.Wet;
        }
    }
}

} // namespace Platform
