#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <vector>

namespace Platform
{

// No folder searched holds the game's assets; the message names every one of them.
class AssetFolderError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Where the game's assets (fonts, localization tables) are, found relative to the executable so
// that a copied or installed game finds its own.
class AssetFolder
{
public:
    // The folders searched, in order: "<executable folder>/assets" (the build tree and a portable
    // copy), "<executable folder>/../share/games/belote/assets" (a game installed in <prefix>/games
    // or <prefix>/bin), then the fallback when given. An unknown executable folder leaves only the
    // fallback.
    static std::vector<std::filesystem::path>
    Candidates(const std::optional<std::filesystem::path>& executableFolder,
               const std::optional<std::filesystem::path>& fallback);

    // Whether a folder holds the assets: the game's font and its localization tables.
    static bool HoldsAssets(const std::filesystem::path& folder);

    // The first candidate that holds the assets; AssetFolderError when none does.
    static std::filesystem::path Find(const std::vector<std::filesystem::path>& candidates);
};

} // namespace Platform
