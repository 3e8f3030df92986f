/*
 * Converts between the text of a preferences file and a PreferenceMap. Reading lets nlohmann's SAX
 * parser drive FlatObjectReader, whose handlers either store a member or record a message and
 * return false, which stops the parse at the first value that is not accepted; Read then turns
 * that message into the exception. Writing builds a JSON document member by member and dumps it in
 * one go.
 */
#include "platform/system/PreferencesFileFormat.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>

namespace Platform
{

namespace
{

using Json = nlohmann::json;

// Reads the file event by event, so that nothing deeper than one level is ever built: a
// preferences file is flat, and a hostile one cannot make us nest.
class FlatObjectReader final : public nlohmann::json_sax<Json>
{
public:
    PreferenceMap values;
    std::string error;

    bool null() override { return Reject("null"); }
    bool boolean(bool) override { return Reject("a boolean"); }
    bool binary(binary_t&) override { return Reject("binary data"); }
    bool start_array(std::size_t) override { return Reject("an array"); }
    bool end_array() override { return Reject("an array"); }

    // The parser reports negative integers here and the others through number_unsigned, so each
    // handler checks its own range before narrowing. -2147483648 is stored, -2147483649 is
    // refused.
    bool number_integer(number_integer_t value) override
    {
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        {
            return Reject("an integer outside the 32-bit range");
        }
        return Store(static_cast<int>(value));
    }

    bool number_unsigned(number_unsigned_t value) override
    {
        // The limit is cast to unsigned so that both sides compare as unsigned: 2147483647 is
        // stored, 2147483648 is refused.
        if (value > static_cast<number_unsigned_t>(std::numeric_limits<int>::max()))
        {
            return Reject("an integer outside the 32-bit range");
        }
        return Store(static_cast<int>(value));
    }

    bool number_float(number_float_t value, const string_t&) override
    {
        if (!std::isfinite(value))
        {
            return Reject("a real too large to store");
        }
        return Store(static_cast<double>(value));
    }

    bool string(string_t& value) override { return Store(std::move(value)); }

    bool start_object(std::size_t) override
    {
        // The outer object raises the depth from 0 to 1, so a second object can only be a member's
        // value.
        if (_depth > 0)
        {
            return Reject("an object");
        }
        ++_depth;
        return true;
    }

    bool key(string_t& key) override
    {
        _key = std::move(key);
        return true;
    }

    bool end_object() override
    {
        --_depth;
        _complete = true;
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& exception) override
    {
        error = fmt::format("it is not valid JSON ({})", exception.what());
        return false;
    }

    bool IsComplete() const { return _complete; }

private:
    bool Store(PreferenceValue value)
    {
        // At depth 0 no key has been read, so a file holding just 5 ends here.
        if (_depth == 0)
        {
            error = "it holds a single value instead of an object of preferences";
            return false;
        }
        values.insert_or_assign(_key, std::move(value));
        return true;
    }

    bool Reject(std::string_view what)
    {
        // At depth 1 the last key read names the culprit: {"volume": null} gives the preference
        // "volume" holds null.
        error = _depth == 0 ? fmt::format("it holds {} instead of an object of preferences", what)
                            : fmt::format("the preference \"{}\" holds {}", _key, what);
        return false;
    }

    int _depth = 0;
    bool _complete = false;
    std::string _key;
};

} // namespace

PreferenceMap PreferencesFileFormat::Read(std::string_view text)
{
    FlatObjectReader reader;
    bool accepted = false;
    try
    {
        accepted = Json::sax_parse(text, &reader);
    }
    catch (const Json::exception& exception)
    {
        throw PreferencesFileError(fmt::format("The preferences file is unreadable: {}", exception.what()));
    }
    // Both tests count: in {} x the object completes, yet the parser then fails on the trailing
    // text.
    if (!accepted || !reader.IsComplete())
    {
        throw PreferencesFileError(fmt::format("The preferences file is unreadable: {}",
                                               reader.error.empty() ? "it is empty" : reader.error));
    }
    // The map is a member of a local, so without the move it would be copied.
    return std::move(reader.values);
}

std::string PreferencesFileFormat::Write(const PreferenceMap& values)
{
    // Starting from an object makes an empty map come out as {} and not as null, which Read
    // refuses.
    Json document = Json::object();
    for (const auto& [key, value] : values)
    {
        // The library would dump NaN or an infinity as null, and Read would then reject the whole
        // file.
        if (const double* real = std::get_if<double>(&value); real != nullptr && !std::isfinite(*real))
        {
            throw PreferencesFileError(
                fmt::format("The preference \"{}\" cannot be stored: {} is not a finite real", key, *real));
        }
        Json& member = document[key];
        // Assigning the held alternative itself keeps its kind: the double 1.0 is dumped as 1.0,
        // the int 1 as 1.
        std::visit([&member](const auto& stored) { member = stored; }, value);
    }
    return document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

} // namespace Platform
