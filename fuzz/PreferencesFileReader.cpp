// Feeds arbitrary text to the preferences file reader. The reader must either refuse the text
// with PreferencesFileError or give values that survive being written and read again unchanged;
// any other exception, a crash or a mismatch is a fault.
#include "platform/system/PreferencesFileFormat.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Platform::PreferenceMap values;
    try
    {
        values = Platform::PreferencesFileFormat::Read(text);
    }
    catch (const Platform::PreferencesFileError&)
    {
        return 0;
    }
    const auto written = Platform::PreferencesFileFormat::Write(values);
    if (Platform::PreferencesFileFormat::Read(written) != values)
    {
        std::fprintf(stderr, "values changed across a write and a read:\n%s\n", written.c_str());
        __builtin_trap();
    }
    return 0;
}
