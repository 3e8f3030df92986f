#pragma once

#include "localization/TextAsset.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Localization
{

// The built-in resources of one kind: resource "Localization(French)" is the file
// "Localization(French).json" in the folder. A resource name is a plain file name, never a path,
// so that a name taken from an asset cannot reach a file outside the folder.
class ResourceFolder
{
public:
    ResourceFolder(std::filesystem::path folder, std::string extension);

    // The file of a resource; throws LocalizationError for a name that is not a plain file name.
    std::filesystem::path PathOf(std::string_view name) const;

    // Reads a resource's whole text. Throws LocalizationError naming the file when it is missing,
    // unreadable or unreasonably large. Safe to call from any thread.
    TextAsset ReadText(std::string_view name) const;

    const std::filesystem::path& Folder() const { return _folder; }

    // No text asset of the game comes near this; anything larger is not one of ours.
    static constexpr std::uintmax_t MaxTextBytes = 4 * 1024 * 1024;

private:
    std::filesystem::path _folder;
    std::string _extension;
};

} // namespace Localization
