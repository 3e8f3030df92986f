#pragma once

#include <string>

namespace Localization
{

// A text asset as a resource provider hands it over: its resource name, where it was read from
// (for error messages) and its whole text.
struct TextAsset
{
    std::string Name;
    std::string Source;
    std::string Text;

    // How error messages name the asset: "Localization(French)" (/path/Localization(French).json).
    std::string Describe() const
    {
        return Source.empty() ? "\"" + Name + "\"" : "\"" + Name + "\" (" + Source + ")";
    }
};

} // namespace Localization
