#pragma once

#include <string>
#include <variant>

namespace Platform
{

// One stored preference: text, integer or real.
using PreferenceValue = std::variant<std::string, int, double>;

} // namespace Platform
