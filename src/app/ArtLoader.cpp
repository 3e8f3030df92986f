/*
 * Draws the game's pictures on a worker thread and turns them into sprites on the main thread, in
 * two rounds. The worker renders and packs the loading group and delivers it through a promise,
 * which Attach waits for and registers. It then sleeps until DrawTheRest lets it render the other
 * pictures, whose result comes back through the worker's own future. Step polls that future and
 * registers one atlas page a call, and FinishNow does the same without returning in between.
 * Attach must come before Step or FinishNow, since it sets the renderer and the registry.
 */
#include "app/ArtLoader.h"

#include "platform/art/ArtNames.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/SpriteAtlas.h"
#include "platform/graphics/SpriteRegistry.h"
#include "platform/graphics/Texture.h"

#include <algorithm>
#include <cmath>

namespace App
{

namespace
{
using Platform::Art::ArtCatalog;
using Platform::Art::ArtGroup;
using Platform::Art::ArtPicture;

Platform::SpriteOptions OptionsOf(const std::string& name, const ArtPicture& picture)
{
    Platform::SpriteOptions options;
    options.Name = name;
    options.Border = {static_cast<float>(picture.Slice.Left), static_cast<float>(picture.Slice.Top),
                      static_cast<float>(picture.Slice.Right), static_cast<float>(picture.Slice.Bottom)};
    options.PixelsPerUnit = static_cast<float>(picture.Scale);
    return options;
}

bool IsOpaque(const Platform::Image& image)
{
    // Alpha is the top byte of a pixel, so 0xFF there means fully opaque; one lower value anywhere
    // makes the whole picture count as transparent.
    return std::all_of(image.Pixels.begin(), image.Pixels.end(),
                       [](std::uint32_t pixel) { return (pixel >> 24) == 0xFF; });
}

// A big opaque picture (the felt) is drawn fastest from a texture of its own, without blending;
// on an atlas page it would share the page's transparent gaps and blend every pixel. The felt is
// drawn at a quarter of the window's density, so in the smallest windows it is only 240 x 135.
bool WantsOwnTexture(const ArtPicture& picture)
{
    // The size test comes first, so small pictures are never scanned pixel by pixel. The limit is
    // 16384 pixels: a 240 x 135 felt has 32400 and passes.
    return picture.Pixels.Width * picture.Pixels.Height >= 128 * 128 && IsOpaque(picture.Pixels);
}

std::vector<std::string> NamesOutside(ArtGroup group)
{
    // The complement of the group, in catalogue order: the second round leaves out what the first
    // one has already handed over, so no name is registered twice.
    std::vector<std::string> names;
    const std::vector<std::string> skipped = ArtCatalog::NamesIn(group);
    for (const std::string& name : ArtCatalog::Names())
    {
        if (std::find(skipped.begin(), skipped.end(), name) == skipped.end())
        {
            names.push_back(name);
        }
    }
    return names;
}
} // namespace

double ArtLoader::ScaleFor(float outputPixelsPerCanvasUnit)
{
    // The window's own density: every picture then lands on the output pixel for pixel, sharp and
    // copied without any resampling.
    return std::clamp(static_cast<double>(outputPixelsPerCanvasUnit), 0.5, 2.0);
}

ArtLoader::ArtLoader(double scale) : _scale(scale)
{
    StartWorker();
}

ArtLoader::ArtLoader(SDL_Renderer* renderer, double scale, Platform::SpriteRegistry& sprites)
    : ArtLoader(scale)
{
    // The worker was started at this same scale, so Attach only waits for the loading pictures and
    // does not restart it.
    Attach(renderer, scale, sprites);
    DrawTheRest();
}

void ArtLoader::DrawTheRest()
{
    {
        // The flag is set under the mutex the worker holds while testing it; otherwise the signal
        // could fall between its test and its sleep and be lost. It is never cleared, so a worker
        // restarted later does not pause.
        const std::lock_guard lock(_restMutex);
        _restAllowed = true;
    }
    _restSignal.notify_all();
}

void ArtLoader::StartWorker()
{
    // This destroys any earlier catalogue, so a previous worker must have finished before a
    // restart.
    _catalog = std::make_unique<ArtCatalog>(_scale);
    // A promise can be fulfilled only once, so each start needs a new one and a new future from
    // it.
    _loadingPromise = std::promise<Prepared>();
    _loading = _loadingPromise.get_future();
    _onlyLoading = false;
    // The catalogue belongs to the worker from here until the future is taken; the loading
    // screen's pictures are handed over (and no longer written) before the rest is drawn.
    _worker = std::async(std::launch::async,
                         [this, catalog = _catalog.get()]
                         {
                             try
                             {
                                 catalog->Render(ArtGroup::Loading);
                                 _loadingPromise.set_value(
                                     Prepare(*catalog, ArtCatalog::NamesIn(ArtGroup::Loading)));
                             }
                             catch (...)
                             {
                                 // Without this, a failure while drawing would leave Attach
                                 // waiting forever on the promise. The rethrow stores the same
                                 // error in the worker's future and skips the second round.
                                 _loadingPromise.set_exception(std::current_exception());
                                 throw;
                             }
                             {
                                 std::unique_lock lock(_restMutex);
                                 _restSignal.wait(lock, [this] { return _restAllowed || _onlyLoading; });
                             }
                             if (_onlyLoading)
                             {
                                 return Prepared{};
                             }
                             catalog->RenderAll();
                             return Prepare(*catalog, NamesOutside(ArtGroup::Loading));
                         });
}

void ArtLoader::Attach(SDL_Renderer* renderer, double scale, Platform::SpriteRegistry& sprites)
{
    _renderer = renderer;
    _sprites = &sprites;
    if (scale != _scale)
    {
        // The old worker uses the members that StartWorker replaces, so it must have ended first.
        // The stop flag wakes it if it is asleep, and one that is already drawing the rest is
        // waited for.
        StopAfterLoading();
        _loading.wait();
        _worker.wait();
        _scale = scale;
        StartWorker();
    }
    // Rethrows what the worker threw while drawing. The future can be read once, so Attach is
    // called once per loader.
    const Prepared loading = _loading.get();
    RegisterOwnTextures(loading);
    for (std::size_t page = 0; page < loading.Pages.size(); ++page)
    {
        Register(loading, page);
    }
}

void ArtLoader::StopAfterLoading()
{
    {
        const std::lock_guard lock(_restMutex);
        _onlyLoading = true;
    }
    _restSignal.notify_all();
}

ArtLoader::~ArtLoader()
{
    // The worker captures this and may be asleep, so it is woken and waited for before the members
    // go. The future is no longer valid once TakePrepared has read it.
    StopAfterLoading();
    if (_worker.valid())
    {
        _worker.wait();
    }
}

bool ArtLoader::Step()
{
    if (_done)
    {
        return true;
    }
    if (!_prepared)
    {
        // A zero timeout only polls, so the frame is not held up. Until DrawTheRest is called the
        // worker cannot finish, and Step keeps returning false.
        if (_worker.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        {
            return false;
        }
        // This call makes the textures of their own and no page; with three pages, the third call
        // after it returns true.
        TakePrepared();
        return _done;
    }
    Register(*_prepared, _nextPage++);
    if (_nextPage >= _prepared->Pages.size())
    {
        _done = true;
        // The prepared pictures point into the catalogue, so both are released together, once the
        // last page is registered.
        _prepared.reset();
        _catalog.reset();
    }
    return _done;
}

void ArtLoader::FinishNow()
{
    // The worker may still be asleep, and waiting for it below would then never end.
    DrawTheRest();
    while (!_done)
    {
        if (!_prepared)
        {
            _worker.wait();
        }
        Step();
    }
}

ArtLoader::Prepared ArtLoader::Prepare(ArtCatalog& catalog, const std::vector<std::string>& names)
{
    Prepared prepared;
    std::vector<Platform::Art::AtlasInput> inputs;
    for (const std::string& name : names)
    {
        const ArtPicture& picture = catalog.Get(name);
        // Stores the address of the catalogue's picture, not a copy: the result is usable only
        // while the catalogue lives.
        prepared.Pictures.emplace(name, &picture);
        // The logo is drawn by the loading screen alone: on a texture of its own it goes with the screen.
        if (WantsOwnTexture(picture) || name == Platform::Art::ArtNames::Logo)
        {
            prepared.OwnTextureNames.push_back(name);
        }
        else
        {
            inputs.push_back({name, &picture.Pixels});
        }
    }
    prepared.Pages = Platform::Art::AtlasPacker::Pack(inputs);
    return prepared;
}

void ArtLoader::Register(const Prepared& prepared, std::size_t page)
{
    const Platform::Art::AtlasPage& atlasPage = prepared.Pages.at(page);
    auto texture = Platform::Texture::FromImage(_renderer, atlasPage.Pixels);
    std::vector<std::pair<Platform::SpriteOptions, SDL_Rect>> regions;
    for (const auto& [name, rect] : atlasPage.Rects)
    {
        regions.emplace_back(OptionsOf(name, *prepared.Pictures.at(name)),
                             SDL_Rect{rect.X, rect.Y, rect.Width, rect.Height});
    }
    _sprites->AddAtlas(Platform::SpriteAtlas(std::move(texture), regions));
}

void ArtLoader::RegisterOwnTextures(const Prepared& prepared)
{
    for (const std::string& name : prepared.OwnTextureNames)
    {
        const ArtPicture& picture = *prepared.Pictures.at(name);
        _sprites->Add(name, Platform::Sprite::FromImage(_renderer, picture.Pixels, OptionsOf(name, picture)));
    }
}

void ArtLoader::TakePrepared()
{
    _prepared = std::make_unique<Prepared>(_worker.get());
    RegisterOwnTextures(*_prepared);
    _nextPage = 0;
    // With no pages Step would have nothing to register and its page lookup would throw, so the
    // work ends here.
    if (_prepared->Pages.empty())
    {
        _done = true;
        _prepared.reset();
        _catalog.reset();
    }
}

} // namespace App
