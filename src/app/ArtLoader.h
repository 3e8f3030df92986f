#pragma once

#include "platform/art/ArtCatalog.h"
#include "platform/art/AtlasPacker.h"

#include <SDL.h>

#include <future>
#include <memory>
#include <string>
#include <vector>

namespace Platform
{
class SpriteRegistry;
}

namespace App
{

// Draws the game's pictures at the window's pixel density and hands them to the views as sprites
// by their art names ("card/back", "panel/popup"). The loading screen's few pictures are drawn
// before the first frame; the rest are drawn and packed into atlases on a worker while the
// loading screen shows, and their textures are made on the main thread, one atlas page a frame.
//
// Made, used and destroyed on the main thread; the worker only draws and packs.
class ArtLoader
{
public:
    // Pictures drawn per canvas unit: the window's density, kept within what looks sharp and fits
    // the atlases.
    static double ScaleFor(float outputPixelsPerCanvasUnit);

    // Draws and registers the loading screen's pictures at once, and starts the worker on the rest.
    ArtLoader(SDL_Renderer* renderer, double scale, Platform::SpriteRegistry& sprites);
    ~ArtLoader();
    ArtLoader(const ArtLoader&) = delete;
    ArtLoader& operator=(const ArtLoader&) = delete;

    // One step of the main thread's share: once the worker is done, makes one page's texture and
    // registers its sprites. True when every picture is registered.
    bool Step();
    // Waits for the worker and registers everything now (a view is about to need any picture).
    void FinishNow();
    bool IsDone() const { return _done; }
    double Scale() const { return _scale; }

private:
    // What the worker hands over: atlas pages, and pictures that go on a texture of their own.
    struct Prepared
    {
        std::vector<Platform::Art::AtlasPage> Pages;
        std::vector<std::string> OwnTextureNames;
    };

    static Prepared Prepare(Platform::Art::ArtCatalog& catalog, const std::vector<std::string>& names);
    void Register(const Prepared& prepared, std::size_t page);
    void RegisterOwnTextures(const Prepared& prepared);
    void TakePrepared();

    SDL_Renderer* _renderer;
    double _scale;
    Platform::SpriteRegistry& _sprites;
    std::unique_ptr<Platform::Art::ArtCatalog> _catalog;
    std::future<Prepared> _worker;
    std::unique_ptr<Prepared> _prepared;
    std::size_t _nextPage = 0;
    bool _done = false;
};

} // namespace App
