#pragma once

#include <stdexcept>
#include <string>

namespace Localization
{

// A localization asset (the configuration, a text table, a sprite) that could not be had: the
// message names the asset and, for a file, its path.
class LocalizationError : public std::runtime_error
{
public:
    explicit LocalizationError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Localization
