/*
 * Renders the clips on one worker thread and gives them out through shared futures.
 * SynthesizeLater pairs each future with a job, builds the set and starts a worker that sleeps
 * until StartMaking sets _startAllowed, guarded by _startMutex; the worker then fulfils the
 * promises in the order they were scheduled. The getters go through Wait, which releases the
 * worker before it blocks, while IsBgMusicReady and ReadyClips only poll.
 */
#include "services/SoundAssetSet.h"

#include "platform/sound/FlacClip.h"
#include "platform/sound/MusicSynthesizer.h"
#include "platform/sound/SoundSynthesizer.h"

#include <chrono>
#include <functional>

namespace Services
{

using Platform::MusicSynthesizer;
using Platform::SoundSynthesizer;

SoundAssetSet::SoundAssetSet(Clips clips)
    : _bgMusic(std::move(clips.BgMusic)), _swipeSounds(std::move(clips.SwipeSounds)),
      _buttonSounds(std::move(clips.ButtonSounds)), _button2(std::move(clips.Button2)),
      _button3(std::move(clips.Button3)), _roundWin(std::move(clips.RoundWin)),
      _roundLose(std::move(clips.RoundLose)), _win(std::move(clips.Win)), _lose(std::move(clips.Lose)),
      _cardPlace(std::move(clips.CardPlace)), _cardShuffle(std::move(clips.CardShuffle))
{
}

// Destroying the worker requests a stop and joins it, so this can block until the clip being
// rendered is finished.
SoundAssetSet::~SoundAssetSet() = default;

SoundAssetSet::PendingClip SoundAssetSet::Ready(Platform::AudioClipPtr clip)
{
    std::promise<Platform::AudioClipPtr> promise;
    promise.set_value(std::move(clip));
    return promise.get_future().share();
}

std::shared_ptr<SoundAssetSet> SoundAssetSet::Synthesize()
{
    auto set = SynthesizeLater();
    set->StartMaking();
    return set;
}

void SoundAssetSet::StartMaking() const
{
    {
        const std::lock_guard lock(_startMutex);
        if (_startAllowed)
        {
            return;
        }
        // Set under the mutex, so the change cannot fall between the worker's check and its going
        // to sleep, where the notification would be missed.
        _startAllowed = true;
    }
    _startSignal.notify_all();
}

std::shared_ptr<SoundAssetSet> SoundAssetSet::SynthesizeLater()
{
    struct Job
    {
        std::promise<Platform::AudioClipPtr> Promise;
        std::function<Platform::AudioClip()> Make;
    };
    std::vector<Job> jobs;
    const auto schedule = [&jobs](std::function<Platform::AudioClip()> make)
    {
        jobs.push_back({{}, std::move(make)});
        // Later additions may move the job within the vector, but the future stays tied to the
        // promise's shared state.
        return jobs.back().Promise.get_future().share();
    };

    // In the order they can first be heard: buttons and cards, then results, then the music.
    Clips clips;
    clips.Button2 = schedule(SoundSynthesizer::Button2);
    clips.Button3 = schedule(SoundSynthesizer::Button3);
    clips.SwipeSounds = schedule(SoundSynthesizer::Swipe);
    for (int variant = 0; variant < SoundSynthesizer::ButtonClickVariants; ++variant)
    {
        clips.ButtonSounds.push_back(schedule([variant] { return SoundSynthesizer::ButtonClick(variant); }));
    }
    clips.CardPlace = schedule(SoundSynthesizer::CardPlace);
    clips.CardShuffle = schedule(SoundSynthesizer::CardShuffle);
    clips.RoundWin = schedule(SoundSynthesizer::RoundWin);
    clips.RoundLose = schedule(SoundSynthesizer::RoundLose);
    clips.Win = schedule(SoundSynthesizer::Win);
    clips.Lose = schedule(SoundSynthesizer::Lose);
    // The music is long: it is kept losslessly compressed and decoded as it plays.
    clips.BgMusic = schedule([] { return Platform::CompressClip(MusicSynthesizer::BackgroundMusic()); });

    auto set = std::make_shared<SoundAssetSet>(std::move(clips));
    // Needs no lock, as the worker has not been started yet.
    set->_startAllowed = false;
    // The worker holds a plain pointer: with a shared_ptr the thread would keep its own set alive,
    // and dropping the set could not stop it.
    set->_worker = std::jthread(
        [jobs = std::move(jobs), self = set.get()](std::stop_token stop) mutable
        {
            {
                std::unique_lock lock(self->_startMutex);
                // False means a stop arrived before the start was allowed. Returning destroys the
                // unfulfilled promises; their futures then throw broken_promise, which Wait turns
                // into null.
                if (!self->_startSignal.wait(lock, stop, [self] { return self->_startAllowed; }))
                {
                    return;
                }
            }
            for (Job& job : jobs)
            {
                // A set dropped early (the game quitting at once) stops between clips; what was
                // not made comes out as null.
                if (stop.stop_requested())
                {
                    return;
                }
                try
                {
                    job.Promise.set_value(std::make_shared<const Platform::AudioClip>(job.Make()));
                }
                catch (...)
                {
                    // Kept for whoever asks for this clip. An exception leaving the thread would
                    // end the program; this way the remaining jobs still run.
                    job.Promise.set_exception(std::current_exception());
                }
            }
        });
    return set;
}

std::vector<Platform::AudioClipPtr> SoundAssetSet::ButtonSounds() const
{
    std::vector<Platform::AudioClipPtr> clips;
    clips.reserve(_buttonSounds.size());
    for (const PendingClip& pending : _buttonSounds)
    {
        clips.push_back(Wait(pending));
    }
    return clips;
}

bool SoundAssetSet::IsBgMusicReady() const
{
    // Waiting on an invalid future is undefined, hence valid() first. A clip that failed also
    // counts as ready, so true does not promise a non-null BgMusic.
    return _bgMusic.valid() && _bgMusic.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::vector<Platform::AudioClipPtr> SoundAssetSet::ReadyClips() const
{
    std::vector<PendingClip> pending{_bgMusic,   _swipeSounds, _button2, _button3,   _roundWin,
                                     _roundLose, _win,         _lose,    _cardPlace, _cardShuffle};
    pending.insert(pending.end(), _buttonSounds.begin(), _buttonSounds.end());
    std::vector<Platform::AudioClipPtr> clips;
    for (const PendingClip& clip : pending)
    {
        if (clip.valid() && clip.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        {
            // The future is ready here, so Wait does not block; it returns null for a failed clip,
            // which is left out.
            if (auto made = Wait(clip))
            {
                clips.push_back(std::move(made));
            }
        }
    }
    return clips;
}

Platform::AudioClipPtr SoundAssetSet::Wait(const PendingClip& clip) const
{
    if (!clip.valid())
    {
        return nullptr;
    }
    // Must come before get(), which would otherwise block for good on a worker still held back.
    // Jobs run in order, so asking for the music first waits for all the effects too.
    StartMaking();
    try
    {
        return clip.get();
    }
    catch (const std::exception&)
    {
        // The clip could not be made (out of memory, or the set stopped making it): it stays silent.
        return nullptr;
    }
}

} // namespace Services
