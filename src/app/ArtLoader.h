#pragma once

#include "platform/art/ArtCatalog.h"
#include "platform/art/AtlasPacker.h"

#include <SDL.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Platform
{
class SpriteRegistry;
}

namespace App
{

// Draws the game's pictures at the window's pixel density and hands them to the views as sprites
// by their art names ("card/back", "panel/popup"). A worker draws and packs the loading screen's
// few pictures first, while the main thread opens the window; the first frame waits for those
// only. The rest are drawn and packed into atlases on the worker while the loading screen shows,
// and their textures are made on the main thread, one atlas page a frame.
//
// Made, used and destroyed on the main thread; the worker only draws and packs.
class ArtLoader
{
public:
    // Pictures drawn per canvas unit: the window's density, kept within what looks sharp and fits
    // the atlases.
    static double ScaleFor(float outputPixelsPerCanvasUnit);

    // Starts the worker at a scale the window is expected to have; Attach hands over the window.
    // The worker draws the loading screen's pictures, then waits for DrawTheRest.
    explicit ArtLoader(double scale);
    // Draws and registers the loading screen's pictures at once, and starts the worker on the rest.
    ArtLoader(SDL_Renderer* renderer, double scale, Platform::SpriteRegistry& sprites);
    ~ArtLoader();
    ArtLoader(const ArtLoader&) = delete;
    ArtLoader& operator=(const ArtLoader&) = delete;

    // The window's renderer and its real scale: waits for the loading screen's pictures and
    // registers them. A scale other than the one the worker started at stops the worker after
    // them and draws everything again at the window's scale.
    void Attach(SDL_Renderer* renderer, double scale, Platform::SpriteRegistry& sprites);

    // Lets the worker go on with every other picture (once the first frame is out, so that it
    // does not take a core from it).
    void DrawTheRest();

    // One step of the main thread's share: once the worker is done, makes one page's texture and
    // registers its sprites. True when every picture is registered.
    bool Step();
    // Waits for the worker and registers everything now (a view is about to need any picture).
    void FinishNow();
    bool IsDone() const { return _done; }
    double Scale() const { return _scale; }

private:
    // What the worker hands over: atlas pages, and pictures that go on a texture of their own.
    // The pictures are the catalogue's own, each drawn before the worker hands it over.
    struct Prepared
    {
        std::vector<Platform::Art::AtlasPage> Pages;
        std::vector<std::string> OwnTextureNames;
        std::map<std::string, const Platform::Art::ArtPicture*, std::less<>> Pictures;
    };

    static Prepared Prepare(Platform::Art::ArtCatalog& catalog, const std::vector<std::string>& names);
    void Register(const Prepared& prepared, std::size_t page);
    void RegisterOwnTextures(const Prepared& prepared);
    void TakePrepared();
    void StartWorker();
    void StopAfterLoading();

    SDL_Renderer* _renderer = nullptr;
    double _scale;
    Platform::SpriteRegistry* _sprites = nullptr;
    std::unique_ptr<Platform::Art::ArtCatalog> _catalog;
    std::promise<Prepared> _loadingPromise;
    std::future<Prepared> _loading;
    std::atomic<bool> _onlyLoading{false};
    std::mutex _restMutex;
    std::condition_variable _restSignal;
    bool _restAllowed = false;
    std::future<Prepared> _worker;
    std::unique_ptr<Prepared> _prepared;
    std::size_t _nextPage = 0;
    bool _done = false;
};

} // namespace App
