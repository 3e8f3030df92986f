#pragma once

#include "platform/sound/AudioClip.h"

namespace Platform
{

// Builds the game's background tune in code: a gentle sixteen-bar loop in C major at 100 beats
// a minute (38.4 s, stereo 44.1 kHz) — electric piano chords over a soft pad and a round bass,
// with a flute-like melody. The loop is rendered round on itself, so notes and the room's tail
// at its end ring on into its start and it repeats without a seam. It takes some tens of
// milliseconds to make, so the application renders it away from the main thread.
class MusicSynthesizer
{
public:
    static constexpr int BeatsPerMinute = 100;
    static constexpr int Bars = 16;
    static constexpr int BeatsPerBar = 4;
    // Kept well under the effects, which peak at -3 dBFS.
    static constexpr double PeakDecibels = -9.0;

    static double LoopSeconds() { return Bars * BeatsPerBar * 60.0 / BeatsPerMinute; }
    static AudioClip BackgroundMusic();
};

} // namespace Platform
