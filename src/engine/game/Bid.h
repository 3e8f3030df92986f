#pragma once

#include "engine/cards/Card.h"
#include "engine/game/BidType.h"
#include "engine/players/PlayerPosition.h"

#include <string>

namespace Belot::Engine::Game
{

// One bid, or the contract of a round: the taker and the trump suit, with the turned-up card and
// whether the taker takes it. A contract of type Pass means that nobody took.
struct Bid
{
    Bid() = default;
    Bid(Players::PlayerPosition player, BidType type, const Cards::Card* bidCard, bool takeCard)
        : Player(player), Type(type), BidCard(bidCard), TakeCard(takeCard)
    {
    }

    // "{type} ({seat})", for example "Hearts (East)".
    std::string ToString() const;

    bool operator==(const Bid& other) const = default;

    Players::PlayerPosition Player = Players::PlayerPosition::Unknown;
    BidType Type = BidType::Pass;
    // The turned-up card; absent in the records of single bids.
    const Cards::Card* BidCard = nullptr;
    bool TakeCard = false;
};

} // namespace Belot::Engine::Game
