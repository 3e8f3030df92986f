#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Services
{

// The avatar numbers of the three computer players of a game, as stored so that a resumed game
// shows the same opponents: {"botNumbers":[a,b,c]}.
struct BotNumbersJson
{
    std::vector<int> botNumbers;

    std::string ToJson() const;

    // The stored numbers, when the text holds at least three distinct avatar numbers (0..13); only
    // the first three count. Anything else (not JSON, another layout, fewer numbers) gives nothing.
    static std::optional<BotNumbersJson> FromJson(std::string_view text);
};

} // namespace Services
