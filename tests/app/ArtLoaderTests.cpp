#include "app/ArtLoader.h"

#include "platform/art/ArtNames.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/SpriteRegistry.h"
#include "support/CaseNames.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace
{
namespace Art = Platform::Art::ArtNames;

struct ScaleCase
{
    const char* Name;
    double Started;
    double Window;
};

void PrintTo(const ScaleCase& c, std::ostream* out)
{
    *out << c.Name;
}

class ArtLoaderScale : public ::testing::TestWithParam<ScaleCase>
{
protected:
    ArtLoaderScale()
        : _surface(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888)),
          _renderer(SDL_CreateSoftwareRenderer(_surface))
    {
    }
    ~ArtLoaderScale() override
    {
        _sprites.reset();
        SDL_DestroyRenderer(_renderer);
        SDL_FreeSurface(_surface);
    }

    SDL_Surface* _surface;
    SDL_Renderer* _renderer;
    std::unique_ptr<Platform::SpriteRegistry> _sprites = std::make_unique<Platform::SpriteRegistry>();
};
} // namespace

// The worker starts before the window exists, at the scale the window is expected to have: the
// window hands over only the loading screen's pictures, at its own scale, whatever the guess was;
// the rest follows at the same scale.
TEST_P(ArtLoaderScale, TheWindowGetsTheLoadingScreensPicturesFirstAndEverythingAtItsOwnScale)
{
    App::ArtLoader art(GetParam().Started);
    art.Attach(_renderer, GetParam().Window, *_sprites);
    EXPECT_DOUBLE_EQ(art.Scale(), GetParam().Window);

    const auto logo = _sprites->Find(std::string(Art::Logo));
    ASSERT_NE(logo, nullptr);
    EXPECT_FLOAT_EQ(logo->PixelsPerUnit(), static_cast<float>(GetParam().Window));
    EXPECT_NE(_sprites->Find(std::string(Art::TableFelt)), nullptr);
    EXPECT_EQ(_sprites->Find(Art::CardFace(0, 0)), nullptr) << "the cards come after the first frame";

    art.FinishNow();
    EXPECT_TRUE(art.IsDone());
    const auto card = _sprites->Find(Art::CardFace(0, 0));
    ASSERT_NE(card, nullptr);
    EXPECT_FLOAT_EQ(card->PixelsPerUnit(), static_cast<float>(GetParam().Window));

    // The logo, drawn by the loading screen alone, shares its texture with no other picture, so
    // that the texture can go with that screen
    for (const std::string& name : _sprites->Names())
    {
        if (name != Art::Logo)
        {
            EXPECT_NE(_sprites->Get(name)->SharedTexture(), logo->SharedTexture()) << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, ArtLoaderScale,
                         ::testing::Values(ScaleCase{"as expected", 0.5, 0.5},
                                           ScaleCase{"denser than expected", 0.5, 1.0},
                                           ScaleCase{"less dense than expected", 1.0, 0.5}),
                         TestSupport::NamedBy([](const ScaleCase& c) { return c.Name; }));

// Until the first frame is out, the worker draws nothing but the loading screen's pictures: the
// main thread's steps find nothing more to register, however long they wait.
TEST(ArtLoader, TheRestIsDrawnOnlyOnceItIsLetGo)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        Platform::SpriteRegistry sprites;
        App::ArtLoader art(0.5);
        art.Attach(renderer, 0.5, sprites);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        for (int frame = 0; frame < 20; ++frame)
        {
            EXPECT_FALSE(art.Step());
        }
        EXPECT_EQ(sprites.Find(Art::CardFace(0, 0)), nullptr);

        art.DrawTheRest();
        art.FinishNow();
        EXPECT_NE(sprites.Find(Art::CardFace(0, 0)), nullptr);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
