#pragma once

#include "platform/sound/AudioClip.h"

#include <condition_variable>
#include <future>
#include <mutex>
#include <memory>
#include <thread>
#include <vector>

namespace Services
{

// The game's sound clips: the background music and the effects the sound manager hands out.
// A clip may still be rendering on a worker when the set is made; it is waited for only when it
// is first asked for, which in the game is after the loading screen. A clip that could not be
// made (or was never given) comes out as null and plays nothing.
class SoundAssetSet
{
public:
    using PendingClip = std::shared_future<Platform::AudioClipPtr>;

    // Every clip of the set, ready or still to come.
    struct Clips
    {
        PendingClip BgMusic;
        PendingClip SwipeSounds;
        std::vector<PendingClip> ButtonSounds;
        PendingClip Button2;
        PendingClip Button3;
        PendingClip RoundWin;
        PendingClip RoundLose;
        PendingClip Win;
        PendingClip Lose;
        PendingClip CardPlace;
        PendingClip CardShuffle;
    };

    explicit SoundAssetSet(Clips clips);
    ~SoundAssetSet();
    SoundAssetSet(const SoundAssetSet&) = delete;
    SoundAssetSet& operator=(const SoundAssetSet&) = delete;

    // A clip that is there already.
    static PendingClip Ready(Platform::AudioClipPtr clip);

    // The game's own sounds, made in code on one worker thread: the short effects first (a few
    // milliseconds), then the jingles, then the music (a few tenths of a second).
    static std::shared_ptr<SoundAssetSet> Synthesize();
    // The same set, its worker waiting until StartMaking is called (or a clip is asked for), so
    // that the making does not take a core from the first frame.
    static std::shared_ptr<SoundAssetSet> SynthesizeLater();
    void StartMaking() const;

    // The clips; each waits for the worker if it has not made that clip yet.
    Platform::AudioClipPtr BgMusic() const { return Wait(_bgMusic); }
    Platform::AudioClipPtr SwipeSounds() const { return Wait(_swipeSounds); }
    std::vector<Platform::AudioClipPtr> ButtonSounds() const;
    Platform::AudioClipPtr Button2() const { return Wait(_button2); }
    Platform::AudioClipPtr Button3() const { return Wait(_button3); }
    Platform::AudioClipPtr RoundWin() const { return Wait(_roundWin); }
    Platform::AudioClipPtr RoundLose() const { return Wait(_roundLose); }
    Platform::AudioClipPtr Win() const { return Wait(_win); }
    Platform::AudioClipPtr Lose() const { return Wait(_lose); }
    Platform::AudioClipPtr CardPlace() const { return Wait(_cardPlace); }
    Platform::AudioClipPtr CardShuffle() const { return Wait(_cardShuffle); }

    bool IsBgMusicReady() const;
    // The clips made so far (none is waited for), for counting their memory.
    std::vector<Platform::AudioClipPtr> ReadyClips() const;

private:
    // Starts the making if it waits, then waits for the clip.
    Platform::AudioClipPtr Wait(const PendingClip& clip) const;

    PendingClip _bgMusic;
    PendingClip _swipeSounds;
    std::vector<PendingClip> _buttonSounds;
    PendingClip _button2;
    PendingClip _button3;
    PendingClip _roundWin;
    PendingClip _roundLose;
    PendingClip _win;
    PendingClip _lose;
    PendingClip _cardPlace;
    PendingClip _cardShuffle;
    mutable std::mutex _startMutex;
    mutable std::condition_variable_any _startSignal;
    mutable bool _startAllowed = true;
    // Declared last: stopped and joined first, while the clips it fills and the start signal
    // still exist.
    std::jthread _worker;
};

} // namespace Services
