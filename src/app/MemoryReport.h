#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>

namespace Platform
{
class AudioDevice;
class Fonts;
class SpriteRegistry;
namespace UI
{
class Stage;
}
} // namespace Platform

namespace Services
{
class SoundAssetSet;
}

namespace App
{

// Where the game's memory goes (--memory-report FILE): the bytes held by the textures, the
// software renderer's picture caches, the sound clips and their converted copies, the open fonts,
// the C allocator, and the process's resident figures. Read on the main thread.
class MemoryReport
{
public:
    struct Parts
    {
        const Platform::SpriteRegistry* Sprites = nullptr;
        const Platform::UI::Stage* Stage = nullptr;
        std::shared_ptr<const Services::SoundAssetSet> Sounds;
        const Platform::AudioDevice* Audio = nullptr;
        const Platform::Fonts* Fonts = nullptr;
    };

    // Byte counts by name, plus the largest textures' sizes in pixels.
    static nlohmann::ordered_json Collect(const Parts& parts);
    // Written atomically; a failure is logged, never thrown (the game is closing).
    static void Write(const std::filesystem::path& file, const Parts& parts);
};

} // namespace App
