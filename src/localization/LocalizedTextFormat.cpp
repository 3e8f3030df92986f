/*
 * Fills the placeholders of a localized text through fmt: Compose decides whether the text is
 * shown as it is, held back or passed to Format.
 */
#include "localization/LocalizedTextFormat.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <stdexcept>

namespace Localization
{

bool LocalizedTextFormat::NeedsParameters(const std::string& text)
{
    return text.find('{') != std::string::npos;
}

std::optional<std::string> LocalizedTextFormat::Compose(const std::string& text,
                                                        const std::vector<LocalizedTextParameter>& parameters)
{
    // A text without { skips fmt, so a }} in it stays doubled.
    if (!NeedsParameters(text))
    {
        return text;
    }
    if (parameters.empty())
    {
        return std::nullopt;
    }
    return Format(text, parameters);
}

std::string LocalizedTextFormat::Format(const std::string& text,
                                        const std::vector<LocalizedTextParameter>& parameters)
{
    fmt::dynamic_format_arg_store<fmt::format_context> arguments;
    for (const auto& parameter : parameters)
    {
        // Each value is pushed with its own type, so a format such as {0:.1f} works for a double.
        std::visit([&arguments](const auto& value) { arguments.push_back(value); }, parameter.Get());
    }
    try
    {
        // With 3 and "Ann", "{1}: {0}" becomes "Ann: 3"; surplus parameters are ignored.
        return fmt::vformat(text, arguments);
    }
    catch (const fmt::format_error& error)
    {
        throw std::invalid_argument(fmt::format("Localized text \"{}\" cannot take {} parameter(s): {}", text,
                                                parameters.size(), error.what()));
    }
}

} // namespace Localization
