/*
 * Gathers the game's memory figures into one JSON object and writes it to a file. Collect goes
 * through the parts it is given, skips those that are null, and always adds the allocator's
 * figures and, where the system offers them, the process's. Byte counts are stored as JSON
 * numbers, while counts and lists of the largest items are stored as text, so a reader can tell
 * the two apart. Write wraps both the collecting and the writing, so that neither can stop the
 * game from closing.
 */
#include "app/MemoryReport.h"

#include "log/Log.h"
#include "platform/audio/AudioDevice.h"
#include "platform/graphics/Fonts.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/SpriteRegistry.h"
#include "platform/graphics/Texture.h"
#include "platform/os/Heap.h"
#include "platform/system/AtomicFile.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Stage.h"
#include "services/SoundAssetSet.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>

namespace App
{

namespace
{
// Every picture cache under the node: its bytes and the sprite it holds.
void CollectCaches(const Platform::UI::Node& node, std::vector<std::pair<std::size_t, std::string>>& caches)
{
    // Walks the tree depth first. A picture without a cache is left out, but its children are
    // still visited; one whose sprite is gone is listed under its node name.
    if (const auto* picture = dynamic_cast<const Platform::UI::Picture*>(&node))
    {
        if (picture->CacheBytes() > 0)
        {
            caches.emplace_back(picture->CacheBytes(),
                                picture->GetSprite() ? picture->GetSprite()->Name() : node.Name());
        }
    }
    for (const auto& child : node.Children())
    {
        CollectCaches(*child, caches);
    }
}

// The process's own resident figures in bytes ("RssAnon" and its kin), on systems that have them.
void AddProcessStatus(nlohmann::ordered_json& report)
{
    // Where this file does not exist the first getline fails and no process entries are added.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
    {
        const auto colon = line.find(':');
        const std::string key = line.substr(0, colon);
        if (colon != std::string::npos &&
            (key == "RssAnon" || key == "RssFile" || key == "RssShmem" || key == "VmRSS" || key == "VmHWM"))
        {
            // The value is in kB after some blanks: for "VmRSS:   2048 kB", stoull skips the
            // blanks, stops at the unit and yields 2048, stored as 2097152 under "process VmRSS".
            report["process " + key] = std::stoull(line.substr(colon + 1)) * 1024;
        }
    }
}
} // namespace

nlohmann::ordered_json MemoryReport::Collect(const Parts& parts)
{
    nlohmann::ordered_json report;
    if (parts.Sprites)
    {
        auto textures = parts.Sprites->Textures();
        std::size_t bytes = 0;
        for (const auto& texture : textures)
        {
            bytes += texture->ByteSize();
        }
        report["textures"] = bytes;
        report["texture count"] = std::to_string(textures.size());
        std::sort(textures.begin(), textures.end(),
                  [](const auto& a, const auto& b) { return a->ByteSize() > b->ByteSize(); });
        std::string largest;
        // At most six sizes, fewer if there are fewer textures; the separator goes before every
        // entry but the first.
        for (std::size_t i = 0; i < std::min<std::size_t>(textures.size(), 6); ++i)
        {
            largest += (i ? " " : "") + std::to_string(textures[i]->Width()) + "x" +
                       std::to_string(textures[i]->Height());
        }
        report["largest textures"] = largest;
        std::vector<std::pair<int, std::string>> pictures;
        long long area = 0;
        for (const std::string& name : parts.Sprites->Names())
        {
            const SDL_Rect& source = parts.Sprites->Get(name)->Source();
            // The area comes first in the pair so that sorting orders by it; equal areas fall back
            // to the text, which keeps the order stable between runs.
            pictures.emplace_back(source.w * source.h,
                                  name + " " + std::to_string(source.w) + "x" + std::to_string(source.h));
            area += static_cast<long long>(source.w) * source.h;
        }
        std::sort(pictures.begin(), pictures.end(), std::greater<>());
        std::string big;
        for (std::size_t i = 0; i < std::min<std::size_t>(pictures.size(), 40); ++i)
        {
            big += (i ? ", " : "") + pictures[i].second;
        }
        // Four bytes a pixel over each sprite's own region, so a 64 x 64 sprite adds 16384. This
        // differs from "textures", which counts whole textures: gaps on atlas pages are missing
        // here, and a region shared by two names counts twice.
        report["picture bytes"] = area * 4;
        report["largest pictures"] = big;
    }
    if (parts.Stage)
    {
        std::vector<std::pair<std::size_t, std::string>> caches;
        // The collected pairs start with the bytes, so the sort below puts the biggest caches
        // first.
        CollectCaches(parts.Stage->Root(), caches);
        std::size_t bytes = 0;
        for (const auto& cache : caches)
        {
            bytes += cache.first;
        }
        report["picture caches"] = bytes;
        std::sort(caches.begin(), caches.end(), std::greater<>());
        std::string largest;
        for (std::size_t i = 0; i < std::min<std::size_t>(caches.size(), 12); ++i)
        {
            // Whole kB, rounded down: 1536 bytes shows as 1 kB and anything under 1024 as 0 kB.
            // The total above stays in exact bytes.
            largest +=
                (i ? ", " : "") + caches[i].second + " " + std::to_string(caches[i].first / 1024) + " kB";
        }
        report["largest picture caches"] = largest;
    }
    if (parts.Sounds)
    {
        std::size_t bytes = 0;
        for (const auto& clip : parts.Sounds->ReadyClips())
        {
            // Counts both the decoded samples and the compressed data a clip holds. The sizeof is
            // not evaluated, so a clip with no samples is fine.
            bytes += clip->Samples.size() * sizeof(clip->Samples[0]) + clip->Compressed.size();
        }
        report["sound clips"] = bytes;
    }
    if (parts.Audio)
    {
        report["converted sound copies"] = parts.Audio->ConvertedBytes();
    }
    if (parts.Fonts)
    {
        report["open font sizes"] = std::to_string(parts.Fonts->OpenCount());
    }
    // These figures depend on none of the parts, so they are reported even when every pointer is
    // null.
    const Platform::Heap::Figures heap = Platform::Heap::Now();
    report["allocator in use"] = heap.InUse;
    report["allocator held free"] = heap.HeldFree;
    report["allocator mapped blocks"] = heap.Mapped;
    AddProcessStatus(report);
    return report;
}

void MemoryReport::Write(const std::filesystem::path& file, const Parts& parts)
{
    try
    {
        // Collect runs inside the try as well: a status line without a number, or a name that is
        // not valid UTF-8 when dumped, ends in the log like a failed write.
        Platform::AtomicFile(file).Write(Collect(parts).dump(2) + "\n");
    }
    catch (const std::exception& error)
    {
        Log::Error("Cannot write the memory report: {}", error.what());
    }
}

} // namespace App
