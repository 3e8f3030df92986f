#pragma once

#include "platform/sound/SynthBuffer.h"

namespace Platform
{

// A small room (parallel damped combs into all-passes) that softens the synthesised voices and
// gives them a little space.
class SynthReverb
{
public:
    struct Settings
    {
        float Feedback = 0.82f; // how long the room rings (0.84 is a little over a second)
        float Damping = 0.3f;   // how fast the highs die in the tail
        float Wet = 0.2f;       // how much of the room is mixed back in
    };

    explicit SynthReverb(Settings settings) : _settings(settings) {}

    // Adds the room to the buffer. A wrapping buffer is run round twice, so that the ringing of
    // its end carries on into its start exactly as it would in a played loop.
    void Apply(SynthBuffer& buffer) const;

private:
    Settings _settings;
};

} // namespace Platform
