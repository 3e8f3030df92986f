#pragma once

#include "engine/cards/Card.h"
#include "engine/cards/Deck.h"
#include "engine/game/Announce.h"
#include "engine/game/Bid.h"
#include "engine/game/PlayCardAction.h"
#include "engine/game/RoundState.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Network
{

// A stored text cannot be taken as a saved game; the message says what is wrong with it.
class SavedGameError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The saved game: the JSON text of the engine's RoundState in the key layout that every version
// of the game reads and writes. One object, no indentation, every field under its name,
// enumerations as numbers, absent objects as null:
//   RoundState: SouthNorthPoints, EastWestPoints, FirstInRound, RoundNumber, HangingPoints,
//     MaxScore, Bids, Contract, BidCard, Deck, PlayerCards, PlayerPlayedCards, State
//   bid: Player, Type, BidCard, TakeCard       card: Suit, Type, TrumpOrder, NoTrumpOrder
//   deck: listOfCards, currentCardIndex        played card: Card, Belote, ReBelote, Player, TrickNumber
class SavedGameFormat
{
public:
    using Json = nlohmann::ordered_json;

    // The text stored for a round state.
    static std::string Write(const Belot::Engine::Game::RoundState& roundState);

    // Reads a stored text back. Besides text that is not such an object (bad JSON, a missing key, a
    // value of the wrong kind, an unknown suit, rank, seat or bid), a state that no game can reach
    // is refused too, so that the engine is never handed one: a card held twice, hands of
    // different or impossible sizes, a deck that does not hold each card once, a dealing cursor
    // out of range or out of step with the hands, a turned-up card that is not the deck's, more
    // than 32 played cards, or played cards that are not the legal cards of the seats in turn.
    // Throws SavedGameError naming the fault. Key order does not matter, and the deck may be
    // stored as null or as a deck before the first deal.
    static Belot::Engine::Game::RoundState Read(std::string_view text);

    // The JSON of the records inside a saved game, also used to log messages. A null card is null.
    static Json ToJson(const Belot::Engine::Cards::Card* card);
    static Json ToJson(const Belot::Engine::Game::Bid& bid);
    static Json ToJson(const std::optional<Belot::Engine::Game::Bid>& bid);
    static Json ToJson(const Belot::Engine::Game::PlayCardAction& action);
    static Json ToJson(const Belot::Engine::Game::Announce& announce);
    static Json ToJson(const Belot::Engine::Cards::Deck& deck);
    static Json ToJson(const Belot::Engine::Game::RoundState& roundState);

    // Longer texts are refused unread: a whole saved game takes a few kilobytes.
    static constexpr std::size_t MaxTextLength = 256 * 1024;
};

} // namespace Network
