#pragma once

namespace Platform
{

// A second-order filter (the usual audio biquad) for shaping noise and taming bright tones.
// Its settings may change while it runs, which gives the sweeping whoosh of a swipe.
class SynthFilter
{
public:
    enum class Kind
    {
        LowPass,
        HighPass,
        BandPass,
    };

    SynthFilter(Kind kind, double frequency, double quality, int sampleRate = 44100);

    // Keeps the filter's memory, so a sweep has no seams.
    void Tune(double frequency, double quality);
    float Process(float input);

private:
    Kind _kind;
    int _sampleRate;
    float _b0 = 0, _b1 = 0, _b2 = 0, _a1 = 0, _a2 = 0;
    float _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

} // namespace Platform
