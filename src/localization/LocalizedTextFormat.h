#pragma once

#include "localization/LocalizedTextParameter.h"

#include <optional>
#include <string>
#include <vector>

namespace Localization
{

// How a label shows a localized text with its widget's parameters: {0}, {1}… take the
// parameters in order ({{ and }} stand for the braces themselves).
class LocalizedTextFormat
{
public:
    // A text holding { waits for parameters.
    static bool NeedsParameters(const std::string& text);

    // What the label should show: the text itself when it needs no parameters; none when it needs
    // them and none are set (the label is left as it is); otherwise the text with the parameters
    // in place. A text whose placeholders do not fit the parameters (a {2} with two parameters, an
    // unclosed brace) throws std::invalid_argument quoting the text.
    static std::optional<std::string> Compose(const std::string& text,
                                              const std::vector<LocalizedTextParameter>& parameters);

    // The text with the parameters in place, whatever it holds (same errors as Compose).
    static std::string Format(const std::string& text, const std::vector<LocalizedTextParameter>& parameters);
};

} // namespace Localization
