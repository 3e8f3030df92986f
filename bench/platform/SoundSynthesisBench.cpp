// How long the game's sounds take to make: the short effects are made before the first button can
// be pressed, the jingles and the music on the sound worker while the game starts.
#include "platform/sound/MusicSynthesizer.h"
#include "platform/sound/SoundSynthesizer.h"

#include <benchmark/benchmark.h>

namespace
{

using Platform::AudioClip;
using Platform::MusicSynthesizer;
using Platform::SoundSynthesizer;

// The factory is a template argument, so each clip gets its own instantiation with the plain
// signature that BENCHMARK registers. Only factories without parameters fit, which is why the
// button clicks have a function of their own.
template <AudioClip (*Make)()> void Clip(benchmark::State& state)
{
    for (auto _ : state)
    {
        // DoNotOptimize makes the compiler treat the returned clip as used; without it the
        // synthesis could be dropped as dead work. The temporary clip dies inside the loop, so its
        // release is timed too.
        benchmark::DoNotOptimize(Make());
    }
}

// One iteration makes the whole set of variants; divide the time by ButtonClickVariants for a
// single click.
void ButtonClicks(benchmark::State& state)
{
    for (auto _ : state)
    {
        for (int variant = 0; variant < SoundSynthesizer::ButtonClickVariants; ++variant)
        {
            benchmark::DoNotOptimize(SoundSynthesizer::ButtonClick(variant));
        }
    }
}

void EveryEffect(benchmark::State& state)
{
    for (auto _ : state)
    {
        for (int variant = 0; variant < SoundSynthesizer::ButtonClickVariants; ++variant)
        {
            benchmark::DoNotOptimize(SoundSynthesizer::ButtonClick(variant));
        }
        // The loop can deduce its list only while the factories share one function type, so
        // ButtonClick, which takes an int, is called separately above. A new effect counts in this
        // total only once it is added here.
        for (auto make :
             {SoundSynthesizer::CardPlace, SoundSynthesizer::CardShuffle, SoundSynthesizer::Button2,
              SoundSynthesizer::Button3, SoundSynthesizer::Swipe, SoundSynthesizer::RoundWin,
              SoundSynthesizer::RoundLose, SoundSynthesizer::Win, SoundSynthesizer::Lose})
        {
            benchmark::DoNotOptimize(make());
        }
    }
}

} // namespace

BENCHMARK(Clip<SoundSynthesizer::CardPlace>)->Name("Sound/CardPlace")->Unit(benchmark::kMillisecond);
BENCHMARK(Clip<SoundSynthesizer::CardShuffle>)->Name("Sound/CardShuffle")->Unit(benchmark::kMillisecond);
BENCHMARK(ButtonClicks)->Name("Sound/ButtonClicks")->Unit(benchmark::kMillisecond);
BENCHMARK(Clip<SoundSynthesizer::Button2>)->Name("Sound/Button2")->Unit(benchmark::kMillisecond);
BENCHMARK(Clip<SoundSynthesizer::Button3>)->Name("Sound/Button3")->Unit(benchmark::kMillisecond);
BENCHMARK(Clip<SoundSynthesizer::Swipe>)->Name("Sound/Swipe")->Unit(benchmark::kMillisecond);
BENCHMARK(Clip<SoundSynthesizer::RoundWin>)->Name("Sound/RoundWin")->Unit(benchmark::kMillisecond);
BENCHMARK(Clip<SoundSynthesizer::RoundLose>)->Name("Sound/RoundLose")->Unit(benchmark::kMillisecond);
BENCHMARK(Clip<SoundSynthesizer::Win>)->Name("Sound/Win")->Unit(benchmark::kMillisecond);
BENCHMARK(Clip<SoundSynthesizer::Lose>)->Name("Sound/Lose")->Unit(benchmark::kMillisecond);
BENCHMARK(EveryEffect)->Name("Sound/EveryEffect")->Unit(benchmark::kMillisecond);
// The count is fixed at five, in place of the library's own choice, which would repeat the clip
// until a minimum time is filled.
BENCHMARK(Clip<MusicSynthesizer::BackgroundMusic>)
    ->Name("Sound/BackgroundMusic")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
