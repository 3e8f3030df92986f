#pragma once

#include "platform/sound/SynthBuffer.h"

namespace Platform
{

// One note for an instrument: when, how long it is held, which pitch, how hard and where.
struct SynthNote
{
    double Start = 0.0;  // seconds into the buffer
    double Length = 0.0; // seconds held; the release rings on after it
    double Pitch = 69.0; // MIDI note number (69 is A 440 Hz); fractions bend the pitch
    float Velocity = 1.0f;
    float Pan = 0.0f;
};

// The soft instruments of the game's music and jingles, all made of sines and envelopes.
class SynthInstruments
{
public:
    static double Frequency(double pitch);

    // A mellow electric piano (two-operator FM): the chords of the tune and the sad cadence.
    static void ElectricPiano(SynthBuffer& buffer, const SynthNote& note);
    // A breathy, flute-like lead with a late vibrato: the tune's melody.
    static void SoftLead(SynthBuffer& buffer, const SynthNote& note);
    // A round plucked bass.
    static void Bass(SynthBuffer& buffer, const SynthNote& note);
    // A slow, slightly detuned pad that glues the chords together (stereo by itself).
    static void Pad(SynthBuffer& buffer, const SynthNote& note);
    // A wooden mallet (marimba-like): the round-win arpeggio.
    static void Mallet(SynthBuffer& buffer, const SynthNote& note);
    // A small bell (glockenspiel-like) for sparkles.
    static void Bell(SynthBuffer& buffer, const SynthNote& note);
    // A warm brass voice that brightens as it swells: the game-win fanfare.
    static void Brass(SynthBuffer& buffer, const SynthNote& note);
    // A soft kettle-drum hit.
    static void Drum(SynthBuffer& buffer, const SynthNote& note);
};

} // namespace Platform
