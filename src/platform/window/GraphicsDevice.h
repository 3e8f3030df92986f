#pragma once

#include <filesystem>

namespace Platform
{

// Whether the system may have a graphics device an OpenGL driver could draw with. On desktop Linux
// such a driver needs a DRM node (dri/card*, dri/renderD*) or NVIDIA's (nvidia*) in the devices
// folder; without one, any OpenGL on offer draws on the processor, so it need not be opened to
// be told so (opening Mesa's llvmpipe leaves some 17 MB behind). Elsewhere it cannot be told: true.
bool MayHaveGraphicsDevice(const std::filesystem::path& devices = "/dev");

} // namespace Platform
