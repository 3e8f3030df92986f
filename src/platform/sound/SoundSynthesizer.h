#pragma once

#include "platform/sound/AudioClip.h"

namespace Platform
{

// Builds every sound effect of the game in code: no sound files are shipped. Each call renders
// the same samples every time (noise comes from fixed seeds). Effects are mastered to peak at
// -3 dBFS. The short ones take well under a millisecond each, the jingles some tens.
class SoundSynthesizer
{
public:
    static constexpr double EffectPeakDecibels = -3.0;

    // Cards on the table.
    static AudioClip CardPlace();   // a short soft tap of a card landing on the felt
    static AudioClip CardShuffle(); // a riffle of many small flicks, squared off at the end

    // Interface feedback.
    static constexpr int ButtonClickVariants = 4;
    static AudioClip ButtonClick(int variant); // soft pops told apart by pitch and colour (0 to 3)
    static AudioClip Button2();                // the everyday button: a rounded wooden tock
    static AudioClip Button3();                // switches and choices: two quick rising blips
    static AudioClip Swipe();                  // a short filtered whoosh sweeping left to right

    // Results.
    static AudioClip RoundWin();  // a bright mallet arpeggio
    static AudioClip RoundLose(); // a gentle falling "wah-wah" on a soft lead
    static AudioClip Win();       // a brass fanfare resolving on a held major chord with bells
    static AudioClip Lose();      // a slow minor cadence on electric piano
};

} // namespace Platform
