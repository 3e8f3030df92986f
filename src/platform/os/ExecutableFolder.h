#pragma once

#include <filesystem>
#include <optional>

namespace Platform
{

// The folder the running executable is in, as the system tells it; none when it does not.
std::optional<std::filesystem::path> ExecutableFolder();

} // namespace Platform
