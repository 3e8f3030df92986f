/*
 * Lists the places where the assets may lie, without touching the disk, then takes the first one
 * that passes the check for the font and the localization folder. If none passes, the error quotes
 * each path tried.
 */
#include "platform/system/AssetFolder.h"

#include <string>
#include <system_error>

namespace Platform
{

std::vector<std::filesystem::path>
AssetFolder::Candidates(const std::optional<std::filesystem::path>& executableFolder,
                        const std::optional<std::filesystem::path>& fallback)
{
    std::vector<std::filesystem::path> candidates;
    if (executableFolder)
    {
        candidates.push_back(*executableFolder / "assets");
        // The ".." is folded as text, so "/usr/games" gives "/usr/share/games/belote/assets"
        // whether or not the folder exists.
        candidates.push_back(
            (*executableFolder / ".." / "share" / "games" / "belote" / "assets").lexically_normal());
    }
    if (fallback && !fallback->empty())
    {
        candidates.push_back(*fallback);
    }
    return candidates;
}

bool AssetFolder::HoldsAssets(const std::filesystem::path& folder)
{
    // With an error code the checks return false instead of throwing, so a missing or unreadable
    // candidate just lets Find go on to the next.
    std::error_code error;
    return std::filesystem::is_regular_file(folder / "fonts" / "DejaVuSans.ttf", error) &&
           std::filesystem::is_directory(folder / "localization", error);
}

std::filesystem::path AssetFolder::Find(const std::vector<std::filesystem::path>& candidates)
{
    for (const auto& candidate : candidates)
    {
        if (HoldsAssets(candidate))
        {
            return candidate;
        }
    }
    std::string searched;
    for (const auto& candidate : candidates)
    {
        searched += (searched.empty() ? "\"" : ", \"") + candidate.string() + "\"";
    }
    throw AssetFolderError(
        "The game's assets (fonts/DejaVuSans.ttf and localization/) are in none of the folders "
        "searched: " +
        (searched.empty() ? std::string("none could be named") : searched));
}

} // namespace Platform
