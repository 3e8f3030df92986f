// Feeds arbitrary text to the localization table reader. The reader must either refuse the text
// with LocalizationError or give a table that survives being written as JSON and read again
// unchanged; each of its texts must then format with a parameter or refuse with
// std::invalid_argument. Any other exception, a crash or a mismatch is a fault.
#include "localization/LocalizationError.h"
#include "localization/LocalizationTable.h"
#include "localization/LocalizedTextFormat.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Localization::TextAsset asset{"Localization(Fuzz)", "fuzz input",
                                        std::string(reinterpret_cast<const char*>(data), size)};
    Localization::LocalizationTable table;
    try
    {
        table = Localization::LocalizationTable::Parse(asset);
    }
    catch (const Localization::LocalizationError&)
    {
        return 0;
    }

    nlohmann::json written = nlohmann::json::object();
    for (const auto& key : table.Keys())
    {
        written[key] = *table.Find(key);
    }
    const auto reread =
        Localization::LocalizationTable::Parse({"Localization(Fuzz)", "rewritten", written.dump()});
    bool same = reread.Keys() == table.Keys();
    for (const auto& key : table.Keys())
    {
        same = same && reread.Find(key) && *reread.Find(key) == *table.Find(key);
        try
        {
            Localization::LocalizedTextFormat::Compose(*table.Find(key), {5});
        }
        catch (const std::invalid_argument&)
        {
        }
    }
    if (!same)
    {
        std::fprintf(stderr, "table changed across a write and a read:\n%s\n", written.dump().c_str());
        __builtin_trap();
    }
    return 0;
}
