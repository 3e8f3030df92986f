#pragma once

#include "localization/IResourceProvider.h"
#include "localization/LocalizedSprite.h"
#include "localization/TextAsset.h"

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace LocalizationTests
{

// Text assets held in memory and handed over at once; records what was asked for.
class MemoryTextProvider final : public Localization::IResourceProvider<std::string, Localization::TextAsset>
{
public:
    std::map<std::string, std::string> Texts;
    std::vector<std::string> Requested;

    void GetResourceByKey(const std::string& key, OnLoaded onLoaded, OnFailed onFailed) override
    {
        Requested.push_back(key);
        const auto found = Texts.find(key);
        if (found == Texts.end())
        {
            onFailed("no text asset " + key);
            return;
        }
        onLoaded(Localization::TextAsset{key, "memory:" + key, found->second});
    }
};

// Text assets that arrive only when the test says so, as a load by address would.
class DeferredTextProvider final
    : public Localization::IResourceProvider<std::string, Localization::TextAsset>
{
public:
    struct Request
    {
        std::string Key;
        OnLoaded Loaded;
        OnFailed Failed;
    };
    std::deque<Request> Pending;

    void GetResourceByKey(const std::string& key, OnLoaded onLoaded, OnFailed onFailed) override
    {
        Pending.push_back(Request{key, std::move(onLoaded), std::move(onFailed)});
    }

    void Deliver(std::size_t index, const std::string& text)
    {
        auto request = Take(index);
        request.Loaded(Localization::TextAsset{request.Key, "catalog:" + request.Key, text});
    }

    void Fail(std::size_t index, const std::string& message) { Take(index).Failed(message); }

private:
    Request Take(std::size_t index)
    {
        auto request = std::move(Pending.at(index));
        Pending.erase(Pending.begin() + static_cast<std::ptrdiff_t>(index));
        return request;
    }
};

// Records the sprite addresses asked for and hands back an empty sprite.
class RecordingSpriteProvider final : public Localization::ISpriteResourceProvider
{
public:
    std::vector<std::string> Requested;

    void GetResourceByKey(const std::string& key, OnLoaded onLoaded, OnFailed) override
    {
        Requested.push_back(key);
        onLoaded(Localization::LocalizedSprite{});
    }
};

// A fresh, empty folder under the build's test output, named after the test.
inline std::filesystem::path FreshTestFolder(const std::string& name)
{
    const auto folder = std::filesystem::path(BELOTE_TEST_OUTPUT_DIR) / "localization" / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

inline void WriteFile(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
}

// The shipped localization assets, as they are in the repository.
inline std::filesystem::path ShippedLocalizationFolder()
{
    return std::filesystem::path(BELOTE_SOURCE_DIR) / "assets" / "localization";
}

} // namespace LocalizationTests
