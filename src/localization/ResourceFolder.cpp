/*
 * Finds a named resource in one folder and reads it whole. ReadText gets its path from PathOf, so
 * a name is checked before the disk is touched, and the file's size is checked before its content
 * is loaded. The failures tested for here are thrown as LocalizationError.
 */
#include "localization/ResourceFolder.h"

#include "localization/LocalizationError.h"

#include <fmt/format.h>

#include <fstream>
#include <iterator>
#include <system_error>

namespace Localization
{

namespace
{

bool IsPlainFileName(std::string_view name)
{
    // Two dots are refused anywhere, so "a..b" fails too.
    if (name.empty() || name == "." || name == ".." || name.find("..") != std::string_view::npos)
    {
        return false;
    }
    for (const char c : name)
    {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and pass for a control
        // character without this cast.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || c == ':' || byte < 0x20 || byte == 0x7F)
        {
            return false;
        }
    }
    return true;
}

} // namespace

ResourceFolder::ResourceFolder(std::filesystem::path folder, std::string extension)
    : _folder(std::move(folder)), _extension(std::move(extension))
{
}

std::filesystem::path ResourceFolder::PathOf(std::string_view name) const
{
    if (!IsPlainFileName(name))
    {
        throw LocalizationError(fmt::format("Resource name \"{}\" is not a plain file name", name));
    }
    // The extension is appended, not replaced: "a.b" with ".json" gives "a.b.json".
    return _folder / (std::string(name) + _extension);
}

TextAsset ResourceFolder::ReadText(std::string_view name) const
{
    const auto path = PathOf(name);
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error)
    {
        throw LocalizationError(fmt::format("Resource \"{}\" not found: cannot read {} ({})", name,
                                            path.string(), error.message()));
    }
    // A file of exactly 4194304 bytes still passes.
    if (size > MaxTextBytes)
    {
        throw LocalizationError(
            fmt::format("Resource \"{}\" in {} is too large ({} bytes)", name, path.string(), size));
    }
    // Binary mode keeps line endings as they are stored.
    std::ifstream file(path, std::ios::binary);
    if (!file)
    {
        throw LocalizationError(fmt::format("Resource \"{}\" cannot be opened: {}", name, path.string()));
    }
    std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // Reaching the end of the file does not set bad(), so an empty file gives an empty text.
    if (file.bad())
    {
        throw LocalizationError(fmt::format("Resource \"{}\" could not be read: {}", name, path.string()));
    }
    return TextAsset{std::string(name), path.string(), std::move(text)};
}

} // namespace Localization
