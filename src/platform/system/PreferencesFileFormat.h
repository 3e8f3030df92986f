#pragma once

#include "platform/system/PreferenceValue.h"

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Platform
{

using PreferenceMap = std::map<std::string, PreferenceValue>;

// The text of a preferences file cannot be taken as preferences; the message says why.
class PreferencesFileError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The preferences file: one JSON object whose members are the keys, each holding a string, an
// integer or a real. A real is always written with a decimal point or an exponent ("0.5", "1.0"),
// an integer never, so every value comes back with the kind it was stored with.
class PreferencesFileFormat
{
public:
    // Reads the text of a preferences file. Anything else than an object of such members (bad
    // JSON, another top-level value, a member holding null, a boolean, an array or an object, an
    // integer outside the 32-bit range, an infinite real) throws PreferencesFileError. When a key
    // appears twice, the later member counts.
    static PreferenceMap Read(std::string_view text);

    // The text of a preferences file holding the values. Invalid UTF-8 in a text is written as
    // U+FFFD. Throws PreferencesFileError for a real that is not finite (JSON has no form for it).
    static std::string Write(const PreferenceMap& values);
};

} // namespace Platform
