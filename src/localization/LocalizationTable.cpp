/*
 * Reads a text table from JSON into a map and answers lookups on it. Parse runs the JSON parser
 * over the asset with a TableReader, which writes straight into the new table's map: key() holds a
 * key back until string() stores it with its text. A handler that returns false stops the parse,
 * and the problem it recorded becomes the message of the LocalizationError that Parse throws.
 */
#include "localization/LocalizationTable.h"

#include "localization/LocalizationError.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <exception>
#include <optional>

namespace Localization
{

namespace
{

// Reads the table straight from the parser's events, without building a document: the first
// thing that is not a member of the one top-level object, or not a string, stops the parse.
// A hostile text therefore costs no more than one pass and no deep nesting is ever built.
class TableReader final : public nlohmann::json_sax<nlohmann::json>
{
public:
    explicit TableReader(std::unordered_map<std::string, std::string>& texts) : _texts(texts) {}

    const std::string& Problem() const { return _problem; }

    bool null() override { return Reject("null"); }
    bool boolean(bool) override { return Reject("a boolean"); }
    bool number_integer(number_integer_t) override { return Reject("a number"); }
    bool number_unsigned(number_unsigned_t) override { return Reject("a number"); }
    bool number_float(number_float_t, const string_t&) override { return Reject("a number"); }
    bool binary(binary_t&) override { return Reject("binary data"); }
    bool start_array(std::size_t) override { return Reject("an array"); }
    bool end_array() override { return Reject("an array"); }

    bool string(string_t& value) override
    {
        // A document that is just a string arrives here with no object open and no key pending.
        if (!_inTable || !_key)
        {
            return Reject("a string");
        }
        if (!_texts.emplace(std::move(*_key), std::move(value)).second)
        {
            return Fail("the key is given twice");
        }
        // Moving the key out leaves the optional engaged; clearing it keeps the rule that a key is
        // pending only between key() and its text.
        _key.reset();
        return true;
    }

    bool start_object(std::size_t) override
    {
        // A nested object is refused at its opening brace: {"a": {}} gives: key "a": member holds
        // an object, not a string.
        if (_inTable || _finished)
        {
            return Reject("an object");
        }
        _inTable = true;
        return true;
    }

    bool key(string_t& value) override
    {
        if (_texts.contains(value))
        {
            // Stored before failing so that Fail can name the repeated key.
            _key = value;
            return Fail("the key is given twice");
        }
        _key = std::move(value);
        return true;
    }

    bool end_object() override
    {
        _inTable = false;
        _finished = true;
        return true;
    }

    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& error) override
    {
        // A problem recorded earlier is kept, being the first cause.
        if (_problem.empty())
        {
            _problem = fmt::format("invalid JSON at byte {} ({})", position, error.what());
        }
        return false;
    }

private:
    bool Reject(const char* what)
    {
        // Outside the object the fault lies with the whole document, so a top-level [] reads: the
        // table is an array, not an object.
        if (!_inTable)
        {
            return Fail(fmt::format("the table is {}, not an object", what));
        }
        return Fail(fmt::format("member holds {}, not a string", what));
    }

    bool Fail(const std::string& problem)
    {
        _problem = _key ? fmt::format("key \"{}\": {}", *_key, problem) : problem;
        return false;
    }

    // Refers to the map of the table being parsed, which must outlive the reader.
    std::unordered_map<std::string, std::string>& _texts;
    std::optional<std::string> _key;
    std::string _problem;
    bool _inTable = false;
    bool _finished = false;
};

} // namespace

LocalizationTable LocalizationTable::Parse(const TextAsset& asset)
{
    LocalizationTable table;
    table._name = asset.Name;
    TableReader reader(table._texts);
    bool accepted = false;
    try
    {
        accepted = nlohmann::json::sax_parse(asset.Text, &reader);
    }
    catch (const std::exception& error)
    {
        throw LocalizationError(
            fmt::format("Localization table {} could not be read: {}", asset.Describe(), error.what()));
    }
    // Text after the closing brace also ends up here, because sax_parse is strict by default. The
    // partly filled table is a local and is dropped by the throw.
    if (!accepted)
    {
        const auto& problem = reader.Problem().empty() ? std::string("invalid JSON") : reader.Problem();
        throw LocalizationError(fmt::format("Localization table {} is not a JSON object of strings: {}",
                                            asset.Describe(), problem));
    }
    return table;
}

const std::string* LocalizationTable::Find(const std::string& key) const
{
    const auto found = _texts.find(key);
    // The pointer leads into this table's map, so it must not be used once the table is gone.
    return found == _texts.end() ? nullptr : &found->second;
}

std::vector<std::string> LocalizationTable::Keys() const
{
    std::vector<std::string> keys;
    keys.reserve(_texts.size());
    for (const auto& [key, text] : _texts)
    {
        keys.push_back(key);
    }
    // The map has no fixed order. Sorting is by byte, so "Belot" comes before "at-table-pass".
    std::sort(keys.begin(), keys.end());
    return keys;
}

} // namespace Localization
