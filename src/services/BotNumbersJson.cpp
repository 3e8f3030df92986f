/*
 * Turns the opponents' avatar numbers into a small JSON object and back. The checks are all on the
 * reading side: ToJson writes whatever the vector holds, FromJson gives exactly three numbers or
 * nothing.
 */
#include "services/BotNumbersJson.h"

#include "services/PlayerService.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Services
{

namespace
{
constexpr std::size_t BotCount = 3;
}

std::string BotNumbersJson::ToJson() const
{
    nlohmann::json json = nlohmann::json::object();
    json["botNumbers"] = botNumbers;
    return json.dump();
}

std::optional<BotNumbersJson> BotNumbersJson::FromJson(std::string_view text)
{
    // With exceptions off, bad text gives a discarded value, which is not an object.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object())
    {
        return std::nullopt;
    }
    const auto found = json.find("botNumbers");
    if (found == json.end() || !found->is_array() || found->size() < BotCount)
    {
        return std::nullopt;
    }
    BotNumbersJson result;
    for (std::size_t index = 0; index < BotCount; ++index)
    {
        const auto& number = (*found)[index];
        if (!number.is_number_integer())
        {
            return std::nullopt;
        }
        // Kept in 64 bits until the range check, since narrowing first could turn 4294967297 into
        // a valid 1.
        const auto value = number.get<std::int64_t>();
        if (value < 0 || value >= PlayerService::AvatarCount ||
            std::find(result.botNumbers.begin(), result.botNumbers.end(), value) != result.botNumbers.end())
        {
            return std::nullopt;
        }
        result.botNumbers.push_back(static_cast<int>(value));
    }
    return result;
}

} // namespace Services
