#include "platform/art/ArtCatalog.h"
#include "platform/art/AtlasPacker.h"
#include "platform/art/ArtNames.h"
#include "platform/art/CardArt.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{

using namespace Platform::Art;

// The scale is passed as tenths: 10 is the logical 1920 x 1080 canvas, 20 a high-density window.
double ScaleOf(const benchmark::State& state)
{
    return static_cast<double>(state.range(0)) / 10.0;
}

// Start-up as one thread sees it: every picture drawn one after another.
void BM_ArtCatalogueOneByOne(benchmark::State& state)
{
    for (auto _ : state)
    {
        ArtCatalog catalog(ScaleOf(state));
        for (const std::string& name : ArtCatalog::Names())
        {
            benchmark::DoNotOptimize(catalog.Get(name).Pixels.Pixels.data());
        }
    }
    state.counters["pictures"] = static_cast<double>(ArtCatalog::Names().size());
}
BENCHMARK(BM_ArtCatalogueOneByOne)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond)->UseRealTime();

// Start-up with the catalogue spread over the machine's cores.
void BM_ArtCatalogueParallel(benchmark::State& state)
{
    for (auto _ : state)
    {
        ArtCatalog catalog(ScaleOf(state));
        catalog.RenderAll();
        benchmark::DoNotOptimize(&catalog);
    }
}
BENCHMARK(BM_ArtCatalogueParallel)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the first frame waits for: the loading screen's pictures only.
void BM_ArtLoadingScreenPictures(benchmark::State& state)
{
    for (auto _ : state)
    {
        ArtCatalog catalog(ScaleOf(state));
        catalog.Render(ArtGroup::Loading);
        benchmark::DoNotOptimize(&catalog);
    }
}
BENCHMARK(BM_ArtLoadingScreenPictures)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond)->UseRealTime();

// The costliest card: a court portrait.
void BM_ArtCourtCard(benchmark::State& state)
{
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(CardArt::Face(2, 6, ScaleOf(state)).Pixels.Pixels.data());
    }
}
BENCHMARK(BM_ArtCourtCard)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

// Packing the whole catalogue (without the felt) into atlas pages.
void BM_ArtAtlasPacking(benchmark::State& state)
{
    ArtCatalog catalog(ScaleOf(state));
    catalog.RenderAll();
    std::vector<AtlasInput> inputs;
    for (const std::string& name : ArtCatalog::Names())
    {
        if (name != ArtNames::TableFelt)
        {
            inputs.push_back({name, &catalog.Get(name).Pixels});
        }
    }
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(AtlasPacker::Pack(inputs).size());
    }
}
BENCHMARK(BM_ArtAtlasPacking)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

} // namespace
