#include "platform/sound/MusicSynthesizer.h"

#include "platform/sound/SynthBuffer.h"
#include "platform/sound/SynthInstruments.h"
#include "platform/sound/SynthReverb.h"

#include <array>
#include <cstddef>
#include <vector>

namespace Platform
{

namespace
{

constexpr double Beat = 60.0 / MusicSynthesizer::BeatsPerMinute;

// One chord of the progression: where it starts in the bar and for how many beats, its root in
// the bass and its voicing (four notes around middle C, close enough to sound soft).
struct Chord
{
    int Bar;
    double Beat;
    double Beats;
    int Root;
    std::array<int, 4> Voicing;
};

constexpr std::array<int, 4> Cmaj7{55, 59, 60, 64};
constexpr std::array<int, 4> Am7{57, 60, 64, 67};
constexpr std::array<int, 4> Dm7{57, 60, 62, 65};
constexpr std::array<int, 4> G7{55, 59, 62, 65};
constexpr std::array<int, 4> G7sus4{55, 60, 62, 65};
constexpr std::array<int, 4> Em7{55, 59, 62, 64};
constexpr std::array<int, 4> Fmaj7{53, 57, 60, 64};

// Two eight-bar phrases; the last G7 leads back to the first C, so the loop resolves on itself.
constexpr Chord Progression[] = {
    {0, 0, 4, 36, Cmaj7}, {1, 0, 4, 45, Am7},     {2, 0, 4, 38, Dm7},   {3, 0, 4, 43, G7},
    {4, 0, 4, 40, Em7},   {5, 0, 4, 45, Am7},     {6, 0, 4, 41, Fmaj7}, {7, 0, 2, 43, G7sus4},
    {7, 2, 2, 43, G7},    {8, 0, 4, 36, Cmaj7},   {9, 0, 4, 45, Am7},   {10, 0, 4, 38, Dm7},
    {11, 0, 4, 43, G7},   {12, 0, 4, 41, Fmaj7},  {13, 0, 2, 40, Em7},  {13, 2, 2, 45, Am7},
    {14, 0, 4, 38, Dm7},  {15, 0, 2, 43, G7sus4}, {15, 2, 2, 43, G7},
};

struct MelodyNote
{
    int Bar;
    double Beat;
    double Beats;
    int Pitch;
};

// clang-format off
// A singable line in the octave above middle C; the second phrase answers the first.
constexpr MelodyNote Melody[] = {
    // Phrase one.
    {0, 0, 1.5, 76}, {0, 1.5, 0.5, 74}, {0, 2, 1, 76}, {0, 3, 1, 79},
    {1, 0, 2, 81}, {1, 2, 1, 79}, {1, 3, 1, 76},
    {2, 0, 1.5, 77}, {2, 1.5, 0.5, 76}, {2, 2, 1, 74}, {2, 3, 1, 72},
    {3, 0, 2, 74}, {3, 2, 1, 71},
    {4, 0, 1.5, 79}, {4, 1.5, 0.5, 76}, {4, 2, 1, 74}, {4, 3, 1, 79},
    {5, 0, 1.5, 81}, {5, 1.5, 0.5, 79}, {5, 2, 2, 76},
    {6, 0, 1, 81}, {6, 1, 1, 79}, {6, 2, 1, 77}, {6, 3, 1, 76},
    {7, 0, 3, 74},
    // Phrase two.
    {8, 0, 1.5, 76}, {8, 1.5, 0.5, 74}, {8, 2, 1, 76}, {8, 3, 1, 79},
    {9, 0, 2, 84}, {9, 2, 1, 83}, {9, 3, 1, 81},
    {10, 0, 1.5, 77}, {10, 1.5, 0.5, 81}, {10, 2, 1, 79}, {10, 3, 1, 77},
    {11, 0, 2, 74}, {11, 2, 1, 79}, {11, 3, 1, 77},
    {12, 0, 1.5, 76}, {12, 1.5, 0.5, 77}, {12, 2, 2, 81},
    {13, 0, 2, 79}, {13, 2, 1, 76}, {13, 3, 1, 72},
    {14, 0, 1.5, 74}, {14, 1.5, 0.5, 76}, {14, 2, 1, 77}, {14, 3, 1, 81},
    {15, 0, 2, 79}, {15, 2, 1, 77}, {15, 3, 1, 74},
};
// clang-format on

double At(int bar, double beat)
{
    return (bar * MusicSynthesizer::BeatsPerBar + beat) * Beat;
}

void PlayChord(SynthBuffer& buffer, const Chord& chord)
{
    const double start = At(chord.Bar, chord.Beat);
    const double length = chord.Beats * Beat;

    // The pad holds the harmony for the whole chord, very quietly.
    for (int pitch : chord.Voicing)
    {
        SynthInstruments::Pad(buffer, {start, length, static_cast<double>(pitch), 0.03f, 0.0f});
    }

    // The piano strikes on the first beat and lightly again on the off-beat before the third,
    // voices spread a little across the stereo field from low to high.
    struct Strike
    {
        double Beat;
        double Beats;
        float Velocity;
    };
    std::vector<Strike> strikes;
    if (chord.Beats >= 4)
    {
        strikes = {{0.0, 2.5, 0.7f}, {2.5, 1.5, 0.45f}};
    }
    else
    {
        strikes = {{0.0, chord.Beats, 0.65f}};
    }
    for (const Strike& strike : strikes)
    {
        float pan = -0.3f;
        for (int pitch : chord.Voicing)
        {
            SynthInstruments::ElectricPiano(buffer,
                                            {start + strike.Beat * Beat, strike.Beats * Beat * 0.95,
                                             static_cast<double>(pitch), 0.28f * strike.Velocity, pan});
            pan += 0.2f;
        }
    }

    // The bass plays the root, then the fifth below it halfway through a full bar.
    if (chord.Beats >= 4)
    {
        SynthInstruments::Bass(buffer, {start, 2 * Beat * 0.9, static_cast<double>(chord.Root), 0.36f, 0.0f});
        const int fifth = chord.Root + 7 <= 47 ? chord.Root + 7 : chord.Root - 5;
        SynthInstruments::Bass(buffer,
                               {start + 2 * Beat, 2 * Beat * 0.85, static_cast<double>(fifth), 0.3f, 0.0f});
    }
    else
    {
        SynthInstruments::Bass(buffer, {start, length * 0.9, static_cast<double>(chord.Root), 0.34f, 0.0f});
    }
}

} // namespace

AudioClip MusicSynthesizer::BackgroundMusic()
{
    // A whole number of frames per beat (26 460 at 44.1 kHz), so every bar starts on a frame.
    SynthBuffer buffer(LoopSeconds(), 2, BufferEnds::Wrap);
    for (const Chord& chord : Progression)
    {
        PlayChord(buffer, chord);
    }
    for (const MelodyNote& note : Melody)
    {
        SynthInstruments::SoftLead(buffer, {At(note.Bar, note.Beat), note.Beats * Beat * 0.92,
                                            static_cast<double>(note.Pitch), 0.3f, 0.05f});
    }
    SynthReverb({0.84f, 0.35f, 0.3f}).Apply(buffer);
    return buffer.Master("background_music", {PeakDecibels, 0.0});
}

} // namespace Platform
