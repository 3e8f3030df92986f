/*
 * Gives avatar numbers to the computer seats and moves the card widgets of a finished trick to the
 * last-trick list. GetBotNumber serves one seat per call: it draws into _botNumbers and stores the
 * numbers once the list is complete, or, when the preferences already hold numbers, uses the same
 * list as a queue refilled from there.
 */
#include "services/RoomService.h"

#include "platform/system/IPreferences.h"
#include "services/BotNumbersJson.h"
#include "services/PlayerService.h"

#include <algorithm>

namespace Services
{

namespace
{
constexpr std::size_t BotCount = 3;
}

RoomService::RoomService(Platform::IPreferences& preferences)
    : RoomService(preferences, std::random_device{}())
{
}

RoomService::RoomService(Platform::IPreferences& preferences, std::uint32_t seed)
    : _preferences(preferences), _random(seed),
      _roundResultBody(std::make_shared<Network::Data::RoundResultBody>()),
      _gameEndBody(std::make_shared<Network::Data::GameEndBody>())
{
}

void RoomService::Initialize()
{
    _orderForDeal = 0;
}

int RoomService::GetBotNumber(int playerAvatarID)
{
    // With 2, 9, 0 stored and an empty list, three calls return 2, 9 and 0; a fourth refills the
    // list and starts again at 2.
    if (const auto stored = StoredBotNumbers())
    {
        if (_botNumbers.empty())
        {
            _botNumbers = *stored;
        }
        const int number = _botNumbers.front();
        _botNumbers.erase(_botNumbers.begin());
        return number;
    }

    // Added once, not per seat: it keeps the user's picture out of the draw and takes one place of
    // the four. User 5 with draws 2, 9, 0 gives {5, 2, 9, 0}, of which 2, 9, 0 are stored.
    if (std::find(_botNumbers.begin(), _botNumbers.end(), playerAvatarID) == _botNumbers.end())
    {
        _botNumbers.push_back(playerAvatarID);
    }
    const int number = DrawFreeAvatar();
    _botNumbers.push_back(number);
    if (_botNumbers.size() == BotCount + 1)
    {
        // The first number is the user's own avatar; the three seats' follow.
        BotNumbersJson json;
        json.botNumbers.assign(_botNumbers.begin() + 1, _botNumbers.end());
        _preferences.SetString(BotNumbersKey, json.ToJson());
    }
    return number;
}

void RoomService::SetBotNumbersToDefault()
{
    if (_preferences.HasKey(BotNumbersKey))
    {
        _botNumbers.clear();
        _preferences.DeleteKey(BotNumbersKey);
    }
}

std::pair<int, int> RoomService::GetGamePoints() const
{
    return {_roundResultBody->southNorthPoints, _roundResultBody->eastWestPoints};
}

std::vector<RoomService::CardItemPtr> RoomService::GetTableCards()
{
    // Each call replaces the last trick, so calling again with no new cards leaves it empty. The
    // caller gets a copy.
    _lastHandCardItems = std::move(_tableCardItems);
    _tableCardItems = {};
    return _lastHandCardItems;
}

void RoomService::SetToDefault()
{
    _tableCardItems = {};
    _lastHandCardItems = {};
}

std::optional<std::vector<int>> RoomService::StoredBotNumbers() const
{
    if (!_preferences.HasKey(BotNumbersKey))
    {
        return std::nullopt;
    }
    // A damaged value counts as no stored avatars: the seats draw new ones, which replace it.
    const auto stored = BotNumbersJson::FromJson(_preferences.GetString(BotNumbersKey));
    if (!stored)
    {
        return std::nullopt;
    }
    return stored->botNumbers;
}

int RoomService::DrawFreeAvatar()
{
    // A uniform draw among the free avatars is the same as drawing until a free one comes up.
    std::vector<int> free;
    for (int avatar = 0; avatar < PlayerService::AvatarCount; ++avatar)
    {
        if (std::find(_botNumbers.begin(), _botNumbers.end(), avatar) == _botNumbers.end())
        {
            free.push_back(avatar);
        }
    }
    // With no free avatar the upper bound below, 0 - 1, would wrap around, so a number already
    // taken is repeated instead.
    if (free.empty())
    {
        std::uniform_int_distribution<int> any(0, PlayerService::AvatarCount - 1);
        return any(_random);
    }
    std::uniform_int_distribution<std::size_t> pick(0, free.size() - 1);
    return free[pick(_random)];
}

} // namespace Services
