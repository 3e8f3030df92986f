#pragma once

#include "engine/cards/Card.h"
#include "engine/cards/CardCollection.h"
#include "engine/game/BidType.h"
#include "network/data/Card.h"

#include <cstdint>
#include <vector>

namespace Network
{

// Conversions between the engine's values and what the bodies carry. The numeric codecs are plain
// casts: an out-of-range number passes through unchanged (a bid type of 3 stays 3), since callers
// pass only values that came from the engine.
class Extensions
{
public:
    Extensions() = delete;

    // Engine enumerations to numbers.
    static int ToInt(Belot::Engine::Game::BidType bidType) { return static_cast<int>(bidType); }
    static int ToInt(Belot::Engine::Cards::CardSuit suit) { return static_cast<int>(suit); }
    static int ToInt(Belot::Engine::Cards::CardType type) { return static_cast<int>(type); }

    // Numbers to engine enumerations; from an int only its low byte counts.
    static Belot::Engine::Game::BidType ToBidType(std::uint8_t value)
    {
        return static_cast<Belot::Engine::Game::BidType>(value);
    }
    static Belot::Engine::Cards::CardSuit ToCardSuit(std::uint8_t value)
    {
        return static_cast<Belot::Engine::Cards::CardSuit>(value);
    }
    static Belot::Engine::Cards::CardType ToCardType(std::uint8_t value)
    {
        return static_cast<Belot::Engine::Cards::CardType>(value);
    }
    static Belot::Engine::Game::BidType ToBidType(int value) { return ToBidType(LowByte(value)); }
    static Belot::Engine::Cards::CardSuit ToCardSuit(int value) { return ToCardSuit(LowByte(value)); }
    static Belot::Engine::Cards::CardType ToCardType(int value) { return ToCardType(LowByte(value)); }

    // Cards handed to the interface are new interface cards of the same suit and rank; a set keeps
    // the engine's card order.
    static Views::Gameplay::Data::Card ToInterfaceCard(const Belot::Engine::Cards::Card& card);
    static std::vector<Views::Gameplay::Data::Card>
    ToInterfaceCards(const Belot::Engine::Cards::CardCollection& cards);

    // The engine's own card of an interface card's suit and rank, never a copy. A suit or rank
    // outside the deck throws std::invalid_argument.
    static const Belot::Engine::Cards::Card* ToEngineCard(const Views::Gameplay::Data::Card& card);

    // The allowed bids as the user's bidding popups receive them: every bid value in the order
    // Pass, Clubs, Diamonds, Hearts, Spades that the flag set holds. Pass is always held, so the
    // list always starts with 0.
    static std::vector<int> ToAvailableBids(Belot::Engine::Game::BidType availableBids);

private:
    static std::uint8_t LowByte(int value)
    {
        return static_cast<std::uint8_t>(static_cast<unsigned>(value) & 0xFFu);
    }
};

} // namespace Network
