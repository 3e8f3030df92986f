#include "platform/window/GraphicsDevice.h"

#include <string>
#include <system_error>

namespace Platform
{

namespace
{
// Whether the folder holds an entry whose name starts so. A folder that is there but cannot be
// read counts as holding one: the device may still be opened by its name.
bool MayHoldEntryStartingWith(const std::filesystem::path& folder, const std::string& prefix)
{
    std::error_code error;
    std::filesystem::directory_iterator entry(folder, error);
    for (const std::filesystem::directory_iterator end; !error && entry != end; entry.increment(error))
    {
        if (entry->path().filename().string().starts_with(prefix))
        {
            return true;
        }
    }
    return error && error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory;
}
} // namespace

bool MayHaveGraphicsDevice(const std::filesystem::path& devices)
{
#if defined(__linux__) && !defined(__ANDROID__)
    return MayHoldEntryStartingWith(devices / "dri", "card") ||
           MayHoldEntryStartingWith(devices / "dri", "renderD") ||
           MayHoldEntryStartingWith(devices, "nvidia");
#else
    (void)devices;
    return true;
#endif
}

} // namespace Platform
