#pragma once

#include "localization/TextAsset.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Localization
{

// One language's texts by key, read from a text table: a JSON object whose members map a key to
// its text. A text may hold the placeholders {0}, {1}… that a widget fills with its parameters;
// for a localized picture the text is the sprite's name inside the atlas.
class LocalizationTable
{
public:
    LocalizationTable() = default;

    // Reads a table. Anything but one JSON object of strings — invalid JSON or UTF-8, another
    // kind of value, a member that is not a string, a key given twice — throws LocalizationError
    // naming the asset and what is wrong. Nothing is kept from a table that fails.
    static LocalizationTable Parse(const TextAsset& asset);

    // The text of key, or null when the table has no such key.
    const std::string* Find(const std::string& key) const;
    bool Contains(const std::string& key) const { return Find(key) != nullptr; }

    std::size_t Size() const { return _texts.size(); }
    bool IsEmpty() const { return _texts.empty(); }

    // Every key, sorted, for checks over whole tables.
    std::vector<std::string> Keys() const;

    // Where the table was read from ("Localization(French)"), empty for a table never read.
    const std::string& Name() const { return _name; }

private:
    std::string _name;
    std::unordered_map<std::string, std::string> _texts;
};

} // namespace Localization
