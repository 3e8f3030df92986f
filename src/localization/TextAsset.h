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
};

} // namespace Localization
