#pragma once

#include "network/data/Card.h"
#include "network/data/GameEndBody.h"
#include "network/data/RoundResultBody.h"

#include <memory>
#include <optional>
#include <random>
#include <utility>
#include <vector>

namespace Platform
{
class IPreferences;
}

namespace Views::Gameplay
{
class CardItem;
}

namespace Services
{

// What the views of one gameplay table share: the turned-up card, the allowed bids, the latest
// round and game results, the card widgets lying on the table and those of the last trick, the
// round's first seat, and the avatar numbers of the three computer players, which are kept in
// the preferences so that a resumed game shows the same opponents. One per table; main thread only.
class RoomService
{
public:
    using CardItemPtr = std::shared_ptr<Views::Gameplay::CardItem>;
    using RoundResult = std::shared_ptr<const Network::Data::RoundResultBody>;
    using GameEndResult = std::shared_ptr<const Network::Data::GameEndBody>;

    static constexpr const char* BotNumbersKey = "room-service-bots";

    explicit RoomService(Platform::IPreferences& preferences);
    // With a fixed seed for the avatar draws.
    RoomService(Platform::IPreferences& preferences, std::uint32_t seed);

    // The round's first seat as a seat index (0 South, 1 East, 2 North, 3 West); Initialize sets 0.
    void Initialize();
    void SetDealOrder(int firstToPlay) { _orderForDeal = firstToPlay; }
    int GetDealOrder() const { return _orderForDeal; }

    // The avatar of the next computer seat (numbers 0..13). In a new game each call draws an
    // avatar that neither the user (playerAvatarID) nor an earlier seat has, and once three are
    // drawn they are stored. While numbers are stored (a resumed or continued game) the calls give
    // them back in seat order. A stored value that does not hold three avatars counts as none.
    int GetBotNumber(int playerAvatarID);
    // Forgets the stored avatars (the user left the game).
    void SetBotNumbersToDefault();

    // The latest allowed bids (engine bid values) and turned-up card.
    void SetAvailableBids(std::vector<int> availableBids) { _availableBids = std::move(availableBids); }
    const std::vector<int>& GetAvailableBids() const { return _availableBids; }
    void SetOpenCard(std::optional<Views::Gameplay::Data::Card> card) { _openCard = card; }
    const std::optional<Views::Gameplay::Data::Card>& GetOpenCard() const { return _openCard; }

    // The latest results; empty bodies (all 0) until the first arrives.
    void SetRoundResults(RoundResult result) { _roundResultBody = std::move(result); }
    const RoundResult& GetRoundResults() const { return _roundResultBody; }
    void SetGameEndResults(GameEndResult result) { _gameEndBody = std::move(result); }
    const GameEndResult& GetGameEndResults() const { return _gameEndBody; }
    // (South–North, East–West) points of the latest round result.
    std::pair<int, int> GetGamePoints() const;

    // The card widgets of the current trick and of the last one. GetTableCards hands over the
    // current trick's cards, which become the last trick, and starts an empty trick.
    void AddToTableCardsList(CardItemPtr cardItem) { _tableCardItems.push_back(std::move(cardItem)); }
    std::vector<CardItemPtr> GetTableCards();
    const std::vector<CardItemPtr>& GetLastHandCards() const { return _lastHandCardItems; }
    void SetToDefault();

private:
    std::optional<std::vector<int>> StoredBotNumbers() const;
    int DrawFreeAvatar();

    Platform::IPreferences& _preferences;
    std::mt19937 _random;

    int _orderForDeal = 0;
    RoundResult _roundResultBody;
    GameEndResult _gameEndBody;
    std::vector<int> _availableBids;
    std::vector<CardItemPtr> _tableCardItems;
    std::vector<CardItemPtr> _lastHandCardItems;
    std::vector<int> _botNumbers;
    std::optional<Views::Gameplay::Data::Card> _openCard;
};

} // namespace Services
