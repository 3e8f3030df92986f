#include "app/MemoryReport.h"

#include "platform/graphics/Sprite.h"
#include "platform/graphics/SpriteAtlas.h"
#include "platform/graphics/SpriteRegistry.h"
#include "platform/graphics/Texture.h"
#include "services/SoundAssetSet.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
Platform::Image Filled(int width, int height)
{
    return {width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, 0x80FFFFFFu)};
}

Platform::AudioClipPtr Clip(int channels, std::size_t frames)
{
    auto clip = std::make_shared<Platform::AudioClip>();
    clip->Channels = channels;
    clip->Samples.assign(frames * static_cast<std::size_t>(channels), 100);
    return clip;
}

// A software renderer drawing into a surface: textures without a window.
class MemoryReportTest : public testing::Test
{
protected:
    MemoryReportTest()
        : surface(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(surface))
    {
    }
    ~MemoryReportTest() override
    {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }

    SDL_Surface* surface;
    SDL_Renderer* renderer;
};
} // namespace

TEST_F(MemoryReportTest, AnAtlasTextureIsCountedOnceWhateverNumberOfSpritesItHolds)
{
    // Given an atlas page of 100 x 50 holding three sprites, and a picture on a texture of its own
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    Platform::SpriteRegistry sprites;
    const std::shared_ptr<const Platform::Texture> page =
        Platform::Texture::FromImage(renderer, Filled(100, 50));
    sprites.AddAtlas(Platform::SpriteAtlas(page, {{{.Name = "a"}, SDL_Rect{0, 0, 40, 50}},
                                                  {{.Name = "b"}, SDL_Rect{40, 0, 40, 50}},
                                                  {{.Name = "c"}, SDL_Rect{80, 0, 20, 20}}}));
    sprites.Add("own", Platform::Sprite::FromImage(renderer, Filled(10, 10)));

    // When the memory is reported
    const auto report = App::MemoryReport::Collect({.Sprites = &sprites});

    // Then each texture counts once, four bytes a pixel
    EXPECT_EQ(report.at("textures").get<std::size_t>(), (100u * 50u + 10u * 10u) * 4u);
    EXPECT_EQ(report.at("texture count").get<std::string>(), "2");
    EXPECT_EQ(report.at("largest textures").get<std::string>(), "100x50 10x10");
}

TEST_F(MemoryReportTest, SoundClipsCountTheirSamplesAndTheAllocatorIsReported)
{
    // Given the music (stereo) and one effect (mono) made, and every other clip missing
    Services::SoundAssetSet::Clips clips;
    clips.BgMusic = Services::SoundAssetSet::Ready(Clip(2, 1000));
    clips.CardPlace = Services::SoundAssetSet::Ready(Clip(1, 300));
    const auto sounds = std::make_shared<const Services::SoundAssetSet>(std::move(clips));

    const auto report = App::MemoryReport::Collect({.Sounds = sounds});

    EXPECT_EQ(report.at("sound clips").get<std::size_t>(), (2u * 1000u + 300u) * 2u);
    // (Under a sanitizer the C allocator stands aside and its figures may be zero.)
    EXPECT_TRUE(report.contains("allocator in use"));
    EXPECT_FALSE(report.contains("textures")) << "nothing is said of parts not given";
}
